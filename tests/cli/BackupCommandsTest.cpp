/*
 * Drives the backup, restore and validate-backup commands, and the compatible CSV reading of
 * import and parse-csv, and checks exit codes, printed JSON and the files left behind. The steps
 * of a test share state only through the temporary folder: runOn names a database there, write
 * puts an input file there and inTemp builds a path in it. A round trip imports into a.db, backs
 * it up and restores that file into b.db, so the order of the calls matters. A refused command
 * exits with 1 and prints an error object, while a restore without its confirm option exits with
 * 2.
 */
#include "CliFixture.h"
#include "tests/support/ManyMembers.h"
#include "tests/support/SnapshotFile.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using Json = nlohmann::ordered_json;

using BackupCommandsTest = CliTest;

// One usable row and one faulty one. The first has its numbers in descending order, several to a
// cell, and a date with slashes; it must come out as 27001, 2027-01-02, front 1 to 5, back 1 and
// 2. The second has 40 among its front numbers, beyond the highest allowed 35, so every import of
// this text adds exactly one draw and reports one error.
const QByteArray kCompatibleCsv = "期号,开奖日期,前区号码,后区号码,销售额\n"
                                  "27001,2027/1/2,05 04 03 02 01,02 01,1000\n"
                                  "27002,20270104,01 02 03 04 40,01 02,1000\n";

// Anchored at both ends, so the whole message must match. The group captures the size the backup
// would have had, which changes with the snapshot and so cannot be a fixed text. 104857600 is 100
// * 1024 * 1024.
const QRegularExpression
    kTooLarge(QStringLiteral("^备份文件将有 (\\d+) 个字符，超过 100 MB 安全上限（104857600 "
                             "个字符），恢复时会被拒绝，因此没有写入$"));

} // namespace

// Follows one database through backup, validation and restore into a second one, comparing what
// each command prints.
TEST_F(BackupCommandsTest, BacksUpRestoresAndValidates)
{
    const QString csv = write(QStringLiteral("new.csv"), kCompatibleCsv);
    // Must come before the backup: it gives a.db the one draw beyond the snapshot and the one
    // import log that the counts below expect.
    ASSERT_EQ(runOn("a.db", {QStringLiteral("import"), csv}).exitCode, 0);

    const QString file = inTemp(QStringLiteral("full.json"));
    const std::string draws = std::to_string(snapshotFileRows() + 1); // the snapshot's and one
    const CliRun backup = runOn("a.db", {QStringLiteral("backup"), file});
    ASSERT_EQ(backup.exitCode, 0) << backup.out << backup.err;
    EXPECT_EQ(backup.json(),
              Json::parse(R"({"file":")" + file.toStdString() + R"(","draws":)" + draws +
                          R"(,"plans":0,"strategies":0,)"
                          R"("importLogs":1,"officialSyncAudits":0})"));
    const QByteArray text = read(file);
    // The front of the file is compared as bytes, so the two-space indent and the order of the
    // first two members are part of the format.
    EXPECT_TRUE(text.startsWith("{\n  \"format\": \"VARDELO_BACKUP\",\n  \"version\": 1,\n"));

    const CliRun validated = run({QStringLiteral("validate-backup"), file});
    ASSERT_EQ(validated.exitCode, 0);
    // Compared as text, not as parsed JSON, so the order of the counts, the missing spaces and the
    // final line break matter too. Unlike the backup's answer, this one names no file.
    EXPECT_EQ(validated.out, "{\"draws\":" + draws +
                                 ",\"plans\":0,\"strategies\":0,\"importLogs\":1,"
                                 "\"officialSyncAudits\":0}\n");

    const CliRun restored = runOn("b.db", {QStringLiteral("restore"), file,
                                           QStringLiteral("--confirm"), QStringLiteral("gdcefx")});
    ASSERT_EQ(restored.exitCode, 0) << restored.out << restored.err;
    EXPECT_EQ(restored.out, validated.out);
    // The draws of b.db must include 27001, which was imported into a.db alone and can only have
    // come through the file.
    EXPECT_EQ(runOn("b.db", {QStringLiteral("draws")}).out,
              runOn("a.db", {QStringLiteral("draws")}).out);
    // Log entries carry their creation time, so equal output means that the restore kept the times
    // in the file and did not stamp new ones.
    EXPECT_EQ(runOn("b.db", {QStringLiteral("logs")}).out,
              runOn("a.db", {QStringLiteral("logs")}).out);
}

