#include "ui/platform/QuietExit.h"

#include "shell/ThreadsAtExit.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Calls posted to the application object are the pages' hand-overs (PageAction), whose pages
// and frame are gone by now: dropped, as the application object's end would drop them.
class ApplicationCallsDropped : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall;
    }
};

} // namespace

void settleBeforeExit()
{
    ApplicationCallsDropped dropped;
    QCoreApplication::instance()->installEventFilter(&dropped);
    // An animation's timer queues its stop, which queues the shared timer's: two rounds.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::instance()->removeEventFilter(&dropped);
    waitForThreadsAtExit();
}
