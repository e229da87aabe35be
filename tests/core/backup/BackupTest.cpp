/*
 * Takes the backup through its whole cycle: rows of the store become a document, the document
 * becomes indented JSON text, the text is parsed and validated, and the result is restored into a
 * store. The JSON reader and writer are tested alone first, then the file's text and name, the
 * validation rules, the limits on the text, and last the restore with its rollback. Small builders
 * give a valid document as a JSON tree; a test changes one part of it and compares the exact
 * message or the rows that come out. Tests that need a database share a fixture with one store,
 * fill it with known rows and compare whole tables before and after.
 */
#include "tests/support/StoreFixture.h"

#include "core/backup/Backup.h"
#include "core/csv/Snapshot.h"
#include "core/store/StoreJson.h"
#include "shell/Identity.h"
#include "tests/support/ManyMembers.h"
#include "tests/support/SnapshotSize.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The defaults repeat the newest draw of the built-in snapshot, 26139, with another source. A
// second draw in the same document therefore needs an issue of its own, or the duplicate rule
// refuses it.
Json drawJson(const char *issue, const char *date = "2026-12-05",
              Json front = Json::array({3, 13, 17, 29, 32}), Json back = Json::array({4, 5}),
              const char *source = "a.csv")
{
    // The ordered JSON type keeps members as they are listed here. Tests that look for a record by
    // the start of its text, such as {"issue":"26139", depend on issue being first.
    return {{"issue", issue}, {"date", date}, {"front", front}, {"back", back}, {"source", source}};
}

// The front numbers must stay the first member, because tests find a ticket in the dumped text by
// {"front":[ and its numbers.
Json ticketJson(Json front = Json::array({1, 2, 3, 4, 5}), Json back = Json::array({1, 2}))
{
    return {{"front", front}, {"back", back}};
}

// The id is a Json value and not an integer, so that a test can pass null, 3.0 or a number outside
// the accepted range and have it reach the text in that form.
Json planJson(Json id, const char *name = "方案", Json tickets = Json::array({ticketJson()}))
{
    return {{"id", id},       {"name", name},
            {"type", "随机"}, {"tickets", tickets},
            {"betCount", 1},  {"cost", 2},
            {"note", ""},     {"createdAt", "2026-12-01T08:00:00.000Z"}};
}

// The id doubles as the name. The constraints may be any JSON value, since the rules look at
// little more than whether there is one.
Json strategyJson(const char *id, Json constraints = Json::object())
{
    return {{"id", id},
            {"name", id},
            {"constraints", constraints},
            {"updatedAt", "2026-12-01T08:00:00.000Z"}};
}

Json logJson(Json id)
{
    return {{"id", id},
            {"source", "CSV手动导入"},
            {"fileName", "a.csv"},
            {"inserted", 1},
            {"updated", 0},
            {"skipped", 0},
            {"conflicts", 0},
            {"errors", 0},
            {"createdAt", "2026-12-01T08:00:00.000Z"}};
}

// The raw response is JSON kept as text: "{}" is a string of two characters here, which is what
// responseBytes says, and not a nested object.
Json auditJson(Json id, const char *firstIssue = "26139")
{
    return {{"id", id},
            {"endpoint", "https://webapi.sporttery.cn/gateway/lottery/getHistoryPageListV1.qry"},
            {"sha256", std::string(64, 'a')},
            {"httpStatus", 200},
            {"contentType", "application/json"},
            {"responseBytes", 2},
            {"recordCount", 1},
            {"firstIssue", firstIssue},
            {"lastIssue", "26139"},
            {"rawJson", "{}"},
            {"inserted", 1},
            {"updated", 0},
            {"skipped", 0},
            {"conflicts", 0},
            {"createdAt", "2026-12-01T08:00:00.000Z"}};
}

// A valid document with one entry in every list.
Json documentJson()
{
    // The starting point of the validation cases: it passes as it stands, so a fault raised after
    // a change comes from that change. Each list has exactly one entry, which is why its counts
    // are 1, 1, 1, 1, 1.
    return {{"format", "VARDELO_BACKUP"},
            {"version", 1},
            {"appVersion", "0.1.1"},
            {"createdAt", "2026-12-19T13:45:12.345Z"},
            {"storageMode", "sqlite"},
            {"data",
             {{"draws", Json::array({drawJson("26139")})},
              {"plans", Json::array({planJson(3)})},
              {"strategies", Json::array({strategyJson("s1")})},
              {"importLogs", Json::array({logJson(1)})},
              {"officialSyncAudits", Json::array({auditJson(1)})}}}};
}

// Goes through the overload that takes bytes, so the tree passes the same UTF-8, size and syntax
// checks as a file before its rules are looked at. A fault leaves as an exception.
BackupDocument parse(const Json &document)
{
    return parseBackupText(QByteArray::fromStdString(document.dump()));
}

QString parseFault(const Json &document)
{
    return thrownMessage([&] { parse(document); });
}

// For input that no JSON tree can express: broken UTF-8, junk around the value, or text that is
// not JSON.
QString parseFault(const QByteArray &text)
{
    return thrownMessage([&] { parseBackupText(text); });
}

// The order matters: the round-trip test reaches the draws as index 0 and the id counters as index
// 5. SQLite keeps the counters of AUTOINCREMENT tables in sqlite_sequence, so comparing it shows
// whether a rolled back restore used up ids.
const char *const kTables[] = {
    "draws",          "plans", "strategy_templates", "import_logs", "official_sync_audits",
    "sqlite_sequence"};

// Every row of every table (and the id counters), to compare before and after.
QList<QList<QVariantList>> allRows(SqlConnection &db)
{
    QList<QList<QVariantList>> tables;
    // A table name cannot be bound as a parameter, so it is put into the statement's text.
    // Ordering by the first column makes two reads comparable whatever order the rows were written
    // in, and SELECT * leaves no column out of the comparison.
    for (const char *table : kTables) {
        QList<QVariantList> rows;
        for (const SqlRow &row :
             db.select(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table))))
            rows.append(row.values);
        tables.append(rows);
    }
    return tables;
}

// Plans, strategies, log entries and audits of every kind next to the seeded draws.
void fillStore(SqlConnection &db)
{
    // Leaves one draw more than the snapshot holds: 27001 is new, while 26139 is already seeded
    // and gets the numbers and source given here. The import also writes the store's one log
    // entry, with id 1.
    loadDraws(db);
    importDraws(db,
                {{"27001", "2027-01-02", {1, 2, 3, 4, 5}, {1, 2}, "a.csv"},
                 {"26139", "2026-12-05", {1, 8, 16, 24, 35}, {3, 11}, "a.csv"}},
                QStringLiteral("a.csv"), true, 2);
    // The plans get ids 1 to 3. The second one's note has quotes and a line break, which must
    // survive escaping in the file and parsing on the way back.
    for (int i = 0; i < 3; ++i) {
        addPlan(db, {0,
                     QStringLiteral("方案 %1").arg(i),
                     QStringLiteral("复式"),
                     {{{1, 2, 3, 4, 5}, {1, 2}}, {{1, 2, 3, 4, 6}, {1, 2}}},
                     2,
                     4,
                     i == 1 ? QStringLiteral("备注 \"引号\"\n换行") : QString(),
                     QStringLiteral("2026-12-0%1T08:00:00.000Z").arg(i + 1)});
    }
    // The list has the highest id first, so its last entry is the oldest plan. Deleting it leaves
    // ids 2 and 3, so a restore that numbered the plans afresh from 1 would show up.
    deletePlan(db, listPlans(db).last()); // id 1
    // The two templates sort one way by id ("a" before "b") and the other way by name (乙 before
    // 甲), so the order of the backup's list tells which of the two it follows.
    db.execute(QStringLiteral("INSERT INTO strategy_templates VALUES (?, ?, ?, ?)"),
               {QStringLiteral("b"), QStringLiteral("乙"),
                QStringLiteral("{\"sum\":[60,120],\"odd\":3}"),
                QStringLiteral("2026-12-01T08:00:00.000Z")});
    // An array in place of an object, with a fraction, a boolean and a null: constraints are
    // stored as JSON text of any shape and must come back in the same shape.
    db.execute(QStringLiteral("INSERT INTO strategy_templates VALUES (?, ?, ?, ?)"),
               {QStringLiteral("a"), QStringLiteral("甲"), QStringLiteral("[1,2.5,true,null]"),
                QStringLiteral("2026-12-02T08:00:00.000Z")});
    // Some of the texts are null strings, so the round trip covers them next to filled ones. The
    // raw response is itself JSON, and its quotes have to be escaped inside the backup.
    addSyncAudit(db, {0, QStringLiteral("https://webapi.sporttery.cn/x"), QString(64, u'f'), 200,
                      QString(), 12, 1, QString(), QStringLiteral("26139"),
                      QStringLiteral("{\"value\":{\"list\":[]}}"), 0, 0, 1, 0,
                      QStringLiteral("2026-12-03T08:00:00.000Z")});
}

