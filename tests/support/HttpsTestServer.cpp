#include "tests/support/HttpsTestServer.h"

#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

struct ServerIdentity
{
    QSslCertificate certificate;
    QSslKey key;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// A throw-away self-signed certificate for 127.0.0.1, made once per test run.
const ServerIdentity &serverIdentity()
{
    static const ServerIdentity identity = [] {
        QTemporaryDir dir;
        const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
        const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath,
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
            openssl.exitCode() != 0)
            throw std::runtime_error("openssl could not make a test certificate: " +
                                     openssl.readAllStandardError().toStdString());
        ServerIdentity made {QSslCertificate(readFile(certPath), QSsl::Pem),
                             QSslKey(readFile(keyPath), QSsl::Ec, QSsl::Pem)};
        if (made.certificate.isNull() || made.key.isNull())
            throw std::runtime_error("the test certificate could not be loaded");
        return made;
    }();
    return identity;
}

QByteArray responseBytes(const HttpsTestReply &reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    for (const auto &[name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    if (reply.framing == HttpsTestReply::Framing::ContentLength ||
        reply.framing == HttpsTestReply::Framing::Trickle)
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    return reply.framing == HttpsTestReply::Framing::Trickle ? out : out + reply.body;
}

// Writes the body one byte at a time, then closes.
void trickle(QSslSocket *socket, const HttpsTestReply &reply)
{
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body = reply.body, sent] {
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(reply.trickleMs);
}

HttpsTestRequest parseRequestHead(const QByteArray &head)
{
    HttpsTestRequest request;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append(
                qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
    }
    return request;
}

} // namespace

QByteArray HttpsTestRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpsTestReply HttpsTestReply::json(QByteArray body)
{
    HttpsTestReply reply;
    reply.addHeader("Content-Type", "application/json;charset=UTF-8");
    reply.body = std::move(body);
    return reply;
}

class HttpsTestServer::Listener : public QTcpServer
{
public:
    Listener(HttpsTestServer &owner, Handshake handshake)
        : m_owner(owner)
        , m_handshake(handshake)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        m_owner.noteConnection();
        if (m_handshake == Handshake::Never) {
            auto *silent = new QTcpSocket(this);
            silent->setSocketDescriptor(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(serverIdentity().certificate);
        socket->setPrivateKey(serverIdentity().key);
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer, answered] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (*answered || end < 0)
                return;
            *answered = true;
            const HttpsTestRequest request = parseRequestHead(buffer->left(end));
            const HttpsTestReply reply = m_owner.answer(request);
            if (reply.framing == HttpsTestReply::Framing::Stall)
                return;
            socket->write(responseBytes(reply));
            if (reply.framing == HttpsTestReply::Framing::Trickle)
                trickle(socket, reply);
            else
                socket->disconnectFromHost(); // after the pending bytes are out
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }

private:
    HttpsTestServer &m_owner;
    Handshake m_handshake;
};

HttpsTestServer::HttpsTestServer(Handshake handshake)
    : m_thread(std::make_unique<QThread>())
{
    serverIdentity(); // fail here, not on the server's thread
    m_listener = new Listener(*this, handshake);
    m_listener->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_listener, &QObject::deleteLater);
    m_thread->start();
    bool listening = false;
    QMetaObject::invokeMethod(
        m_listener,
        [this, &listening] {
            listening = m_listener->listen(QHostAddress::LocalHost, 0);
            m_port = m_listener->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        m_thread->quit();
        m_thread->wait();
        throw std::runtime_error("the test server could not listen on 127.0.0.1");
    }
}

HttpsTestServer::~HttpsTestServer()
{
    m_thread->quit();
    m_thread->wait();
}

QString unusedLocalHost()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free loopback port");
    return QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
}

QString HttpsTestServer::host() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString HttpsTestServer::origin() const
{
    return QStringLiteral("https://") + host();
}

void HttpsTestServer::setHandler(Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

QList<HttpsTestRequest> HttpsTestServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int HttpsTestServer::connectionCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_connections;
}

QSslCertificate HttpsTestServer::certificate()
{
    return serverIdentity().certificate;
}

HttpsTestReply HttpsTestServer::answer(const HttpsTestRequest &request)
{
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
        handler = m_handler;
    }
    if (!handler) {
        HttpsTestReply missing;
        missing.status = 404;
        missing.reason = "Not Found";
        return missing;
    }
    return handler(request);
}

void HttpsTestServer::noteConnection()
{
    QMutexLocker lock(&m_mutex);
    ++m_connections;
}
