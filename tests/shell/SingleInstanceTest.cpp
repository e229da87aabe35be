/*
 * Checks that one data folder has at most one running instance, first with SingleInstance objects
 * inside the test process and then with the built program itself. claim() returns true for the
 * start that may run; a later one gets false and, where it can reach the first, makes it emit
 * activationRequested. Two things work together: a lock file in the data folder decides who runs,
 * and a local socket in the runtime folder carries the request to show. The fixture points both at
 * temporary folders through environment variables, which must be set before an instance is
 * created.
 */
#include "shell/SingleInstance.h"
#include "tools/EventLoopWait.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <future>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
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
    // Two complete lines, neither of them exactly "show". The second begins with that word, so a
    // comparison by prefix would activate wrongly.
    peer.write("open\nshow please\n");
    peer.flush();
    // There is no event to wait for when nothing should happen, so events are simply processed for
    // 300 ms before the count is checked.
    settle(300);
    EXPECT_EQ(shown, 0);
    // The same connection is used again: unknown lines are passed over and do not end it.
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

#ifdef Q_OS_UNIX
TEST_F(SingleInstanceTest, SocketFileLeftByACrashIsTakenOver)
{
    const QString folder = uniqueDataFolder();
    // Never claims; it only tells which socket path an instance for this folder would use.
    SingleInstance probe(folder);
    const QByteArray path = QFile::encodeName(probe.serverName());
    // A bound socket whose process is gone: the file stays, nothing listens.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Zeroed, so the path copied in below stays terminated; the strict less-than check leaves room
    // for that last zero byte.
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(probe.serverName()));
    // Confirms the starting point: the file exists but refuses connections, which is what a crash
    // leaves behind.
    ASSERT_FALSE(reachable(probe.serverName()));

    SingleInstance running(folder);
    ASSERT_TRUE(running.claim());
    int shown = 0;
    QObject::connect(&running, &SingleInstance::activationRequested, [&] { ++shown; });
    SingleInstance later(folder);
    // The second claim must fail and its request must arrive, which proves that the takeover led
    // to a working socket and not just to a lock.
    EXPECT_FALSE(later.claim());
    EXPECT_TRUE(waitUntil([&] { return shown == 1; }, 5000));
}

TEST_F(SingleInstanceTest, LockOfALongRunningInstanceIsNotTakenOver)
{
    const QString folder = uniqueDataFolder();
    SingleInstance running(folder);
    ASSERT_TRUE(running.claim());
    QFile lock(running.lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // The file is made to look three days old while its owner still runs. A lock judged by its age
    // alone would be taken for abandoned here. Opening with ReadWrite does not truncate, so the
    // content stays as it was.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
    lock.close();

    SingleInstance later(folder);
    EXPECT_FALSE(later.claim());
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

    // Changes the variable while running keeps the socket it already has; just the instances
    // created from here on use the other folder.
    qputenv("XDG_RUNTIME_DIR", newFolder(QStringLiteral("other-runtime")).toLocal8Bit());
    SingleInstance elsewhere(folder);
    // The names differ, so the socket cannot tell the two about each other. That the claim still
    // fails is due to the lock.
    EXPECT_NE(elsewhere.serverName(), running.serverName());
    EXPECT_FALSE(elsewhere.claim());

    const QString link = m_dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder, link));
    SingleInstance throughLink(link);
    EXPECT_FALSE(throughLink.claim());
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
};

TEST_F(ProgramStartTest, SecondStartHandsOverAndAStartAfterACrashRuns)
{
    // Worked out in the test process, yet equal to the program's own name, because start() passes
    // on the same two folders.
    const QString server = SingleInstance(instanceDataFolder()).serverName();

    auto first = start();
    ASSERT_TRUE(first->waitForStarted(10000));
    // waitForStarted() only says that the process exists. The second start must wait until the
    // socket answers, or the two could race for the claim.
    ASSERT_TRUE(waitUntil([&] { return reachable(server); }, 30000));
    auto second = start();
    ASSERT_TRUE(second->waitForFinished(20000))
        << "the second start kept running: " << second->readAll().toStdString();
    // Handing over is a normal end with code 0, not an error, and the first program keeps running.
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    stop(*first); // killed: no chance to remove its lock file or socket
#ifdef Q_OS_UNIX
    EXPECT_TRUE(QFile::exists(server)) << "the crash left no socket behind to test with";
#endif
    auto next = start();
    // The leftover socket file refuses connections, so a successful one can only come from the new
    // program.
    ASSERT_TRUE(waitUntil([&] { return reachable(server); }, 30000))
        << "the start after the crash did not take over";
    // After the takeover a further start must hand over as before, so the new program holds the
    // claim in full.
    auto another = start();
    ASSERT_TRUE(another->waitForFinished(20000));
    EXPECT_EQ(another->exitCode(), 0);
    EXPECT_EQ(next->state(), QProcess::Running);
    stop(*next);
}

#ifdef Q_OS_UNIX
// Another login session or a sandboxed launcher has a runtime folder of its own, so it cannot
// reach the first window's socket; it must still not open a second window on the same data.
TEST_F(ProgramStartTest, AStartWithAnotherRuntimeFolderEndsAsWell)
{
    // This name belongs to the runtime folder of the first start, so the wait below watches the
    // first program and not the second.
    const QString server = SingleInstance(instanceDataFolder()).serverName();
    auto first = start();
    ASSERT_TRUE(first->waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return reachable(server); }, 30000));
    auto second = start(newFolder(QStringLiteral("other-runtime")));
    ASSERT_TRUE(second->waitForFinished(20000))
        << "the second start kept running: " << second->readAll().toStdString();
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    // The code is 0 here too, although the second program looks for the socket in a folder where
    // the first has none.
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    stop(*first);
}
#endif

} // namespace
