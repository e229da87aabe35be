/*
 * Checks how DatabaseWorker carries out the lambdas handed to run: one at a time, in the order
 * issued, on a thread of its own, with the outcome returned through a QFuture. Each test works on
 * a database file in a temporary folder of its own. Tests that block on the future see a failure
 * rethrown there, while tests with a continuation bound to a context object must keep this
 * thread's event loop turning. Opening the file belongs to the first operation, so a failed
 * opening shows up in that operation's future.
 */
#include "shell/DatabaseWorker.h"
#include "core/UserError.h"
#include "shell/Database.h"
#include "tests/support/QtTestPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

qint64 countRows(SqlConnection &db)
{
    return db.select(QStringLiteral("SELECT COUNT(*) AS n FROM t"))
        .first()
        .value(u"n")
        .toLongLong();
}

// Blocking in waitForFinished would hang here: a continuation bound to an object of this thread
// runs from this thread's event queue, so the queue has to be processed while waiting.
template<typename T>
void waitFor(const QFuture<T> &future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents(); // continuations attached to a context run from its queue
}

class DatabaseWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Set before the test body runs, because a worker built without a path takes its folder
        // from this variable.
        qputenv("VARDELO_CONFIG_HOME", m_dir.path().toUtf8());
    }

    QString path() const { return m_dir.filePath(QStringLiteral("worker.db")); }

    QTemporaryDir m_dir;
};

} // namespace

// An operation issued while another one's transaction runs waits for it to end.
TEST_F(DatabaseWorkerTest, OperationsRunOneAfterAnotherInIssueOrder)
{
    DatabaseWorker worker(path());
    worker.run([](SqlConnection &db) { db.execute(QStringLiteral("CREATE TABLE t (x INTEGER)")); });

    // The two semaphores hold the transaction open: the writer reports that one row is in, then
    // blocks inside its operation until the test lets it commit.
    QSemaphore inTransaction;
    QSemaphore mayCommit;
    QFuture<void> writer = worker.run([&](SqlConnection &db) {
        db.execute(QStringLiteral("BEGIN"));
        db.execute(QStringLiteral("INSERT INTO t VALUES (1)"));
        inTransaction.release();
        mayCommit.acquire();
        db.execute(QStringLiteral("INSERT INTO t VALUES (2)"));
        db.execute(QStringLiteral("COMMIT"));
    });
    inTransaction.acquire();
    QFuture<qint64> reader = worker.run(countRows);
    // Gives a reader that wrongly overtook the writer time to finish, so that the check below can
    // catch it.
    QThread::msleep(100);
    EXPECT_FALSE(reader.isFinished());

    mayCommit.release();
    reader.waitForFinished();
    EXPECT_TRUE(writer.isFinished());
    // A count taken in the middle of the transaction could be 1 at most; 2 means the reader ran
    // after the second insert.
    EXPECT_EQ(reader.result(), 2);
}

TEST_F(DatabaseWorkerTest, ResultsAndFailuresArriveOnTheCallersThread)
{
    DatabaseWorker worker(path());
    QObject context;
    QThread *resultThread = nullptr;
    QString failure;

    QFuture<void> done =
        worker
            .run([](SqlConnection &db) {
                // Joining the thread's name to the queried value lets one string, "databaseok",
                // prove both where the operation ran and what it read.
                return QThread::currentThread()->objectName() +
                       db.select(QStringLiteral("SELECT 'ok' AS v")).first().value(u"v").toString();
            })
            .then(&context, [&](const QString &value) {
                resultThread = QThread::currentThread();
                EXPECT_EQ(value, QStringLiteral("databaseok"));
            });
    waitFor(done);
    EXPECT_EQ(resultThread, QThread::currentThread());

    // The exception passes over the then step, which would fail the test if it ran, and reaches
    // onFailed on the context's thread.
    QFuture<void> failed =
        worker
            .run([](SqlConnection &db) { return db.select(QStringLiteral("SELECT * FROM nope")); })
            .then(&context, [](const QList<SqlRow> &) { ADD_FAILURE() << "no failure"; })
            .onFailed(&context, [&](const UserError &error) { failure = error.message(); });
    waitFor(failed);
    EXPECT_EQ(failure, QStringLiteral("no such table: nope"));
}

TEST_F(DatabaseWorkerTest, AFailedOpeningIsRetriedByTheNextOperation)
{
    // The folder does not exist yet, and SQLite creates a missing file but not a missing folder.
    const QString folder = m_dir.filePath(QStringLiteral("later"));
    DatabaseWorker worker(folder + QStringLiteral("/worker.db"));
    // The operation leaves the connection alone, so its failure can only come from the opening.
    QFuture<qint64> first = worker.run([](SqlConnection &) { return qint64(1); });
    EXPECT_EQ(thrownMessage([&] { first.waitForFinished(); }),
              QStringLiteral("unable to open database file"));

    ASSERT_TRUE(QDir().mkpath(folder));
    QFuture<qint64> second = worker.run([](SqlConnection &) { return qint64(2); });
    EXPECT_EQ(second.result(), 2);
}

// The step on opening runs once, before the first operation; when it fails, that operation fails
// with its message, and the next one opens the file and runs the step again.
TEST_F(DatabaseWorkerTest, TheOpenStepRunsOnceBeforeTheFirstOperationAndIsRetriedAfterAFailure)
{
    int runs = 0;
    const auto createTable = [&runs](SqlConnection &db) {
        // Fails on the first run only. The worker's thread does the counting; the test reads the
        // counter after the last result has arrived.
        if (++runs == 1)
            throw UserError(QStringLiteral("not yet"));
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS t (x INTEGER)"));
    };
    DatabaseWorker worker(path(), createTable);
    QFuture<qint64> first = worker.run(countRows);
    EXPECT_EQ(thrownMessage([&] { first.waitForFinished(); }), QStringLiteral("not yet"));
    EXPECT_EQ(worker.run(countRows).result(), 0);
    worker.run([](SqlConnection &db) { db.execute(QStringLiteral("INSERT INTO t VALUES (1)")); });
    EXPECT_EQ(worker.run(countRows).result(), 1);
    EXPECT_EQ(runs, 2);
    // Two counts that succeed, one insert and the first count that failed: a failed operation is
    // counted too, the open step is not.
    EXPECT_EQ(worker.issuedOperations(), 4);
}

TEST_F(DatabaseWorkerTest, WithoutAPathItUsesTheProgramsFileInTheDataDirectory)
{
    DatabaseWorker worker;
    worker.run([](SqlConnection &db) { db.execute(QStringLiteral("CREATE TABLE t (x)")); })
        .waitForFinished();
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("com.local.vardelo/vardelo.db"))));
}

TEST_F(DatabaseWorkerTest, OperationsIssuedBeforeDestructionStillComplete)
{
    {
        DatabaseWorker worker(path());
        worker.run([](SqlConnection &db) {
            db.execute(QStringLiteral("CREATE TABLE t (x INTEGER)"));
            // Keeps the first operation busy while the scope ends, so the destructor meets an
            // insert that is still queued.
            QThread::msleep(50);
        });
        worker.run(
            [](SqlConnection &db) { db.execute(QStringLiteral("INSERT INTO t VALUES (1)")); });
    }
    // A fresh connection, opened after the worker is gone, sees only what really reached the file.
    Database db(path());
    EXPECT_EQ(countRows(db), 1);
}
