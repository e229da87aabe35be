#include "shell/SingleInstance.h"
#include "harness/EventLoopWait.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <random>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace {

// Each test gets its own runtime folder (sockets) and data folders (lock files).
class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The copy has to be taken before the two qputenv() calls, or TearDown() would restore the
        // test's own values.
        m_saved = QProcessEnvironment::systemEnvironment();
        qputenv("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
        qputenv("VARDELO_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
    }

    void TearDown() override
    {
        for (const char *name : {"XDG_RUNTIME_DIR", "VARDELO_CONFIG_HOME"}) {
            // A variable that was not set before is removed again rather than set to an empty
            // text, since programs can tell the two apart.
            if (m_saved.contains(QString::fromLatin1(name)))
                qputenv(name, m_saved.value(QString::fromLatin1(name)).toLocal8Bit());
            else
                qunsetenv(name);
        }
    }

    QString runtimeDir() const { return m_dir.path(); }

    // A private folder of its own, as a runtime folder must be.
    QString newFolder(const QString &name) const
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        // mkpath() leaves the permissions to the process's umask, so they are narrowed to the
        // owner here.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QString uniqueDataFolder() const
    {
        // Id128 gives 32 hex digits without braces or dashes, of which the first 12 are kept, so
        // two calls in one test yield different folders.
        return newFolder(QStringLiteral("data-") +
                         QUuid::createUuid().toString(QUuid::Id128).left(12));
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_saved;
};

// Connects and hangs up without sending a line, so probing an instance does not ask it to show. A
// false can also mean that 200 ms were too short, which is why callers poll it through
// waitUntil().
bool reachable(const QString &serverName)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    return socket.waitForConnected(200);
}

TEST_F(SingleInstanceTest, FirstClaimRunsAndEveryLaterOneAsksItToShow)
{
    const QString folder = uniqueDataFolder();
    SingleInstance running(folder);
    ASSERT_TRUE(running.claim());
    int shown = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&] { ++shown; });

    // Each later start on a thread of its own, as in a process of its own, while this one serves.
    for (int later = 1; later <= 2; ++later) {
        // running lives on the test thread and needs that thread's event loop to take requests;
        // waitUntil() below keeps it turning while claim() works elsewhere.
        std::future<bool> claimed = std::async(std::launch::async, [&] {
            SingleInstance next(folder);
            return next.claim();
        });
        EXPECT_TRUE(waitUntil([&] { return shown == later; }, 5000)) << later;
        // get() also waits for the thread to end, so the next round starts with no earlier claim
        // still open.
        EXPECT_FALSE(claimed.get());
    }
}

// Both share one runtime folder, so it is the data folder alone that keeps their sockets and locks
// apart.
TEST_F(SingleInstanceTest, OtherDataFoldersRunSideBySide)
{
    SingleInstance one(uniqueDataFolder());
    SingleInstance other(uniqueDataFolder());
    EXPECT_TRUE(one.claim());
    EXPECT_TRUE(other.claim());
}

TEST_F(SingleInstanceTest, NextStartRunsOnceTheInstanceHasEnded)
{
    const QString folder = uniqueDataFolder();
    auto first = std::make_unique<SingleInstance>(folder);
    ASSERT_TRUE(first->claim());
    // Destroying the instance must release the lock and the socket; the new instance is checked
    // both for its claim and for a socket that accepts connections.
    first.reset();

    SingleInstance next(folder);
    EXPECT_TRUE(next.claim());
    EXPECT_TRUE(reachable(next.serverName()));
}

TEST_F(SingleInstanceTest, OnlyTheShowRequestActivates)
{
    SingleInstance running(uniqueDataFolder());
    ASSERT_TRUE(running.claim());
    int shown = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&] { ++shown; });

    QLocalSocket peer;
    peer.connectToServer(running.serverName());
    ASSERT_TRUE(peer.waitForConnected(2000));
    peer.write("open\nshow please\n");
    peer.flush();
    settle(300);
    EXPECT_EQ(shown, 0);
    peer.write("show\n");
    peer.flush();
    EXPECT_TRUE(waitUntil([&] { return shown == 1; }, 5000));

    // A peer that sends a long line without an end is dropped.
    QLocalSocket chatty;
    chatty.connectToServer(running.serverName());
    ASSERT_TRUE(chatty.waitForConnected(2000));
    chatty.write(QByteArray(4096, 'x'));
    chatty.flush();
    EXPECT_TRUE(waitUntil(
        [&] { return chatty.state() == QLocalSocket::UnconnectedState || !chatty.isValid(); },
        5000));
    EXPECT_EQ(shown, 1);
}

