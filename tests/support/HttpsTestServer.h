#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QSslCertificate>
#include <QString>

#include <functional>
#include <memory>

class QThread;

struct HttpsTestRequest
{
    QByteArray method;
    QByteArray target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers;

    QByteArray header(const QByteArray &name) const; // without regard to case
};

struct HttpsTestReply
{
    enum class Framing {
        ContentLength,
        UntilClose, // no Content-Length: the body ends when the server closes
        Stall, // read the request, then never answer
        Trickle, // with Content-Length, the body one byte every trickleMs
    };

    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Framing framing = Framing::ContentLength;
    int trickleMs = 50;

    void addHeader(const QByteArray &name, const QByteArray &value)
    {
        headers.append(qMakePair(name, value));
    }

    static HttpsTestReply json(QByteArray body);
};

// "127.0.0.1:port" where nothing listens: a port just handed out and freed again.
QString unusedLocalHost();

// A real HTTPS server on 127.0.0.1 (a free port) with a fixed test certificate. It
// answers on its own thread, so a client may block on any other thread, the test's included.
class HttpsTestServer
{
public:
    enum class Handshake {
        Normal,
        Never, // accept the TCP connection, then stay silent: the TLS handshake never ends
    };

    using Handler = std::function<HttpsTestReply(const HttpsTestRequest &)>;

    explicit HttpsTestServer(Handshake handshake = Handshake::Normal);
    ~HttpsTestServer();

    HttpsTestServer(const HttpsTestServer &) = delete;
    HttpsTestServer &operator=(const HttpsTestServer &) = delete;

    quint16 port() const { return m_port; }
    QString host() const; // "127.0.0.1:port"
    QString origin() const; // "https://127.0.0.1:port"

    // Called on the server's thread for every request.
    void setHandler(Handler handler);

    QList<HttpsTestRequest> requests() const;
    int connectionCount() const;

    // The certificate the server presents; a client must be told to trust it.
    static QSslCertificate certificate();

private:
    class Listener;
    friend class Listener;

    HttpsTestReply answer(const HttpsTestRequest &request);
    void noteConnection();

    std::unique_ptr<QThread> m_thread;
    Listener *m_listener = nullptr; // lives on m_thread
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    Handler m_handler;
    QList<HttpsTestRequest> m_requests;
    int m_connections = 0;
};
