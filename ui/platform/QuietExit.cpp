#include "ui/platform/QuietExit.h"

#include <QCoreApplication>
#include <QThreadPool>

void settleBeforeExit()
{
    QThreadPool::globalInstance()->waitForDone();
    // An animation's timer queues its stop, which queues the shared timer's: two rounds.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents();
}