using namespace std::chrono_literals;

// Long enough for a thread of this process to answer; the tests wait no longer than that.
constexpr std::chrono::milliseconds kReachTime = 300ms;

// Only the tests of Unix folders and links start later from a thread.
#ifdef Q_OS_UNIX
struct LaterStart
{
    bool claimed = false;
    QString refusal;

    static LaterStart handedOver() { return {}; }
    friend bool operator==(const LaterStart &, const LaterStart &) = default;
};

void PrintTo(const LaterStart &start, std::ostream *out)
{
    *out << (start.claimed ? "runs" : "ends") << " " << start.refusal.toStdString();
}

// A later start on a thread of its own, as in a process of its own, while this thread serves.
LaterStart startLater(const QString &folder)
{
    std::future<LaterStart> later = std::async(std::launch::async, [folder] {
        SingleInstance start(folder, kReachTime);
        const bool claimed = start.claim();
        return LaterStart {claimed, start.refusal()};
    });
    waitUntil([&] { return later.wait_for(0s) == std::future_status::ready; });
    return later.get();
}
#endif

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// What a lock of this process on this machine holds, as Qt writes it: pid, program, host name,
// machine id, boot id, one a line.
QList<QByteArray> ownLockLines(const QString &folder)
{
    QLockFile own(folder + QStringLiteral("/own.lock"));
    EXPECT_TRUE(own.tryLock(0));
    QList<QByteArray> lines = contentOf(folder + QStringLiteral("/own.lock")).split('\n');
    own.unlock();
    EXPECT_GE(lines.size(), 5);
    return lines;
}

QByteArray joinedLines(const QList<QByteArray> &lines)
{
    return lines.join('\n');
}

