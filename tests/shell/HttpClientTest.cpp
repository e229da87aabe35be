/*
 * Runs HttpClient against a local HTTPS server whose handler is scripted by each test. The client
 * is built with one address as its scope, and get blocks until it returns a response or throws.
 * Any HTTP status counts as a response, while addresses outside the scope, timeouts, oversized
 * bodies, transport errors and cancellation end in an exception whose message the tests compare.
 * The server's counts of connections and requests show how far a call got before it failed.
 */
#include "shell/HttpClient.h"
#include "core/UserError.h"
#include "core/sync/OfficialApi.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/QtTestPrinting.h"

#include <QThread>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const QString kPath = QStringLiteral("/gateway/lottery/getHistoryPageListV1.qry");

// A location that is only a path stays on the server that sent it; a full address can lead
// elsewhere. The redirect tests use both.
HttpsTestReply redirectTo(const QByteArray &location)
{
    HttpsTestReply reply;
    reply.status = 302;
    reply.reason = "Found";
    reply.addHeader("Location", location);
    return reply;
}

// The request target holds just path and query, which QUrl parses as a relative address. A missing
// or non-numeric value gives 0.
int queryNumber(const HttpsTestRequest &request, const QString &key)
{
    return QUrlQuery(QUrl(QString::fromLatin1(request.target)).query()).queryItemValue(key).toInt();
}

// Waits (bounded) until the server has seen a request.
bool waitForRequest(const HttpsTestServer &server)
{
    for (int i = 0; i < 1000 && server.requests().isEmpty(); ++i)
        QThread::msleep(10);
    return !server.requests().isEmpty();
}

class HttpClientTest : public ::testing::Test
{
protected:
    // Adds a query to the address that makeClient sets as the scope, so these requests are inside
    // it whatever the query says.
    QString url(const QString &query = QStringLiteral("?gameNo=85")) const
    {
        return server.origin() + kPath + query;
    }

    std::unique_ptr<HttpClient> makeClient(HttpLimits limits = {}) const
    {
        auto client = std::make_unique<HttpClient>(server.origin() + kPath, limits);
        // The system does not know the test server's certificate; without this line the requests
        // would end in the handshake.
        client->addTrustedCertificates({HttpsTestServer::certificate()});
        return client;
    }

    HttpsTestServer server;
};

TEST_F(HttpClientTest, ReturnsStatusHeadersAndTheWholeBodyAsUtf8)
{
    server.setHandler([](const HttpsTestRequest &) {
        HttpsTestReply reply =
            HttpsTestReply::json(QStringLiteral("{\"名称\":\"大乐透\"}").toUtf8());
        reply.addHeader("X-Trace", "abc");
        return reply;
    });
    const auto client = makeClient();

    const HttpResponse response = client->get(url());

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.statusText, QStringLiteral("OK"));
    EXPECT_EQ(response.url, url());
    // The odd capitals show that header names are looked up without regard to case.
    EXPECT_EQ(response.header(u"content-TYPE"), QStringLiteral("application/json;charset=UTF-8"));
    EXPECT_EQ(response.header(u"x-trace"), QStringLiteral("abc"));
    // An absent header reads as an empty string and raises no error.
    EXPECT_EQ(response.header(u"x-absent"), QString());
    EXPECT_EQ(response.body, QStringLiteral("{\"名称\":\"大乐透\"}"));

    const QList<HttpsTestRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "GET");
    // Compared in full, so the query must reach the server unchanged.
    EXPECT_EQ(requests[0].target, (kPath + QStringLiteral("?gameNo=85")).toLatin1());
    EXPECT_TRUE(requests[0].header("User-Agent").startsWith("Vardelo/0.1.1"));
    EXPECT_EQ(requests[0].header("Origin"), "app://com.local.vardelo");
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerWithItsBody)
{
    server.setHandler([](const HttpsTestRequest &) {
        HttpsTestReply reply;
        reply.status = 500;
        reply.reason = "Internal Server Error";
        reply.body = "broken";
        return reply;
    });
    const auto client = makeClient();

    const HttpResponse response = client->get(url());

    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.statusText, QStringLiteral("Internal Server Error"));
    EXPECT_EQ(response.body, QStringLiteral("broken"));
    // This reply was built without the json helper and carries no content type; the client does
    // not make one up.
    EXPECT_EQ(response.header(u"content-type"), QString());
}

