/*
 * Runs the recent-draw sync and the five-year refresh end to end and checks what they leave in the
 * database. The fixture's tests set a handler on a loopback HTTPS server, call the sync through a
 * real HttpClient, then read back draws, import logs and sync audits; two tests on the plain store
 * replace the HTTP call with a lambda instead. The contract they pin down is that a successful run
 * writes its draws, one audit and one log entry, while a failed run leaves the draws and audits as
 * they were, adds one failure entry and throws. The clock is fixed, so whole log entries can be
 * compared by value.
 */
#include "core/sync/OfficialSync.h"
#include "core/sync/SyncDigest.h"
#include "shell/HttpOfficialApi.h"
#include "tests/support/HttpsOfficialPages.h"
#include "tests/support/QtTestPrinting.h"
#include "tests/support/StoreFixture.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

using nlohmann::ordered_json;

namespace {

const char kNow[] = "2026-12-19T13:45:12.345Z";
const QDate kToday(2026, 12, 19);
// Five years before kToday. Dates are held as yyyy-MM-dd text, whose alphabetical order is also
// the order in time, so a plain string comparison with a draw's date decides whether it is in the
// window.
const QString kCutoff = QStringLiteral("2021-12-19");
const QString kRecentKind = QStringLiteral("中国体彩网官方同步");
const QString kRefreshKind = QStringLiteral("近五年官方刷新");

// The target is parsed as a relative URL to get at its query. A request without a pageNo, or with
// one that is not a number, gives 0, which matches no real page because pages count from 1.
int pageNoOf(const HttpsTestRequest &request)
{
    return QUrlQuery(QUrl(QString::fromLatin1(request.target)).query())
        .queryItemValue(QStringLiteral("pageNo"))
        .toInt();
}

// Gives the form in which synced draws are stored: the same draw with the official source set. The
// list is taken by value, so the caller's draws keep their own source and can still be used to
// build answers.
QList<Draw> officialDraws(QList<Draw> draws)
{
    for (Draw &draw : draws)
        draw.source = QStringLiteral("中国体彩网官方接口");
    return draws;
}

// A database with the built-in draws, a loopback API server and a client that trusts it.
class OfficialSyncTest : public StoreTest
{
protected:
    // The order matters: the base class opens the store before loadDraws reads it, and the
    // client's scope needs the host of the server, which already runs as a member. The limits are
    // short so that the stalled and trickling cases end after one and two seconds; their expected
    // messages quote these same numbers.
    void SetUp() override
    {
        StoreTest::SetUp();
        HttpLimits limits;
        limits.readTimeoutMs = 1000;
        limits.requestTimeoutMs = 2000;
        m_client = std::make_unique<HttpClient>(officialApiScope(server.host()), limits);
        m_client->addTrustedCertificates({HttpsTestServer::certificate()});
        api = officialApiOver(*m_client, server.host());
        // Replaces the clock after the api is built, so that log entries and audits carry exactly
        // kNow.
        api.now = fixedClock(kNow);
        stored = loadDraws(db());
    }

    QString label() const { return officialApiUrlForDisplay(server.host()); }
    // The refresh logs its window along with the address. The two dates are kCutoff and kToday
    // written out, so all three must change together.
    QString refreshFileName() const
    {
        return label() + QStringLiteral("（2021-12-19 至 2026-12-19）");
    }
    // The refresh derives its window from this moment: the end is its date, 2026-12-19, and the
    // cut-off is the same day five years earlier.
    static QDateTime reference() { return QDateTime(kToday, QTime(10, 0)); }

    RefreshResult refresh() { return refreshOfficialFiveYears(db(), api, reference()); }