// A process number nothing runs under: one that has just ended.
QByteArray endedPid()
{
    QProcess process;
#ifdef Q_OS_WIN
    process.start(QStringLiteral("cmd"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
    process.start(QStringLiteral("true"), {});
#endif
    EXPECT_TRUE(process.waitForStarted(10000));
    const qint64 pid = process.processId();
    EXPECT_TRUE(process.waitForFinished(10000));
    return QByteArray::number(pid);
}

struct LockLeftBehind
{
    const char *name;
    // The lock file's content, given the lines of a lock of this process here.
    QByteArray (*content)(QList<QByteArray> own);
};

void PrintTo(const LockLeftBehind &lock, std::ostream *out)
{
    *out << lock.name;
}

class ALockNoOneAnswersFor
    : public SingleInstanceTest
    , public ::testing::WithParamInterface<LockLeftBehind>
{
};

// Copied with a data folder from another PC, cut short by a power loss, or made by hand: a lock
// that names no live process of this machine and whose owner does not answer is taken over.
TEST_P(ALockNoOneAnswersFor, IsTakenOver)
{
    const QString folder = uniqueDataFolder();
    const QString lockPath = folder + QStringLiteral("/vardelo.lock");
    write(lockPath, GetParam().content(ownLockLines(folder)));

    SingleInstance start(folder, kReachTime);
    EXPECT_TRUE(start.claim());
    EXPECT_EQ(start.refusal(), QString());
    EXPECT_TRUE(reachable(start.serverName()));
    const QList<QByteArray> taken = contentOf(lockPath).split('\n');
    EXPECT_EQ(taken.value(0), QByteArray::number(QCoreApplication::applicationPid()));

    // And it is held: the next start is asked to hand over.
    int shown = 0;
    QObject::connect(&start, &SingleInstance::activationRequested, [&] { ++shown; });
    std::future<bool> next = std::async(std::launch::async, [&] {
        SingleInstance later(folder, kReachTime);
        return later.claim();
    });
    EXPECT_TRUE(waitUntil([&] { return shown == 1; }, 5000));
    EXPECT_FALSE(next.get());
}

INSTANTIATE_TEST_SUITE_P(
    SingleInstance, ALockNoOneAnswersFor,
    ::testing::Values(LockLeftBehind {"Empty",
                                      [](QList<QByteArray>) {
                                          return QByteArray();
                                      }},
                      LockLeftBehind {"GarbageText",
                                      [](QList<QByteArray>) {
                                          return QByteArray("not a lock\nat all\n");
                                      }},
                      LockLeftBehind {"RandomBytes",
                                      [](QList<QByteArray>) {
                                          std::mt19937 random(7);
                                          QByteArray bytes(300, '\0');
                                          for (char &byte : bytes)
                                              byte = char(random());
                                          return bytes;
                                      }},
                      LockLeftBehind {"CutShort",
                                      [](QList<QByteArray> own) {
                                          return own.first().left(2);
                                      }},
                      LockLeftBehind {"EndedProcessOnAnotherHost",
                                      [](QList<QByteArray> own) {
                                          own[0] = endedPid();
                                          own[2] = "another-pc";
                                          own[3] = "fedcba9876543210fedcba9876543210";
                                          return joinedLines(own);
                                      }},
                      // Its process number runs here, but it is not this machine's.
                      LockLeftBehind {"AnotherMachineId",
                                      [](QList<QByteArray> own) {
                                          own[3] = "0123456789abcdef0123456789abcdef";
                                          return joinedLines(own);
                                      }},
                      LockLeftBehind {"AnotherHostName",
                                      [](QList<QByteArray> own) {
                                          own[2] = "another-pc";
                                          return joinedLines(own);
                                      }},
                      LockLeftBehind {"AnotherBoot",
                                      [](QList<QByteArray> own) {
                                          own[4] = "00000000-0000-0000-0000-000000000000";
                                          return joinedLines(own);
                                      }},
                      LockLeftBehind {"EndedProcessHere",
                                      [](QList<QByteArray> own) {
                                          own[0] = endedPid();
                                          return joinedLines(own);
                                      }}),
    [](const auto &info) { return std::string(info.param.name); });

// A crash's lock whose process number the system has given again to this start (Wine numbers its
// processes afresh with every new server, and so does a container): Qt takes this process for
// its owner, but nothing holds the lock, so no one can answer for it and it is taken over without
// waiting for an answer. (A lock this process does hold is a live owner: see below.)
TEST_F(SingleInstanceTest, ALockLeftUnderThisProcessNumberIsTakenOverAtOnce)
{
    const QString folder = uniqueDataFolder();
    write(folder + QStringLiteral("/vardelo.lock"), joinedLines(ownLockLines(folder)));

    // Had it asked, it would have waited the whole reach time for an answer.
    constexpr std::chrono::milliseconds reach = 20s;
    const auto started = std::chrono::steady_clock::now();
    SingleInstance start(folder, reach);
    EXPECT_TRUE(start.claim());
    EXPECT_LT(std::chrono::steady_clock::now() - started, reach);
    EXPECT_EQ(start.refusal(), QString());
    EXPECT_TRUE(reachable(start.serverName()));
}

// The running instance takes the request but cannot answer it (its thread is busy, or it is
// ending and its event loop is gone): no hand-over, and the start says so.
TEST_F(SingleInstanceTest, AnInstanceThatTakesTheRequestButDoesNotAnswerIsNamed)
{
    const QString folder = uniqueDataFolder();
    SingleInstance running(folder);
    ASSERT_TRUE(running.claim());
    // On this thread, which does not serve while the later start waits.
    SingleInstance later(folder, kReachTime);
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(later.refusal().contains(QStringLiteral("没有回应")))
        << later.refusal().toStdString();
}

// A live process of this machine holds the lock but does not answer (it hangs, or it is still
// busy after its window closed): the start says so instead of ending without a word.
TEST_F(SingleInstanceTest, ALiveOwnerThatDoesNotAnswerIsNamed)
{
    const QString folder = uniqueDataFolder();
    QLockFile held(folder + QStringLiteral("/vardelo.lock"));
    ASSERT_TRUE(held.tryLock(0));

    SingleInstance start(folder, kReachTime);
    EXPECT_FALSE(start.claim());
    const QString refusal = start.refusal();
    EXPECT_TRUE(refusal.contains(QString::number(QCoreApplication::applicationPid())))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("没有回应"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QDir::toNativeSeparators(start.lockFilePath())))
        << refusal.toStdString();
    EXPECT_FALSE(reachable(start.serverName()));
}

TEST_F(SingleInstanceTest, ALockThatIsAFolderIsNamedWithWhatToDo)
{
    const QString folder = uniqueDataFolder();
    const QString lockPath = folder + QStringLiteral("/vardelo.lock");
    ASSERT_TRUE(QDir().mkpath(lockPath + QStringLiteral("/inside")));

    SingleInstance start(folder, kReachTime);
    EXPECT_FALSE(start.claim());
    const QString refusal = start.refusal();
    EXPECT_TRUE(refusal.contains(QDir::toNativeSeparators(lockPath))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("是一个文件夹"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("删除"))) << refusal.toStdString();
    EXPECT_TRUE(QFileInfo(lockPath + QStringLiteral("/inside")).isDir())
        << "the folder was touched";
}

#ifdef Q_OS_UNIX
// In a shared folder with the sticky bit only the owner may remove a file: a lock of another user
// there cannot be taken over, and the start says whose file is in the way.
TEST_F(SingleInstanceTest, ALockThatMayNotBeRemovedIsNamedWithWhatToDo)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a lock file of another user, which only root can make here";
    const QString folder = uniqueDataFolder();
    SingleInstance start(folder, kReachTime);
    const QString lockPath = folder + QStringLiteral("/vardelo.lock");
    write(lockPath, "garbage");
    ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);

    // As the unprivileged user nobody, who may pass the test's folder; back to root however the
    // claim ends.
    ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755)));
    ASSERT_EQ(setegid(65534), 0);
    ASSERT_EQ(seteuid(65534), 0);
    const auto asRoot = qScopeGuard([this] {
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7700));
    });
    EXPECT_FALSE(start.claim());
    const QString refusal = start.refusal();
    EXPECT_TRUE(refusal.contains(QDir::toNativeSeparators(lockPath))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("删除"))) << refusal.toStdString();
    EXPECT_EQ(contentOf(lockPath), QByteArray("garbage"));
}
#endif

