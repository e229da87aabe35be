/*
 * Runs the command-line program as a separate process and compares its exit code and standard
 * output, mostly byte for byte, with expected answers. Each test goes through the fixture: it
 * writes its draws or tickets as files into a temporary folder, passes their paths as options, and
 * either compares the raw text or parses it as JSON to look at single members. Commands run
 * without --draws answer from the program's own snapshot, whose newest issue is 26139 here. The
 * expectations separate exit code 2, for options that cannot be used as written, from exit code 1,
 * for well-formed input that is refused with an {"error"} object.
 */
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/ManyMembers.h"
#include "tests/support/SnapshotFile.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// What one finished run left behind. A refusal is printed as JSON on the same stream as a result,
// so a successful parse does not mean the command succeeded; check exitCode where that matters.
struct CliRun
{
    int exitCode = -1;
    std::string out;

    // Throws when the output is not one JSON value, for instance when it is empty, and GoogleTest
    // then reports the running test as failed. Each call parses the text anew.
    Json json() const { return Json::parse(out); }
};

// Returns the keys in the order they were printed, because ordered_json keeps insertion order
// where the plain json type would sort them. Comparing the result with a list therefore checks the
// order of the keys as well as their presence.
std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (const auto &[key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Draws out of order, with 26004 missing and two dates on either side of a five-year bound.
const char *const kDraws =
    "\xEF\xBB\xBFissue,date,front1,front2,front3,front4,front5,back1,back2\r\n"
    "26003,2026-01-07,1,2,3,4,5,1,2\r\n"
    "26005,2026-01-10,5,10,15,20,25,3,12\r\n"
    "21001,2021-01-04,1,2,3,4,6,1,3\r\n"
    "26001,2026-01-03,3,13,17,29,32,4,5\r\n"
    "21002,2021-01-06,bad,2,3,4,6,1,3\r\n";

// GoogleTest builds a new fixture for each test, so each has its own folder and files of one test
// cannot reach another.
class AnalysisCommandsTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with paths in a
    // folder that could not be made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Starts the program, waits for it to end and returns its exit code with what it wrote to
    // standard output; standard error is not part of the result. The checks inside are EXPECT
    // because ASSERT needs a function returning void, so after a failed wait the caller still gets
    // a CliRun and its own checks run too.
    CliRun run(const QStringList &args) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // POSIX counts the offset westwards, so CST-8 is eight hours ahead of UTC. Fixing it keeps
        // answers that depend on local time the same on machines in other zones.
        environment.insert(QStringLiteral("TZ"), QStringLiteral("CST-8"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VARDELO_CLI), args);
        // The wait is limited to 60 seconds, so that a hanging command fails the test and does not
        // block the whole run.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString()};
    }

    // Creates or replaces the named file in the test's folder and returns its full path. The QFile
    // closes, and so flushes, when it goes out of scope, which is before a caller can start the
    // program on the path.
    QString write(const char *name, const QByteArray &bytes) const
    {
        QFile file(m_dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Writes the same content again on each call, so one test may call it several times. The name
    // matters: checked draws carry "draws.csv" as their source.
    QString drawsFile() const { return write("draws.csv", kDraws); }

    // Removes the folder with its files when the fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(AnalysisCommandsTest, RngPrintsTheShortestRoundTripForm)
{
    const CliRun three = run({"rng", "abc", "3"});
    EXPECT_EQ(three.exitCode, 0);
    EXPECT_EQ(three.out, "[0.5166419988963753,0.6596221292857081,0.0018796597141772509]\n");
    // The 4512th value is 0.620436594588682, which a longer form would print with a final 1.
    const CliRun many = run({"rng", "abc", "4512"});
    // Fatal, because at(4511) below needs all 4512 values.
    ASSERT_EQ(many.json().size(), 4512u);
    EXPECT_TRUE(many.out.ends_with(",0.620436594588682]\n"))
        << many.out.substr(many.out.size() - 40);
    // Exact equality of the doubles is meant: the short text must parse back to the same value,
    // not just to a near one.
    EXPECT_EQ(many.json().at(4511).get<double>(), 0.620436594588682);
}

// The file lists 26003 before 26005, so taking the first two rows, or the last two, would give
// other counts than taking the two newest draws.
TEST_F(AnalysisCommandsTest, StatsReadTheFileInCanonicalOrderAndTakeTheSample)
{
    const Json result =
        run({"stats", "--draws", drawsFile(), "--area", "back", "--sample", "2"}).json();
    // The errors key comes after the command's own keys when a draw file was given; without
    // --draws, further down, it is absent altogether.
    EXPECT_EQ(keysOf(result), (std::vector<std::string> {"stats", "errors"}));
    // The row the file could not read is named, as import names it.
    EXPECT_EQ(result["errors"].dump(), R"(["Row 6: ??1不是整整"])");
    const Json &stats = result["stats"];
    // One entry for each back number from 1 to 12, so number n is at index n - 1.
    ASSERT_EQ(stats.size(), 12u);
    // The newest two are 26005 (back 3 12) and 26003 (back 1 2).
    EXPECT_EQ(stats.at(11).dump(),
              R"({"number":12,"count":1,"frequency":0.5,"omission":0,"maxOmission":1})");
    // Number 1 is in 26003 but not in the newer 26005: one draw has passed since, so its omission
    // is 1, and 1 of 2 draws gives the frequency 0.5.
    EXPECT_EQ(stats.at(0).dump(),
              R"({"number":1,"count":1,"frequency":0.5,"omission":1,"maxOmission":1})");
    EXPECT_EQ(run({"stats", "--draws", drawsFile(), "--area", "front"}).json()["stats"].size(),
              35u);
    EXPECT_EQ(keysOf(run({"stats", "--area", "front"}).json()),
              (std::vector<std::string> {"stats"}));
    // An unknown area is an error of usage, so it ends with 2 although the draw file itself can be
    // used.
    EXPECT_EQ(run({"stats", "--draws", drawsFile(), "--area", "middle"}).exitCode, 2);
}

TEST_F(AnalysisCommandsTest, TrendCarriesOmissionsIntoTheWindow)
{
    // Oldest first the back numbers are 21001 {1,3}, 26001 {4,5}, 26003 {1,2}, 26005 {3,12}; the
    // window holds the newest two, with the omissions counted from 21001 on.
    const CliRun trend = run({"trend", "--draws", drawsFile(), "--area", "back", "--window", "2"});
    ASSERT_EQ(trend.exitCode, 0);
    const Json chart = trend.json();
    EXPECT_EQ(keysOf(chart),
              (std::vector<std::string> {"area", "window", "rows", "stats", "errors"}));
    EXPECT_EQ(chart["area"], "back");
    EXPECT_EQ(chart["window"], 2);
    // The rows run from oldest to newest, unlike the newest-first lists of the other commands, so
    // index 0 is 26003 and index 1 is 26005.
    ASSERT_EQ(chart["rows"].size(), 2u);
    EXPECT_EQ(chart["rows"][0].dump(), R"({"issue":"26003","date":"2026-01-07","numbers":[1,2],)"
                                       R"("omissions":[0,0,2,1,1,3,3,3,3,3,3,3]})");
    // Each number not drawn in 26005 is one higher than in the row before, and a drawn one falls
    // to 0: 4 goes from 1 to 2, 6 from 3 to 4, and 3 from 2 to 0.
    EXPECT_EQ(chart["rows"][1]["omissions"].dump(), "[1,1,0,2,2,4,4,4,4,4,4,0]");
    ASSERT_EQ(chart["stats"].size(), 12u);
    // 3 is drawn in the newest row; its largest omission, 2, was carried in from 26001.
    EXPECT_EQ(chart["stats"][2].dump(),
              R"({"number":3,"count":1,"averageOmission":0,"maxOmission":2,"maxStreak":1,)"
              R"("currentOmission":0})");
    // 6 is never drawn: (2 - 0) / 1 = 2.
    EXPECT_EQ(chart["stats"][5].dump(),
              R"({"number":6,"count":0,"averageOmission":2,"maxOmission":4,"maxStreak":0,)"
              R"("currentOmission":4})");

    // Without --window the chart covers all the draws read, here the 4 valid rows, and window
    // reports that count.
    const Json all = run({"trend", "--draws", drawsFile(), "--area", "front"}).json();
    EXPECT_EQ(all["window"], 4);
    EXPECT_EQ(all["rows"][0]["issue"], "21001");
    EXPECT_EQ(all["rows"][3]["numbers"].dump(), "[5,10,15,20,25]");
    EXPECT_EQ(all["rows"][3]["omissions"].size(), 35u);

    const Json snapshot = run({"trend", "--area", "front", "--window", "30"}).json();
    EXPECT_EQ(snapshot["window"], 30);
    // Index 29 is the last of the 30 rows and so the newest draw of the snapshot.
    EXPECT_EQ(snapshot["rows"][29]["issue"], "26139");

    // In turn: no area, an unknown area, a negative window, a window that is no number, and
    // --sample, which other commands take but trend does not.
    for (const QStringList &bad : {QStringList {"trend"}, QStringList {"trend", "--area", "middle"},
                                   QStringList {"trend", "--area", "back", "--window", "-1"},
                                   QStringList {"trend", "--area", "back", "--window", "ten"},
                                   QStringList {"trend", "--area", "back", "--sample", "5"}}) {
        // Adds the arguments to a failure message, which would otherwise not tell which round of
        // the loop failed.
        SCOPED_TRACE(bad.join(u' ').toStdString());
        EXPECT_EQ(run(bad).exitCode, 2);
    }
}

TEST_F(AnalysisCommandsTest, ShapesIntegrityAndMissing)
{
    const Json shapes = run({"shapes", "--draws", drawsFile()}).json();
    EXPECT_EQ(keysOf(shapes),
              (std::vector<std::string> {
                  "averageFrontSum", "minFrontSum", "maxFrontSum", "averageSpan", "consecutiveRate",
                  "repeatRate", "averageBackSum", "averageNeighborCount", "oddDistribution",
                  "bigDistribution", "zoneDistribution", "sumDistribution", "primeDistribution",
                  "tailDistribution", "recentShapes", "errors"}));
    // Four draws were readable and all four are listed, the newest first.
    EXPECT_EQ(shapes["recentShapes"].size(), 4u);
    EXPECT_EQ(shapes["recentShapes"][0]["issue"], "26005");
    // Four draws hold 20 front numbers. Those from 1 to 10 are 5 in 26003, 2 in 26005, 5 in 21001
    // and 1 in 26001, together 13, and 13 / 20 is 65 percent.
    EXPECT_EQ(shapes["zoneDistribution"][0].dump(),
              R"({"label":"一区","count":13,"percentage":65})");

    // The counts describe the draws that were read: the rejected row 6 is in neither total nor
    // invalidCount and shows up in errors alone. The jump from 21001 to 26001 adds no missing
    // issues; the gaps reported are those between 26001, 26003 and 26005. The shuffled rows of the
    // file do not count as out of order.
    EXPECT_EQ(
        run({"integrity", "--draws", drawsFile()}).out,
        R"({"total":4,"earliestDate":"2021-01-04","latestDate":"2026-01-10","invalidCount":0,)"
        R"("duplicateIssueCount":0,"missingIssues":["26002","26004"],"outOfOrderCount":0,)"
        R"("errors":["Row 6: ??1不是整整"]})"
        "\n");
    EXPECT_EQ(run({"missing", "--draws", drawsFile()}).out,
              R"({"missingIssues":["26002","26004"],"errors":["Row 6: ??1不是整整"]})"
              "\n");
    // The snapshot has gaps of its own, and with no file to report on the errors key is left out.
    EXPECT_EQ(run({"missing"}).out, R"({"missingIssues":["26136","26137","26138"]})"
                                    "\n");
}

TEST_F(AnalysisCommandsTest, WindowAtALocalTime)
{
    // Both ends of the window belong to it: 21001, drawn on 2021-01-04, is still in at the last
    // second of 2026-01-04. One second later the start moves to 2021-01-05 and drops it. 26003,
    // drawn on 2026-01-07, lies after both ends.
    EXPECT_EQ(run({"window", "--draws", drawsFile(), "--at", "2026-01-04T23:59:59"}).out,
              R"({"start":"2021-01-04","end":"2026-01-04","issues":["26001","21001"],)"
              R"("errors":["Row 6: ??1不是整整"]})"
              "\n");
    EXPECT_EQ(run({"window", "--draws", drawsFile(), "--at", "2026-01-05T00:00:00"}).out,
              R"({"start":"2021-01-05","end":"2026-01-05","issues":["26001"],)"
              R"("errors":["Row 6: ??1不是整整"]})"
              "\n");
    // A date without a time is refused as usage and not read as midnight.
    EXPECT_EQ(run({"window", "--draws", drawsFile(), "--at", "2026-01-05"}).exitCode, 2);
    // The earliest time whose window starts on a four-digit year.
    EXPECT_EQ(run({"window", "--draws", drawsFile(), "--at", "1005-02-28T00:00:00"}).out,
              R"({"start":"1000-02-28","end":"1005-02-28","issues":[],)"
              R"("errors":["Row 6: ??1不是整整"]})"
              "\n");
}

TEST_F(AnalysisCommandsTest, CheckTicketsOverDraws)
{
    // The first ticket is made to match four front numbers of 26003 and no back number; the second
    // is exactly the draw 26005.
    const QString tickets = write("tickets.json", R"([{"front":[1,2,3,4,20],"back":[3,4]},)"
                                                  R"({"front":[5,10,15,20,25],"back":[3,12]}])");
    const Json result =
        run({"check", "--draws", drawsFile(), "--tickets", tickets, "--sample", "2"}).json();
    EXPECT_EQ(keysOf(result), (std::vector<std::string> {"drawChecks", "errors"}));
    const Json &checks = result["drawChecks"];
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(keysOf(checks[0]),
              (std::vector<std::string> {"draw", "rule", "checks", "prizeCounts", "hitCount"}));
    EXPECT_EQ(checks[0]["draw"]["issue"], "26005");
    // Only the second ticket wins on 26005. The first hits 20 in front and 3 at the back, which is
    // no prize, and tiers without a winner have no entry.
    EXPECT_EQ(checks[0]["prizeCounts"].dump(), R"({"一等奖":1})");
    // 4 + 0 under nine tiers (26003 is drawn before 2026-02-02).
    EXPECT_EQ(
        checks[1]["checks"][0].dump(),
        R"({"ticketIndex":0,"frontHits":4,"backHits":0,"prize":"七等奖","won":true,)"
        R"("additionalPrize":false,"ruleVersion":"dlt-2019-nine-tier","ruleLabel":"九奖级规则"})");

    // The second ticket holds 40, above the highest front number 35. The message counts tickets
    // from 1, while ticketIndex in the results counts from 0.
    const QString bad = write("bad.json", R"([{"front":[1,2,3,4,5],"back":[1,2]},)"
                                          R"({"front":[1,2,3,4,40],"back":[1,2]}])");
    const CliRun failed = run({"check", "--draws", drawsFile(), "--tickets", bad});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out, R"({"error":"Ticket 2: invalid front numbers"})"
                          "\n");
}

// Written record by record, the answer is still the one compact line printJson gave the whole
// value, each record's keys in their order.
TEST_F(AnalysisCommandsTest, CheckWritesEachRecordAsTheWholeAnswerWasWritten)
{
    const QString tickets = write("tickets.json", R"([{"front":[1,2,3,4,20],"back":[3,4]},)"
                                                  R"({"front":[5,10,15,20,25],"back":[3,12]}])");
    const CliRun checked = run({"check", "--draws", drawsFile(), "--tickets", tickets});
    ASSERT_EQ(checked.exitCode, 0);
    const Json result = checked.json();
    // Parsing and dumping again gives compact text with the keys in the order read, so equality
    // shows that the output has no stray spaces or line breaks and ends with a single newline.
    EXPECT_EQ(checked.out, result.dump() + "\n");
    ASSERT_EQ(result["drawChecks"].size(), 4u);
    // The expected text below takes the rule from the answer itself, so that this comparison
    // covers the record around it; the rule's id and number of tiers are checked separately
    // afterwards.
    const Json &first = result["drawChecks"][0];
    EXPECT_EQ(first.dump(),
              R"({"draw":{"issue":"26005","date":"2026-01-10","front":[5,10,15,20,25],)"
              R"("back":[3,12],"source":"draws.csv"},"rule":)" +
                  first["rule"].dump() +
                  R"(,"checks":[{"ticketIndex":0,"frontHits":1,"backHits":1,"prize":"未中奖",)"
                  R"("won":false,"additionalPrize":false,"ruleVersion":"dlt-2019-nine-tier",)"
                  R"("ruleLabel":"九奖级规则"},{"ticketIndex":1,"frontHits":5,"backHits":2,)"
                  R"("prize":"一等奖","won":true,"additionalPrize":false,)"
                  R"("ruleVersion":"dlt-2019-nine-tier","ruleLabel":"九奖级规则"}],)"
                  R"("prizeCounts":{"一等奖":1},"hitCount":1})");
    EXPECT_EQ(first["rule"]["id"], "dlt-2019-nine-tier");
    EXPECT_EQ(first["rule"]["tiers"].size(), 13u);
    EXPECT_EQ(result["drawChecks"][2]["draw"]["issue"], "26001");
    // Against 26001 the first ticket hits 3 and 4, one in each area, and the second hits nothing.
    // A draw without winners still gets its record, with an empty object and a zero count.
    EXPECT_EQ(result["drawChecks"][2]["prizeCounts"].dump(), "{}");
    EXPECT_EQ(result["drawChecks"][2]["hitCount"], 0);
    EXPECT_EQ(result["errors"].dump(), R"(["Row 6: ??1不是整整"])");
}

// Tickets carrying 200 000 members besides their own are their front and back.
TEST_F(AnalysisCommandsTest, CheckReadsATicketsFrontAndBackAlone)
{
    const QByteArray plain = R"([{"front":[1,2,3,4,20],"back":[3,4]},)"
                             R"({"front":[5,10,15,20,25],"back":[3,12]}])";
    QByteArray many = plain;
    // Replaces both occurrences, so each ticket gets the extra members ahead of its own. The
    // inserted text has to bring its own trailing comma for the JSON to stay valid.
    many.replace("{\"front\"", "{" + manyMembers() + "\"front\"");
    const CliRun expected = run({"check", "--tickets", write("plain.json", plain)});
    // Without this check two runs failing with the same message would compare equal below and
    // pass.
    ASSERT_EQ(expected.exitCode, 0);
    EXPECT_EQ(run({"check", "--tickets", write("many.json", many)}).out, expected.out);
}

TEST_F(AnalysisCommandsTest, CountAndExpand)
{
    // Choosing 5 of 7 gives 21 and 2 of 3 gives 3, so 63 bets, at a cost of 2 each.
    EXPECT_EQ(run({"count", "compound", "7", "3"}).out, R"({"betCount":63,"cost":126})"
                                                        "\n");
    // The four lists are the fixed and the optional front numbers, then the same for the back.
    // With 2 front and 1 back number fixed, 3 of 4 and 1 of 3 remain to be chosen: 4 * 3 = 12
    // bets.
    EXPECT_EQ(run({"count", "dantuo", "1,2", "3,4,5,6", "1", "2,3,4"}).out,
              R"({"betCount":12,"cost":24})"
              "\n");
    // Choosing 5 of 6 front numbers gives 6, and the two back numbers allow one pair.
    EXPECT_EQ(run({"expand", "compound", "1,2,3,4,5,6", "1,2"}).json().size(), 6u);
    // An empty list is a valid argument here and means that no back number is fixed. The fixed 3
    // is in all five bets, sorted in among the others.
    EXPECT_EQ(run({"expand", "dantuo", "3", "1,2,4,5,6", "", "7,8"}).json().dump(),
              R"([{"front":[1,2,3,4,5],"back":[7,8]},{"front":[1,2,3,4,6],"back":[7,8]},)"
              R"({"front":[1,2,3,5,6],"back":[7,8]},{"front":[1,3,4,5,6],"back":[7,8]},)"
              R"({"front":[2,3,4,5,6],"back":[7,8]}])");
    // A compound beyond 5000 bets is refused before it is expanded.
    const CliRun wide = run({"expand", "compound", "1,2,3,4,5,6,7,8,9,10,11,12", "1,2,3,4,5"});
    // Choosing 5 of 12 gives 792 and 2 of 5 gives 10, which makes 7920 bets.
    EXPECT_EQ(wide.exitCode, 1);
    EXPECT_EQ(wide.out, R"({"error":"超过5000注安全上限，无法保存展开。"})"
                        "\n");
    // One fixed number leaves 4 to choose from the 21 others, which gives the 5985 that the
    // message names.
    EXPECT_EQ(run({"expand", "dantuo", "1",
                   "2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22", "", "1,2"})
                  .out,
              R"({"error":"胆拖将展 5985 注;超过当前 5000 注安全上限"})"
              "\n");
    EXPECT_EQ(run({"count", "compound", "seven", "3"}).exitCode, 2);
    // All numbers of both areas are the largest compound that can be counted: 324632 * 66 bets.
    // The limit of 5000 applies to expanding, not to counting.
    EXPECT_EQ(run({"count", "compound", "35", "12"}).out, R"({"betCount":21425712,"cost":42851424})"
                                                          "\n");
    // More numbers than an area has: refused, not counted.
    EXPECT_EQ(run({"count", "compound", "36", "2"}).exitCode, 2);
    EXPECT_EQ(run({"count", "compound", "2000000000", "12"}).exitCode, 2);
    EXPECT_EQ(run({"count", "compound", "5", "-1"}).exitCode, 2);
}

TEST_F(AnalysisCommandsTest, BacktestWithThePageDefaults)
{
    // Run without options, so the config printed below shows the defaults, and the draws are those
    // of the snapshot.
    const CliRun single = run({"backtest"});
    ASSERT_EQ(single.exitCode, 0);
    const Json result = single.json();
    EXPECT_EQ(keysOf(result), (std::vector<std::string> {
                                  "config", "evaluatedDraws", "firstValidationDate",
                                  "lastValidationDate", "strategy", "baselineAverage", "periods"}));
    EXPECT_EQ(result["config"].dump(),
              R"({"strategy":"frequency","trainingWindow":100,"validationCount":100,)"
              R"("ticketsPerDraw":5,"baselineRuns":30,"seed":"QINGLAN-2026"})");
    EXPECT_EQ(result["evaluatedDraws"], 100);
    EXPECT_EQ(keysOf(result["strategy"]),
              (std::vector<std::string> {"totalTickets", "winningTickets", "winningDraws",
                                         "frontHits", "backHits", "prizeCounts"}));
    // 100 validated draws with 5 tickets each.
    EXPECT_EQ(result["strategy"]["totalTickets"], 500);
    ASSERT_EQ(result["periods"].size(), 100u);
    const Json &newest = result["periods"][0];
    EXPECT_EQ(keysOf(newest),
              (std::vector<std::string> {
                  "draw", "trainingCount", "trainingStartDate", "trainingEndDate",
                  "strategyTickets", "strategyWinningTickets", "strategyBestFrontHits",
                  "strategyBestBackHits", "baselineAverageWinningTickets",
                  "baselineAverageBestFrontHits", "baselineAverageBestBackHits"}));
    EXPECT_EQ(newest["draw"]["issue"], "26139");
    EXPECT_EQ(newest["strategyTickets"].size(), 5u);
    // The option --threads 0 must not change a single byte of the answer.
    EXPECT_EQ(run({"backtest", "--threads", "0"}).out, single.out);

    // The file gives four draws, fewer than the 21 the message asks for.
    const Json tooFew = run({"backtest", "--draws", drawsFile()}).json();
    EXPECT_EQ(tooFew.dump(), R"({"error":"开奖数据不足，至少需要 21 期"})");
    const Json options =
        run({"backtest", "--strategy", "balanced", "--training-window", "0", "--validation-count",
             "3", "--tickets-per-draw", "2", "--baseline-runs", "4", "--seed", ""})
            .json();
    EXPECT_EQ(options["config"].dump(),
              R"({"strategy":"balanced","trainingWindow":0,"validationCount":3,)"
              R"("ticketsPerDraw":2,"baselineRuns":4,"seed":""})");
    // The oldest of the three learns from every draw before it.
    EXPECT_EQ(options["periods"][2]["trainingCount"], snapshotFileRows() - 3);

    // 201 is one above the allowed range. It is a readable number, so the command refuses it with
    // exit code 1 and a message, whereas 1.5 tickets further down is no whole number and counts as
    // usage, exit code 2.
    const CliRun bad = run({"backtest", "--baseline-runs", "201"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.out, R"({"error":"随机基准次数需在 1-200 之间"})"
                       "\n");
    EXPECT_EQ(run({"backtest", "--tickets-per-draw", "1.5"}).exitCode, 2);
    // A strategy is read by its id, and checked first among the settings, after the options.
    for (const char *strategy : {"random", "Balanced"}) {
        // The 201 runs are invalid as well, so an answer about the strategy shows which check
        // comes first. "Balanced" differs from the valid id in its capital letter alone.
        const CliRun unknown = run({"backtest", "--strategy", strategy, "--baseline-runs", "201"});
        EXPECT_EQ(unknown.exitCode, 1) << strategy;
        EXPECT_EQ(unknown.out, R"({"error":"不支持的回测策略"})"
                               "\n");
    }
    // Both values are bad here, and the exit code 2 shows that the options are parsed before the
    // strategy is looked at.
    EXPECT_EQ(run({"backtest", "--strategy", "random", "--tickets-per-draw", "1.5"}).exitCode, 2);
}

namespace {

// Two draws in a shape users download elsewhere (one cell per area, a date with slashes, a
// full-year issue), and a row of four front numbers.
const char *const kCompatibleDraws = "期号,开奖日期,前区号码,后区号码\n"
                                     "2026139,2026-12-05,03 13 17 29 32,04 05\n"
                                     "26137,2026/11/30,01 02 03 04 05,01 12\n"
                                     "26135,2026-11-28,01 02 03 04,01 02\n";

// What every command says after its own keys about the file of kCompatibleDraws.
const char *const kCompatibleKeys =
    R"("errors":["Row 4: 26135 前区必须为5个不重复码"],"reading":"compatible",)"
    R"("note":"已按兼容格式读取；7 位期号已按年份转为 5 位，如 2026139 → 26139"})";

} // namespace

// The headers, dates and seven-digit issues differ from the template, yet the draws must come out
// as usual. The reading and note keys then tell the user how the file was understood.
TEST_F(AnalysisCommandsTest, DrawFilesAreReadAsImportReadsThem)
{
    const QString file = write("compatible.csv", kCompatibleDraws);
    // Newest first: 26139 with the back numbers 4 5, then 26137 with 1 12.
    const CliRun stats = run({"stats", "--draws", file, "--area", "back"});
    EXPECT_EQ(stats.exitCode, 0);
    EXPECT_EQ(
        stats.out,
        std::string(R"({"stats":[)"
                    R"({"number":1,"count":1,"frequency":0.5,"omission":1,"maxOmission":1},)"
                    R"({"number":2,"count":0,"frequency":0,"omission":2,"maxOmission":2},)"
                    R"({"number":3,"count":0,"frequency":0,"omission":2,"maxOmission":2},)"
                    R"({"number":4,"count":1,"frequency":0.5,"omission":0,"maxOmission":1},)"
                    R"({"number":5,"count":1,"frequency":0.5,"omission":0,"maxOmission":1},)"
                    R"({"number":6,"count":0,"frequency":0,"omission":2,"maxOmission":2},)"
                    R"({"number":7,"count":0,"frequency":0,"omission":2,"maxOmission":2},)"
                    R"({"number":8,"count":0,"frequency":0,"omission":2,"maxOmission":2},)"
                    R"({"number":9,"count":0,"frequency":0,"omission":2,"maxOmission":2},)"
                    R"({"number":10,"count":0,"frequency":0,"omission":2,"maxOmission":2},)"
                    R"({"number":11,"count":0,"frequency":0,"omission":2,"maxOmission":2},)"
                    R"({"number":12,"count":1,"frequency":0.5,"omission":1,"maxOmission":1}],)") +
            kCompatibleKeys + "\n");
    // The rejected row for 26135 does not widen the range: it starts at 26137, so 26138 is missing
    // but 26136 is not reported.
    EXPECT_EQ(run({"integrity", "--draws", file}).out,
              std::string(R"({"total":2,"earliestDate":"2026-11-30","latestDate":"2026-12-05",)"
                          R"("invalidCount":0,"duplicateIssueCount":0,"missingIssues":["26138"],)"
                          R"("outOfOrderCount":0,)") +
                  kCompatibleKeys + "\n");

    // The template's reader reads a full-year issue as five digits too, and the note says so.
    const QString shortened =
        write("template.csv", "issue,date,front1,front2,front3,front4,front5,back1,back2\n"
                              "2026139,2026-12-05,3,13,17,29,32,4,5\n"
                              "26137,2026-12-01,1,2,3,4,5,1,2\n");
    // A file in the template's own columns has no reading key, and its errors list is printed
    // although it is empty. The note depends on the shortened issue alone.
    EXPECT_EQ(run({"missing", "--draws", shortened}).out,
              R"({"missingIssues":["26138"],"errors":[],)"
              R"("note":"7 位期号已按年份转为 5 位，如 2026139 → 26139"})"
              "\n");
}

// Each command that takes --draws, on 25 draws in the all-numbers shape and a row with one back
// number: the draws are all counted, and the file's keys end the result.
TEST_F(AnalysisCommandsTest, EveryDrawsCommandReportsTheFile)
{
    QByteArray text = "期号,开奖日期,开奖号码\n";
    // Issue i is dated 2i days after 1 January, so the draws run from 3 January to 20 February
    // 2026, and its front numbers are i to i + 4, at most 29.
    for (int i = 1; i <= 25; ++i) {
        const QDate date = QDate(2026, 1, 1).addDays(2 * i);
        text += QStringLiteral("2026%1,%2年%3月%4日,%5 %6 %7 %8 %9 + 01 02\n")
                    .arg(i, 3, 10, QLatin1Char('0'))
                    .arg(date.year())
                    .arg(date.month())
                    .arg(date.day())
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(i + 1, 2, 10, QLatin1Char('0'))
                    .arg(i + 2, 2, 10, QLatin1Char('0'))
                    .arg(i + 3, 2, 10, QLatin1Char('0'))
                    .arg(i + 4, 2, 10, QLatin1Char('0'))
                    .toUtf8();
    }
    // The header is row 1 and the 25 draws are rows 2 to 26, which makes this row 27, the one
    // named in the expected error.
    text += "2026026,2026年3月1日,01 02 03 04 05 + 01\n";
    const QString file = write("all-numbers.csv", text);
    const QString tickets = write("tickets.json", R"([{"front":[1,2,3,4,5],"back":[1,2]}])");
    // The note's example is the first row's issue, 2026001.
    const Json fileKeys = Json::parse(R"({"errors":["Row 27: 26026 后区必须为2个不重复码"],)"
                                      R"("reading":"compatible","note":"已按兼容格式读取；7 )"
                                      R"(位期号已按年份转为 5 位，如 2026001 → 26001"})");

    struct Case
    {
        QStringList args;
        const char *pointer; // to a member that shows the draws were read
        Json value;
    };
    // The lists are newest first except for the trend, so index 24 is the oldest of the 25 draws,
    // 26001; finding it there shows that none was lost. The issues run without a gap, hence the
    // empty missing list, and 25 draws are enough for the backtest, which needs at least 21.
    const QList<Case> cases {
        // Every row holds the back numbers 1 and 2.
        {{"stats", "--area", "back"}, "/stats/0/count", 25},
        {{"trend", "--area", "front"}, "/window", 25},
        {{"shapes", "--sample", "1"}, "/recentShapes/0/issue", "26025"},
        {{"integrity"}, "/total", 25},
        {{"missing"}, "/missingIssues", Json::array()},
        {{"window", "--at", "2026-03-01T00:00:00"}, "/issues/24", "26001"},
        {{"check", "--tickets", tickets}, "/drawChecks/24/draw/issue", "26001"},
        {{"backtest", "--validation-count", "2", "--baseline-runs", "1"}, "/evaluatedDraws", 2},
    };
    for (const Case &c : cases) {
        QStringList args = c.args;
        args << "--draws" << file;
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CliRun result = run(args);
        ASSERT_EQ(result.exitCode, 0) << result.out;
        const Json json = result.json();
        const std::vector<std::string> keys = keysOf(json);
        // The three keys of the file must follow at least one of the command's own, and the
        // iterator arithmetic below needs at least three elements.
        ASSERT_GE(keys.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
                  (std::vector<std::string> {"errors", "reading", "note"}));
        for (const auto &[key, value] : fileKeys.items())
            EXPECT_EQ(json[key], value) << key;
        // A member that is not there gives null instead of throwing, so the comparison fails with
        // both values shown.
        EXPECT_EQ(json.value(Json::json_pointer(c.pointer), Json()), c.value);
    }
}

// A file that gives no draw is refused, whatever the command: its statistics would read as a
// history of zeros.
TEST_F(AnalysisCommandsTest, AFileWithoutDrawsIsAnError)
{
    // A valid ticket, so that the draw file is the only thing check can complain about.
    const QString tickets = write("tickets.json", R"([{"front":[1,2,3,4,5],"back":[1,2]}])");
    struct Case
    {
        const char *text;
        std::string error;
    };
    // In turn: an empty file, a header without the required columns, a header with no rows, and a
    // file whose rows are all rejected. The last quotes the first error and gives the total; the
    // third has no error to quote, so its message ends early.
    const QList<Case> cases {
        {"", "f.csv: no draw could be read: 文件为空"},
        {"a,b\n1,2\n", "f.csv: no draw could be read: 缺少必要表头?issue, date, front1, front2, "
                       "front3, front4, front5, back1, back2"},
        {"issue,date,front1,front2,front3,front4,front5,back1,back2\n",
         "f.csv: no draw could be read"},
        {"期号,开奖日期,前区号码,后区号码\n26139,2026-12-05,03 13 17 29 32,04\n"
         "26138,2026-12-02,1 2 3 4 5 6,1 2\n",
         "f.csv: no draw could be read: Row 2: 26139 后区必须为2个不重复码 (2 errors in all)"},
    };
    const QList<QStringList> commands {
        {"stats", "--area", "front"},
        {"trend", "--area", "back"},
        {"shapes"},
        {"integrity"},
        {"missing"},
        {"window", "--at", "2026-03-01T00:00:00"},
        {"check", "--tickets", tickets},
        {"backtest"},
    };
    for (const Case &c : cases) {
        // The same name is used for each case; opening for writing cuts the previous content off.
        const QString file = write("f.csv", c.text);
        // Copied on purpose, since the file option is appended to args and the shared list must
        // stay as it is for the next case.
        for (QStringList args : commands) {
            args << "--draws" << file;
            SCOPED_TRACE(args.join(u' ').toStdString());
            const CliRun result = run(args);
            EXPECT_EQ(result.exitCode, 1);
            // Built with the JSON library so that the expected text is escaped by its rules;
            // nothing but this one object and a newline may be printed.
            EXPECT_EQ(result.out, Json({{"error", c.error}}).dump() + "\n");
        }
    }
}
