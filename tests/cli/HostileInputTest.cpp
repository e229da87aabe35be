// Every command of vardelo-cli against hostile arguments and files: each run ends on its own with
// status 0, 1 (one JSON error line) or 2 (usage), never with a crash, an abort or a hang.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Besides the exit code this records whether the process ended in time and whether it ended
// normally, so a hang, a crash and an ordinary failure can be told apart. The defaults describe a
// run that did not succeed.
struct CliRun
{
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Prepares a folder of awkward files before each test and runs the program on a database beside
// them. Its runs are bounded in time, so that a hanging command becomes a test failure and does
// not block the whole suite.
class HostileInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
#ifdef Q_OS_UNIX
        // Opening a FIFO for reading normally blocks until someone opens it for writing, and
        // nobody does here. A command that opens it without checking the file type would hang.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
#endif
        QFile big(path("big.csv"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // 67108865 bytes, one more than the limit of 64 MiB.
        ASSERT_TRUE(big.resize(64 * 1024 * 1024 + 1)); // holds no data: nothing is written
        // Bytes that are not valid UTF-8, with unbalanced quotes and rows of empty fields. The
        // length is passed because the third byte is NUL, where a plain C string would end.
        write("junk.bin", QByteArray("\xff\xfe\x00\x80issue\",\"\xc3(\n\"\"\"\n,,,,,,,,\n", 24));
        write("draws.csv", "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                           "27001,2027-01-02,1,2,3,4,5,1,2\n");
        // Valid JSON with the wrong content: a number out of range, text in place of a list, and
        // entries that are not objects.
        write("tickets.json", "[{\"front\":[1,2,3,4,99],\"back\":\"x\"}, 7, null]");
        // 100000 nested arrays, none of them closed. A parser that recurses once per level could
        // run out of stack.
        write("deep.json", QByteArray(100000, '['));
    }

    QString path(const char *name) const
    {
        return m_dir.filePath(QString::fromLatin1(name));
    }

    void write(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    CliRun run(QStringList args) const
    {
        args.prepend(path("test.db"));
        args.prepend(QStringLiteral("--db"));
        QProcess process;
        process.setWorkingDirectory(m_dir.path()); // whatever a command writes lands here
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VARDELO_CONFIG_HOME"), path("config"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VARDELO_CLI), args);
        CliRun result;
        result.finished = process.waitForFinished(30000);
        // The process is killed after 30 seconds, and the wait that follows lets it end before its
        // status and output are read. For a process that has already ended that wait returns at
        // once.
        if (!result.finished)
            process.kill();
        process.waitForFinished();
        result.exitStatus = process.exitStatus();
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // The command names, from the usage text.
    QStringList commandNames() const
    {
        QStringList names;
        // Matches usage lines indented by exactly two spaces and starting with a lower-case word.
        // Taking the names from the program's own text means that a command added there is tested
        // without a change here.
        static const QRegularExpression line(QStringLiteral("^  ([a-z][a-z-]*)\\b"));
        // With no command given, the program prints its usage on standard error. A name listed on
        // several lines is kept once.
        for (const QByteArray &text : run({}).err.split('\n')) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
            if (match.hasMatch() && !names.contains(match.captured(1)))
                names.append(match.captured(1));
        }
        return names;
    }

    QTemporaryDir m_dir;
};

// Checks one run against the rules for its exit code. The fatal assertions leave only this
// function, so the caller has to ask HasFatalFailure() before it goes on.
void expectOrderlyEnd(const CliRun &run, const QStringList &args)
{
    const std::string shown = args.join(u' ').toStdString();
    ASSERT_TRUE(run.finished) << shown << ": still running after 30 s";
    ASSERT_EQ(run.exitStatus, QProcess::NormalExit) << shown << ": " << run.err.toStdString();
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1 || run.exitCode == 2)
        << shown << ": status " << run.exitCode;
    if (run.exitCode == 2) {
        EXPECT_TRUE(run.out.isEmpty()) << shown;
        EXPECT_TRUE(run.err.contains("usage: vardelo-cli")) << shown;
    } else {
        // Parsing with exceptions switched off yields a discarded value for invalid text, so empty
        // or broken output fails the check without throwing.
        EXPECT_FALSE(nlohmann::json::parse(run.out.toStdString(), nullptr, false).is_discarded())
            << shown << ": " << run.out.left(200).toStdString();
    }
}

TEST_F(HostileInputTest, NoCommandCrashesAbortsOrHangs)
{
    const QStringList commands = commandNames();
    // Guards against a change in the usage layout: if the pattern matched nothing, the loops below
    // would run no command and the test would pass.
    ASSERT_GE(commands.size(), 15);
    QStringList files {path("big.csv"),      path("junk.bin"), path("deep.json"),
                       path("tickets.json"), m_dir.path(),     path("missing")};
#ifdef Q_OS_UNIX
    // Reading /dev/zero never reaches an end, so a command that reads a whole file before checking
    // it would not stop.
    files << path("fifo") << QStringLiteral("/dev/zero");
#endif
    // Options and values at or beyond their ranges. For example, 2147483648 is one more than a
    // 32-bit signed integer holds, and 0xD800 is half of a surrogate pair, which has no valid
    // UTF-8 form.
    QList<QStringList> argumentSets {
        {QStringLiteral("--bogus")},
        {QStringLiteral("--at"), QStringLiteral("0001-01-01T00:00:00")},
        {QStringLiteral("x"), QStringLiteral("400000000")},
        {QStringLiteral("compound"), QStringLiteral("99999999999"), QStringLiteral("-5")},
        {QStringLiteral("dantuo"), QStringLiteral("1,1,1"), QStringLiteral("99,x"), QString(),
         QStringLiteral("-1")},
        {QStringLiteral("--sample"), QStringLiteral("-1")},
        {QStringLiteral("--window"), QStringLiteral("2147483648")},
        {QStringLiteral("--validation-count"), QStringLiteral("-7"), QStringLiteral("--draws"),
         path("draws.csv")},
        {QString(QChar(0xD800)), QStringLiteral("\u0000")},
    };
    // Each file is tried as a plain argument, as --draws and as --tickets. In the last case the
    // draws file is a good one, so that a command can get as far as the tickets.
    for (const QString &file : files) {
        argumentSets.append({file});
        argumentSets.append({QStringLiteral("--draws"), file});
        argumentSets.append(
            {QStringLiteral("--tickets"), file, QStringLiteral("--draws"), path("draws.csv")});
    }
    for (const QString &command : commands) {
        // Copies the set, as the command name is put in front of it. On Unix there are 33 sets, 9
        // fixed ones and 3 for each of 8 files, so 15 commands already make 495 runs.
        for (QStringList args : std::as_const(argumentSets)) {
            args.prepend(command);
            expectOrderlyEnd(run(args), args);
            if (HasFatalFailure())
                return;
        }
    }
}

// One command line and the refusal expected for it. The exit code decides how the text is
// compared: with 1 it is the whole error message, with 2 a part of standard error.
struct RefusedCase
{
    QStringList args; // "@name" stands for the file of that name in the test folder
    int exitCode;
    QString out; // the error message, or a piece of the usage problem
};

TEST_F(HostileInputTest, BoundedInputsAreRefusedWithAMessage)
{
    const QString notRegular = QStringLiteral("无法读取 %1：它不是普通文件");
    const QString tooLarge = QStringLiteral("文件 %1 超过 64 MiB 的上限，未读取");
    // The values sit just past the limits as well as far beyond them: 1000001 where 1000000 is
    // allowed, and the last second of 1004 where 1005 is the first year. A bare "@" stands for the
    // test folder itself.
    QList<RefusedCase> cases {
        {{"parse-csv", "@big.csv"}, 1, tooLarge.arg(path("big.csv"))},
        {{"import", "@big.csv"}, 1, tooLarge.arg(path("big.csv"))},
        {{"import", "--overwrite", "@"}, 1, notRegular.arg(path(""))},
        {{"rng", "x", "400000000"}, 2, "N must be 0 to 1000000"},
        {{"rng", "x", "1000001"}, 2, "N must be 0 to 1000000"},
        {{"window", "--at", "0001-01-01T00:00:00"}, 2, "--at must be in the year 1005 or later"},
        {{"window", "--at", "1004-12-31T23:59:59"}, 2, "--at must be in the year 1005 or later"},
    };
#ifdef Q_OS_UNIX
    cases += {
        {{"parse-csv", "/dev/zero"}, 1, notRegular.arg("/dev/zero")},
        {{"parse-csv", "@fifo"}, 1, notRegular.arg(path("fifo"))},
        {{"import", "@fifo"}, 1, notRegular.arg(path("fifo"))},
        {{"stats", "--area", "front", "--draws", "/dev/zero"}, 1, notRegular.arg("/dev/zero")},
    };
#endif
    for (const RefusedCase &c : cases) {
        QStringList args;
        for (const QString &arg : c.args)
            args.append(arg.startsWith(u'@') ? path(arg.mid(1).toLatin1().constData()) : arg);
        const CliRun result = run(args);
        const std::string shown = args.join(u' ').toStdString();
        ASSERT_TRUE(result.finished) << shown;
        EXPECT_EQ(result.exitCode, c.exitCode) << shown;
        if (c.exitCode == 1) {
            // The expected line is built with the same JSON library, so characters in the path
            // that need escaping match, and the comparison includes the final line break.
            EXPECT_EQ(QString::fromUtf8(result.out),
                      QString::fromStdString(
                          nlohmann::ordered_json {{"error", c.out.toStdString()}}.dump()) +
                          u'\n')
                << shown;
        } else {
            EXPECT_TRUE(result.err.contains(c.out.toUtf8()))
                << shown << ": " << result.err.toStdString();
        }
    }
    // Nothing was imported from the refused files.
    EXPECT_EQ(run({"logs"}).out, "[]\n");
}

} // namespace