#ifdef Q_OS_UNIX
// Nothing in a folder that may only be read can be changed by two windows: a lock left there
// cannot be replaced, and guards nothing.
TEST_F(SingleInstanceTest, ALockLeftInAFolderThatMayOnlyBeReadDoesNotStopTheStart)
{
    const QString folder = uniqueDataFolder();
    SingleInstance start(folder, kReachTime);
    const QString lockPath = folder + QStringLiteral("/vardelo.lock");
    write(lockPath, "garbage");
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755)));
        ASSERT_EQ(setegid(65534), 0);
        ASSERT_EQ(seteuid(65534), 0);
    }
    const auto restore = qScopeGuard([&] {
        if (root) {
            EXPECT_EQ(seteuid(0), 0);
            EXPECT_EQ(setegid(0), 0);
            QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7700));
        }
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7700));
    });
    EXPECT_TRUE(start.claim());
    EXPECT_EQ(start.refusal(), QString());
    EXPECT_EQ(contentOf(lockPath), QByteArray("garbage"));
}

TEST_F(SingleInstanceTest, SocketFileLeftByACrashIsTakenOver)
{
    const QString folder = uniqueDataFolder();
    SingleInstance probe(folder);
    const QByteArray path = QFile::encodeName(probe.serverName());
    // A bound socket whose process is gone: the file stays, nothing listens.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(probe.serverName()));
    ASSERT_FALSE(reachable(probe.serverName()));

    SingleInstance running(folder);
    ASSERT_TRUE(running.claim());
    int shown = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&] { ++shown; });
    EXPECT_EQ(startLater(folder), LaterStart::handedOver());
    EXPECT_EQ(shown, 1);
}