class BackupTest : public StoreTest
{
protected:
    // A second database in the same folder with the store's tables, to restore into.
    std::unique_ptr<Database> otherDatabase()
    {
        // The caller owns the database. As a local of the test body it is closed before the
        // fixture's folder goes away.
        auto other = std::make_unique<Database>(m_dir.filePath(QStringLiteral("other.db")));
        openStore(*other);
        return other;
    }
};

} // namespace

// ---- the file

TEST(BackupJsonTest, WritesAsJsonStringifyWithTwoSpaces)
{
    // 18446744073709551615 is the largest unsigned 64-bit integer. Read as a double it would come
    // out ending in 616, so it shows that integers within 64 bits keep their exact value.
    const auto json = BackupJson::parse(
        R"({"a":[],"b":{},"c":[1,-2,2.5,1e300,true,false,null,{"d":"x\"\\\n\u0001é😀"}],"e":18446744073709551615})");
    ASSERT_TRUE(json);
    QByteArray indented;
    json->root().writeIndented(indented);
    // Empty lists and objects stay on one line, there is no line break after the last brace, and
    // 1e300 gains the plus sign that JavaScript writes. Of the characters, only the quote, the
    // backslash and the control characters are escaped; é and the emoji stay as UTF-8.
    EXPECT_EQ(indented.toStdString(), "{\n"
                                      "  \"a\": [],\n"
                                      "  \"b\": {},\n"
                                      "  \"c\": [\n"
                                      "    1,\n"
                                      "    -2,\n"
                                      "    2.5,\n"
                                      "    1e+300,\n"
                                      "    true,\n"
                                      "    false,\n"
                                      "    null,\n"
                                      "    {\n"
                                      "      \"d\": \"x\\\"\\\\\\n\\u0001é😀\"\n"
                                      "    }\n"
                                      "  ],\n"
                                      "  \"e\": 18446744073709551615\n"
                                      "}");
    QByteArray compact;
    json->root().writeCompact(compact);
    // The compact form is the input again, except for the plus sign in 1e+300.
    EXPECT_EQ(
        compact.toStdString(),
        R"({"a":[],"b":{},"c":[1,-2,2.5,1e+300,true,false,null,{"d":"x\"\\\n\u0001é😀"}],"e":18446744073709551615})");
}

TEST(BackupJsonTest, ReadsMembersAsJavaScriptDoes)
{
    const auto json = BackupJson::parse(R"({"a":1,"a":2,"n":5.0,"big":4294967296,"t":"x"})");
    ASSERT_TRUE(json);
    const BackupJson::Value root = json->root();
    EXPECT_EQ(root.member("a").number(), 2); // the last of repeated names
    EXPECT_EQ(root.member("n").wholeInt(), 5);
    // 4294967296 is 2^32 and does not fit an int, so wholeInt gives nothing instead of a cut-off
    // value. The same member still reaches SQL whole, as a 64-bit integer, a few lines down.
    EXPECT_EQ(root.member("big").wholeInt(), std::nullopt);
    // Looking up a missing member, or a member of a value that is no object, gives an absent value
    // and not an error, so lookups can be chained and tested once at the end.
    EXPECT_TRUE(root.member("missing").isAbsent());
    EXPECT_TRUE(root.member("t").member("x").isAbsent());
    EXPECT_EQ(root.member("big").toSqlValue(), QVariant(qint64(4294967296)));
    // In the tree a repeated name stands once, at its first place with its last value. 5.0 keeps
    // its fraction there, although wholeInt reads it as 5.
    EXPECT_EQ(root.toTree().dump(), R"({"a":2,"n":5.0,"big":4294967296,"t":"x"})");
}

// Texts from 64 KiB on are held apart from the others; they read and write the same.
TEST(BackupJsonTest, LongTextsAndNamesReadAndWriteAsShortOnes)
{
    const std::string longText(70000, 'a');
    // The name is 65535 letters plus é, which is two bytes in UTF-8. It comes to 65537 bytes, and
    // the é lies across the 65536-byte border, where cutting by bytes would split it.
    const std::string longName = std::string(65535, 'n') + "\u00e9";
    // The list's long text ends in an escaped quote, so a text held apart must still be unescaped
    // when read and escaped again when written.
    const std::string text =
        R"({"a":")" + longText + R"(",")" + longName + R"(":[")" + longText + R"(\"","b"],"c":1})";
    const auto json = BackupJson::parse(QByteArray::fromStdString(text));
    ASSERT_TRUE(json);
    const BackupJson::Value root = json->root();
    EXPECT_EQ(root.member("a").text(), longText);
    const BackupJson::Value list = root.member(std::string(65535, 'n') + "\xC3\xA9");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ((*list.begin()).text(), longText + '"');
    EXPECT_EQ(root.member("c").number(), 1);
    QByteArray compact;
    root.writeCompact(compact);
    EXPECT_EQ(compact.toStdString(), R"({"a":")" + longText + R"(",")" + std::string(65535, 'n') +
                                         "\xC3\xA9" + R"(":[")" + longText + R"(\"","b"],"c":1})");
    EXPECT_EQ(root.toTree().dump(), Json::parse(text).dump());
    // Two texts and one name are beyond 64 KiB, and their 70000, 70001 and 65537 bytes together
    // exceed 3 × 65536 = 196608. The held size has to include the texts kept apart, not just the
    // rest.
    EXPECT_GE(json->heldBytes(), 3 * 65536u);
}

// Integers beyond 64 bits are doubles, as JavaScript reads them; around them the text is held to
// the same rules as any other.
TEST(BackupJsonTest, ReadsIntegersBeyondSixtyFourBitsAsDoubles)
{
    // The first number is 2^64, one more than an unsigned 64-bit integer holds; the second is one
    // less than the smallest signed one. The nearest doubles are 2^64 itself and -2^63.
    const auto json =
        BackupJson::parse(R"({"a":18446744073709551616,"b":-9223372036854775809,"c":"x"})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->root().member("a").number(), 18446744073709551616.0);
    EXPECT_EQ(json->root().member("b").number(), -9223372036854775808.0);
    EXPECT_EQ(json->root().member("c").text(), "x");
    // An integer this wide must not open a more lenient way through the reader: a NUL byte, a
    // byte-order mark, a leading zero and a second value are still refused. The first text is
    // given with its length, since a plain literal would end at the NUL. Dropping a leading
    // byte-order mark is left to parseBackupText.
    for (const QByteArray &text :
         {QByteArray("[18446744073709551616]\0x", 25),
          QByteArray("\xEF\xBB\xBF[18446744073709551616]"), QByteArray("[18446744073709551616,01]"),
          QByteArray("[18446744073709551616] 1")})
        EXPECT_FALSE(BackupJson::parse(text)) << text.toHex().toStdString();
}

// The reader drops the white space between tokens before simdjson reads the text: what was JSON
// reads the same, texts keep theirs, and two tokens apart stay apart.
TEST(BackupJsonTest, WhiteSpaceBetweenTokensChangesNothing)
{
    // Has each kind of JSON white space on both sides of tokens, and texts with runs of spaces
    // next to an escaped quote and an escaped backslash. A reader that loses track of where a text
    // ends would drop spaces inside it.
    const QByteArray spaced =
        " {\n  \"a\" : [ 1 ,\t2 ,\r\n -3.5e2 , true , null ] ,\"t\": \"x  \\\"  y\\\\\" ,"
        "\"u\":\"\\u4e2d \" , \"e\" : { } , \"z\" : [ ] }\n";
    const auto json = BackupJson::parse(spaced);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->root().toTree().dump(), Json::parse(spaced.toStdString()).dump());
    EXPECT_EQ(json->root().member("t").text(), "x  \"  y\\");
    EXPECT_EQ(json->root().member("u").toQString(), QStringLiteral("中 "));
    // Dropping the white space blindly would turn several of these into valid JSON: [1 2] would
    // become [12] and [tr ue] would become [true]. They must fail as they would have with the
    // space in place.
    for (const char *text : {"[1 2]", "[tr ue]", "[nu\nll]", "[- 1]", "[1 .5]", "[1 e5]",
                             "[\"a\" \"b\"]", "{\"a\":1 \"b\":2}", "[null\tnull]", "[1\r\n2]",
                             "{\"a\" 1}", "[\"a\"\n\"b\"]", "[\"unclosed  ]"})
        EXPECT_FALSE(BackupJson::parse(QByteArray(text))) << text;
}

TEST(BackupJsonTest, RefusesNestingDeeperThanTheLimitWithoutExhaustingTheStack)
{
    // A depth of 3 gives [[[]]], which is valid JSON at any depth, so only the limit can be the
    // reason for a refusal.
    const auto nested = [](int depth) {
        return QByteArray(depth, '[') + QByteArray(depth, ']');
    };
    EXPECT_TRUE(BackupJson::parse(nested(BackupJson::kMaxDepth)));
    EXPECT_FALSE(BackupJson::parse(nested(BackupJson::kMaxDepth + 1)));
    // Ten million open brackets would overflow the stack of a parser that goes one call deeper for
    // each of them. The test expects a plain refusal.
    EXPECT_FALSE(BackupJson::parse(QByteArray(10'000'000, '[')));
}