// Qt reports most of these statuses as network errors with texts of its own; each is still an
// answer, with its status and body.
TEST_F(HttpClientTest, EveryStatusOutsideTheSuccessRangeIsAnAnswer)
{
    for (const int status : {304, 400, 401, 403, 404, 405, 407, 409, 410, 418, 429, 451, 500, 501,
                             502, 503, 504, 599, 600}) {
        SCOPED_TRACE(status);
        server.setHandler([status](const HttpsTestRequest &) {
            HttpsTestReply reply;
            reply.status = status;
            reply.reason = "Whatever";
            reply.body = "body " + QByteArray::number(status);
            return reply;
        });
        const auto client = makeClient();
        HttpResponse response;
        // An empty message means that nothing was thrown. Catching here also lets the loop go on
        // to the remaining statuses after a failure.
        EXPECT_EQ(thrownMessage([&] { response = client->get(url()); }), QString());
        EXPECT_EQ(response.status, status);
        if (status != 304) { // no body may follow a 304
            EXPECT_EQ(response.body, QStringLiteral("body %1").arg(status));
        }
    }
}

TEST_F(HttpClientTest, RefusesAddressesOutsideTheScopeBeforeConnecting)
{
    server.setHandler([](const HttpsTestRequest &) { return HttpsTestReply::json("{}"); });
    const auto client = makeClient();
    const QString port = QString::number(server.port());
    // Each address departs from the scope in one respect: the scheme, the host name, the last part
    // of the path, or the whole path. The localhost entry has the right port and path, so it is
    // the name that gets it refused.
    const QStringList refused = {
        QStringLiteral("http://127.0.0.1:") + port + kPath + QStringLiteral("?gameNo=85"),
        QStringLiteral("https://localhost:") + port + kPath,
        server.origin() + QStringLiteral("/gateway/lottery/other.qry"),
        server.origin() + QStringLiteral("/"),
    };
    for (const QString &address : refused) {
        EXPECT_EQ(
            thrownMessage([&] { client->get(address); }),
            QStringLiteral(
                "地址不在允许访问的范围内，已拒绝：url not allowed on the configured scope: ") +
                address);
    }
    // The server is running and would answer, so zero connections proves that all four were
    // refused before the network was touched.
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_TRUE(client->inScope(url(QStringLiteral("?gameNo=85&pageNo=1"))));
}

TEST_F(HttpClientTest, ARefusedAddressLeavesTheClientServingTheScope)
{
    server.setHandler([](const HttpsTestRequest &) { return HttpsTestReply::json("{}"); });
    const auto client = makeClient();
    EXPECT_NE(thrownMessage([&] { client->get(server.origin() + QStringLiteral("/")); }),
              QString());

    // Uses the same client object on purpose: the refusal must not leave it in a failed state, as
    // cancel does.
    EXPECT_EQ(client->get(url(QStringLiteral("?gameNo=85&pageNo=1"))).status, 200);
}

TEST(HttpScope, OfficialScopeIsTheDrawHistoryEndpointOverHttps)
{
    // No request is sent in this test; inScope decides from the address alone.
    const HttpClient client(officialApiScope(QStringLiteral("webapi.sporttery.cn")));
    EXPECT_TRUE(client.inScope(QStringLiteral(
        "https://webapi.sporttery.cn/gateway/lottery/getHistoryPageListV1.qry?gameNo=85")));
    EXPECT_FALSE(client.inScope(QStringLiteral(
        "http://webapi.sporttery.cn/gateway/lottery/getHistoryPageListV1.qry?gameNo=85")));
    EXPECT_FALSE(client.inScope(
        QStringLiteral("https://example.com/gateway/lottery/getHistoryPageListV1.qry")));
    // The host merely begins with the official name, so a comparison by prefix would let it
    // through.
    EXPECT_FALSE(client.inScope(QStringLiteral(
        "https://webapi.sporttery.cn.example.com/gateway/lottery/getHistoryPageListV1.qry")));
    EXPECT_FALSE(client.inScope(QStringLiteral("https://webapi.sporttery.cn/gateway/other")));
}

TEST_F(HttpClientTest, FollowsUpToThreeRedirectsInsideTheScope)
{
    // hop=n answers with a redirect to hop=n+1 until n reaches last.
    const auto chain = [this](int last) {
        // Takes last by value, because the handler is called after chain has returned.
        server.setHandler([last](const HttpsTestRequest &request) {
            const int hop = queryNumber(request, QStringLiteral("hop"));
            if (hop >= last)
                return HttpsTestReply::json("{\"done\":true}");
            return redirectTo(kPath.toLatin1() + "?hop=" + QByteArray::number(hop + 1));
        });
    };
    const auto client = makeClient();

    // Hops 0, 1 and 2 redirect and hop 3 answers: three redirects, exactly the limit.
    chain(3);
    const HttpResponse response = client->get(url(QStringLiteral("?hop=0")));
    EXPECT_EQ(response.status, 200);
    // The response carries the address that finally answered, not the one asked for.
    EXPECT_EQ(response.url, url(QStringLiteral("?hop=3")));
    EXPECT_EQ(response.body, QStringLiteral("{\"done\":true}"));

    // Now hop 3 redirects as well, which makes a fourth. The message names hop=3, the address that
    // sent the redirect too many, and not hop=4.
    chain(4);
    EXPECT_EQ(thrownMessage([&] { client->get(url(QStringLiteral("?hop=0"))); }),
              QStringLiteral("服务器的重定向次数过多：too many redirects (more than 3): ") +
                  url(QStringLiteral("?hop=3")));
}