TEST_F(SingleInstanceTest, LockOfALongRunningInstanceIsNotTakenOver)
{
    const QString folder = uniqueDataFolder();
    SingleInstance running(folder);
    ASSERT_TRUE(running.claim());
    QFile lock(running.lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
    lock.close();

    EXPECT_EQ(startLater(folder), LaterStart::handedOver());
}
#endif

#ifdef Q_OS_UNIX
// The lock lies in the data folder itself: a start with another runtime folder (another login
// session, a sandboxed launcher) or reaching the folder through a link still finds it.
TEST_F(SingleInstanceTest, TheLockFollowsTheDataFolderWhateverTheRuntimeFolder)
{
    const QString folder = uniqueDataFolder();
    SingleInstance running(folder);
    ASSERT_TRUE(running.claim());
    EXPECT_TRUE(QFileInfo(running.lockFilePath()).dir() == QDir(folder));

    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder, link));
    EXPECT_EQ(startLater(link), LaterStart::handedOver());

    qputenv("XDG_RUNTIME_DIR", newFolder(QStringLiteral("other-runtime")).toLocal8Bit());
    EXPECT_NE(SingleInstance(folder).serverName(), running.serverName());
    const LaterStart elsewhere = startLater(folder);
    EXPECT_FALSE(elsewhere.claimed);
    EXPECT_TRUE(elsewhere.refusal.contains(QStringLiteral("已在运行")))
        << elsewhere.refusal.toStdString();
}

TEST_F(SingleInstanceTest, TheSocketFollowsTheDataFolder)
{
    const QString folder = uniqueDataFolder();
    // The name is known without a claim, so temporary objects are enough to compare names.
    const QString here = SingleInstance(folder).serverName();
    EXPECT_TRUE(here.contains(QStringLiteral("com.local.vardelo-"))) << here.toStdString();
    EXPECT_EQ(SingleInstance(folder).serverName(), here);
    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder, link));
    // A link and its target must give the same name, or a start through the link would look for
    // the first instance at the wrong socket.
    EXPECT_EQ(SingleInstance(link).serverName(), here);
    EXPECT_NE(SingleInstance(uniqueDataFolder()).serverName(), here);
}
#endif

TEST_F(SingleInstanceTest, WithoutADataFolderTheStartRuns)
{
    // Braces are needed: with parentheses this line would declare a function taking a function,
    // not an object. Without a folder there is nothing to share, so both claims succeed side by
    // side.
    SingleInstance one {QString()};
    SingleInstance other {QString()};
    EXPECT_TRUE(one.claim());
    EXPECT_TRUE(other.claim());
}

// The override of the data folder (the tests' own) moves the instance with it.
TEST_F(SingleInstanceTest, TheInstanceFollowsTheDataFolderOverride)
{
    const QString here = SingleInstance(instanceDataFolder()).serverName();
    EXPECT_EQ(SingleInstance(instanceDataFolder()).serverName(), here);
    // instanceDataFolder() follows the variable at the time of the call, so the same expression
    // now gives another folder and another name.
    qputenv("VARDELO_CONFIG_HOME", m_dir.filePath(QStringLiteral("elsewhere")).toLocal8Bit());
    EXPECT_NE(SingleInstance(instanceDataFolder()).serverName(), here);
}