TEST_F(BackupTest, TheFileIsTheDocumentIndentedByTwoSpacesInTheKeyOrder)
{
    loadDraws(db());
    // The fixed clock makes the creation time, and with it the file's name, predictable.
    const BackupDocument document = buildBackup(db(), fixedClock("2026-12-19T13:45:12.345Z"));
    const QByteArray text = backupFileText(document);
    // Compares the text itself and not a parsed tree, because indentation and key order are part
    // of the format and a parse would hide a change in them.
    EXPECT_TRUE(text.startsWith("{\n"
                                "  \"format\": \"VARDELO_BACKUP\",\n"
                                "  \"version\": 1,\n"
                                "  \"appVersion\": \"0.1.1\",\n"
                                "  \"createdAt\": \"2026-12-19T13:45:12.345Z\",\n"
                                "  \"storageMode\": \"sqlite\",\n"
                                "  \"data\": {\n"
                                "    \"draws\": [\n"
                                "      {\n"
                                "        \"issue\": \"26139\",\n"
                                "        \"date\": \"2026-12-05\",\n"
                                "        \"front\": [\n"
                                "          3,\n"
                                "          13,\n"
                                "          17,\n"
                                "          29,\n"
                                "          32\n"
                                "        ],\n"
                                "        \"back\": [\n"
                                "          4,\n"
                                "          5\n"
                                "        ],\n"
                                "        \"source\": \"内置历史快照\"\n"
                                "      },\n"))
        << text.left(600).toStdString();
    // The other lists are empty in a store that has only seeded draws, but they are still written:
    // a backup without one of the five is refused when it is read.
    EXPECT_TRUE(text.endsWith("\n    ],\n"
                              "    \"plans\": [],\n"
                              "    \"strategies\": [],\n"
                              "    \"importLogs\": [],\n"
                              "    \"officialSyncAudits\": []\n"
                              "  }\n"
                              "}"));
    // The same text as the JSON library's own indented writer gives.
    EXPECT_EQ(text.toStdString(), Json::parse(text.toStdString()).dump(2));
    // The date in the name is the document's own creation date, so it needs no second look at the
    // clock.
    EXPECT_EQ(backupFileName(document), QStringLiteral("青岚大乐透-backup-2026-12-19.json"));
}

TEST_F(BackupTest, TheDocumentHoldsEveryRowInListOrder)
{
    fillStore(db());
    // Adds 120 entries to the one from the import, which gives 121 and goes past the 100 that the
    // list in the program shows.
    for (int i = 0; i < 120; ++i)
        addImportLog(db(), {0, QStringLiteral("CSV手动导入"), QStringLiteral("x.csv"), 0, 0, 0, 0,
                            0, QStringLiteral("2026-12-04T08:00:00.000Z")});
    const BackupDocument document = buildBackup(db());
    const Json json = Json::parse(backupFileText(document).toStdString());
    EXPECT_EQ(json["appVersion"], Identity::version().toStdString());
    const Json &data = json["data"];
    // The counts at the end of the test expect snapshotSize() + 1 draws, so 750 here means 749
    // draws in the snapshot plus issue 27001.
    EXPECT_EQ(data["draws"].size(), 750u);
    EXPECT_EQ(data["draws"][0]["issue"], "27001");
    EXPECT_EQ(data["draws"][1]["source"], "a.csv");
    ASSERT_EQ(data["plans"].size(), 2u);
    EXPECT_EQ(data["plans"][0]["id"], 2);
    EXPECT_EQ(data["plans"][1]["id"], 3);
    EXPECT_EQ(data["plans"][0]["note"], "备注 \"引号\"\n换行");
    // The backup lists plans by rising id and listPlans by falling id, so the backup's first plan
    // is at index 1 of the list. Comparing the dumps also compares the order of the members.
    EXPECT_EQ(data["plans"][0].dump(), Json(planToJson(listPlans(db()).at(1))).dump());
    ASSERT_EQ(data["strategies"].size(), 2u);
    EXPECT_EQ(data["strategies"][0]["name"], "乙"); // U+4E59 before U+7532 (甲)
    // The keys come back as they were stored, sum before odd. Sorting them would give a different
    // text.
    EXPECT_EQ(data["strategies"][0]["constraints"].dump(), R"({"sum":[60,120],"odd":3})");
    EXPECT_EQ(data["strategies"][1]["constraints"].dump(), "[1,2.5,true,null]");
    EXPECT_EQ(data["importLogs"].size(), 121u); // every entry, not only the 100 listed
    EXPECT_EQ(data["importLogs"][0]["id"], 1);
    EXPECT_EQ(data["officialSyncAudits"][0]["rawJson"], R"({"value":{"list":[]}})");
    EXPECT_EQ(document.counts(), (RestoreCounts {snapshotSize() + 1, 2, 2, 121, 1}));
}

// Another program imports while the backup reads its lists one after the other: the backup
// holds the store as it was at its first read, never the import's log entry without its draws.
TEST_F(BackupTest, AnImportDuringTheReadsIsWhollyOutsideTheBackup)
{
    // Wraps the store's connection and acts when a certain statement passes through it, which puts
    // the import at a fixed point between two reads without threads or waiting.
    class ImportDuringReads : public InterceptedConnection
    {
    public:
        ImportDuringReads(SqlConnection &inner, QString otherFile)
            : InterceptedConnection(inner)
            , m_otherFile(std::move(otherFile))
        {
        }

    private:
        void intercept(const QString &sql) override
        {
            // The read of the plans is the trigger. By then the draws have been read and the
            // import log has not, so without one common view of the store the backup would hold a
            // log entry for a draw it lacks.
            if (!sql.startsWith(QStringLiteral("SELECT * FROM plans")))
                return;
            // The import needs a connection of its own. SQLite shows a connection its own changes
            // at once, so on the backup's connection the later reads would see the import.
            Database other(m_otherFile);
            importDraws(other, {{"27002", "2027-01-05", {6, 7, 8, 9, 10}, {3, 4}, "b.csv"}},
                        QStringLiteral("b.csv"), false);
        }

        // The path of the same database file the backup reads; what is "other" is the second
        // connection to it.
        QString m_otherFile;
    };

    loadDraws(db());
    ImportDuringReads connection(db(), path());
    const Json data = Json::parse(backupFileText(buildBackup(connection)).toStdString())["data"];
    // Neither the new draw nor its log entry may appear. Either one alone would mean that the
    // lists were read from two states of the store.
    EXPECT_EQ(data["draws"].size(), std::size_t(snapshotSize()));
    EXPECT_EQ(data["draws"][0]["issue"], "26139");
    EXPECT_TRUE(data["importLogs"].empty());
    // The import itself went through.
    EXPECT_EQ(count(QStringLiteral("draws")), snapshotSize() + 1);
    // Shows that the import was really committed during the backup. Had it failed, the checks
    // above would pass without testing anything.
    EXPECT_EQ(count(QStringLiteral("import_logs")), 1);
}

TEST_F(BackupTest, TheFileIsNamedByTheUtcDate)
{
    // 2026-12-20 01:30 in a zone eight hours east of UTC is still the 19th in UTC.
    const QDateTime local(QDate(2026, 12, 20), QTime(1, 30), QTimeZone(8 * 3600));
    const BackupDocument document = buildBackup(db(), [local] { return local; });
    // 01:30 less eight hours is 17:30 on the day before. The clock may return a time in any zone;
    // the document turns it into UTC and writes the milliseconds even when they are zero.
    EXPECT_EQ(document.createdAt(), QStringLiteral("2026-12-19T17:30:00.000Z"));
    EXPECT_EQ(backupFileName(document), QStringLiteral("青岚大乐透-backup-2026-12-19.json"));
}

// The raw response of the one audit, made long enough that the backup's file text holds `units`
// UTF-16 code units.
void fillBackupTo(SqlConnection &db, qsizetype units)
{
    // With the raw response empty, the file's length is everything else. The difference to the
    // target is then filled with "x", which is one code unit and needs no escaping: if the rest
    // takes 1000 units, the text gets units - 1000. This works only with a single audit, since the
    // update has no WHERE, and with a target no smaller than the rest. The creation time differs
    // between two builds but has a fixed width, so it does not disturb the sum.
    db.execute(QStringLiteral("UPDATE official_sync_audits SET raw_json = ''"));
    const qsizetype rest = QString::fromUtf8(backupFileText(buildBackup(db))).size();
    db.execute(QStringLiteral("UPDATE official_sync_audits SET raw_json = ?"),
               {QString(units - rest, u'x')});
}

