#include "shell/SingleInstance.h"

#include "core/UserError.h"
#include "shell/DataDirectory.h"
#include "shell/Identity.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");
// Rounds of looking at the lock: another start may take over a lock left behind at the same time.
constexpr int kClaimRounds = 3;
// A lock's content is a few short lines; no more of it is read.
constexpr qint64 kLockReadLimit = 4096;
// The guard of a take-over is held for a moment only; one older than this was left by a crash.
constexpr int kGuardStaleMs = 10000;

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

QByteArray lockContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kLockReadLimit) : QByteArray();
}

// The lines of a lock this process takes here, as Qt writes them: process number, program, host
// name, machine id, boot id. Read from a lock of its own in a private folder, so that a lock is
// judged by exactly what Qt writes on this machine.
const QList<QByteArray> &ownLockLines()
{
    static const QList<QByteArray> lines = [] {
        const QTemporaryDir folder;
        QLockFile own(folder.filePath(QStringLiteral("own.lock")));
        if (!folder.isValid() || !own.tryLock(0))
            return QList<QByteArray>();
        return lockContent(own.fileName()).split('\n');
    }();
    return lines;
}

bool processRuns(qint64 pid)
{
#ifdef Q_OS_WIN
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

// The process number a lock names when the lock was made on this machine since its last start;
// 0 for anything else (no lock content at all, another host or machine).
qint64 ownerHere(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    const QList<QByteArray> &own = ownLockLines();
    bool isNumber = false;
    const qint64 pid = lines.first().toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || own.size() < 5 || lines.size() < 5)
        return 0;
    for (qsizetype line = 2; line <= 4; ++line) {
        if (lines[line] != own[line])
            return 0;
    }
    return pid;
}

// Whether a lock holder has the file open, as Qt keeps it while it holds the lock: on Windows
// shared for reading only, elsewhere with an flock() on it. Any doubt counts as held.
bool heldOpen(const QString &path)
{
#ifdef Q_OS_WIN
    QFile file(path);
    return !file.open(QIODevice::ReadWrite);
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
#endif
}

// A lock that names this very process but that no one holds was left by an earlier process whose
// number the system has given to this start (after a crash; Wine numbers its processes afresh
// with every new server, and so does a container): its owner has gone, and no one answers for
// it. Qt's own check takes this process for the owner.
bool leftUnderThisProcessNumber(const QByteArray &content, const QString &path)
{
    return ownerHere(content) == QCoreApplication::applicationPid() && !heldOpen(path);
}

// The process number of the lock's owner when that is a live process of this machine, since its
// last start; 0 for anything else (no lock content at all, another host or machine, a process
// that has ended, one whose number this process now has).
qint64 liveOwnerHere(const QByteArray &content, const QString &path)
{
    const qint64 pid = ownerHere(content);
    if (pid == 0 || leftUnderThisProcessNumber(content, path))
        return 0;
    return processRuns(pid) ? pid : 0;
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

SingleInstance::SingleInstance(const QString &dataFolder, std::chrono::milliseconds reachTime,
                               QObject *parent)
    : QObject(parent)
    , m_serverName(socketName(dataFolder))
    , m_lock(dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("/vardelo.lock"))
    , m_reachTime(reachTime)
{
    // Held for the whole run: only a lock whose process has gone counts as stale, never an old one.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::claim()
{
    if (m_lock.fileName().isEmpty())
        return true;
    for (int round = 0; round < kClaimRounds; ++round) {
        if (m_lock.tryLock(0)) {
            listen();
            return true;
        }
        // A lock that cannot even be written (no such folder, a folder that may only be read)
        // guards nothing: nothing there can be changed by two windows either. Run.
        if (m_lock.error() != QLockFile::LockFailedError)
            return true;
        const QString path = m_lock.fileName();
        if (!leftUnderThisProcessNumber(lockContent(path), path) && askRunningInstance())
            return false;
        const QByteArray content = lockContent(path);
        if (const qint64 owner = liveOwnerHere(content, path)) {
            m_refusal = QStringLiteral("青岚大乐透助手已在运行（进程 %1），但没有回应，无法调出它的"
                                       "窗口：它可能正忙，或运行在另一个登录会话中。请稍后再启动；"
                                       "若它一直没有回应，请结束这个进程后再启动。\n锁文件：%2")
                            .arg(owner)
                            .arg(nativePath(m_lock.fileName()));
            return false;
        }
        switch (takeOver(content)) {
        case TakeOver::Taken:
            listen();
            return true;
        case TakeOver::Unguarded:
            return true;
        case TakeOver::Refused:
            return false;
        case TakeOver::Changed:
            break;
        }
    }
    m_refusal = QStringLiteral("程序的锁文件 %1 一再被其他启动占用，无法启动。请关闭其他正在使用这"
                               "个数据文件夹的青岚大乐透助手，然后再启动。")
                    .arg(nativePath(m_lock.fileName()));
    return false;
}

SingleInstance::TakeOver SingleInstance::takeOver(const QByteArray &judged)
{
    const QString path = m_lock.fileName();
    // Two starts may judge the same lock at once: only one replaces it, and the other then finds
    // the new lock, not the one it judged. Qt's own removal of a stale lock takes this guard too.
    QLockFile guard(path + QStringLiteral(".rmlock"));
    guard.setStaleLockTime(kGuardStaleMs);
    if (!guard.tryLock(int(m_reachTime.count())))
        return guard.error() == QLockFile::PermissionError ? TakeOver::Unguarded
                                                           : TakeOver::Changed;
    if (lockContent(path) != judged)
        return TakeOver::Changed;
    if (QFileInfo(path).isDir()) {
        m_refusal = QStringLiteral("数据文件夹中的 %1 是一个文件夹，占住了程序的锁文件，程序无法"
                                   "启动。请删除或移走这个文件夹，然后再启动。")
                        .arg(nativePath(path));
        return TakeOver::Refused;
    }
    QFile lock(path);
    if (!lock.remove()) {
        m_refusal = QStringLiteral("程序的锁文件 %1 无法取代（%2）。请确认没有其他青岚大乐透助手在"
                                   "使用这个数据文件夹，删除这个文件后再启动。")
                        .arg(nativePath(path), lock.errorString());
        return TakeOver::Refused;
    }
    return m_lock.tryLock(0) ? TakeOver::Taken : TakeOver::Changed;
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

bool SingleInstance::askRunningInstance()
{
#ifdef Q_OS_WIN
    // Windows lets only the foreground process hand the foreground on: this one, just started.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    // Long enough for an instance that has just taken the lock to start listening.
    const QDeadlineTimer deadline(m_reachTime);
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(showRequest);
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            // The instance hangs up once it has read the request: that is its answer. One that
            // takes the connection without reading (its thread busy, or ending with no event
            // loop) has not answered. Closing at once could also take the request along before
            // the other side has read it (so it went on Windows).
            return socket.state() == QLocalSocket::UnconnectedState ||
                   socket.waitForDisconnected(int(deadline.remainingTime()));
        }
        if (deadline.hasExpired())
            return false;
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
