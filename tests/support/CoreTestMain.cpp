/*
 * Runs the tests without a GUI. dataHome is built first, so it outlives app and the wait for
 * threads.
 */
#include "shell/ThreadsAtExit.h"
#include "tests/support/TestDataHome.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    const TestDataHome dataHome;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    waitForThreadsAtExit();
    return status;
}