    // The newest log entry is the failure entry of a run, and nothing else changed.
    void expectOnlyFailureLogged(const QString &kind, const QString &fileName, qsizetype logCount)
    {
        // logCount is the total number of entries, so a test that fails several times on one
        // database passes a rising count. The ASSERT also keeps first() from being called on an
        // empty list. The id is taken from the entry itself and is therefore not checked; the four
        // zeros are the import counters and the 1 marks the failure, where a successful run has 0.
        const QList<ImportLog> logs = listImportLogs(db());
        ASSERT_EQ(logs.size(), logCount);
        EXPECT_EQ(logs.first(), (ImportLog {logs.first().id, kind, fileName, 0, 0, 0, 0, 1,
                                            QString::fromLatin1(kNow)}));
        // Compares with the snapshot taken in SetUp, so this helper only fits tests in which no
        // import has succeeded before the call.
        EXPECT_EQ(loadDraws(db()), stored);
        EXPECT_TRUE(listSyncAudits(db()).isEmpty());
    }

    // Members are destroyed in reverse order: the api goes before the client it was built over,
    // and the client before the server it talks to.
    HttpsTestServer server;
    std::unique_ptr<HttpClient> m_client;
    OfficialApi api;
    QList<Draw> stored; // the built-in draws
};

TEST_F(OfficialSyncTest, LatestHundredImportsNewDrawsAndAuditsTheRawAnswer)
{
    // One draw as stored, one stored issue with other numbers, 98 new ones.
    Draw conflicting = stored[1];
    // Only the front numbers change. The issue stays that of a stored draw, which is what makes
    // this a conflict and not a new draw.
    conflicting.front = {1, 2, 3, 4, 5};
    QList<Draw> answer = {stored[0], conflicting};
    answer += syntheticHistory(98, kToday);
    QByteArray sent;
    // Wraps the ready-made handler to keep the exact bytes sent, since the audit is compared with
    // the answer as it went over the wire.
    server.setHandler([&](const HttpsTestRequest &request) {
        HttpsTestReply reply = officialHistory(answer)(request);
        sent = reply.body;
        return reply;
    });

    const ImportCounters counters = syncOfficialRecent(db(), api);

    // The order is inserted, updated, skipped, conflicts. The unchanged draw and the conflicting
    // one are both skipped, and the latter is counted as a conflict as well, so 98 + 2 already
    // makes up the 100 records and the 1 is not added to them.
    EXPECT_EQ(counters, (ImportCounters {98, 0, 2, 1}));
    ASSERT_EQ(server.requests().size(), 1);
    // The request target holds only the path and query, so the origin goes in front before it is
    // compared with the full URL.
    EXPECT_EQ(server.origin() + QString::fromLatin1(server.requests()[0].target),
              officialRecentUrl(server.host()));

    // The audit's first and last issue follow the sorted order of the draws, not their order in
    // the answer, where the two stored draws come first.
    QList<Draw> expected = officialDraws(answer);
    sortDraws(expected);
    const QList<SyncAudit> audits = listSyncAudits(db());
    ASSERT_EQ(audits.size(), 1);
    const SyncAudit &audit = audits[0];
    const QString raw = QString::fromUtf8(sent);
    EXPECT_EQ(audit.endpoint, officialRecentUrl(server.host()));
    EXPECT_EQ(audit.rawJson, raw);
    EXPECT_EQ(audit.sha256, sha256Hex(raw));
    EXPECT_EQ(audit.httpStatus, 200);
    EXPECT_EQ(audit.contentType, QStringLiteral("application/json;charset=UTF-8"));
    // The only non-ASCII text is "处理成功": three UTF-8 bytes for each of its four characters.
    EXPECT_EQ(audit.responseBytes, raw.size() + 4 * 2);
    // QString counts UTF-16 units, so those four characters are 4 in raw but 12 bytes in sent, a
    // difference of 8. This check ties the stored figure to the bytes themselves.
    EXPECT_EQ(audit.responseBytes, sent.size());
    EXPECT_EQ(audit.recordCount, 100);
    EXPECT_EQ(audit.firstIssue, expected.first().issue);
    EXPECT_EQ(audit.lastIssue, expected.last().issue);
    EXPECT_EQ((ImportCounters {audit.inserted, audit.updated, audit.skipped, audit.conflicts}),
              counters);
    EXPECT_EQ(audit.createdAt, QString::fromLatin1(kNow));

    const QList<ImportLog> logs = listImportLogs(db());
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0], (ImportLog {logs[0].id, kRecentKind, label(), 98, 0, 2, 1, 0,
                                   QString::fromLatin1(kNow)}));

    const QList<Draw> after = loadDraws(db());
    EXPECT_EQ(after.size(), stored.size() + 98);
    const auto find = [&](const QString &issue) {
        return *std::find_if(after.begin(), after.end(),
                             [&](const Draw &d) { return d.issue == issue; });
    };
    EXPECT_EQ(find(stored[1].issue), stored[1]); // the conflict leaves the stored draw
    EXPECT_EQ(find(answer[2].issue), officialDraws({answer[2]}).first());
}

