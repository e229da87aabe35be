#include "shell/SingleInstance.h"

#include "core/UserError.h"
#include "shell/DataDirectory.h"
#include "shell/Identity.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");
// How long a later start tries to reach the instance that holds the lock: long enough for one
// that has just taken it to start listening.
constexpr int reachTimeoutMs = 3000;

#ifndef Q_OS_WIN
// A private per-user folder for the socket.
QString socketFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}
#endif

// One name per data folder, however the folder is reached (a link, a relative path).
QString socketName(const QString &dataFolder)
{
    const QFileInfo info(dataFolder);
    const QString folder =
        info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    const QByteArray digest =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString name = Identity::identifier() + u'-' + QString::fromLatin1(digest);
#ifdef Q_OS_WIN
    // Pipe names live in a namespace of their own, not in a folder.
    return name;
#else
    return socketFolder() + u'/' + name + QStringLiteral(".socket");
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , m_serverName(socketName(dataFolder))
    , m_lock(dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("/vardelo.lock"))
{
    // Held for the whole run: only a lock whose process has gone counts as stale, never an old one.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::claim()
{
    if (m_lock.fileName().isEmpty())
        return true;
    if (m_lock.tryLock(0)) {
        listen();
        return true;
    }
    // A lock that cannot even be written (no such folder, no permission) guards nothing: run.
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;
    askRunningInstance();
    return false;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] { read(peer); });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            read(peer); // what arrived before the connections were made
        }
    });
    // The lock is ours, so a socket file still there belongs to a crashed instance.
    QLocalServer::removeServer(m_serverName);
    // Should listening fail, this instance runs all the same; later starts then find the lock held
    // and no one to ask, and end.
    m_server->listen(m_serverName);
}

void SingleInstance::read(QLocalSocket *peer)
{
    while (peer->canReadLine()) {
        if (peer->readLine() == showRequest) {
            Q_EMIT activationRequested();
            // Hanging up tells the later start that its request has been read.
            peer->disconnectFromServer();
            return;
        }
    }
    // Nothing that speaks this protocol sends a long line.
    if (peer->bytesAvailable() > showRequest.size())
        peer->abort();
}

void SingleInstance::askRunningInstance()
{
#ifdef Q_OS_WIN
    // Windows lets only the foreground process hand the foreground on: this one, just started.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    const QDeadlineTimer deadline(reachTimeoutMs);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(showRequest);
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            // Until the instance hangs up: a socket closed at once can take its request along
            // before the other side has read it (so it went on Windows).
            socket.waitForDisconnected(int(deadline.remainingTime()));
            return;
        }
        if (deadline.hasExpired())
            return;
        QThread::msleep(50);
    }
}

QString instanceDataFolder()
{
    try {
        return ensureDataDirectory();
    } catch (const UserError &) {
        return {};
    }
}
