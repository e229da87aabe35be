#include "ui/frame/StoreWatch.h"

#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"

#include <QEvent>
#include <QWidget>

StoreWatch::StoreWatch(DatabaseWorker &worker, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_worker(worker)
    , m_timer(this)
{
    window->installEventFilter(this);
    // Named, so that a test or benchmark counting the worker's trips can hold it.
    m_timer.setObjectName(QStringLiteral("store-watch-timer"));
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &StoreWatch::check);
    m_timer.start();
}

void StoreWatch::markLoaded()
{
    m_worker.run([](SqlConnection &db) { return dataVersion(db); })
        .then(this, [this](qint64 version) { m_loaded = version; })
        .onFailed(this, [] {
            // The load itself reports a database that cannot be opened.
        });
}

void StoreWatch::check()
{
    if (m_checking || !m_loaded)
        return;
    m_checking = true;
    m_worker.run([](SqlConnection &db) { return dataVersion(db); })
        .then(this,
              [this](qint64 version) {
                  m_checking = false;
                  if (m_loaded && version != *m_loaded) {
                      // Noted before the signal goes out, so that one change is reported once even
                      // if the receiver does not call markLoaded.
                      m_loaded = version;
                      Q_EMIT changedElsewhere();
                  }
              })
        .onFailed(this, [this] {
            // Asked again on the next tick.
            m_checking = false;
        });
}

bool StoreWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        check();
    return QObject::eventFilter(watched, event);
}
