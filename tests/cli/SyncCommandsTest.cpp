/*
 * Exercises the sync and refresh commands in-process against a loopback HTTPS server that plays
 * the official site, with a fresh database for each test. A test installs the server's history
 * first, then runs a command by name; the command fetches over the network code, writes to the
 * database and prints its counters, which are parsed back from the captured output. The import log
 * is read through a second opening of the same database file. A last test starts the real program
 * to see that it offers both commands.
 */
#include "cli/SyncCommands.h"
#include "core/store/Store.h"
#include "shell/Database.h"
#include "tests/support/HttpsOfficialPages.h"
#include "tests/support/QtTestPrinting.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using nlohmann::ordered_json;

namespace {

const QDate kToday(2026, 12, 19);

// The sync commands against the loopback server, on a database in a temporary folder.
class SyncCommandsTest : public ::testing::Test
{
protected:
    // The server's own certificate is added to the trusted ones, because no public authority
    // vouches for it and the TLS handshake would otherwise fail.
    HttpSyncSettings settingsFor(const QString &host) const
    {
        HttpSyncSettings settings;
        settings.host = host;
        settings.extraTrusted = {HttpsTestServer::certificate()};
        return settings;
    }

    // Returns a copy, as the list of commands lives only for the loop. An unknown name is recorded
    // as a failure and gives an empty command, since a function with a return value cannot use a
    // fatal assertion.
    Cli::Command command(const QString &name, const QString &host) const
    {
        for (const Cli::Command &command : Cli::syncCommands(settingsFor(host))) {
            if (command.name == name)
                return command;
        }
        ADD_FAILURE() << "no command " << name.toStdString();
        return {};
    }

    // Runs the command and returns what it printed, parsed.
    ordered_json run(const QString &name, const QStringList &args, const QString &host)
    {
        const Cli::Command found = command(name, host);
        testing::internal::CaptureStdout();
        int status = 0;
        try {
            status = found.run(context, args);
        } catch (...) {
            // GoogleTest allows one stdout capture at a time, so it has to be ended before the
            // exception leaves; otherwise output would stay redirected and the next capture would
            // abort the program. Tests that expect a failure depend on the exception passing
            // through.
            testing::internal::GetCapturedStdout();
            throw;
        }
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, 0);
        return ordered_json::parse(out);
    }

    QList<ImportLog> logs()
    {
        Database db(context.dbPath);
        return listImportLogs(db);
    }

    // The order matters: context takes its path from dir, so dir must be constructed first.
    // Destruction runs in reverse, which stops the server before the folder is removed.
    QTemporaryDir dir;
    Cli::Context context {dir.filePath(QStringLiteral("vardelo.db"))};
    HttpsTestServer server;
};

TEST_F(SyncCommandsTest, SyncPrintsTheImportCounters)
{
    server.setHandler(officialHistory(syntheticHistory(100, kToday)));

    EXPECT_EQ(run(QStringLiteral("sync"), {}, server.host()),
              ordered_json::parse(R"({"inserted":100,"updated":0,"skipped":0,"conflicts":0})"));
    EXPECT_EQ(logs().size(), 1);
    EXPECT_EQ(logs().first().source, QStringLiteral("中国体彩网官方同步"));
}

TEST_F(SyncCommandsTest, RefreshPrintsTheCountersAndTheWindowOfTheGivenTime)
{
    const QList<Draw> history = syntheticHistory(900, kToday);
    // ISO dates sort as text in calendar order, and the cutoff day itself belongs to the window.
    // Counting from the history avoids a fixed number that depends on how the draws were
    // generated.
    const auto inWindow = std::count_if(history.begin(), history.end(),
                                        [](const Draw &d) { return d.date >= "2021-12-19"; });
    server.setHandler(officialHistory(history));

    // A fixed --at makes the window independent of the day the test runs: five years back from
    // 2026-12-19 is 2021-12-19.
    const ordered_json printed =
        run(QStringLiteral("refresh"),
            {QStringLiteral("--at"), QStringLiteral("2026-12-19T10:00:00")}, server.host());

    const ordered_json expected = {{"inserted", inWindow},
                                   {"updated", 0},
                                   {"skipped", 0},
                                   {"conflicts", 0},
                                   {"cutoffDate", "2021-12-19"},
                                   {"endDate", "2026-12-19"},
                                   {"fetched", inWindow},
                                   {"pageCount", 8}};
    EXPECT_EQ(printed.dump(), expected.dump()); // keys in order too
}

TEST_F(SyncCommandsTest, WrongArgumentsAreUsageErrorsBeforeAnyRequest)
{
    // In turn: a month 13, a date without a time, --at without its value, a stray word, and an
    // option given to sync, which takes none.
    const QList<QPair<QString, QStringList>> wrong = {
        {QStringLiteral("refresh"),
         {QStringLiteral("--at"), QStringLiteral("2026-13-01T00:00:00")}},
        {QStringLiteral("refresh"), {QStringLiteral("--at"), QStringLiteral("2026-12-19")}},
        {QStringLiteral("refresh"), {QStringLiteral("--at")}},
        {QStringLiteral("refresh"), {QStringLiteral("now")}},
        {QStringLiteral("sync"), {QStringLiteral("--all")}},
    };
    for (const auto &[name, args] : wrong) {
        EXPECT_THROW(command(name, server.host()).run(context, args), Cli::UsageError)
            << args.join(u' ').toStdString();
    }
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(SyncCommandsTest, NothingListeningFailsWithTheTransportMessageAndLogsIt)
{
    const QString deadHost = unusedLocalHost();

    EXPECT_EQ(thrownMessage([&] { run(QStringLiteral("sync"), {}, deadHost); }),
              QStringLiteral("无法连接服务器（连接被拒绝）：Connection refused"));
    // Fatal on purpose, because first() must not be called on an empty list.
    ASSERT_EQ(logs().size(), 1);
    EXPECT_EQ(logs().first().errors, 1);
}

TEST(SyncCommandsBinary, TheCompanionOffersBothCommands)
{
    QProcess cli;
    // The bad time makes the real program stop at its arguments, so this test needs no server.
    // VARDELO_CLI has to be a string literal, as QStringLiteral accepts nothing else.
    cli.start(QStringLiteral(VARDELO_CLI),
              {QStringLiteral("refresh"), QStringLiteral("--at"), QStringLiteral("yesterday")});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 2); // refused before any request
    const QString usage = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_TRUE(usage.contains(QStringLiteral("--at needs a local time YYYY-MM-DDTHH:MM:SS")));
    EXPECT_TRUE(usage.contains(QStringLiteral("  sync ")));
    EXPECT_TRUE(usage.contains(QStringLiteral("  refresh [--at YYYY-MM-DDTHH:MM:SS]")));
}

} // namespace