// Each ticket of the file carries 200 000 members besides its own: the restore keeps its front and
// back, and every later reading of the plans reads those alone.
TEST_F(BackupCommandsTest, RestoredTicketsKeepTheirFrontAndBackAlone)
{
    // The members go straight before "front", so the text from manyMembers() has to end with a
    // comma for the ticket to be valid JSON.
    const QByteArray ticket = "{" + manyMembers() + R"("front":[1,2,3,4,5],"back":[1,2]})";
    // The rest of the backup is as small as it can be: one draw, and one plan whose betCount of 2
    // agrees with its two tickets.
    const QString file =
        write(QStringLiteral("many.json"),
              R"({"format":"VARDELO_BACKUP","version":1,"data":{"draws":[{"issue":"27001",)"
              R"("date":"2027-01-02","front":[1,2,3,4,5],"back":[1,2],"source":"a.csv"}],)"
              R"("plans":[{"id":1,"name":"p","type":"单式","tickets":[)" +
                  ticket + "," + ticket +
                  R"(],"betCount":2,"cost":4,"note":"","createdAt":"2026-12-03T08:00:00.000Z"}],)"
                  R"("strategies":[],"importLogs":[],"officialSyncAudits":[]}})");
    const CliRun restored = runOn("a.db", {QStringLiteral("restore"), file,
                                           QStringLiteral("--confirm"), QStringLiteral("gdcefx")});
    ASSERT_EQ(restored.exitCode, 0) << restored.out << restored.err;
    const CliRun plans = runOn("a.db", {QStringLiteral("plans")});
    ASSERT_EQ(plans.exitCode, 0) << plans.out;
    // dump() gives the exact text, so any further member left in a ticket would show here.
    EXPECT_EQ(plans.json()[0]["tickets"].dump(),
              R"([{"front":[1,2,3,4,5],"back":[1,2]},{"front":[1,2,3,4,5],"back":[1,2]}])");
    // Nor does a backup made now carry them on.
    const QString again = inTemp(QStringLiteral("again.json"));
    ASSERT_EQ(runOn("a.db", {QStringLiteral("backup"), again}).exitCode, 0);
    EXPECT_FALSE(read(again).contains("\"k0000000\""));
}

TEST_F(BackupCommandsTest, NeverWritesOverAnExistingFile)
{
    const QString file = write(QStringLiteral("taken.json"), "mine");
    const CliRun backup = runOn("a.db", {QStringLiteral("backup"), file});
    EXPECT_EQ(backup.exitCode, 1);
    EXPECT_EQ(backup.json()["error"], "文件已存在，不会覆盖：" + file.toStdString());
    // Reading the file back shows that the refusal came before the file was opened for writing,
    // which would have emptied it.
    EXPECT_EQ(read(file), "mine");
}

TEST_F(BackupCommandsTest, WithoutAFileNameUsesTheDatedNameInTheWorkingFolder)
{
    const CliRun backup = runOn("a.db", {QStringLiteral("backup")});
    ASSERT_EQ(backup.exitCode, 0) << backup.out << backup.err;
    const std::string name = backup.json()["file"];
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(name.rfind("青岚大乐透-backup-", 0), 0u) << name;
    // The date changes from day to day but its length does not, so only the length of the name is
    // compared. Both sides count UTF-8 bytes.
    EXPECT_EQ(name.size(), std::string("青岚大乐透-backup-2026-12-19.json").size());
    EXPECT_TRUE(QFile::exists(inTemp(QString::fromStdString(name))));
}