// Answered without the loopback server, so that it runs wherever the store does.
TEST_F(StoreTest, ASyncOfFullYearIssuesSkipsTheStoredFiveDigitDraws)
{
    const QList<Draw> stored = loadDraws(db());
    ordered_json entries = ordered_json::array();
    for (Draw draw : stored.first(5)) {
        // Turns a five-digit issue such as 26140 into the seven-digit 2026140. The loop works on
        // copies, so stored keeps the short form for the comparisons below.
        draw.issue = QStringLiteral("20") + draw.issue;
        entries.push_back(officialEntry(draw));
    }
    OfficialApi api;
    api.get = [&entries](const QString &) {
        return OfficialHttpResponse {200, QStringLiteral("application/json"),
                                     QString::fromStdString(officialDocument(entries).dump())};
    };
    api.now = fixedClock(kNow);

    // All five are recognised as stored draws with equal numbers: skipped, with no insert and no
    // conflict.
    EXPECT_EQ(syncOfficialRecent(db(), api), (ImportCounters {0, 0, 5, 0}));
    EXPECT_EQ(loadDraws(db()), stored);
    const QList<SyncAudit> audits = listSyncAudits(db());
    ASSERT_EQ(audits.size(), 1);
    // The audit names the issue in its five-digit form, not as the answer spelled it.
    EXPECT_EQ(audits[0].firstIssue, stored[0].issue);
}

// Seven digits of another year than the draw's date have no five-digit form: the answer is
// refused, naming the record, and nothing of it is stored.
TEST_F(StoreTest, ASyncOfAnIssueOfAnotherYearThanItsDateStoresNothing)
{
    const QList<Draw> stored = loadDraws(db());
    // The first record is valid and the second is not: its issue says 2025 while its date is in
    // 2026. An empty result therefore shows that one bad record refuses the good one before it
    // too.
    const ordered_json entries = ordered_json::array(
        {officialEntry({"26140", "2026-12-08", {1, 2, 3, 4, 5}, {1, 2}, {}}),
         officialEntry({"2025138", "2026-12-01", {1, 2, 3, 4, 6}, {1, 2}, {}})});
    OfficialApi api;
    api.get = [&entries](const QString &) {
        return OfficialHttpResponse {200, QStringLiteral("application/json"),
                                     QString::fromStdString(officialDocument(entries).dump())};
    };
    api.now = fixedClock(kNow);

    EXPECT_EQ(thrownMessage([&] { syncOfficialRecent(db(), api); }),
              QStringLiteral("官方记录 2025138 的期号异常：7 位期号 2025138 与开奖日期的年份 2026 "
                             "不一致"));
    EXPECT_EQ(loadDraws(db()), stored);
    EXPECT_TRUE(listSyncAudits(db()).isEmpty());
}

