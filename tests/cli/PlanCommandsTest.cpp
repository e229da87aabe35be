/*
 * Runs the plan commands of the command-line program on temporary databases and compares exit
 * codes and printed JSON with fixed expectations. Plans get into a database by editing a backup
 * file and restoring it, after which check-plans matches them against the stored draws. Ticket
 * parsing works on text files alone, without stored plans. Bad ticket lines are part of a
 * successful answer, whereas a missing argument or file shows in the exit code.
 */
#include "CliFixture.h"

#include "tests/support/LocalZone.h"

namespace {

using Json = nlohmann::ordered_json;

using PlanCommandsTest = CliTest;

// The cost is two per ticket, so three tickets give betCount 3 and cost 6. createdAt is UTC text
// and decides from which draw on the plan is checked.
Json planJson(int id, const char *name, const char *createdAt, const Json &tickets)
{
    return {{"id", id},
            {"name", name},
            {"type", "手动"},
            {"tickets", tickets},
            {"betCount", tickets.size()},
            {"cost", 2 * tickets.size()},
            {"note", ""},
            {"createdAt", createdAt}};
}

} // namespace

// The snapshot ends with 26134 on 2026-11-23, 26135 on 2026-11-25 and 26139 on 2026-12-05. The
// program runs on the clock of Los Angeles, sixteen hours behind Beijing.
TEST_F(PlanCommandsTest, ChecksThePlansAgainstTheDrawsSinceTheyWereMade)
{
    // POSIX zone text counts hours west of UTC, so PST8 means UTC-8 with no daylight saving.
    LocalZone losAngeles("PST8");
    // Plans come in through a restore of the empty store's backup.
    const QString file = inTemp(QStringLiteral("plans.json"));
    // No plan is ever restored into a.db, which the last check of this test relies on.
    ASSERT_EQ(runOn("a.db", {QStringLiteral("backup"), file}).exitCode, 0);
    Json backup = Json::parse(read(file).toStdString());
    // 07:30Z is 15:30 on 24 November in Beijing but 23:30 on the 23rd on the test's clock, so the
    // two disagree on the day a plan was made. Plan 2 repeats the ticket that wins for plan 1 but
    // is later than the last draw, so its date alone keeps it out of the answer.
    backup["data"]["plans"] =
        Json::array({planJson(3, "晚上保存", "2026-11-24T07:30:00.000Z", Json::parse(R"([
             {"front":[4,15,17,24,31],"back":[6,9]}])")),
                     planJson(2, "之后保存", "2026-12-10T12:00:00.000Z", Json::parse(R"([
             {"front":[3,13,17,29,32],"back":[4,5]}])")),
                     planJson(1, "月底方案", "2026-11-24T12:00:00.000Z", Json::parse(R"([
             {"front":[2,6,9,10,11],"back":[6,7]},
             {"front":[1,8,20,30,31],"back":[1,2]},
             {"front":[3,13,17,29,32],"back":[4,5]}])"))});
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(QByteArray::fromStdString(backup.dump(2)));
    // Closing flushes the text to disk before the restore command opens the file by name.
    out.close();
    ASSERT_EQ(runOn("b.db", {QStringLiteral("restore"), file, QStringLiteral("--confirm"),
                             QStringLiteral("gdcefx")})
                  .exitCode,
              0);

    const CliRun checked = runOn("b.db", {QStringLiteral("check-plans")});
    ASSERT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    // One compact line, as printJson wrote the whole value.
    EXPECT_EQ(checked.out, checked.json().dump() + "\n");
    // Both plans start at 26135, which leaves that draw and 26139, hence checkedDraws 2. Plan 1
    // wins once in each, and its hits are listed newest first; ticket numbers count from one.
    EXPECT_EQ(checked.json(), Json::parse(R"({
        "checkedPlans": 2, "winningTickets": 2, "summary": "已核对 2 个方案：2 注中奖",
        "plans": [{
            "id": 3, "name": "晚上保存", "since": "2026-11-25", "checkedDraws": 2,
            "winningTickets": 0, "bestPrize": null,
            "newestDraw": {"issue": "26139", "date": "2026-12-05", "rule": "七奖级规则",
                "winners": []},
            "hits": []
        }, {
            "id": 1, "name": "月底方案", "since": "2026-11-25", "checkedDraws": 2,
            "winningTickets": 2, "bestPrize": "一等奖",
            "newestDraw": {"issue": "26139", "date": "2026-12-05", "rule": "七奖级规则",
                "winners": [{"ticket": 3, "prize": "一等奖", "frontHits": 5, "backHits": 2}]},
            "hits": [
                {"issue": "26139", "date": "2026-12-05", "rule": "七奖级规则", "hitCount": 1},
                {"issue": "26135", "date": "2026-11-25", "rule": "七奖级规则", "hitCount": 1}]
        }]})"));

    // The database named after the command.
    EXPECT_EQ(run({QStringLiteral("check-plans"), QStringLiteral("--db"), inTemp("b.db")}).out,
              checked.out);

    const CliRun none = runOn("a.db", {QStringLiteral("check-plans")});
    EXPECT_EQ(none.out, "{\"checkedPlans\":0,\"winningTickets\":0,\"summary\":\"已核对 0 "
                        "个方案：未发现中奖\",\"plans\":[]}\n");
}

TEST_F(PlanCommandsTest, ParsesTicketsWrittenAsText)
{
    // The full-width line picks six front and two back numbers and expands to C(6,5) = 6 tickets;
    // with the numbered first line that makes 7, at a cost of 14. The blank line gives neither
    // ticket nor error but still counts, which puts the short line at 4.
    const QString file =
        write(QStringLiteral("tickets.txt"), "1. 01 05 12 23 30 + 03 09\n"
                                             "\n"
                                             "０１，０２，０３，０４，０５，０６｜０７，０８\n"
                                             "01 02 03 04 + 05 06\n");
    const CliRun parsed = run({QStringLiteral("parse-tickets"), file});
    ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
    const Json result = parsed.json();
    ASSERT_EQ(result["tickets"].size(), 7u);
    EXPECT_EQ(result["tickets"][0].dump(), R"({"front":[1,5,12,23,30],"back":[3,9]})");
    EXPECT_EQ(result["tickets"][6].dump(), R"({"front":[2,3,4,5,6],"back":[7,8]})");
    EXPECT_EQ(result["count"], 7);
    EXPECT_EQ(result["cost"], 14);
    EXPECT_EQ(result["compound"], true);
    EXPECT_EQ(result["errors"].dump(),
              R"([{"line":4,"message":"前区只有 4 个号码，至少需要 5 个"}])");

    // The same lines saved by Notepad as "Unicode": UTF-16 with a byte-order mark.
    const QString text = QStringLiteral("1. 01 05 12 23 30 + 03 09\r\n01 02 03 04 + 05 06\r\n");
    QByteArray utf16("\xff\xfe");
    // Low byte first, the order that the FF FE mark announces.
    for (const QChar c : text)
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    const CliRun wide = run({QStringLiteral("parse-tickets"), write("wide.txt", utf16)});
    ASSERT_EQ(wide.exitCode, 0) << wide.err;
    EXPECT_EQ(wide.json()["tickets"].dump(), R"([{"front":[1,5,12,23,30],"back":[3,9]}])");
    EXPECT_EQ(wide.json()["errors"].dump(),
              R"([{"line":2,"message":"前区只有 4 个号码，至少需要 5 个"}])");

    // Leaving out the file is a usage error, 2; naming one that does not exist is a failed run, 1.
    EXPECT_EQ(run({QStringLiteral("parse-tickets")}).exitCode, 2);
    EXPECT_EQ(
        run({QStringLiteral("parse-tickets"), inTemp(QStringLiteral("missing.txt"))}).exitCode, 1);
}

// A file of nothing but bad lines, as large as the command reads: the first hundred are named,
// the rest counted, and the answer stays small.
TEST_F(PlanCommandsTest, NamesTheFirstBadLinesOfALargeFileAndCountsTheRest)
{
    const QByteArray line = "01 05 12 23 36 + 03 09\n";
    // One line is 23 bytes, so the division rounds down to 182361 lines, 4194303 bytes in all: one
    // byte under 4 MiB.
    const qint64 lines = 4 * 1024 * 1024 / line.size();
    const QString file = write(QStringLiteral("bad.txt"), line.repeated(lines));
    const CliRun parsed = run({QStringLiteral("parse-tickets"), file});
    ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
    EXPECT_LT(parsed.out.size(), 64u * 1024);
    const Json result = parsed.json();
    ASSERT_EQ(result["errors"].size(), 100u);
    EXPECT_EQ(result["errors"][99].dump(), R"({"line":100,"message":"前区号码 36 超出 01—35"})");
    EXPECT_EQ(result["errorLines"], lines);
    EXPECT_EQ(result["count"], 0);
}