TEST_F(BackupTest, NeverWritesAFileTheRestoreWouldRefuse)
{
    loadDraws(db());
    addSyncAudit(db(), {0, QStringLiteral("https://webapi.sporttery.cn/x"), QString(64, u'f'), 200,
                        QString(), 0, 0, QString(), QString(), QString(), 0, 0, 0, 0,
                        QStringLiteral("2026-12-03T08:00:00.000Z")});

    // Exactly at the limit: written, and the restore takes it.
    fillBackupTo(db(), kBackupTextLimit);
    // Building, writing and parsing all have to accept a text of exactly the limit, so the
    // writer's and the reader's limits cannot drift apart by one.
    EXPECT_EQ(parseBackupText(backupFileText(buildBackup(db()))).counts().officialSyncAudits, 1);

    // One more: refused with its size and the limit.
    fillBackupTo(db(), kBackupTextLimit + 1);
    // Built outside the check on purpose: the document itself may be this large, and only turning
    // it into the file's text raises the fault.
    const BackupDocument document = buildBackup(db());
    // 100 MB means 100 × 1024 × 1024 = 104857600 here, and the message names the actual size, one
    // more than that.
    EXPECT_EQ(thrownMessage([&] { backupFileText(document); }),
              QStringLiteral("备份文件将有 104857601 个字符，超过 100 MB 安全上限（104857600 "
                             "个字符），恢复时会被拒绝，因此没有写入"));
}

TEST_F(BackupTest, BuildingFailsOnStoredDataThatDoesNotPassValidation)
{
    loadDraws(db());
    // Written by SQL, past the checks an import would make. The draw's front is now 3, 13, 17, 29,
    // 40, and 40 is above the highest front number, 35.
    db().execute(QStringLiteral("UPDATE draws SET front5 = 40 WHERE issue = '26139'"));
    // The message is the one a file with such a draw gets, so a bad row shows up when the backup
    // is made and not when it is needed.
    EXPECT_EQ(thrownMessage([&] { buildBackup(db()); }),
              QStringLiteral("26139 前区号码超出 01?35"));
}

// ---- validation

struct FaultCase
{
    // Becomes the last part of the test's name, so it has to be unique in the suite and made of
    // letters and digits.
    const char *name;
    // Changes the valid document in place. It can also replace it altogether, as the cases with
    // null or a plain number do.
    std::function<void(Json &)> change;
    const char *message;
};

// Needs no database, because every rule tested here is applied while the text is parsed.
class BackupValidationTest : public ::testing::TestWithParam<FaultCase>
{
};

// Only the first fault is reported, so a case with two faults also fixes the order in which the
// rules run.
TEST_P(BackupValidationTest, RaisesTheFirstFault)
{
    Json document = documentJson();
    GetParam().change(document);
    EXPECT_EQ(parseFault(document), QString::fromUtf8(GetParam().message));
}