TEST_F(OfficialSyncTest, LatestHundredFailuresImportNothingAndLogOneFailure)
{
    // A second live server as the target of the redirect. It would accept a connection, so its
    // count of 0 at the end proves that the client refused the address before contacting it.
    HttpsTestServer elsewhere;
    const QString url = officialRecentUrl(server.host());
    const QString away = officialRecentUrl(QStringLiteral("localhost:%1").arg(elsewhere.port()));
    // Puts a valid record before the bad one, so that a sync importing record by record would
    // leave a trace in the draws.
    const auto withEntry = [](const ordered_json &entry) {
        ordered_json list = ordered_json::array({officialEntry(syntheticHistory(1, kToday)[0])});
        list.push_back(entry);
        return officialReply(officialDocument(list));
    };
    ordered_json otherGame = officialEntry(syntheticHistory(2, kToday)[1]);
    otherGame["lotteryGameNum"] = "35";
    ordered_json sixNumbers = officialEntry(syntheticHistory(2, kToday)[1]);
    // Six numbers where a draw has seven, five front and two back.
    sixNumbers["lotteryDrawResult"] = "03 13 17 29 32 04";

    struct Case
    {
        const char *name;
        HttpsTestReply reply;
        QString message;
    };
    // The body claims success, so the failure can come only from the status.
    HttpsTestReply status500;
    status500.status = 500;
    status500.reason = "Internal Server Error";
    status500.body = "{\"success\":true}";
    // Statuses that Qt reports with texts of its own.
    HttpsTestReply teapot;
    teapot.status = 418;
    teapot.reason = "I'm a teapot";
    HttpsTestReply proxyAuth;
    proxyAuth.status = 407;
    proxyAuth.reason = "Proxy Authentication Required";
    HttpsTestReply notJson;
    notJson.addHeader("Content-Type", "text/html");
    notJson.body = QStringLiteral("<html>维护中</html>").toUtf8();
    HttpsTestReply redirect;
    redirect.status = 302;
    redirect.reason = "Found";
    redirect.addHeader("Location", away.toLatin1());
    HttpsTestReply stall;
    stall.framing = HttpsTestReply::Framing::Stall;
    // A byte each 50 ms keeps resetting the 1000 ms limit on silence, so only the 2000 ms limit on
    // the whole request can end this one. The stalled reply above is the opposite case.
    HttpsTestReply trickling = officialReply({{"success", true}, {"errorCode", 0}});
    trickling.body += QByteArray(100, ' '); // one byte each 50 ms: 5 s in all
    trickling.framing = HttpsTestReply::Framing::Trickle;
    // A whole page, then a NUL byte and junk: the junk must not reach the audit.
    HttpsTestReply nulAndJunk = officialReply(
        officialDocument(ordered_json::array({officialEntry(syntheticHistory(1, kToday)[0])})));
    // The NUL is added as a one-byte array because a plain string literal would end at it.
    nulAndJunk.body += QByteArray(1, '\0') + "<script>junk</script>";
    HttpsTestReply huge;
    // One byte over the limit of 16777216 that the expected message names.
    huge.body = QByteArray(16 * 1024 * 1024 + 1, ' ');
    huge.framing = HttpsTestReply::Framing::UntilClose;
    // Each message is compared in full. An errorMessage that is empty is replaced by 未知错误, while a
    // given one is passed on, which is why the first two cases differ in more than their code.
    const Case cases[] = {
        {"success false",
         officialReply({{"success", false}, {"errorCode", 0}, {"errorMessage", ""}}),
         QStringLiteral("官方接口返回失败：未知错误")},
        {"errorCode 1",
         officialReply({{"success", true}, {"errorCode", 1}, {"errorMessage", "系统繁忙"}}),
         QStringLiteral("官方接口返回失败：系统繁忙")},
        {"not JSON", notJson, QStringLiteral("官方接口返回的不是有效JSON")},
        {"NUL and junk", nulAndJunk, QStringLiteral("官方接口返回的不是有效JSON")},
        {"HTTP 500", status500, QStringLiteral("官方接口HTTP错误：500")},
        {"HTTP 418", teapot, QStringLiteral("官方接口HTTP错误：418")},
        {"HTTP 407", proxyAuth, QStringLiteral("官方接口HTTP错误：407")},
        {"redirect away", redirect,
         QStringLiteral(
             "地址不在允许访问的范围内，已拒绝：url not allowed on the configured scope: ") +
             away},
        {"stalled", stall,
         QStringLiteral("服务器长时间没有发送数据：no data received for 1000 ms: ") + url},
        {"trickling", trickling,
         QStringLiteral("请求用时过长，已停止：request timed out after 2000 ms: ") + url},
        {"too large", huge,
         QStringLiteral(
             "服务器返回的内容过大，已停止接收：response body exceeds 16777216 bytes: ") +
             url},
        {"other game", withEntry(otherGame), QStringLiteral("返回记录不是超级大乐透")},
        {"six numbers", withEntry(sixNumbers),
         QStringLiteral("官方记录 899998 的开奖号码格式异常")},
    };
    // The cases share one database, so each leaves exactly one more entry than the case before it.
    qsizetype logs = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler([&c](const HttpsTestRequest &) { return c.reply; });
        EXPECT_EQ(thrownMessage([&] { syncOfficialRecent(db(), api); }), c.message);
        expectOnlyFailureLogged(kRecentKind, label(), ++logs);
    }
    EXPECT_EQ(elsewhere.connectionCount(), 0);
}

