#pragma once

#include "core/store/SqlConnection.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

class Database;

// Owns the program's one database connection on a thread of its own. Operations run there
// strictly in the order issued, each to its end (with its whole transaction) before the next
// starts, so no statement of one operation can land inside another one's transaction.
class DatabaseWorker : public QObject
{
    Q_OBJECT

public:
    // What runs on a connection just opened, before any operation: the store's start.
    using OpenStep = std::function<void(SqlConnection &)>;

    // Empty path: the program's own vardelo.db. The file is opened by the first operation, on the
    // worker thread, and onOpen run on it; when either fails, that operation fails and the next
    // one tries both again.
    explicit DatabaseWorker(QString databasePath = {}, OpenStep onOpen = {},
                            QObject *parent = nullptr);
    // Waits for the operations already issued, then closes the connection.
    ~DatabaseWorker() override;

    // Runs fn(connection) on the worker. Its result, or the exception it throws (UserError),
    // arrives through the future; continuations attached with a context object run on that
    // object's thread. fn must not wait for another operation: that one only starts after fn.
    template<typename F>
    auto run(F fn) -> QFuture<std::invoke_result_t<F, SqlConnection &>>
    {
        using Result = std::invoke_result_t<F, SqlConnection &>;
        auto promise = std::make_shared<QPromise<Result>>();
        promise->start();
        QFuture<Result> future = promise->future();
        ++m_issued;
        post([this, promise, fn = std::move(fn)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>)
                    fn(connection());
                else
                    promise->addResult(fn(connection()));
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

    // How many operations were issued so far: what tests and benchmarks count trips by.
    int issuedOperations() const { return m_issued.load(); }

private:
    void post(std::function<void()> task);
    // Only on the worker thread.
    SqlConnection &connection();

    QString m_databasePath;
    OpenStep m_onOpen;
    QThread m_thread;
    QObject *m_context; // lives on m_thread; tasks are queued to it
    std::unique_ptr<Database> m_database;
    std::atomic<int> m_issued = 0;
};
