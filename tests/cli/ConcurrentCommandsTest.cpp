// Two vardelo-cli processes on one database file at once, and a first start with little room
// to write: what each prints and what is stored afterwards must agree.
#include "CliFixture.h"
#include "tests/support/SnapshotFile.h"

#include <QProcess>

#include <utility>

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

using Json = nlohmann::ordered_json;

constexpr int kRounds = 6;
constexpr int kDrawsPerFile = 30;

class ConcurrentCommandsTest : public CliTest
{
protected:
    std::unique_ptr<QProcess> start(const QStringList &args,
                                    const std::function<void()> &inChild = {}) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), inTemp(QStringLiteral("config")));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(m_dir.path());
#ifdef Q_OS_UNIX
        if (inChild)
            process->setChildProcessModifier(inChild);
#else
        Q_UNUSED(inChild) // only Unix runs code in the child before it starts
#endif
        process->start(QStringLiteral(VARDELO_CLI), args);
        return process;
    }

    static CliRun finish(QProcess &process)
    {
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // Both commands started one right after the other, so that they overlap.
    std::pair<CliRun, CliRun> runTogether(const QStringList &a, const QStringList &b) const
    {
        auto first = start(a);
        auto second = start(b);
        CliRun firstRun = finish(*first);
        return {std::move(firstRun), finish(*second)};
    }

    static QStringList onDb(const QString &db, QStringList args)
    {
        return QStringList {QStringLiteral("--db"), db} + args;
    }

    // The same new issues in both files of a round, with other numbers.
    QString roundFile(int round, bool second) const
    {
        QByteArray csv = "issue,date,front1,front2,front3,front4,front5,back1,back2\n";
        for (int i = 0; i < kDrawsPerFile; ++i) {
            csv += QByteArray::number(300000 + round * 100 + i) + ",2030-01-01," +
                   (second ? "6,7,8,9,10,3,4\n" : "1,2,3,4,5,1,2\n");
        }
        return write(fileName(round, second), csv);
    }

    static QString fileName(int round, bool second)
    {
        return QStringLiteral("%1-%2.csv")
            .arg(second ? QStringLiteral("b") : QStringLiteral("a"))
            .arg(round);
    }
};

Json counters(int inserted, int updated, int skipped, int conflicts)
{
    return {{"inserted", inserted},
            {"updated", updated},
            {"skipped", skipped},
            {"conflicts", conflicts},
            {"errors", Json::array()}};
}

} // namespace

// The second import waits for the first and then finds its draws: conflicts, not inserts, and
// the first file's numbers stay, as overwrite is off.
TEST_F(ConcurrentCommandsTest, TwoImportsOfTheSameNewIssuesRunOneAfterTheOther)
{
    const QString db = inTemp(QStringLiteral("shared.db"));
    ASSERT_EQ(run(onDb(db, {QStringLiteral("draws")})).exitCode, 0); // the first start, seeded

    const Json first = counters(kDrawsPerFile, 0, 0, 0);
    const Json second = counters(0, 0, kDrawsPerFile, kDrawsPerFile);
    QList<bool> aFirst;
    for (int round = 0; round < kRounds; ++round) {
        const auto [a, b] =
            runTogether(onDb(db, {QStringLiteral("import"), roundFile(round, false)}),
                        onDb(db, {QStringLiteral("import"), roundFile(round, true)}));
        ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
        ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
        aFirst.append(a.json() == first);
        EXPECT_EQ(a.json(), aFirst.last() ? first : second) << round;
        EXPECT_EQ(b.json(), aFirst.last() ? second : first) << round;
    }

    const Json logs = run(onDb(db, {QStringLiteral("logs")})).json();
    ASSERT_EQ(logs.size(), size_t(2 * kRounds));
    for (const Json &entry : logs) {
        const QString file = QString::fromStdString(entry["fileName"].get<std::string>());
        const int round = file.mid(2).chopped(4).toInt();
        const bool inserted = (file.startsWith(u'a')) == aFirst.at(round);
        EXPECT_EQ(entry["inserted"], inserted ? kDrawsPerFile : 0) << file.toStdString();
        EXPECT_EQ(entry["conflicts"], inserted ? 0 : kDrawsPerFile) << file.toStdString();
    }
    const Json draws = run(onDb(db, {QStringLiteral("draws")})).json();
    int checked = 0;
    for (const Json &draw : draws) {
        const int issue = std::stoi(draw["issue"].get<std::string>());
        if (issue < 300000)
            continue;
        const bool fromA = aFirst.at((issue - 300000) / 100);
        EXPECT_EQ(draw["front"], fromA ? Json({1, 2, 3, 4, 5}) : Json({6, 7, 8, 9, 10})) << issue;
        EXPECT_EQ(draw["source"], (fileName((issue - 300000) / 100, !fromA)).toStdString());
        ++checked;
    }
    EXPECT_EQ(checked, kRounds * kDrawsPerFile);
}

// Two first starts on one new file: both set it up (file, migration, snapshot) without
// tripping over the other, and both see the whole snapshot.
TEST_F(ConcurrentCommandsTest, TwoFirstStartsOnANewFileBothSucceed)
{
    for (int round = 0; round < kRounds; ++round) {
        const QString db = inTemp(QStringLiteral("new-%1.db").arg(round));
        const auto [a, b] =
            runTogether(onDb(db, {QStringLiteral("draws")}), onDb(db, {QStringLiteral("draws")}));
        ASSERT_EQ(a.exitCode, 0) << a.out << a.err;
        ASSERT_EQ(b.exitCode, 0) << b.out << b.err;
        EXPECT_EQ(a.json().size(), std::size_t(snapshotFileRows()));
        EXPECT_EQ(b.json(), a.json());
    }
}

#ifdef Q_OS_UNIX
// The first start writes the snapshot's draws, about 120 KB. It must not need several times
// that: here no file of the process may grow beyond 1 MiB.
TEST_F(ConcurrentCommandsTest, AFirstStartNeedsLittleMoreRoomThanItsData)
{
    const auto limitFiles = [] {
        // A write beyond the limit fails instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {1024 * 1024, 1024 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    auto process =
        start(onDb(inTemp(QStringLiteral("small.db")), {QStringLiteral("draws")}), limitFiles);
    const CliRun first = finish(*process);
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(first.json().size(), std::size_t(snapshotFileRows()));
}
#endif