TEST_F(OfficialSyncTest, NothingListeningFailsAtOnceAndLogsOneFailure)
{
    // The dead host needs a client of its own, because a client is limited to the host it was made
    // for. The clock is copied so that the failure entry still carries kNow.
    const QString deadHost = unusedLocalHost();
    HttpClient deadClient = makeOfficialHttpClient(deadHost);
    OfficialApi dead = officialApiOver(deadClient, deadHost);
    dead.now = api.now;

    EXPECT_EQ(thrownMessage([&] { syncOfficialRecent(db(), dead); }),
              QStringLiteral("无法连接服务器（连接被拒绝）：Connection refused"));
    expectOnlyFailureLogged(kRecentKind, officialApiUrlForDisplay(deadHost), 1);
}

TEST_F(OfficialSyncTest, TheRunAfterAFailedOneImports)
{
    const QString deadHost = unusedLocalHost();
    HttpClient deadClient = makeOfficialHttpClient(deadHost);
    OfficialApi dead = officialApiOver(deadClient, deadHost);
    dead.now = api.now;
    // Only that it failed matters here; the exact message is checked in the test above.
    EXPECT_NE(thrownMessage([&] { syncOfficialRecent(db(), dead); }), QString());

    server.setHandler(officialHistory(syntheticHistory(100, kToday)));
    EXPECT_EQ(syncOfficialRecent(db(), api), (ImportCounters {100, 0, 0, 0}));
    // One entry for the failed run and one for the import.
    EXPECT_EQ(listImportLogs(db()).size(), 2);
}