// The rules, one case each, in the order they are checked.
INSTANTIATE_TEST_SUITE_P(
    Rules, BackupValidationTest,
    ::testing::Values(
        FaultCase {"Null", [](Json &d) { d = nullptr; }, "备份文件格式无效"},
        FaultCase {"False", [](Json &d) { d = false; }, "备份文件格式无效"},
        FaultCase {"Zero", [](Json &d) { d = 0; }, "备份文件格式无效"},
        FaultCase {"EmptyText", [](Json &d) { d = ""; }, "备份文件格式无效"},
        FaultCase {"Number", [](Json &d) { d = 5; }, "备份文件格式无效"},
        FaultCase {"ArrayPassesTheFirstRule", [](Json &d) { d = Json::array({1}); },
                   "不支持的备份格式或版本"},
        FaultCase {"VersionAsText", [](Json &d) { d["version"] = "1"; }, "不支持的备份格式或版本"},
        FaultCase {"VersionTwo", [](Json &d) { d["version"] = 2; }, "不支持的备份格式或版本"},
        FaultCase {"OtherFormat", [](Json &d) { d["format"] = "OTHER"; },
                   "不支持的备份格式或版本"},
        FaultCase {"NoFormat", [](Json &d) { d.erase("format"); }, "不支持的备份格式或版本"},
        FaultCase {"NoData", [](Json &d) { d.erase("data"); }, "备份数据区缺失"},
        FaultCase {"NullData", [](Json &d) { d["data"] = nullptr; }, "备份数据区缺失"},
        FaultCase {"TextData", [](Json &d) { d["data"] = "x"; }, "备份数据区缺失"},
        FaultCase {"ArrayData", [](Json &d) { d["data"] = Json::array(); },
                   "备份中的数据集不完整"},
        FaultCase {"NoStrategies", [](Json &d) { d["data"].erase("strategies"); },
                   "备份中的数据集不完整"},
        FaultCase {"AuditsAnObject", [](Json &d) { d["data"]["officialSyncAudits"] = Json::object(); },
                   "备份中的数据集不完整"},
        FaultCase {"NoDraws", [](Json &d) { d["data"]["draws"] = Json::array(); },
                   "备份中没有开奖记录"},
        FaultCase {"DrawOutOfRange",
                   [](Json &d) { d["data"]["draws"][0]["front"][4] = 36; },
                   "26139 前区号码超出 01?35"},
        FaultCase {"DrawNumberAsText",
                   [](Json &d) { d["data"]["draws"][0]["back"][1] = "5"; },
                   "26139 后区号码超出 01?12"},
        FaultCase {"DrawNumberFractional",
                   [](Json &d) { d["data"]["draws"][0]["back"][1] = 5.5; },
                   "26139 后区号码超出 01?12"},
        FaultCase {"DrawRepeatedNumberAsFloat",
                   [](Json &d) { d["data"]["draws"][0]["back"] = Json::array({5, 5.0}); },
                   "26139 后区必须为2个不重复码"},
        FaultCase {"DrawBadDate", [](Json &d) { d["data"]["draws"][0]["date"] = "2026-13-01"; },
                   "开奖日期无效"},
        FaultCase {"DrawBadIssue", [](Json &d) { d["data"]["draws"][0]["issue"] = "2613"; },
                   "期号应为5至7位数字"},
        FaultCase {"DrawWithoutFront", [](Json &d) { d["data"]["draws"][0].erase("front"); },
                   "开奖记录字段类型无效：期号、日期和来源须为文本，前区和后区须为号码列表"},
        FaultCase {"DrawSourceANumber", [](Json &d) { d["data"]["draws"][0]["source"] = 1; },
                   "开奖记录字段类型无效：期号、日期和来源须为文本，前区和后区须为号码列表"},
        FaultCase {"DrawNotAnObject", [](Json &d) { d["data"]["draws"][0] = nullptr; },
                   "开奖记录字段类型无效：期号、日期和来源须为文本，前区和后区须为号码列表"},
        FaultCase {"DuplicateIssue",
                   [](Json &d) { d["data"]["draws"].push_back(drawJson("26139", "2026-12-06")); },
                   "Duplicate issue in backup: 26139"},
        FaultCase {"DuplicateIssueOfTheSameDraw",
                   [](Json &d) { d["data"]["draws"].push_back(drawJson("26139")); },
                   "Duplicate issue in backup: 26139"},
        // Issues are compared as they are stored: trimmed, and the whole year as five digits.
        FaultCase {"DuplicateIssueWithSpaces",
                   [](Json &d) { d["data"]["draws"].push_back(drawJson(" 26139 ", "2026-12-06")); },
                   "Duplicate issue in backup: 26139"},
        FaultCase {"DuplicateIssueWithTheWholeYear",
                   [](Json &d) {
                       // 2026139 loses its first two digits, because its year is that of the date,
                       // and becomes 26139. The issue decides alone: the numbers differ from those
                       // of the first draw, and it is a duplicate all the same.
                       d["data"]["draws"].push_back(
                           drawJson("2026139", "2026-12-05", Json::array({1, 2, 3, 4, 5})));
                   },
                   "Duplicate issue in backup: 26139"},
        FaultCase {"SevenDigitsOfAnotherYear",
                   [](Json &d) {
                       // The issue says 2025 and the date 2026. Shortening it to 25138 would file
                       // the draw under a year its date contradicts, so it is refused. The index
                       // in the message counts from 0.
                       d["data"]["draws"].push_back(drawJson("2025138", "2026-12-03"));
                   },
                   "Invalid issue in backup: 2025138 (draw at index 1): a seven-digit issue must "
                   "begin with the year of its date, 2026-12-03"},
        FaultCase {"SevenDigitsOfAYearWithoutFiveDigits",
                   [](Json &d) {
                       // Here the year does match the date, but 1999139 cut to 99139 would read as
                       // an issue of 2099.
                       d["data"]["draws"][0]["issue"] = "1999139";
                       d["data"]["draws"][0]["date"] = "1999-12-05";
                   },
                   "Invalid issue in backup: 1999139 (draw at index 0): only the years 2000 to "
                   "2099 have five-digit issues"},
        FaultCase {"BadDrawBeforeBadPlan",
                   [](Json &d) {
                       // Both a draw and a plan are invalid; the message is the draw's, since
                       // draws are checked first.
                       d["data"]["draws"][0]["front"][0] = 0;
                       d["data"]["plans"][0] = nullptr;
                   },
                   "26139 前区号码超出 01?35"},
        FaultCase {"SecondPlanWithoutCreatedAt",
                   [](Json &d) {
                       // The plan at index 0 stays valid, so the message shows that the position
                       // is counted from 0 and that the check goes on past a good entry.
                       d["data"]["plans"].push_back(planJson(4));
                       d["data"]["plans"][1].erase("createdAt");
                   },
                   "Invalid plan at index 1"},
        FaultCase {"NullPlan", [](Json &d) { d["data"]["plans"][0] = nullptr; },
                   "Invalid plan at index 0"},
        FaultCase {"PlanNameANumber", [](Json &d) { d["data"]["plans"][0]["name"] = 1; },
                   "Invalid plan at index 0"},
        FaultCase {"PlanTicketsAnObject",
                   [](Json &d) { d["data"]["plans"][0]["tickets"] = Json::object(); },
                   "Invalid plan at index 0"},
        FaultCase {"BadFirstTicket",
                   [](Json &d) { d["data"]["plans"][0]["tickets"][0]["front"][0] = 36; },
                   "Plan 1, ticket 1: invalid front numbers"},
        FaultCase {"BadThirdTicket",
                   [](Json &d) {
                       // The first two tickets are valid and the third has four front numbers.
                       // Tickets are counted from 1 in this message, unlike the "at index"
                       // messages.
                       Json &tickets = d["data"]["plans"][0]["tickets"];
                       tickets.push_back(ticketJson());
                       tickets.push_back(ticketJson(Json::array({1, 2, 3, 4})));
                   },
                   "Plan 1, ticket 3: invalid front numbers"},
        FaultCase {"BadBackInSecondPlan",
                   [](Json &d) {
                       // The plan is counted from 1 too when a ticket is at fault: index 1 is
                       // "Plan 2". Both back numbers are in range, so it is the repeated 3 that
                       // makes them invalid.
                       d["data"]["plans"].push_back(
                           planJson(4, "x", Json::array({ticketJson({1, 2, 3, 4, 5}, {3, 3})})));
                   },
                   "Plan 2, ticket 1: invalid back numbers"},
        FaultCase {"TicketNotAnObject",
                   [](Json &d) { d["data"]["plans"][0]["tickets"][0] = 5; },
                   "Plan 1, ticket 1: invalid ticket"},
        FaultCase {"StrategyConstraintsZero",
                   [](Json &d) { d["data"]["strategies"][0]["constraints"] = 0; },
                   "Invalid strategy at index 0"},
        FaultCase {"StrategyConstraintsEmptyText",
                   [](Json &d) { d["data"]["strategies"][0]["constraints"] = ""; },
                   "Invalid strategy at index 0"},
        FaultCase {"StrategyConstraintsFalse",
                   [](Json &d) { d["data"]["strategies"][0]["constraints"] = false; },
                   "Invalid strategy at index 0"},
        FaultCase {"StrategyConstraintsAbsent",
                   [](Json &d) { d["data"]["strategies"][0].erase("constraints"); },
                   "Invalid strategy at index 0"},
        FaultCase {"SecondStrategyIdANumber",
                   [](Json &d) {
                       // The id must be a text. A number is refused even though it would be
                       // unique.
                       d["data"]["strategies"].push_back(strategyJson("s2"));
                       d["data"]["strategies"][1]["id"] = 2;
                   },
                   "Invalid strategy at index 1"},
        FaultCase {"LogWithoutSource", [](Json &d) { d["data"]["importLogs"][0].erase("source"); },
                   "Invalid import log at index 0"},
        FaultCase {"AuditWithoutRawJson",
                   [](Json &d) { d["data"]["officialSyncAudits"][0].erase("rawJson"); },
                   "Invalid official audit at index 0"},
        FaultCase {"AuditEndpointNull",
                   [](Json &d) { d["data"]["officialSyncAudits"][0]["endpoint"] = nullptr; },
                   "Invalid official audit at index 0"},
        // An id at the top of SQLite's range leaves no id for the next save.
        FaultCase {"PlanIdAtTheTopOfTheRange",
                   [](Json &d) { d["data"]["plans"][0]["id"] = 9223372036854775807; },
                   "Invalid plan id at index 0: an id must be a whole number from "
                   "-9007199254740991 to 9007199254740991"},
        FaultCase {"SecondPlanIdJustAboveTheSafeRange",
                   [](Json &d) {
                       // 9007199254740992 is 2^53, one above the largest integer that a double,
                       // and so JavaScript, can tell from its neighbours.
                       d["data"]["plans"].push_back(planJson(9007199254740992));
                   },
                   "Invalid plan id at index 1: an id must be a whole number from "
                   "-9007199254740991 to 9007199254740991"},
        FaultCase {"PlanIdTooLargeForAnInteger",
                   [](Json &d) { d["data"]["plans"][0]["id"] = 1e300; },
                   "Invalid plan id at index 0: an id must be a whole number from "
                   "-9007199254740991 to 9007199254740991"},
        FaultCase {"PlanIdFractional", [](Json &d) { d["data"]["plans"][0]["id"] = 2.5; },
                   "Invalid plan id at index 0: an id must be a whole number from "
                   "-9007199254740991 to 9007199254740991"},
        // SQLite would read this text as the number.
        FaultCase {"PlanIdAsText",
                   [](Json &d) { d["data"]["plans"][0]["id"] = "9223372036854775807"; },
                   "Invalid plan id at index 0: an id must be a whole number from "
                   "-9007199254740991 to 9007199254740991"},
        FaultCase {"LogIdJustBelowTheSafeRange",
                   [](Json &d) { d["data"]["importLogs"][0]["id"] = -9007199254740992; },
                   "Invalid import log id at index 0: an id must be a whole number from "
                   "-9007199254740991 to 9007199254740991"},
        FaultCase {"AuditIdAsText",
                   [](Json &d) { d["data"]["officialSyncAudits"][0]["id"] = "x"; },
                   "Invalid official audit id at index 0: an id must be a whole number from "
                   "-9007199254740991 to 9007199254740991"}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// The counterpart of the cases above: these documents look wrong but must parse. Making a rule
// stricter would shut out files that this test promises to read.
TEST(BackupValidation, AcceptsWhatThePartDoesNotCheck)
{
    Json document = documentJson();
    // The version is compared as a number, so 1.0 passes where the text "1" does not. It is shown
    // as "1" further down.
    document["version"] = 1.0;
    document.erase("appVersion");
    document["storageMode"] = 5;
    // Constraints follow JavaScript's idea of a true value: an empty object, an empty list, true
    // and a filled text pass, while 0, false, an empty text and an absent member are refused.
    document["data"]["strategies"] =
        Json::array({strategyJson("s1", Json::object()), strategyJson("s2", Json::array()),
                     strategyJson("s3", true), strategyJson("s4", "x")});
    // Parsing does not ask for a plan's cost. Where the value is null, it is the table's NOT NULL
    // constraint that stops the restore, as the rollback cases show.
    document["data"]["plans"][0].erase("cost");
    // A missing id is allowed; the restore then lets the database choose one.
    document["data"]["plans"][0].erase("id");
    document["data"]["plans"].push_back(planJson(4, "无票", Json::array()));
    document["data"]["importLogs"][0].erase("fileName");
    document["data"]["officialSyncAudits"][0]["sha256"] = 1;
    document["data"]["draws"][0]["front"] = Json::array({32.0, 3, 17, 29, 13}); // order untested
    // An absent source passes and a source that is a number does not, so leaving the member out is
    // not the same as giving it the wrong type.
    document["data"]["draws"][0].erase("source");
    const BackupDocument parsed = parse(document);
    EXPECT_EQ(parsed.counts(), (RestoreCounts {1, 2, 4, 1, 1}));
    // The number 5 is shown as text; the storage mode is information for the reader of the file
    // and decides nothing about its validity.
    EXPECT_EQ(parsed.storageMode(), QStringLiteral("5"));
    EXPECT_EQ(parsed.version(), QStringLiteral("1"));
    EXPECT_EQ(parsed.createdAt(), QStringLiteral("2026-12-19T13:45:12.345Z"));
}

// ---- reading the file

TEST(BackupText, TheSizeLimitCountsUtf16CodeUnitsBeforeParsing)
{
    // Not JSON at all: only the size is looked at.
    EXPECT_EQ(parseFault(QByteArray(kBackupTextLimit + 1, 'x')),
              QStringLiteral("备份文件超过 100 MB 安全上限"));
    EXPECT_EQ(thrownMessage([] { parseBackupText(QString(kBackupTextLimit + 1, u'x')); }),
              QStringLiteral("备份文件超过 100 MB 安全上限"));
    // A text of exactly the limit gets past the size check and fails only as JSON, so the two
    // messages together fix the border to the character.
    EXPECT_EQ(parseFault(QByteArray(kBackupTextLimit, ' ')),
              QStringLiteral("备份文件不是有效 JSON"));

    // Characters outside the Basic Multilingual Plane count twice: 4 bytes, 2 code units.
    const QByteArray emoji = "\xF0\x9F\x98\x80";
    // Half the limit in emoji is exactly the limit in code units but twice the limit in bytes.
    // Counting bytes would refuse it as too large, and counting characters would let the next case
    // through.
    EXPECT_EQ(parseFault(emoji.repeated(kBackupTextLimit / 2)),
              QStringLiteral("备份文件不是有效 JSON"));
    EXPECT_EQ(parseFault(emoji.repeated(kBackupTextLimit / 2) + ' '),
              QStringLiteral("备份文件超过 100 MB 安全上限"));
    // Three-byte characters count once.
    const QByteArray chinese = QByteArray(kBackupTextLimit - 1, ' ') + "\xE4\xB8\xAD";
    // One character of three bytes after limit - 1 spaces makes exactly the limit in code units,
    // though the bytes are two more. One further space goes over.
    EXPECT_EQ(parseFault(chinese), QStringLiteral("备份文件不是有效 JSON"));
    EXPECT_EQ(parseFault(chinese + ' '), QStringLiteral("备份文件超过 100 MB 安全上限"));
}

TEST(BackupText, RefusesBytesThatAreNotUtf8)
{
    Json document = documentJson();
    // The broken bytes take the place of this text inside a string, so everything around them
    // stays valid JSON and the message can only come from the encoding check.
    document["data"]["plans"][0]["name"] = "PLACEHOLDER";
    QByteArray text = QByteArray::fromStdString(document.dump());
    // Between them they cover a character cut short (C3, E4 B8), a byte UTF-8 does not have (FF),
    // a needlessly long form of "/" (C0 AF) and a value above U+10FFFF (F4 90 80 80).
    for (const QByteArray &bad :
         {QByteArray("\xC3"), QByteArray("\xFF"), QByteArray("\xED\xA0\x80"), // a surrogate
          QByteArray("\xC0\xAF"), QByteArray("\xF4\x90\x80\x80"), QByteArray("\xE4\xB8")}) {
        QByteArray broken = text;
        broken.replace("PLACEHOLDER", bad);
        EXPECT_EQ(parseFault(broken), QStringLiteral("备份文件不是有效的 UTF-8 文本"))
            << bad.toHex().toStdString();
    }
}

TEST(BackupText, TextThatIsNotJson)
{
    // 1e400 follows the JSON grammar but lies beyond the range of a double, and it is refused like
    // broken syntax instead of becoming infinity.
    for (const char *text :
         {"", " ", "{", "{\"format\":}", "[1,]", "VARDELO_BACKUP", "{} {}", "{\"a\":1e400}"})
        EXPECT_EQ(parseFault(QByteArray(text)), QStringLiteral("备份文件不是有效 JSON")) << text;
    // null is valid JSON, so it passes the syntax check and is refused by the first rule on the
    // document instead.
    EXPECT_EQ(parseFault(QByteArray("null")), QStringLiteral("备份文件格式无效"));
}

// JavaScript's JSON.parse refuses all of these; the JSON library would stop at the NUL byte or
// skip a second byte-order mark.
TEST(BackupText, AValidDocumentWithAnythingAroundItIsNotJson)
{
    const QByteArray valid = QByteArray::fromStdString(documentJson().dump(2));
    const QByteArray bom = "\xEF\xBB\xBF";
    // Built by count and character, because a literal with a NUL as its only character would give
    // an empty byte array.
    const QByteArray nul(1, '\0');
    for (const QByteArray &text :
         {valid + nul, valid + nul + "any text after it", valid + "\n" + nul + "{}", nul + valid,
          bom + bom + valid, valid + " x", valid + bom}) {
        EXPECT_EQ(parseFault(text), QStringLiteral("备份文件不是有效 JSON"))
            << text.right(30).toHex().toStdString();
        // The overload that takes a QString must judge the same texts in the same way as the one
        // that takes bytes.
        EXPECT_EQ(thrownMessage([&] { parseBackupText(QString::fromUtf8(text)); }),
                  QStringLiteral("备份文件不是有效 JSON"));
    }
    // White space around the value is no junk.
    EXPECT_EQ(parseBackupText(" \t\r\n" + valid + "\n\n").counts(),
              (RestoreCounts {1, 1, 1, 1, 1}));
}

TEST(BackupText, AByteOrderMarkIsDropped)
{
    const QByteArray text = "\xEF\xBB\xBF" + QByteArray::fromStdString(documentJson().dump(2));
    EXPECT_EQ(parseBackupText(text).counts(), (RestoreCounts {1, 1, 1, 1, 1}));
    EXPECT_EQ(parseBackupText(QString::fromUtf8(text)).counts(), (RestoreCounts {1, 1, 1, 1, 1}));
}

// ---- restore

TEST_F(BackupTest, BackupThenRestoreGivesTheSameRows)
{
    fillStore(db());
    const QByteArray text = backupFileText(buildBackup(db()));
    // Taken before anything is restored, as raw rows with their ids, so the comparison does not
    // rely on the functions that list the records.
    const QList<QList<QVariantList>> original = allRows(db());

    // Into another database with other contents.
    auto other = otherDatabase();
    loadDraws(*other);
    // Gives the target its own plans with ids 1 to 5. The restore has to remove them, and their
    // ids move the counter past those in the backup.
    for (int i = 0; i < 5; ++i)
        addPlan(*other, {0, QStringLiteral("别的"), QStringLiteral("单式"), {}, 0, 0, {}, {}});
    const RestoreCounts counts = restoreBackup(*other, parseBackupText(text), restorePhrase(),
                                               fixedClock("2027-01-01T00:00:00.000Z"));
    EXPECT_EQ(counts, (RestoreCounts {snapshotSize() + 1, 2, 2, 1, 1}));

    QList<QList<QVariantList>> restored = allRows(*other);
    QList<QList<QVariantList>> expected = original;
    // Counted from 0: the issue, the date, five front and two back numbers, the source, and then
    // the time of the import. That time is not part of the document, so the restore stamps each
    // draw with its own clock, and the expected rows are adjusted to match.
    const qsizetype importedAt = 10; // the draws' last column
    for (QVariantList &row : expected[0])
        row[importedAt] = QStringLiteral("2027-01-01T00:00:00.000Z");
    // The id counter of plans keeps the highest id the table has held (5 in the other file).
    expected[5] = restored[5];
    EXPECT_EQ(restored, expected);
    // Loading the draws adds snapshot draws that are missing, so equal lists also show that the
    // restore left no gap to fill.
    EXPECT_EQ(loadDraws(*other), loadDraws(db()));
    EXPECT_EQ(listPlans(*other), listPlans(db()));
    EXPECT_EQ(listStrategyTemplates(*other), listStrategyTemplates(db()));
    EXPECT_EQ(listImportLogs(*other), listImportLogs(db()));
    EXPECT_EQ(listSyncAudits(*other), listSyncAudits(db()));
    // And the file of the restored database is the same file.
    const QByteArray again = backupFileText(buildBackup(*other));
    // Only the data is compared, since the two files were made at different moments and differ in
    // their creation time.
    EXPECT_EQ(Json::parse(again.toStdString())["data"], Json::parse(text.toStdString())["data"]);
}

TEST_F(BackupTest, RestoreWritesTheDocumentAsItStands)
{
    fillStore(db());
    Json document = documentJson();
    Json &data = document["data"];
    // Tries the looser forms the rules accept: dates with slashes or dots and no leading zeros,
    // numbers out of order, a back number written 2.0, an empty source and an issue with the whole
    // year.
    data["draws"] = Json::array(
        {drawJson("27001", "2027/1/5", Json::array({5, 4, 3, 2, 1}), Json::array({2.0, 1}), ""),
         drawJson("2027002", "2027-01-07"), drawJson("27003", "2027.1.9")});
    data["draws"][2].erase("source");
    // The ids are out of order, and the third plan has none, so the restore must keep the given
    // ones and find a free one for the last.
    data["plans"] = Json::array({planJson(7), planJson(3), planJson(nullptr)});
    data["plans"][1].erase("note");
    data["plans"][0]["tickets"][0]["extra"] = "kept";
    data["strategies"] = Json::array({strategyJson("s1", Json::parse(R"({"b":[1,2],"a":"x"})"))});
    data["importLogs"] = Json::array({logJson(nullptr)});
    data["officialSyncAudits"] = Json::array({auditJson(9)});
    const RestoreCounts counts = restoreBackup(db(), parse(document), restorePhrase(),
                                               fixedClock("2027-01-01T00:00:00.000Z"));
    EXPECT_EQ(counts, (RestoreCounts {3, 3, 1, 1, 1}));

    // The first row shows the conversions together: 2027/1/5 becomes 2027-01-05, 2.0 becomes the
    // integer 2, and the empty source is replaced by the restore's own label. The front stays 5,
    // 4, 3, 2, 1, unsorted.
    const QList<SqlRow> draws = db().select(QStringLiteral("SELECT * FROM draws ORDER BY issue"));
    ASSERT_EQ(draws.size(), 3);
    // Other forms of the date rule are normalised; numbers are written in the order given.
    EXPECT_EQ(draws[0].values, (QVariantList {"27001", "2027-01-05", 5, 4, 3, 2, 1, 2, 1,
                                              "备份恢复", "2027-01-01T00:00:00.000Z"}));
    // The whole year is read as the game's five digits.
    EXPECT_EQ(draws[1].values, (QVariantList {"27002", "2027-01-07", 3, 13, 17, 29, 32, 4, 5,
                                              "a.csv", "2027-01-01T00:00:00.000Z"}));
    EXPECT_EQ(draws[2].value(u"draw_date"), QVariant("2027-01-09"));
    // An absent source gets the same label as an empty one.
    EXPECT_EQ(draws[2].value(u"source"), QVariant("备份恢复"));

    const QList<SqlRow> plans = db().select(QStringLiteral("SELECT * FROM plans ORDER BY id"));
    ASSERT_EQ(plans.size(), 3);
    EXPECT_EQ(plans[0].value(u"id"), QVariant(qint64(3)));
    // The note was left out of this plan and is stored as an empty text, not as null.
    EXPECT_EQ(plans[0].value(u"note"), QVariant(""));
    EXPECT_EQ(plans[1].value(u"id"), QVariant(qint64(7)));
    // A ticket keeps what the program knows of it, front and back.
    EXPECT_EQ(plans[1].value(u"tickets_json"), QVariant(R"([{"front":[1,2,3,4,5],"back":[1,2]}])"));
    // fillStore's plans went up to id 3; the restore wrote 7, so the one without id gets 8.
    EXPECT_EQ(plans[2].value(u"id"), QVariant(qint64(8)));
    addPlan(db(), {0, QStringLiteral("新"), QStringLiteral("单式"), {}, 0, 0, {}, {}});
    // The counter goes on from the id the restore handed out: 7 was given, 8 was chosen, and the
    // next new plan gets 9.
    EXPECT_EQ(listPlans(db()).first().id, 9);

    // The constraints are stored in compact form with b still before a, so neither the parser nor
    // the writer sorts the keys.
    EXPECT_EQ(db().select(QStringLiteral("SELECT constraints_json FROM strategy_templates"))
                  .first()
                  .values.first(),
              QVariant(R"({"b":[1,2],"a":"x"})"));
    EXPECT_EQ(listImportLogs(db()).first().id, 2); // fillStore wrote log 1
    EXPECT_EQ(listSyncAudits(db()).first().id, 9);

    // The next load puts back the snapshot draws the backup did not hold.
    EXPECT_EQ(loadDraws(db()).size(), snapshotSize() + 3);
}

// The text of a document with the members nobody asked for put at the start of the object that
// begins with marker.
QByteArray withManyMembers(const Json &document, const std::string &marker)
{
    // The marker has to start with the object's opening brace, and its first occurrence in the
    // text is used. The extra members go right after the brace; their text ends in a comma, so the
    // object's own members can follow.
    QByteArray text = QByteArray::fromStdString(document.dump());
    const qsizetype at = text.indexOf(QByteArray::fromStdString(marker));
    EXPECT_GE(at, 0) << marker;
    return text.insert(at + 1, manyMembers());
}

TEST_F(BackupTest, ARestoredTicketKeepsItsFrontAndBackAlone)
{
    // The 5.0 makes the first ticket's text unlike any other, so the marker finds exactly this
    // ticket. It is also a whole number in fractional form and must be stored as 5.
    Json document = documentJson();
    document["data"]["plans"][0]["tickets"] =
        Json::array({ticketJson(Json::array({1, 2, 3, 4, 5.0})), ticketJson({3, 13, 17, 29, 32})});
    const QByteArray text = withManyMembers(document, R"({"front":[1,2,3,4,5.0])");
    restoreBackup(db(), parseBackupText(text), restorePhrase());
    EXPECT_EQ(db().select(QStringLiteral("SELECT tickets_json FROM plans")).first().values.first(),
              QVariant(R"([{"front":[1,2,3,4,5],"back":[1,2]},)"
                       R"({"front":[3,13,17,29,32],"back":[1,2]}])"));
    // The list read through the program must agree with the stored text: the many extra members
    // are gone, and the second ticket was not shifted or lost behind them.
    EXPECT_EQ(listPlans(db()).first().tickets,
              (QList<Ticket> {{{1, 2, 3, 4, 5}, {1, 2}}, {{3, 13, 17, 29, 32}, {1, 2}}}));
}

// A template's constraints are no record of the program's: kept whole, whatever they hold, and
// backed up again as they were restored.
TEST_F(BackupTest, ConstraintsOfManyMembersAreBackedUpAsTheyStand)
{
    // Both are longer than 64 KiB, so the constraints include a text and a name of the kind the
    // reader holds apart.
    const std::string longText(70000, 't');
    const std::string longName = std::string(65540, 'n');
    const std::string tail =
        R"("long":")" + longText + R"(",")" + longName +
        R"(":[1,2.5,-1.5e-07,18446744073709551615,-9223372036854775808,WIDE,true,)"
        R"(null,{"x":"中\n"}],"k0000000":"again","e":{}})";
    // Called twice, with the wide integer as the file has it and as the store should have it. The
    // other numbers are already spelled the way the writer spells them, so the two texts differ in
    // this place alone.
    const auto constraints = [&](const char *wide) {
        std::string text = tail;
        text.replace(text.find("WIDE"), 4, wide);
        return "{" + manyMembers() + QByteArray::fromStdString(text);
    };
    Json document = documentJson();
    // The constraints go in as a marker and are replaced after the dump. Passed through the JSON
    // tree, the wide integer would already have been turned into a double and a repeated name
    // merged, and the reader would never see them.
    document["data"]["strategies"][0]["constraints"] = "CONSTRAINTS";
    QByteArray text = QByteArray::fromStdString(document.dump());
    text.replace("\"CONSTRAINTS\"", constraints("123456789012345678901234567890"));
    restoreBackup(db(), parseBackupText(text), restorePhrase());

    // The integer beyond 64 bits is the double JavaScript reads.
    const QString expected = QString::fromUtf8(constraints("1.2345678901234568e+29"));
    // The expected text is the input except for the wide number, so nothing may be dropped, merged
    // or put in another order.
    EXPECT_EQ(listStrategyTemplates(db()).first().constraints, expected);
    // A second backup reads the stored text again. It must write the same value, or constraints
    // would change a little with each round of backup and restore.
    const BackupDocument backup = buildBackup(db());
    QByteArray again;
    (*backup.data().member("strategies").begin()).member("constraints").writeCompact(again);
    EXPECT_EQ(QString::fromUtf8(again), expected);
}

TEST(BackupValidation, ARecordOfManyMembersGetsTheMessageOfItsRule)
{
    // Pairs an invalid record with the text it starts with, so that the same record can be tested
    // with and without a mass of foreign members in front of its own.
    struct Case
    {
        const char *list;
        Json entry;
        std::string marker; // where the entry's own members begin
    };
    const Case cases[] = {
        {"plans", planJson(3, "方案", Json::array({ticketJson({1, 2, 3, 4, 36})})),
         R"({"front":[1,2,3,4,36])"},
        {"plans", planJson(3, "方案", Json::array({ticketJson({1, 2, 3, 4, 5}, "12")})),
         R"({"front":[1,2,3,4,5],"back":"12")"},
        {"draws", drawJson("26139", "2026-12-05", Json::array({3, 13, 17, 29, 36})),
         R"({"issue":"26139")"},
        {"draws", drawJson("26139", "2026-12-05", "3 13 17 29 32"), R"({"issue":"26139")"},
        {"draws", drawJson("26139", "2026-12-05", Json::array({3, 13, 17, 29, "32"})),
         R"({"issue":"26139")"},
    };
    for (const Case &c : cases) {
        Json document = documentJson();
        document["data"][c.list] = Json::array({c.entry});
        // The message for the plain record is the expectation for the padded one, so no text has
        // to be repeated here.
        const QString expected = parseFault(document);
        // Makes sure the plain record is refused at all; two empty messages would be equal and
        // prove nothing.
        ASSERT_FALSE(expected.isEmpty()) << c.entry.dump();
        EXPECT_EQ(parseFault(withManyMembers(document, c.marker)), expected) << c.entry.dump();
    }
}

// Issues written with spaces around them, or with the whole year, are restored as the five digits
// the snapshot and the sync use, so that the next load seeds no second copy of them; a draw
// written both ways, as a backup of an earlier version could hold it, is one draw.
TEST_F(BackupTest, IssuesAreRestoredTrimmedAndWithFiveDigits)
{
    const QList<Draw> snapshot = loadDraws(db());
    Json document = Json::parse(backupFileText(buildBackup(db())).toStdString());
    Json &draws = document["data"]["draws"];
    ASSERT_EQ(draws[0]["issue"], "26139");
    ASSERT_EQ(draws[2]["issue"], "26134");
    // Spells one issue with spaces and another with the whole year. Stored like that, neither
    // would match the snapshot's issue, and the next load would seed both draws a second time.
    draws[0]["issue"] = " 26139 ";
    draws[1]["issue"] = "2026135";
    // The copy has an ideographic space and a tab around the issue and another form of the date,
    // yet it is the same draw once both are normalised. That is accepted as one draw, whereas the
    // same spelling twice, or another spelling with different content, is refused as a duplicate.
    Json again = draws[2];
    again["issue"] = "\u300026134\t";
    again["date"] = "2026/11/23";
    draws.push_back(again);

    auto other = otherDatabase();
    restoreBackup(*other, parse(document), restorePhrase());
    // A draw stored twice would make the list longer, and one under a wrong spelling would bring
    // its snapshot twin along, so equality rules out both.
    EXPECT_EQ(loadDraws(*other), snapshot);
}

TEST_F(BackupTest, IdsAtTheEdgesOfTheSafeRangeAreRestoredAndLaterSavesGoOn)
{
    Json document = documentJson();
    // The outer two ids are the ends of the accepted range, ±(2^53 - 1). 3.0 is a whole number in
    // fractional form and is accepted as 3.
    document["data"]["plans"] =
        Json::array({planJson(-9007199254740991), planJson(3.0), planJson(9007199254740991)});
    document["data"]["importLogs"][0]["id"] = 9007199254740991;
    document["data"]["officialSyncAudits"][0]["id"] = nullptr;
    restoreBackup(db(), parse(document), restorePhrase());
    addPlan(db(), {0, QStringLiteral("新"), QStringLiteral("单式"), {}, 0, 0, {}, {}});
    QList<qint64> ids;
    for (const Plan &plan : listPlans(db()))
        ids.append(plan.id);
    // The new plan gets the highest id plus one. That is outside the range a backup may give, but
    // well within SQLite's 64-bit ids, so saving goes on.
    EXPECT_EQ(ids, (QList<qint64> {9007199254740992, 9007199254740991, 3, -9007199254740991}));
}

TEST_F(BackupTest, AWrongPhraseChangesNothing)
{
    fillStore(db());
    const QList<QList<QVariantList>> before = allRows(db());
    const BackupDocument document = parse(documentJson());
    // A space after or before the phrase, other letter case and no text at all: the phrase is
    // compared exactly, without trimming or folding.
    for (const char *typed : {"gdcefx ", " gdcefx", "GDCEFX", ""}) {
        EXPECT_EQ(thrownMessage([&] { restoreBackup(db(), document, QString::fromLatin1(typed)); }),
                  QStringLiteral("恢复确认文字不匹配"));
    }
    // Includes the id counters, so a refused phrase leaves no trace there either.
    EXPECT_EQ(allRows(db()), before);
}

struct RollbackCase
{
    const char *name;
    std::function<void(Json &)> change;
    // The text of SQLite's own error, which reaches the caller unchanged.
    const char *message;
};

// The base fixture is already a GoogleTest test, so the parameter comes in through the interface
// alone; TestWithParam would add a second Test base class.
class BackupRollbackTest
    : public BackupTest
    , public ::testing::WithParamInterface<RollbackCase>
{
};

TEST_P(BackupRollbackTest, AFailureInsideTheRestoreRollsBackAllFiveTables)
{
    fillStore(db());
    const QList<QList<QVariantList>> before = allRows(db());
    Json document = documentJson();
    Json &plans = document["data"]["plans"];
    plans = Json::array();
    // Ten plans let a case fail on the last of them, after the old rows are deleted and nine new
    // plans are written, when there is the most to undo.
    for (int i = 1; i <= 10; ++i)
        plans.push_back(planJson(i));
    GetParam().change(document);
    // Parsed outside the check below, so a fault found by validation would end the test and could
    // not be mistaken for a failure of the restore.
    const BackupDocument parsed = parse(document); // passes validation
    EXPECT_EQ(thrownMessage([&] { restoreBackup(db(), parsed, restorePhrase()); }),
              QString::fromUtf8(GetParam().message));
    // A transaction left open would make the next BEGIN on this connection fail, and its half-done
    // changes would still be visible here.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(allRows(db()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BackupRollbackTest,
    ::testing::Values(
        RollbackCase {"NullCostInTheTenthPlan",
                      [](Json &d) { d["data"]["plans"][9]["cost"] = nullptr; },
                      "NOT NULL constraint failed: plans.cost"},
        RollbackCase {"MissingTypeInAPlan", [](Json &d) { d["data"]["plans"][4].erase("type"); },
                      "NOT NULL constraint failed: plans.plan_type"},
        RollbackCase {"DuplicatePlanId", [](Json &d) { d["data"]["plans"][9]["id"] = 1; },
                      "UNIQUE constraint failed: plans.id"},
        RollbackCase {"DuplicateStrategyId",
                      [](Json &d) { d["data"]["strategies"].push_back(strategyJson("s1")); },
                      "UNIQUE constraint failed: strategy_templates.id"},
        RollbackCase {"NullCountInTheLastAudit",
                      [](Json &d) { d["data"]["officialSyncAudits"][0]["conflicts"] = nullptr; },
                      "NOT NULL constraint failed: official_sync_audits.conflicts"}),
    [](const ::testing::TestParamInfo<RollbackCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(BackupTest, AFullDiskRollsBackAllFiveTables)
{
    fillStore(db());
    const QList<QList<QVariantList>> before = allRows(db());
    Json document = documentJson();
    Json &draws = document["data"]["draws"];
    // The issues run from 300000 to 319999, six digits and all different, so validation passes and
    // only the lack of space can stop the restore.
    for (int i = 0; i < 20000; ++i)
        draws.push_back(drawJson(std::to_string(300000 + i).c_str(), "2030-01-01",
                                 Json::array({1, 2, 3, 4, 5}), Json::array({1, 2}),
                                 "一个很长的来源名称，好让数据库文件更快写满"));
    const BackupDocument parsed = parse(document);
    const qint64 pages =
        db().select(QStringLiteral("PRAGMA page_count")).first().values.first().toLongLong();
    // Allows the file 20 pages more than it has now, far too few for 20000 rows with a long
    // source, so SQLite reports a full disk in the middle of the inserts. The limit belongs to the
    // connection, so it has to be set on the one the restore uses.
    db().select(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 20));
    EXPECT_EQ(thrownMessage([&] { restoreBackup(db(), parsed, restorePhrase()); }),
              QStringLiteral("database or disk is full"));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(allRows(db()), before);
}

TEST_F(BackupTest, AFailureAtAnyStatementOfTheRestoreRollsBackAllFiveTables)
{
    fillStore(db());
    const QList<QList<QVariantList>> before = allRows(db());
    const BackupDocument document = parse(documentJson());
    // Tells which statements count towards the failure: those after BEGIN, up to and including
    // COMMIT. BEGIN itself is left out because there is nothing to undo yet, and ROLLBACK because
    // it has to work for the rows to come back. The flag is kept inside the lambda, so a copy made
    // from this one starts with it unset.
    const auto afterBegin = [inside = false](const QString &sql) mutable {
        inside = inside || sql.startsWith(QStringLiteral("BEGIN"));
        return inside && !sql.startsWith(QStringLiteral("BEGIN")) &&
               sql != QStringLiteral("ROLLBACK");
    };
    // DELETE × 5, one insert per entry (5), COMMIT.
    for (int nth = 1; nth <= 11; ++nth) {
        // A fresh wrapper for each round starts counting anew, and the store under it is the same
        // one, so a round that left something behind would spoil the next.
        FailingConnection failing(db(), afterBegin, nth);
        EXPECT_FALSE(
            thrownMessage([&] { restoreBackup(failing, document, restorePhrase()); }).isEmpty())
            << nth;
        EXPECT_FALSE(db().inTransaction()) << nth;
        EXPECT_EQ(allRows(db()), before) << nth;
    }
    // There is no twelfth statement, so nothing fails and the restore goes through. This shows
    // that the eleven rounds above covered the whole restore; a statement added to it would make
    // this one fail.
    FailingConnection late(db(), afterBegin, 12);
    EXPECT_EQ(restoreBackup(late, document, restorePhrase()), (RestoreCounts {1, 1, 1, 1, 1}));
}