TEST_F(BackupCommandsTest, NeverWritesABackupTheRestoreWouldRefuse)
{
    // A compact backup just within the limit, its audit's raw response filling it: the restore
    // takes it, but its backup, indented and with the snapshot's draws, is larger.
    const std::string head =
        R"({"format":"VARDELO_BACKUP","version":1,"data":{"draws":[{"issue":"27001",)"
        R"("date":"2027-01-02","front":[1,2,3,4,5],"back":[1,2],"source":"a.csv"}],"plans":[],)"
        R"("strategies":[],"importLogs":[],"officialSyncAudits":[{"id":1,"endpoint":"https://x",)"
        R"("sha256":"","httpStatus":200,"contentType":"","responseBytes":0,"recordCount":0,)"
        R"("firstIssue":"","lastIssue":"","rawJson":")";
    // Closes the rawJson string and everything opened in head. Both parts and the filling are
    // ASCII, so bytes and characters count the same.
    const std::string tail = R"(","inserted":0,"updated":0,"skipped":0,"conflicts":0,)"
                             R"("createdAt":"2026-12-03T08:00:00.000Z"}]}})";
    QByteArray full = QByteArray::fromStdString(head);
    // Fills up what head and tail leave, which makes the file exactly 104857600 characters long,
    // the largest size that is still accepted. If either part changes, the filling adjusts itself.
    full += QByteArray(104857600 - qsizetype(head.size() + tail.size()), 'x');
    full += QByteArray::fromStdString(tail);
    const QString file = write(QStringLiteral("full.json"), full);
    // Releases the 100 MB before the commands run, as they need memory for the same text.
    full = QByteArray();
    const CliRun restored = runOn("a.db", {QStringLiteral("restore"), file,
                                           QStringLiteral("--confirm"), QStringLiteral("gdcefx")});
    ASSERT_EQ(restored.exitCode, 0) << restored.out;

    const QString out = inTemp(QStringLiteral("again.json"));
    // Once with a name given and once with the dated default name, since both ways must refuse.
    for (const QStringList &args :
         {QStringList {QStringLiteral("backup"), out}, QStringList {QStringLiteral("backup")}}) {
        const CliRun backup = runOn("a.db", args);
        EXPECT_EQ(backup.exitCode, 1);
        const QString message = QString::fromStdString(backup.json()["error"].get<std::string>());
        const QRegularExpressionMatch match = kTooLarge.match(message);
        ASSERT_TRUE(match.hasMatch()) << message.toStdString();
        // Strictly greater: a backup of exactly 104857600 characters would still be within the
        // limit.
        EXPECT_GT(match.captured(1).toLongLong(), 104857600);
    }
    EXPECT_FALSE(QFile::exists(out));
    // The pattern matches the dated default name but neither full.json nor again.json, so it finds
    // a file left by the second run, also one with an ending added to that name.
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*backup*")}), QStringList());
}

TEST_F(BackupCommandsTest, RestoreChecksThePhraseBeforeAnything)
{
    const QString file = inTemp(QStringLiteral("full.json"));
    ASSERT_EQ(runOn("a.db", {QStringLiteral("backup"), file}).exitCode, 0);
    // Gives b.db draw 27001, which the backup of a.db does not hold, so the two databases differ
    // before any restore is tried.
    ASSERT_EQ(
        runOn("b.db", {QStringLiteral("import"), write(QStringLiteral("n.csv"), kCompatibleCsv)})
            .exitCode,
        0);
    const std::string before = runOn("b.db", {QStringLiteral("draws")}).out;

    // A trailing space, other letter case and an empty text: the phrase is compared exactly,
    // without trimming or folding.
    for (const char *typed : {"gdcefx ", "GDCEFX", ""}) {
        const CliRun wrong =
            runOn("b.db", {QStringLiteral("restore"), file, QStringLiteral("--confirm"),
                           QString::fromLatin1(typed)});
        EXPECT_EQ(wrong.exitCode, 1);
        EXPECT_EQ(wrong.out, "{\"error\":\"恢复确认文字不匹配\"}\n");
    }
    // A wrong phrase is refused even for a file that does not exist.
    EXPECT_EQ(runOn("b.db", {QStringLiteral("restore"), inTemp(QStringLiteral("none.json")),
                             QStringLiteral("--confirm"), QStringLiteral("x")})
                  .out,
              "{\"error\":\"恢复确认文字不匹配\"}\n");
    // Leaving the option out is a usage error, hence 2 and not the 1 of a wrong phrase.
    EXPECT_EQ(runOn("b.db", {QStringLiteral("restore"), file}).exitCode, 2);
    EXPECT_EQ(runOn("b.db", {QStringLiteral("draws")}).out, before);
}