// The program itself, started as a user would start it: the second start hands over and ends,
// and an instance killed outright does not keep the next one from running.
class ProgramStartTest : public SingleInstanceTest
{
protected:
    // Returns as soon as the launch is requested; callers wait for the state they need. An empty
    // runtime means the fixture's own folder. The configuration folder is the same for all starts,
    // so they compete for the same data.
    std::unique_ptr<QProcess> start(const QString &runtime = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program open its windows on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           runtime.isEmpty() ? runtimeDir() : runtime);
        environment.insert(QStringLiteral("VARDELO_CONFIG_HOME"),
                           m_dir.filePath(QStringLiteral("config")));
        process->setProcessEnvironment(environment);
        // Both output streams go into one, so that readAll() in a failure message shows everything
        // the program printed.
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(VARDELO_PROGRAM), {});
        return process;
    }

    // kill() gives the program no chance to clean up, as in a crash. The wait makes sure that the
    // process is gone before the next start looks at its lock.
    static void stop(QProcess &process)
    {
        process.kill();
        process.waitForFinished(10000);
    }

    // Whether the process writes text within 30 s; what it wrote is shown when it does not.
    static ::testing::AssertionResult saysInTime(QProcess &process, const QString &text)
    {
        QByteArray said;
        if (waitUntil(
                [&] {
                    said += process.readAll();
                    return QString::fromUtf8(said).contains(text);
                },
                30000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "it said: " << said.toStdString();
    }
};

TEST_F(ProgramStartTest, SecondStartHandsOverAndAStartAfterACrashRuns)
{
    const QString server = SingleInstance(instanceDataFolder()).serverName();

    auto first = start();
    ASSERT_TRUE(first->waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return reachable(server); }, 30000));
    auto second = start();
    ASSERT_TRUE(second->waitForFinished(20000))
        << "the second start kept running: " << second->readAll().toStdString();
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    stop(*first); // killed: no chance to remove its lock file or socket
#ifdef Q_OS_UNIX
    EXPECT_TRUE(QFile::exists(server)) << "the crash left no socket behind to test with";
#endif
    auto next = start();
    ASSERT_TRUE(waitUntil([&] { return reachable(server); }, 30000))
        << "the start after the crash did not take over";
    auto another = start();
    ASSERT_TRUE(another->waitForFinished(20000));
    EXPECT_EQ(another->exitCode(), 0);
    EXPECT_EQ(next->state(), QProcess::Running);
    stop(*next);
}

// A lock left by another PC is taken over once its owner has not answered; a lock that cannot be
// taken says so and the program does not end without a word.
TEST_F(ProgramStartTest, ALockLeftBehindIsTakenOverAndOneInTheWayIsNamed)
{
    const QString server = SingleInstance(instanceDataFolder()).serverName();
    const QString lockPath = instanceDataFolder() + QStringLiteral("/vardelo.lock");
    write(lockPath, "4242\nvardelo\nanother-pc\n\n\n");
    auto taking = start();
    ASSERT_TRUE(waitUntil([&] { return reachable(server); }, 30000))
        << "the lock of another PC kept the program from starting: "
        << taking->readAll().toStdString();
    stop(*taking);

    ASSERT_TRUE(QFile::remove(lockPath));
    ASSERT_TRUE(QDir().mkpath(lockPath));
    auto blocked = start();
    EXPECT_TRUE(saysInTime(*blocked, QDir::toNativeSeparators(lockPath)));
    // It waits for the message to be read rather than ending at once.
    EXPECT_EQ(blocked->state(), QProcess::Running);
    EXPECT_FALSE(reachable(server));
    stop(*blocked);
}

#ifdef Q_OS_UNIX
// Another login session or a sandboxed launcher has a runtime folder of its own, so it cannot
// reach the first window's socket; it must still not open a second window on the same data, and
// it says why nothing else opens.
TEST_F(ProgramStartTest, AStartWithAnotherRuntimeFolderSaysTheProgramRunsAlready)
{
    const QString server = SingleInstance(instanceDataFolder()).serverName();
    auto first = start();
    ASSERT_TRUE(first->waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return reachable(server); }, 30000));
    auto second = start(newFolder(QStringLiteral("other-runtime")));
    const QString pid = QString::number(first->processId());
    EXPECT_TRUE(saysInTime(*second, QStringLiteral("已在运行（进程 %1）").arg(pid)));
    EXPECT_EQ(first->state(), QProcess::Running);
    const QString lockPath = instanceDataFolder() + QStringLiteral("/vardelo.lock");
    EXPECT_EQ(QString::fromLatin1(contentOf(lockPath).split('\n').first()), pid);
    stop(*second);
    stop(*first);
}
#endif

} // namespace