TEST_F(OfficialSyncTest, FiveYearRefreshPagesBackPastTheCutoff)
{
    // Pages overlap by one draw, as when a draw is published between two requests.
    const QList<Draw> history = syntheticHistory(900, kToday);
    // Keeps each page as sent, by page number, to compare with the copies inside the audit.
    QMap<int, ordered_json> sentPages;
    server.setHandler([&](const HttpsTestRequest &request) {
        HttpsTestReply reply = officialHistory(history, true)(request);
        sentPages.insert(pageNoOf(request), ordered_json::parse(reply.body.toStdString()));
        return reply;
    });

    const RefreshResult result = refresh();

    QList<Draw> inWindow;
    for (const Draw &draw : history) {
        if (draw.date >= kCutoff)
            inWindow.append(draw);
    }
    inWindow = officialDraws(inWindow);
    // The draws repeated by overlapping pages are dropped before the import; otherwise they would
    // show up as skipped.
    EXPECT_EQ(result, (RefreshResult {inWindow.size(), 0, 0, 0, kCutoff,
                                      QStringLiteral("2026-12-19"), inWindow.size(), 8}));
    // 900 draws fill nine pages even without overlap, so eight requests show that paging stops
    // once a page reaches past the cut-off.
    EXPECT_EQ(server.requests().size(), 8);

    const QList<SyncAudit> audits = listSyncAudits(db());
    ASSERT_EQ(audits.size(), 1);
    const SyncAudit &audit = audits[0];
    // A refresh has one audit for all its pages, so the endpoint gives the range of pages and is
    // not a URL that was requested.
    EXPECT_EQ(audit.endpoint,
              officialBaseUrl(server.host()) + QStringLiteral("&pageNo=1..8&pageSize=100"));
    EXPECT_EQ(audit.recordCount, inWindow.size());
    EXPECT_EQ(audit.firstIssue, inWindow.first().issue);
    EXPECT_EQ(audit.lastIssue, inWindow.last().issue);
    EXPECT_EQ(audit.sha256, sha256Hex(audit.rawJson));
    EXPECT_EQ(audit.responseBytes, audit.rawJson.toUtf8().size());
    EXPECT_GT(audit.responseBytes, audit.rawJson.size()); // "处理成功" on every page
    EXPECT_EQ(audit.httpStatus, 200);
    EXPECT_EQ(audit.contentType, QStringLiteral("application/json;charset=UTF-8"));

    // The combined document: compact, keys in order, one entry per page as received.
    const ordered_json combined = ordered_json::parse(audit.rawJson.toStdString());
    // Parsing and dumping again gives the same text only if it was stored without extra
    // whitespace. ordered_json is needed here, since the plain json type would sort the keys.
    EXPECT_EQ(QString::fromStdString(combined.dump()), audit.rawJson);
    std::vector<std::string> keys;
    for (const auto &[key, value] : combined.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string> {"cutoffDate", "endDate", "pages"}));
    EXPECT_EQ(combined["cutoffDate"], "2021-12-19");
    EXPECT_EQ(combined["endDate"], "2026-12-19");
    ASSERT_EQ(combined["pages"].size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        const ordered_json &page = combined["pages"][n - 1];
        // Sorted keys would put body first, so this check shows that the written order was kept.
        EXPECT_EQ(page.begin().key(), "endpoint");
        EXPECT_EQ(page["endpoint"], officialPageUrl(server.host(), n).toStdString());
        EXPECT_EQ(page["body"], sentPages.value(n));
    }

    const QList<ImportLog> logs = listImportLogs(db());
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0], (ImportLog {logs[0].id, kRefreshKind, refreshFileName(), inWindow.size(), 0,
                                   0, 0, 0, QString::fromLatin1(kNow)}));
    QList<Draw> expected = stored + inWindow;
    sortDraws(expected);
    EXPECT_EQ(loadDraws(db()), expected); // nothing from before the cut-off
}

