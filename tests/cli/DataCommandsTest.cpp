/*
 * Checks the commands that read CSV files and list or reset the stored data, mostly by comparing
 * the printed JSON as exact text. A database starts with the snapshot's draws, so the expected
 * counters depend on whether an issue is already there: 27001 is new, while 26139 is stored from
 * the start. Later calls in a test see what earlier ones stored in test.db, so their order
 * matters. Failures at run time exit with 1 and print an error object; wrong arguments exit with 2
 * and print the usage to the error stream.
 */
#include "CliFixture.h"
#include "tests/support/SnapshotFile.h"
#include "tests/support/SystemErrors.h"

#include <QDir>

namespace {

using Json = nlohmann::ordered_json;

// Every command here runs on test.db in the temporary folder.
class DataCommandsTest : public CliTest
{
protected:
    // Tests that need no database, or that pass their own, call run() directly.
    CliRun runOnDb(const QStringList &args) const { return runOn(QStringLiteral("test.db"), args); }
};

// "期号,开奖日期,前区1,前区2,前区3,前区4,前区5,后区1,后区2" in GB18030, then two rows, the second
// with a front number out of range.
const QByteArray kGbFile =
    QByteArray::fromHex(
        "c6dabac52cbfaabdb1c8d5c6da2cc7b0c7f8312cc7b0c7f8322cc7b0c7f8332cc7b0c7f8342cc7b0c7f8352c"
        "baf3c7f8312cbaf3c7f8320d0a") +
    "27001,2027/1/2,5,4,3,2,1,2,1\r\n27002,2027-01-04,1,2,3,4,40,1,2\r\n";

} // namespace

// Follows one file from the import to the stored draw and the log entry, with text beyond ASCII in
// the header, the file name and the messages.
TEST_F(DataCommandsTest, ImportsAGb18030FileWithChineseHeaders)
{
    const QString csv = write("开奖.csv", kGbFile);
    const CliRun imported = runOnDb({QStringLiteral("import"), csv});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.out, "{\"inserted\":1,\"updated\":0,\"skipped\":0,\"conflicts\":0,"
                            "\"errors\":[\"Row 3: 27002 前区号码超出 01?35\"]}\n");

    const Json draws = runOnDb({QStringLiteral("draws")}).json();
    // The snapshot's draws and the one imported. The number is fixed here, so a snapshot of
    // another length needs a change in this line.
    ASSERT_EQ(draws.size(), 750u);
    // The newest draw is listed first. Its numbers are stored in ascending order though the file
    // has them descending, and its source is the name of the file without the folder.
    EXPECT_EQ(draws.at(0).dump(),
              "{\"issue\":\"27001\",\"date\":\"2027-01-02\",\"front\":[1,2,3,4,5],"
              "\"back\":[1,2],\"source\":\"开奖.csv\"}");

    const Json logs = runOnDb({QStringLiteral("logs")}).json();
    ASSERT_EQ(logs.size(), 1u);
    // A copy, because createdAt has to be taken out before the rest can be compared as text.
    Json entry = logs.at(0);
    // The time differs with each run, so only its length is checked: a form such as
    // 2026-12-03T08:00:00.000Z has 24 characters.
    EXPECT_EQ(entry["createdAt"].get<std::string>().size(), 24u);
    entry.erase("createdAt");
    // The log keeps the number of errors, where the import itself prints their texts.
    EXPECT_EQ(entry.dump(),
              "{\"id\":1,\"source\":\"CSV手动导入\",\"fileName\":\"开奖.csv\","
              "\"inserted\":1,\"updated\":0,\"skipped\":0,\"conflicts\":0,\"errors\":1}");
}

// A last line of one lead byte, cut off by the end of the file: one U+FFFD, so a row of its own
// on every system.
TEST_F(DataCommandsTest, AGb18030FileEndingInALoneLeadByteReportsThatLine)
{
    const QString csv = write("开奖.csv", kGbFile + "\xc6");
    const CliRun imported = runOnDb({QStringLiteral("import"), csv});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    // The added line is row 4, after the header and two data rows. It has no date cell, and the
    // date is the fault reported for it.
    EXPECT_EQ(imported.out, "{\"inserted\":1,\"updated\":0,\"skipped\":0,\"conflicts\":0,"
                            "\"errors\":[\"Row 3: 27002 前区号码超出 01?35\","
                            "\"Row 4: 开奖日期必须为 YYYY-MM-DD\"]}\n");
}