TEST_F(BackupCommandsTest, ReportsFaultsAsJson)
{
    // Runs validate-backup on a path, expects it to fail and returns the message. The local result
    // hides the method of the same name, hence this->run.
    const auto errorOf = [&](const QString &path) {
        const CliRun run = this->run({QStringLiteral("validate-backup"), path});
        EXPECT_EQ(run.exitCode, 1);
        return run.json()["error"].get<std::string>();
    };
    EXPECT_EQ(errorOf(write(QStringLiteral("bad.json"), "{")), "备份文件不是有效 JSON");
    // The version is the text "1" where a backup has the number 1, so the type counts as well as
    // the value.
    EXPECT_EQ(
        errorOf(write(QStringLiteral("old.json"), R"({"format":"VARDELO_BACKUP","version":"1"})")),
        "不支持的备份格式或版本");
    // The length is given because the text holds a zero byte: 2 bytes, the zero and 7 more make
    // 10. Without it QByteArray would stop at the zero and write a plain "{}".
    EXPECT_EQ(errorOf(write(QStringLiteral("with-nul-byte.json"), QByteArray("{}\0{\"x\":1}", 10))),
              "备份文件不是有效 JSON");
    // The byte E9 opens a three-byte sequence in UTF-8, but a quote follows it, so the text cannot
    // be decoded.
    EXPECT_EQ(errorOf(write(QStringLiteral("latin1.json"), "\"caf\xE9\"")),
              "备份文件不是有效的 UTF-8 文本");
    EXPECT_EQ(errorOf(m_dir.path()), "无法读取 " + m_dir.path().toStdString() + "：它不是普通文件");
    // Only the start is compared, as the reason after the path comes from the system.
    EXPECT_EQ(errorOf(inTemp(QStringLiteral("none.json"))).rfind("无法读取文件 ", 0), 0u);
    // Far too large to be within the limit: refused before it is read.
    QFile big(inTemp(QStringLiteral("big.json")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // A UTF-16 unit takes at most three bytes in UTF-8, so 314572804 bytes hold more than
    // 104857600 units even after a three-byte byte order mark.
    ASSERT_TRUE(big.resize(3 * 104857600 + 4)); // holds no data: nothing is written
    big.close();
    EXPECT_EQ(errorOf(big.fileName()), "备份文件超过 100 MB 安全上限");
}

TEST_F(BackupCommandsTest, ImportAndParseCsvFallBackToTheCompatibleReader)
{
    const QString csv = write(QStringLiteral("new.csv"), kCompatibleCsv);
    const CliRun parsed = run({QStringLiteral("parse-csv"), csv});
    ASSERT_EQ(parsed.exitCode, 0);
    const Json json = parsed.json();
    EXPECT_EQ(json["reading"], "compatible");
    ASSERT_EQ(json["draws"].size(), 1u);
    EXPECT_EQ(json["draws"][0].dump(),
              R"({"issue":"27001","date":"2027-01-02","front":[1,2,3,4,5],)"
              R"("back":[1,2],"source":"CSV??"})");
    // Rows are counted with the header as row 1, so the second data row is row 3.
    EXPECT_EQ(json["errors"].dump(), R"(["Row 3: 27002 前区号码超出 01?35"])");

    // The import must agree with parse-csv on the same file: one draw taken, the same error, and
    // the reading named last.
    const CliRun imported = runOn("a.db", {QStringLiteral("import"), csv});
    EXPECT_EQ(imported.out,
              "{\"inserted\":1,\"updated\":0,\"skipped\":0,\"conflicts\":0,"
              "\"errors\":[\"Row 3: 27002 前区号码超出 01?35\"],\"reading\":\"compatible\"}\n");

    // A file in the template's shape says nothing of the reading.
    const QString plain = write(QStringLiteral("plain.csv"),
                                "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                                "27003,2027-01-06,1,2,3,4,5,1,2\n");
    EXPECT_FALSE(run({QStringLiteral("parse-csv"), plain}).json().contains("reading"));
}