TEST_F(OfficialSyncTest, FiveYearRefreshFailuresImportNothingAndLogOneFailure)
{
    const QList<Draw> history = syntheticHistory(900, kToday);
    QList<Draw> recentOnly = syntheticHistory(2100, kToday);
    // Two draws a day, as the division drops the remainder: indexes 0 and 1 fall on kToday, 2 and
    // 3 a day earlier. Twenty pages of 100 end at index 1999, 999 days back on 2024-03-25, still
    // well inside the window.
    for (qsizetype i = 0; i < recentOnly.size(); ++i)
        recentOnly[i].date = kToday.addDays(-i / 2).toString(Qt::ISODate);
    const HttpsTestServer::Handler pages = officialHistory(history);

    struct Case
    {
        const char *name;
        HttpsTestServer::Handler handler;
        QString message;
        qsizetype requests;
    };
    // The last field is the number of requests made before the run gives up. The handlers capture
    // locals by reference, which live as long as the cases do.
    const Case cases[] = {
        {"page number mismatch",
         [&](const HttpsTestRequest &request) {
             HttpsTestReply reply = officialHistory(history)(request);
             ordered_json doc = ordered_json::parse(reply.body.toStdString());
             doc["value"]["pageNo"] = 2;
             return officialReply(doc);
         },
         QStringLiteral("官方接口分页异常：请求第1页，返回第2页"), 1},
        {"same issue, other numbers",
         [&](const HttpsTestRequest &request) {
             if (pageNoOf(request) != 2)
                 return pages(request);
             // history[99] is the last draw of page 1. Page 2 repeats it with other back numbers
             // and fills up with the next 99, so the clash appears only when the second page is
             // merged.
             Draw changed = history[99];
             changed.back = {11, 12};
             QList<Draw> page = {changed};
             page += history.mid(100, 99);
             ordered_json list = ordered_json::array();
             for (const Draw &draw : page)
                 list.push_back(officialEntry(draw));
             return officialReply(officialDocument(list, 2, 9));
         },
         QStringLiteral("官方分页数据中期号 %1 内容不一致").arg(history[99].issue), 2},
        {"twenty pages short of the cut-off", officialHistory(recentOnly),
         QStringLiteral("官方分页达到安全上限，最早仅回溯到 %1，尚未覆盖 2021-12-19")
             .arg(recentOnly[1999].date),
         20},
        {"out of pages before the cut-off", officialHistory(recentOnly.mid(0, 150)),
         QStringLiteral("官方分页达到安全上限，最早仅回溯到 %1，尚未覆盖 2021-12-19")
             .arg(recentOnly[149].date),
         2},
        {"nothing inside the window", officialHistory(syntheticHistory(100, QDate(2021, 1, 1))),
         QStringLiteral("官方接口未返回 2021-12-19 至 2026-12-19 范围内的开奖记录"), 1},
    };
    qsizetype logs = 0;
    qsizetype requests = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler(c.handler);
        EXPECT_EQ(thrownMessage([&] { refresh(); }), c.message);
        expectOnlyFailureLogged(kRefreshKind, refreshFileName(), ++logs);
        // The server counts requests over the whole test, so the expected totals add up: 1, 3, 23,
        // 25, 26.
        requests += c.requests;
        EXPECT_EQ(server.requests().size(), requests);
    }
}

TEST_F(OfficialSyncTest, PagedFetchRefusesMalformedDatesBeforeAnyRequest)
{
    // A month without its leading zero, slashes for hyphens, and full-width digits, which a check
    // accepting any Unicode digit would let through.
    for (const auto &[cutoff, end] :
         {std::pair {"2021-1-19", "2026-12-19"}, std::pair {"2021-12-19", "2026/12/19"},
          std::pair {"２０２１-12-19", "2026-12-19"}}) {
        EXPECT_EQ(thrownMessage([&] {
                      fetchOfficialDrawsSince(api, QString::fromUtf8(cutoff),
                                              QString::fromUtf8(end));
                  }),
                  QStringLiteral("近五年刷新日期格式无效"));
    }
    EXPECT_EQ(server.connectionCount(), 0);
}

// The audit is stored with its import or not at all: a failed audit takes the import back.
TEST_F(OfficialSyncTest, AFailedAuditUndoesTheImportAndLogsOnlyTheFailure)
{
    server.setHandler(officialHistory(syntheticHistory(100, kToday)));
    // The sync runs on the failing connection and the checks read through db(). The failure entry
    // has to be written outside the undone import, or it would vanish with it.
    FailingConnection failing(db(), startsWith("INSERT INTO official_sync_audits"), 1);

    EXPECT_EQ(thrownMessage([&] { syncOfficialRecent(failing, api); }),
              QStringLiteral("injected failure at INSERT"));
    expectOnlyFailureLogged(kRecentKind, label(), 1);
}

TEST_F(OfficialSyncTest, AFailureEntryThatCannotBeWrittenIsTheFailureRaised)
{
    HttpsTestReply status500;
    status500.status = 500;
    server.setHandler([&](const HttpsTestRequest &) { return status500; });
    FailingConnection failing(db(), startsWith("INSERT INTO import_logs"), 1);

    // The HTTP 500 comes first, but the error from writing the log replaces it, so the caller
    // learns that no entry exists.
    EXPECT_EQ(thrownMessage([&] { syncOfficialRecent(failing, api); }),
              QStringLiteral("injected failure at INSERT"));
    EXPECT_TRUE(listImportLogs(db()).isEmpty());
}

} // namespace
