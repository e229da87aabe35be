/*
 * Runs the tests under QApplication, settling after the last one while app and dataHome still
 * exist.
 */
#include "tests/support/TestDataHome.h"
#include "ui/platform/QuietExit.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    const TestDataHome dataHome;
    // Must precede QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    settleBeforeExit();
    return status;
}
