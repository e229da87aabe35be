/*
 * Runs HttpSyncService with a real worker and store against a local HTTPS server that stands in
 * for the official one. A run fetches its pages over HTTPS, stores the draws through the worker
 * and leaves an import log, also when it fails. The last two tests let the server stall and then
 * destroy the service, which must cancel the fetch while the worker stays usable. The worker
 * belongs to the fixture and outlives the service, so the logs can be read afterwards.
 */
#include "shell/HttpSyncService.h"
#include "core/UserError.h"
#include "core/store/Store.h"
#include "shell/DatabaseWorker.h"
#include "tests/support/HttpsOfficialPages.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 19);

// waitForFinished rethrows the exception stored in the future. A run that succeeds marks the test
// as failed and yields an empty string.
template<typename T>
QString failureOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const UserError &e) {
        return e.message();
    }
    ADD_FAILURE() << "the run did not fail";
    return {};
}

bool waitForRequest(const HttpsTestServer &server)
{
    for (int i = 0; i < 1000 && server.requests().isEmpty(); ++i)
        QThread::msleep(10);
    return !server.requests().isEmpty();
}

// With this reply the fetch stays pending until something on the client's side ends it.
HttpsTestReply stall()
{
    HttpsTestReply reply;
    reply.framing = HttpsTestReply::Framing::Stall;
    return reply;
}

class HttpSyncServiceTest : public ::testing::Test
{
protected:
    HttpSyncSettings settings() const
    {
        HttpSyncSettings settings;
        // Sends the service to the test server; the certificate below lets the handshake succeed.
        settings.host = server.host();
        settings.extraTrusted = {HttpsTestServer::certificate()};
        return settings;
    }

    // Goes through the same worker as the imports, so an answer also shows that its thread is
    // free.
    QList<ImportLog> logs()
    {
        return worker.run([](SqlConnection &db) { return listImportLogs(db); }).result();
    }

    // The order of these members matters: the worker needs the folder's path when it is built, and
    // as the later member it is destroyed first, before the folder is deleted.
    QTemporaryDir dir;
    DatabaseWorker worker {dir.filePath(QStringLiteral("vardelo.db")), startStore};
    HttpsTestServer server;
};

TEST_F(HttpSyncServiceTest, BothRunsImportAndAuditThroughTheWorker)
{
    const QList<Draw> history = syntheticHistory(900, kToday);
    server.setHandler(officialHistory(history));
    HttpSyncService service(worker, settings());

    // Each with the draws it wrote, as stored.
    const ImportResult synced = service.syncRecent().result();
    EXPECT_EQ(synced.counters, (ImportCounters {100, 0, 0, 0}));
    ASSERT_EQ(synced.written.size(), 100);
    EXPECT_EQ(synced.written.first().issue, history.first().issue);
    EXPECT_EQ(synced.written.last().issue, history.at(99).issue);
    EXPECT_EQ(synced.written.first().source, QStringLiteral("中国体彩网官方接口"));
    const RefreshOutcome outcome =
        service.refreshFiveYears(QDateTime(kToday, QTime(10, 0))).result();
    const RefreshResult &refreshed = outcome.result;
    EXPECT_EQ(refreshed.pageCount, 8);
    EXPECT_EQ(refreshed.skipped, 100); // the latest 100 are stored already
    // Every fetched draw is either skipped as already stored or inserted.
    EXPECT_EQ(refreshed.inserted, refreshed.fetched - 100);
    ASSERT_EQ(outcome.written.size(), refreshed.inserted);
    // Index 100 is the first draw that the sync, which wrote 0 to 99, had left out.
    EXPECT_EQ(outcome.written.first().issue, history.at(100).issue);

    EXPECT_EQ(logs().size(), 2);
    EXPECT_EQ(worker.run([](SqlConnection &db) { return listSyncAudits(db).size(); }).result(), 2);
}

TEST_F(HttpSyncServiceTest, TheDatabaseKeepsServingWhileAPageIsFetched)
{
    server.setHandler([](const HttpsTestRequest &) { return stall(); });
    // Held by pointer so that the test can destroy the service in the middle of a run.
    auto service = std::make_unique<HttpSyncService>(worker, settings());

    const QFuture<ImportResult> sync = service->syncRecent();
    ASSERT_TRUE(waitForRequest(server));
    EXPECT_TRUE(logs().isEmpty()); // answered while the fetch hangs
    EXPECT_FALSE(sync.isFinished());

    service.reset();
    // The future keeps its outcome after the service is gone.
    EXPECT_EQ(failureOf(sync),
              QStringLiteral("请求已取消：request cancelled: ") + officialRecentUrl(server.host()));
    const QList<ImportLog> after = logs();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].source, QStringLiteral("中国体彩网官方同步"));
    EXPECT_EQ(after[0].errors, 1);
}

TEST_F(HttpSyncServiceTest, ClosingCancelsTheRunInFlightAndLogsItsFailure)
{
    server.setHandler([](const HttpsTestRequest &) { return stall(); });
    auto service = std::make_unique<HttpSyncService>(worker, settings());

    const QFuture<RefreshOutcome> refresh =
        service->refreshFiveYears(QDateTime(kToday, QTime(10, 0)));
    ASSERT_TRUE(waitForRequest(server));
    service.reset(); // as when the program closes

    // Checked without waiting: the destructor may return only once the run has ended.
    ASSERT_TRUE(refresh.isFinished());
    // The address of page 1 shows that the run was stopped at its first page.
    EXPECT_EQ(failureOf(refresh), QStringLiteral("请求已取消：request cancelled: ") +
                                      officialPageUrl(server.host(), 1));
    const QList<ImportLog> after = logs();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].source, QStringLiteral("近五年官方刷新"));
    EXPECT_EQ(after[0].errors, 1);
}

} // namespace