TEST_F(HttpClientTest, RefusesARedirectThatLeavesTheScope)
{
    // A second server that would answer if asked, so its connection count shows whether the
    // redirect was followed.
    HttpsTestServer elsewhere;
    elsewhere.setHandler([](const HttpsTestRequest &) { return HttpsTestReply::json("{}"); });
    const QString target = QStringLiteral("https://localhost:%1").arg(elsewhere.port()) + kPath;
    server.setHandler([&](const HttpsTestRequest &) { return redirectTo(target.toLatin1()); });
    const auto client = makeClient();

    EXPECT_EQ(thrownMessage([&] { client->get(url()); }),
              QStringLiteral(
                  "地址不在允许访问的范围内，已拒绝：url not allowed on the configured scope: ") +
                  target);
    // The target of a redirect is held against the scope before connecting, just like the first
    // address.
    EXPECT_EQ(elsewhere.connectionCount(), 0);
}

TEST(HttpClientTimeouts, ServerThatNeverFinishesTheHandshakeTimesOut)
{
    HttpsTestServer silent(HttpsTestServer::Handshake::Never);
    HttpLimits limits;
    // The connect limit must cover the TLS handshake as well: here the TCP connection succeeds and
    // only the handshake hangs.
    limits.connectTimeoutMs = 300;
    HttpClient client(silent.origin() + kPath, limits);
    client.addTrustedCertificates({HttpsTestServer::certificate()});
    const QString address = silent.origin() + kPath;

    EXPECT_EQ(thrownMessage([&] { client.get(address); }),
              QStringLiteral("连接服务器超时：connection timed out after 300 ms: ") + address);
    // One connection shows that the server was reached, so the timeout comes from the handshake.
    EXPECT_EQ(silent.connectionCount(), 1);
}

TEST_F(HttpClientTest, ServerThatAcceptsAndNeverAnswersTimesOut)
{
    server.setHandler([](const HttpsTestRequest &) {
        HttpsTestReply reply;
        reply.framing = HttpsTestReply::Framing::Stall;
        return reply;
    });
    HttpLimits limits;
    // Only the pause between data is shortened; the other limits keep their defaults, and the
    // message shows which one fired.
    limits.readTimeoutMs = 300;
    const auto client = makeClient(limits);

    EXPECT_EQ(thrownMessage([&] { client->get(url()); }),
              QStringLiteral("服务器长时间没有发送数据：no data received for 300 ms: ") + url());
    // The request did arrive, and it was not sent a second time after the timeout.
    EXPECT_EQ(server.requests().size(), 1);
}

// A peer that sends a byte now and then never lets the pause run out; the whole request, redirects
// included, has its own deadline.
TEST_F(HttpClientTest, ASlowPeerFailsAtTheRequestsDeadline)
{
    struct Case
    {
        const char *name;
        int hops; // answers before the last one are redirects to the next hop
        int bodyBytes; // of every answer, one byte each 50 ms
    };
    // At 50 ms a byte, 100 bytes take 5 s in one answer. Four answers of 6 bytes take 300 ms each,
    // all below the 700 ms deadline, but 1200 ms together, so that case fails only if the deadline
    // spans the redirects.
    const Case cases[] = {
        {"one answer trickling for 5 s", 1, 100},
        {"four answers of 300 ms each", 4, 6},
    };
    HttpLimits limits;
    // Longer than the deadline and far longer than the 50 ms between bytes, so the read timeout
    // cannot be what ends the request.
    limits.readTimeoutMs = 1000;
    limits.requestTimeoutMs = 700;
    const auto client = makeClient(limits);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler([c](const HttpsTestRequest &request) {
            const int hop = queryNumber(request, QStringLiteral("hop"));
            // With hops at 4, hops 0 to 2 redirect and hop 3 answers, which stays within the three
            // redirects allowed. With hops at 1 the first answer is the last.
            HttpsTestReply reply =
                hop + 1 < c.hops
                    ? redirectTo(kPath.toLatin1() + "?hop=" + QByteArray::number(hop + 1))
                    : HttpsTestReply::json({});
            // Redirects get a slow body too, so that every hop uses up its share of the time.
            reply.body = QByteArray(c.bodyBytes, ' ');
            reply.framing = HttpsTestReply::Framing::Trickle;
            return reply;
        });
        const QString message = thrownMessage([&] { client->get(url(QStringLiteral("?hop=0"))); });
        // The hop under way when the time ran out.
        EXPECT_TRUE(message.startsWith(
            QStringLiteral("请求用时过长，已停止：request timed out after 700 ms: ") +
            url(QStringLiteral("?hop="))))
            << message.toStdString();
    }
}

