/*
 * Pumps Qt events in short rounds until a condition holds or time runs out.
 */
#include "harness/EventLoopWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

void runEventsOnce()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // processEvents() alone leaves deleteLater() objects pending when no event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(2);
}

} // namespace

bool waitUntil(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        // Checked after done(), so even ms = 0 tests the condition once.
        if (deadline.hasExpired()) {
            return false;
        }
        runEventsOnce();
    }
    return true;
}

void settle(int ms)
{
    QDeadlineTimer deadline(ms);
    do {
        runEventsOnce();
    } while (!deadline.hasExpired());
}