// Imports the same file twice, first without and then with overwrite, and afterwards resets the
// draws.
TEST_F(DataCommandsTest, OverwriteReplacesAConflictingDraw)
{
    const QString csv =
        write("fix.csv", "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                         "26139,2026-12-05,1,2,3,4,5,1,2\n");
    // Issue 26139 is stored with other numbers. Without overwrite the row counts both as skipped
    // and as a conflict, and the stored draw stays.
    EXPECT_EQ(runOnDb({QStringLiteral("import"), csv}).json().dump(),
              "{\"inserted\":0,\"updated\":0,\"skipped\":1,\"conflicts\":1,\"errors\":[]}");
    // With overwrite it is still counted as a conflict, but now as updated and not as skipped.
    EXPECT_EQ(runOnDb({QStringLiteral("import"), csv, QStringLiteral("--overwrite")}).json().dump(),
              "{\"inserted\":0,\"updated\":1,\"skipped\":0,\"conflicts\":1,\"errors\":[]}");
    EXPECT_EQ(runOnDb({QStringLiteral("draws")}).json().at(0)["front"].dump(), "[1,2,3,4,5]");

    // The reset prints the draws it leaves, so its answer can be compared with a later listing.
    const Json reset = runOnDb({QStringLiteral("reset")}).json();
    EXPECT_EQ(reset.size(), std::size_t(snapshotFileRows()));
    EXPECT_EQ(runOnDb({QStringLiteral("draws")}).json(), reset);
    // Both imports are still logged: the reset leaves the logs alone, and an import that stored
    // nothing has its entry too.
    EXPECT_EQ(runOnDb({QStringLiteral("logs")}).json().size(), 2u);
    EXPECT_EQ(runOnDb({QStringLiteral("plans")}).out, "[]\n");
    EXPECT_EQ(runOnDb({QStringLiteral("audits")}).out, "[]\n");
}

TEST_F(DataCommandsTest, WithoutDbItUsesTheProgramsOwnFile)
{
    EXPECT_EQ(run({QStringLiteral("logs")}).out, "[]\n");
    // The path lies in the test's own temporary folder, so the user's real database is not
    // touched.
    EXPECT_TRUE(QFile::exists(inTemp("config/com.local.vardelo/vardelo.db")));
}

TEST_F(DataCommandsTest, ParseCsvPrintsTheParseResult)
{
    // The file opens with a UTF-8 byte order mark, which must not become part of the first header
    // name. Its two rows are the same draw, once with slashes and unsorted numbers and once in the
    // normal form, hence totalRows 2, duplicateRows 1 and one draw.
    const QString csv = write(
        "p.csv", "\xef\xbb\xbfissue,date,front1,front2,front3,front4,front5,back1,back2\r\n"
                 "26139,2026/12/5,35,1,8,16,24,11,3\r\n26139,2026-12-05,1,8,16,24,35,3,11\r\n");
    EXPECT_EQ(run({QStringLiteral("parse-csv"), csv}).out,
              "{\"draws\":[{\"issue\":\"26139\",\"date\":\"2026-12-05\",\"front\":[1,8,16,24,35],"
              "\"back\":[3,11],\"source\":\"CSV??\"}],\"errors\":[],\"totalRows\":2,"
              "\"duplicateRows\":1}\n");
    EXPECT_EQ(
        run({QStringLiteral("parse-csv"), csv, QStringLiteral("--source"), QStringLiteral("mine")})
            .json()["draws"][0]["source"],
        "mine");
    // A label that JSON must escape, and one beyond ASCII.
    for (const QString &label : {QStringLiteral("a\"b\\c\td"), QStringLiteral("我的\u0001")}) {
        const CliRun labelled =
            run({QStringLiteral("parse-csv"), csv, QStringLiteral("--source"), label});
        // Compared after parsing, so it does not matter which valid escape the output uses, only
        // that the label comes back unchanged.
        EXPECT_EQ(labelled.json()["draws"][0]["source"], label.toStdString()) << labelled.out;
    }
    // Parsing alone must not open a database: the default file was not created by any of the runs
    // above.
    EXPECT_FALSE(QFile::exists(inTemp("config/com.local.vardelo/vardelo.db")));
}

// Issues written with the whole year: both readers read them as five digits and say so, the
// compatible one also that it read the file; one of another year than its date is refused.
TEST_F(DataCommandsTest, FullYearIssuesAreNamedInTheJson)
{
    // The first row's issue 2026139 agrees with its date and becomes 26139. The second has issue
    // year 2025 but a date in 2026, so it is reported as an error.
    const QString shortened =
        write("template.csv", "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                              "2026139,2026-12-05,3,13,17,29,32,4,5\n"
                              "2025138,2026-12-03,1,2,3,4,5,1,2\n");
    const std::string shortenedNote = "7 位期号已按年份转为 5 位，如 2026139 → 26139";
    const Json parsed = run({QStringLiteral("parse-csv"), shortened}).json();
    EXPECT_EQ(parsed["draws"].size(), 1u);
    EXPECT_EQ(parsed["draws"][0]["issue"], "26139");
    EXPECT_EQ(parsed["errors"],
              Json::array({"Row 3: 7 位期号 2025138 与开奖日期的年份 2026 不一致"}));
    EXPECT_EQ(parsed["note"], shortenedNote);
    EXPECT_FALSE(parsed.contains("reading"));
    EXPECT_FALSE(parsed.contains("warning"));
    // Skipped without a conflict, because the stored draw 26139 has these same numbers. This also
    // shows that the shortened issue is the one looked up.
    EXPECT_EQ(runOnDb({QStringLiteral("import"), shortened}).json().dump(),
              "{\"inserted\":0,\"updated\":0,\"skipped\":1,\"conflicts\":0,\"errors\":[\"Row "
              "3: 7 位期号 2025138 与开奖日期的年份 2026 不一致\"],\"note\":" +
                  Json(shortenedNote).dump() + "}");

    // These headers are not the template's, so the compatible reader takes the file.
    const QString read =
        write("read.csv", "期号,开奖日期,红球1,红球2,红球3,红球4,红球5,蓝球1,蓝球2\n"
                          "2026139,2026-12-05,3,13,17,29,32,4,5\n");
    // Two remarks joined in one note: first that the compatible reader was used, then that the
    // issue was shortened. The file above gets only the second.
    const std::string note = "已按兼容格式读取；7 位期号已按年份转为 5 位，如 2026139 → 26139";
    const std::string drawn = "{\"issue\":\"26139\",\"date\":\"2026-12-05\","
                              "\"front\":[3,13,17,29,32],\"back\":[4,5],\"source\":\"CSV??\"}";
    EXPECT_EQ(run({QStringLiteral("parse-csv"), read}).out,
              "{\"draws\":[" + drawn +
                  "],\"errors\":[],\"totalRows\":1,\"duplicateRows\":0,"
                  "\"reading\":\"compatible\",\"note\":" +
                  Json(note).dump() + "}\n");
    EXPECT_EQ(runOnDb({QStringLiteral("import"), read}).json().dump(),
              "{\"inserted\":0,\"updated\":0,\"skipped\":1,\"conflicts\":0,\"errors\":[],"
              "\"reading\":\"compatible\",\"note\":" +
                  Json(note).dump() + "}");
}

TEST_F(DataCommandsTest, FailuresPrintTheMessageAndExitWithOne)
{
    const QByteArray notes = "not a database, my notes\n";
    const QString db = write("notes.db", notes);
    const CliRun notDatabase = run({QStringLiteral("--db"), db, QStringLiteral("draws")});
    EXPECT_EQ(notDatabase.exitCode, 1);
    EXPECT_EQ(notDatabase.out, "{\"error\":\"file is not a database\"}\n");
    QFile file(db);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file given as a database must keep its bytes: opening it may fail but must not write to
    // it.
    EXPECT_EQ(file.readAll(), notes);

    const CliRun missing = runOnDb({QStringLiteral("import"), inTemp("missing.csv")});
    EXPECT_EQ(missing.exitCode, 1);
    // The reason is worded by the system, so the expected text is built with noSuchFileReason().
    EXPECT_EQ(missing.json()["error"], QStringLiteral("无法读取文件 %1：%2")
                                           .arg(inTemp("missing.csv"), noSuchFileReason())
                                           .toStdString());
}

TEST_F(DataCommandsTest, UsageErrorsExitWithTwo)
{
    // In turn: no command, an unknown one, a file missing, a file too many, an unknown option, and
    // two options without their value. The CSV files named here are not created, so an exit code
    // of 2 and not 1 means that the arguments are checked before any file is read.
    const QList<QStringList> wrong {
        {},
        {QStringLiteral("nonsense")},
        {QStringLiteral("import")},
        {QStringLiteral("import"), QStringLiteral("a.csv"), QStringLiteral("b.csv")},
        {QStringLiteral("draws"), QStringLiteral("--bogus")},
        {QStringLiteral("parse-csv"), QStringLiteral("a.csv"), QStringLiteral("--source")},
        {QStringLiteral("--db")},
    };
    for (const QStringList &args : wrong) {
        const CliRun result = run(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(u' ').toStdString();
        // The usage text goes to the error stream alone, so a program reading the output as JSON
        // never meets it.
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage: vardelo-cli"), std::string::npos);
    }
}
