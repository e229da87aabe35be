/*
 * Queues database tasks to a context object on a private thread, whose event loop runs them one by
 * one.
 */
#include "shell/DatabaseWorker.h"

#include "shell/Database.h"

DatabaseWorker::DatabaseWorker(QString databasePath, OpenStep onOpen, QObject *parent)
    : QObject(parent)
    , m_databasePath(std::move(databasePath))
    , m_onOpen(std::move(onOpen))
    , m_context(new QObject)
{
    m_thread.setObjectName(QStringLiteral("database"));
    m_context->moveToThread(&m_thread);
    // The context lives on the worker thread, so it is deleted there as the thread finishes.
    connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

DatabaseWorker::~DatabaseWorker()
{
    // Queued behind every operation issued so far, so those still run to their end.
    post([this] {
        // Closes the connection on the thread that used it, before its loop ends.
        m_database.reset();
        m_thread.quit();
    });
    m_thread.wait();
}

void DatabaseWorker::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(m_context, std::move(task), Qt::QueuedConnection);
}

SqlConnection &DatabaseWorker::connection()
{
    if (!m_database) {
        auto opened = std::make_unique<Database>(m_databasePath);
        if (m_onOpen)
            m_onOpen(*opened);
        // Stored only once onOpen has succeeded; if it throws, opened closes the file and
        // m_database stays null.
        m_database = std::move(opened);
    }
    return *m_database;
}