TEST_F(HttpClientTest, RefusesBodiesOverSixteenMebibytes)
{
    constexpr qint64 limit = 16 * 1024 * 1024;
    struct Case
    {
        qint64 size;
        HttpsTestReply::Framing framing;
        bool accepted;
    };
    // Exactly 16777216 bytes pass and one more is refused. The last case announces no length, so
    // the client has to notice the excess while receiving.
    const Case cases[] = {
        {limit, HttpsTestReply::Framing::ContentLength, true},
        {limit + 1, HttpsTestReply::Framing::ContentLength, false},
        {limit + 1, HttpsTestReply::Framing::UntilClose, false},
    };
    const auto client = makeClient();
    for (const Case &c : cases) {
        server.setHandler([c](const HttpsTestRequest &) {
            HttpsTestReply reply;
            reply.body = QByteArray(c.size, 'x');
            reply.framing = c.framing;
            return reply;
        });
        if (c.accepted) {
            // The body is plain ASCII, so its length in characters equals its length in bytes.
            EXPECT_EQ(client->get(url()).body.size(), c.size);
        } else {
            EXPECT_EQ(
                thrownMessage([&] { client->get(url()); }),
                QStringLiteral(
                    "服务器返回的内容过大，已停止接收：response body exceeds 16777216 bytes: ") +
                    url());
        }
    }
}

TEST(HttpClientTransport, NothingListeningFailsWithTheTransportMessage)
{
    const QString origin = QStringLiteral("https://") + unusedLocalHost();
    // No certificate is added, since the connection is refused before any handshake.
    HttpClient client(origin + kPath);

    EXPECT_EQ(thrownMessage([&] { client.get(origin + kPath); }),
              QStringLiteral("无法连接服务器（连接被拒绝）：Connection refused"));
}

TEST_F(HttpClientTest, AnUntrustedCertificateFailsTheRequest)
{
    server.setHandler([](const HttpsTestRequest &) { return HttpsTestReply::json("{}"); });
    HttpClient client(server.origin() + kPath); // trusts only the system's authorities

    // In Chinese first, Qt's own text after it.
    const QString message = thrownMessage([&] { client.get(url()); });
    // The size check demands some text after the Chinese part, without tying the test to Qt's
    // wording.
    EXPECT_TRUE(message.startsWith(QStringLiteral("无法建立安全连接：")) &&
                message.size() > QStringLiteral("无法建立安全连接：").size())
        << message.toStdString();
    // The handshake failed first, so nothing of the request was sent.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClientTest, CancelEndsARequestInFlight)
{
    server.setHandler([](const HttpsTestRequest &) {
        HttpsTestReply reply;
        reply.framing = HttpsTestReply::Framing::Stall;
        return reply;
    });
    const auto client = makeClient();
    QString message;
    // get blocks the thread that calls it, so it runs on another one while this thread cancels.
    std::unique_ptr<QThread> fetcher(
        QThread::create([&] { message = thrownMessage([&] { client->get(url()); }); }));
    fetcher->start();
    // Cancelling before the request is under way would test the case of the next test instead of
    // this one.
    ASSERT_TRUE(waitForRequest(server));

    client->cancel();
    ASSERT_TRUE(fetcher->wait(10000));

    // Written on the other thread; reading it is in order only because wait has returned.
    EXPECT_EQ(message, QStringLiteral("请求已取消：request cancelled: ") + url());
}

TEST_F(HttpClientTest, ACancelledClientFailsEveryLaterRequest)
{
    server.setHandler([](const HttpsTestRequest &) { return HttpsTestReply::json("{}"); });
    const auto client = makeClient();
    client->cancel();

    // Asks twice, because the cancelled state must outlast the first failure it causes.
    for (int request = 0; request < 2; ++request) {
        EXPECT_EQ(thrownMessage([&] { client->get(url()); }),
                  QStringLiteral("请求已取消：request cancelled: ") + url());
    }
}

} // namespace
