#include "ui/platform/QuietExit.h"

#include "shell/ThreadsAtExit.h"

#include <QCoreApplication>

void settleBeforeExit()
{
    // An animation's timer queues its stop, which queues the shared timer's: two rounds.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents();
    waitForThreadsAtExit();
}
