#include "ui/platform/QuietExit.h"

#include "shell/ThreadsAtExit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QList>
#include <QPointer>

#include <utility>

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

QList<QPointer<QObject>> &endingObjects()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}

bool anyEndingObject()
{
    QList<QPointer<QObject>> &objects = endingObjects();
    objects.removeIf([](const QPointer<QObject> &object) { return object.isNull(); });
    return !objects.isEmpty();
}

} // namespace

void endBeforeExit(QObject *object)
{
    endingObjects().append(object);
}

void settleBeforeExit(std::chrono::milliseconds endingWait)
{
    ApplicationCallsDropped dropped;
    QCoreApplication::instance()->installEventFilter(&dropped);
    const QDeadlineTimer deadline(endingWait);
    while (anyEndingObject() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (const QPointer<QObject> &object : std::as_const(endingObjects()))
        delete object.data();
    endingObjects().clear();
    // An animation's timer queues its stop, which queues the shared timer's: two rounds.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::instance()->removeEventFilter(&dropped);
    waitForThreadsAtExit();
}
