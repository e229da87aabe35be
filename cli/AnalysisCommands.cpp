/*
 * Runs the draw statistics, ticket checks and backtests from the command line and prints the
 * results as JSON on standard output. A command gets its own copy of the arguments, takes its
 * options out of it, and lets expectOperands refuse what is left over. Commands that work on draws
 * carry them in CommandDraws, whose file keys are added behind the command's own keys. The check
 * and backtest results are streamed through a JsonWriter and closed by endResult; the others are
 * built as a Json value first. Bad arguments leave as UsageError, unusable files as UserError.
 */
#include "cli/Cli.h"
#include "cli/ReadingNotes.h"

#include "core/UserError.h"
#include "core/analysis/Backtest.h"
#include "core/analysis/HistoryIntegrity.h"
#include "core/analysis/HistoryWindow.h"
#include "core/analysis/NumberStats.h"
#include "core/analysis/SeededRandom.h"
#include "core/analysis/ShapeStats.h"
#include "core/analysis/TrendChart.h"
#include "core/csv/DrawFileReading.h"
#include "core/csv/Snapshot.h"
#include "core/rules/BetCount.h"
#include "core/rules/DrawJson.h"
#include "core/rules/NumberList.h"
#include "core/rules/TicketCheck.h"
#include "core/rules/TicketExpansion.h"
#include "core/store/JsonDocument.h"
#include "core/store/TicketsJson.h"
#include "shell/UserFile.h"

#include <cmath>
#include <optional>

namespace Cli {

namespace {

using Json = nlohmann::ordered_json;

// Json here is the ordered variant, so the order of the pairs is the order of the keys in the
// output. Moving a line in this or the following converters changes what is printed.
Json numberStatToJson(const NumberStat &stat)
{
    // A braced list of pairs that start with a text becomes a JSON object, so no Json::object() is
    // needed.
    return {{"number", stat.number},
            {"count", stat.count},
            {"frequency", stat.frequency},
            {"omission", stat.omission},
            {"maxOmission", stat.maxOmission}};
}

Json trendRowToJson(const TrendRow &row)
{
    return {{"issue", utf8(row.issue)},
            {"date", utf8(row.date)},
            {"numbers", numbersToJson(row.numbers)},
            {"omissions", numbersToJson(row.omissions)}};
}

Json trendStatToJson(const TrendStat &stat)
{
    return {{"number", stat.number},
            {"count", stat.count},
            {"averageOmission", stat.averageOmission},
            {"maxOmission", stat.maxOmission},
            {"maxStreak", stat.maxStreak},
            {"currentOmission", stat.currentOmission}};
}

// The three zones entries go out as one array in index order; a reader tells them apart by
// position, not by key.
Json drawShapeToJson(const DrawShape &shape)
{
    return {{"issue", utf8(shape.issue)},
            {"date", utf8(shape.date)},
            {"frontSum", shape.frontSum},
            {"frontSpan", shape.frontSpan},
            {"frontOdd", shape.frontOdd},
            {"frontBig", shape.frontBig},
            {"frontPrime", shape.frontPrime},
            {"frontUniqueTails", shape.frontUniqueTails},
            {"frontNeighbor", shape.frontNeighbor},
            {"zones", Json::array({shape.zones[0], shape.zones[1], shape.zones[2]})},
            {"consecutivePairs", shape.consecutivePairs},
            {"repeatedFront", shape.repeatedFront},
            {"backSum", shape.backSum},
            {"backOdd", shape.backOdd}};
}

Json distributionToJson(const QList<DistributionRow> &rows)
{
    // The lambda has to name Json: a return type cannot be deduced from a bare braced list.
    return listToJson(rows, [](const DistributionRow &row) {
        return Json {
            {"label", utf8(row.label)}, {"count", row.count}, {"percentage", row.percentage}};
    });
}

Json shapeSummaryToJson(const ShapeSummary &summary)
{
    return {{"averageFrontSum", summary.averageFrontSum},
            {"minFrontSum", summary.minFrontSum},
            {"maxFrontSum", summary.maxFrontSum},
            {"averageSpan", summary.averageSpan},
            {"consecutiveRate", summary.consecutiveRate},
            {"repeatRate", summary.repeatRate},
            {"averageBackSum", summary.averageBackSum},
            {"averageNeighborCount", summary.averageNeighborCount},
            {"oddDistribution", distributionToJson(summary.oddDistribution)},
            {"bigDistribution", distributionToJson(summary.bigDistribution)},
            {"zoneDistribution", distributionToJson(summary.zoneDistribution)},
            {"sumDistribution", distributionToJson(summary.sumDistribution)},
            {"primeDistribution", distributionToJson(summary.primeDistribution)},
            {"tailDistribution", distributionToJson(summary.tailDistribution)},
            {"recentShapes", listToJson(summary.recentShapes, drawShapeToJson)}};
}

// Missing issues are listed by name, while invalid, duplicate and out-of-order draws are given as
// counts, so the output does not tell which draws those were.
Json integrityReportToJson(const IntegrityReport &report)
{
    return {{"total", report.total},
            {"earliestDate", utf8(report.earliestDate)},
            {"latestDate", utf8(report.latestDate)},
            {"invalidCount", report.invalidCount},
            {"duplicateIssueCount", report.duplicateIssueCount},
            {"missingIssues", textsToJson(report.missingIssues)},
            {"outOfOrderCount", report.outOfOrderCount}};
}

// Serves both the counts of a draw check and those of a backtest tally: Count needs just a prize
// and a count member. Should a prize occur twice in the list, the later count replaces the earlier
// one under the same key.
template<typename Count>
Json prizeCountsToJson(const QList<Count> &counts)
{
    // Started as an object so that an empty list prints as {}; a default Json would print as null.
    Json object = Json::object();
    for (const Count &entry : counts)
        object[utf8(entry.prize)] = entry.count;
    return object;
}

Json prizeRuleToJson(const PrizeRule &rule)
{
    // The tiers stay an array rather than an object keyed by prize, so two tiers with the same
    // prize would both be kept, in the rule's order.
    return {
        {"id", utf8(rule.id)},
        {"label", utf8(rule.label)},
        {"effectiveIssue", utf8(rule.effectiveIssue)},
        {"effectiveDate", utf8(rule.effectiveDate)},
        {"sourceNote", utf8(rule.sourceNote)},
        {"tiers", listToJson(rule.tiers, [](const PrizeTier &tier) {
             return Json {{"front", tier.front}, {"back", tier.back}, {"prize", utf8(tier.prize)}};
         })}};
}

// Prize names and rule labels, quoted once for the thousands of checks that repeat them.
class QuotedTexts
{
public:
    // Returns the text with its quotes and escapes, ready for JsonWriter::raw. The reference
    // points into the list, and a later call that adds a text may move the entries, so write it
    // out before calling again.
    const std::string &operator()(const QString &text)
    {
        // A linear search is enough because few different texts occur; it would become slow if
        // texts that differ from record to record were passed in.
        for (const auto &[known, quoted] : m_texts) {
            if (known == text)
                return quoted;
        }
        m_texts.append({text, quotedText(text)});
        return m_texts.last().second;
    }

private:
    // The text as it came, and its JSON form with the quotes included.
    QList<std::pair<QString, std::string>> m_texts;
};

// One check record, written straight out: a check runs to millions of them.
void writeTicketCheck(JsonWriter &out, const TicketCheck &check, QuotedTexts &texts)
{
    // Built from fixed pieces without a Json value per record. The commas are part of the pieces,
    // so adding or dropping a key means checking its neighbours.
    out.raw("{");
    // Without an index the key is left out rather than written as null. Its comma is written here
    // too, because frontHits follows in either case: index 3 with 2 front hits starts
    // {"ticketIndex":3,"frontHits":2.
    if (check.ticketIndex) {
        out.raw("\"ticketIndex\":");
        out.integer(*check.ticketIndex);
        out.raw(",");
    }
    out.raw("\"frontHits\":");
    out.integer(check.frontHits);
    out.raw(",\"backHits\":");
    out.integer(check.backHits);
    out.raw(",\"prize\":");
    // Passed to raw, not text: the cached form already has its quotes, and text would quote it a
    // second time.
    out.raw(texts(check.prize));
    out.raw(check.won ? ",\"won\":true" : ",\"won\":false");
    out.raw(check.additionalPrize ? ",\"additionalPrize\":true" : ",\"additionalPrize\":false");
    out.raw(",\"ruleVersion\":");
    out.raw(texts(check.ruleVersion));
    out.raw(",\"ruleLabel\":");
    out.raw(texts(check.ruleLabel));
    out.raw("}");
}

// The draw, its rule and the prize counts occur once per draw and may be built as Json values; the
// checks, one per ticket, are streamed.
void writeDrawCheck(JsonWriter &out, const DrawCheck &check, QuotedTexts &texts)
{
    out.raw("{\"draw\":");
    out.value(drawToJson(check.draw));
    out.raw(",\"rule\":");
    out.value(prizeRuleToJson(check.rule));
    out.raw(",\"checks\":");
    // The lambda writes one element for the index it is handed; the texts are shared by reference
    // so the cache outlives this draw.
    out.items(check.checks.size(),
              [&](qsizetype i) { writeTicketCheck(out, check.checks.at(i), texts); });
    out.raw(",\"prizeCounts\":");
    out.value(prizeCountsToJson(check.prizeCounts));
    out.raw(",\"hitCount\":");
    out.integer(check.hitCount);
    out.raw("}");
}

Json betCountToJson(qint64 bets)
{
    // The cost is derived here from the number of bets, so the two keys cannot disagree.
    return {{"betCount", bets}, {"cost", betCost(bets)}};
}

// The strategy is written as its id, the same form --strategy takes, so the printed settings can
// be typed back in.
Json backtestConfigToJson(const BacktestConfig &config)
{
    return {
        {"strategy", utf8(strategyId(config.strategy))}, {"trainingWindow", config.trainingWindow},
        {"validationCount", config.validationCount},     {"ticketsPerDraw", config.ticketsPerDraw},
        {"baselineRuns", config.baselineRuns},           {"seed", utf8(config.seed)}};
}

// Used for the strategy and for the baseline average alike, which gives both the same keys for a
// side-by-side comparison.
Json backtestTallyToJson(const BacktestTally &tally)
{
    return {{"totalTickets", tally.totalTickets},
            {"winningTickets", tally.winningTickets},
            {"winningDraws", tally.winningDraws},
            {"frontHits", tally.frontHits},
            {"backHits", tally.backHits},
            {"prizeCounts", prizeCountsToJson(tally.prizeCounts)}};
}

// A backtest's result written straight out, as its JSON value would print: the largest has
// thousands of tickets.
void writeBacktestPeriod(JsonWriter &out, const BacktestPeriod &period)
{
    // From here on a key's piece begins with the comma that ends the value before it, so this
    // first piece is the one without a comma.
    out.raw("{\"draw\":");
    out.value(drawToJson(period.draw));
    out.raw(",\"trainingCount\":");
    out.integer(period.trainingCount);
    out.raw(",\"trainingStartDate\":");
    out.text(period.trainingStartDate);
    out.raw(",\"trainingEndDate\":");
    out.text(period.trainingEndDate);
    out.raw(",\"strategyTickets\":");
    // Tickets are written number by number for the same reason as the check records: no Json value
    // is built per ticket.
    out.items(period.strategyTickets.size(), [&](qsizetype i) {
        const Ticket &ticket = period.strategyTickets.at(i);
        out.raw("{\"front\":");
        out.numbers(ticket.front);
        out.raw(",\"back\":");
        out.numbers(ticket.back);
        out.raw("}");
    });
    out.raw(",\"strategyWinningTickets\":");
    out.integer(period.strategyWinningTickets);
    out.raw(",\"strategyBestFrontHits\":");
    out.integer(period.strategyBestFrontHits);
    out.raw(",\"strategyBestBackHits\":");
    out.integer(period.strategyBestBackHits);
    out.raw(",\"baselineAverageWinningTickets\":");
    // The baseline figures are averages over runs and can be fractions, hence number instead of
    // integer; a value that is not finite would come out as null.
    out.number(period.baselineAverageWinningTickets);
    out.raw(",\"baselineAverageBestFrontHits\":");
    out.number(period.baselineAverageBestFrontHits);
    out.raw(",\"baselineAverageBestBackHits\":");
    out.number(period.baselineAverageBestBackHits);
    out.raw("}");
}

// ---- Input

int integerOption(QStringList &args, const QString &name, int fallback)
{
    // No fallback is passed on, so a null text means the option was not given. An empty but
    // non-null text counts as given and is refused as no whole number.
    const QString text = takeOption(args, name);
    // The name goes along with its dashes so that the message reads as typed, for example
    // "--sample must be a whole number: x".
    return text.isNull() ? fallback : integerArgument(text, QStringLiteral("--") + name);
}

// The draws a command works on, and what reading them said.
struct CommandDraws
{
    QList<Draw> draws;
    // Of --draws FILE, to follow the command's own keys: the rows that were not read ("errors",
    // as import lists them) and readingNotes. Empty for the snapshot.
    QList<std::pair<std::string, Json>> fileKeys;
};

// "{file}: no draw could be read: {first error}": statistics of no draws would pass for a
// history of zeros.
QString noDrawsText(const QString &fileName, const QStringList &errors)
{
    // With three errors the text reads "{file}: no draw could be read: {first error} (3 errors in
    // all)".
    QString text = fileName + QStringLiteral(": no draw could be read");
    if (errors.isEmpty())
        return text;
    text += QStringLiteral(": ") + errors.first();
    // A single error is already shown in full, so the total is added from two on.
    if (errors.size() > 1)
        text += QStringLiteral(" (%1 errors in all)").arg(errors.size());
    return text;
}

// The draws of --draws FILE, read as import reads it, in canonical order (the store's order);
// or the built-in snapshot.
CommandDraws takeAllDraws(QStringList &args)
{
    const QString path = takeOption(args, QStringLiteral("draws"));
    // The snapshot brings no file keys, so a result without an "errors" key was computed from the
    // snapshot.
    if (path.isNull())
        return {loadSnapshotDraws(), {}};
    const UserFile file = readUserFile(path);
    const DrawFileReading reading = readDrawFile(decodeUserFileBytes(file.bytes), file.name);
    const CsvParseResult &parsed = reading.result;
    // Rows that could not be read do not stop the command as long as one draw was; they are
    // reported under "errors" instead.
    if (parsed.draws.isEmpty())
        throw UserError(noDrawsText(file.name, parsed.errors));
    // The "errors" key is set for a file even when no row failed.
    CommandDraws input {parsed.draws.toList(), {{"errors", textsToJson(parsed.errors)}}};
    for (const auto &[key, text] : readingNotes(reading))
        input.fileKeys.append({key, utf8(text)});
    // A file may list its draws in another order. Sorting has to come before takeDraws cuts the
    // list, or --sample would keep the file's first rows instead of the first in store order.
    sortDraws(input.draws);
    return input;
}

// As takeAllDraws; with --sample N only the first N of them (0: all).
CommandDraws takeDraws(QStringList &args)
{
    // Taken and checked before the draws are read, so a bad --sample is reported without touching
    // the file.
    const int sample = integerOption(args, QStringLiteral("sample"), 0);
    if (sample < 0)
        throw UsageError {QStringLiteral("--sample must not be negative")};
    CommandDraws input = takeAllDraws(args);
    // A sample as large as the history or larger leaves it as it is: 10 of 3 draws keeps the 3.
    // The test for 0 keeps resize from emptying the list.
    if (sample > 0 && sample < input.draws.size())
        input.draws.resize(sample);
    return input;
}

// Prints a command's result object with what reading its draws said after its own keys.
void printResult(Json result, const CommandDraws &input)
{
    // Assigning a new key to an ordered object appends it, which puts the file keys last. The
    // result must be an object, and a key it already holds would be overwritten in place.
    for (const auto &[key, value] : input.fileKeys)
        result[key] = value;
    printJson(result);
}

// As printResult, for a result object written straight out up to its own last key.
void endResult(JsonWriter &out, const CommandDraws &input)
{
    // The leading comma relies on the caller having opened the object and written one key at
    // least. The key is written unescaped, so it must hold no quotes or backslashes.
    for (const auto &[key, value] : input.fileKeys) {
        out.raw(",\"" + key + "\":");
        out.value(value);
    }
    // Closes the caller's outermost object; nothing may be written to it afterwards but the line
    // end, which the writer adds when it is destroyed.
    out.raw("}");
}

// A JSON file holding an array of tickets, each {"front": [...], "back": [...]}; what else a
// ticket holds is not read.
QList<Ticket> readTickets(const QString &path)
{
    const UserFile file = readUserFile(path);
    QByteArray bytes = file.bytes;
    // As an editor may save it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const std::optional<JsonDocument> tickets = JsonDocument::parse(std::move(bytes));
    if (!tickets)
        throw UserError(file.name + QStringLiteral(": not a JSON file"));
    if (!tickets->root().isArray())
        throw UserError(file.name + QStringLiteral(": not an array of tickets"));
    // An empty array passes and gives an empty list.
    QList<Ticket> list;
    for (JsonDocument::Value ticket : tickets->root()) {
        const Json view = ticketRuleView(ticket);
        // Validated before it is converted, so ticketFromJson works on a view that has been
        // through the ticket rules. The label counts from 1: the list holds the tickets before
        // this one, so with two of them read the next is "Ticket 3".
        validateTicket(view, QStringLiteral("Ticket %1").arg(list.size() + 1));
        list.append(ticketFromJson(view));
    }
    return list;
}

// ---- Commands

DrawArea areaOption(QStringList &args)
{
    // A missing --area gives a null text, which equals neither word and so is refused with the
    // same message as a wrong one.
    const QString area = takeOption(args, QStringLiteral("area"));
    if (area != u"front" && area != u"back")
        throw UsageError {QStringLiteral("--area must be front or back")};
    return area == u"front" ? DrawArea::Front : DrawArea::Back;
}

// The options must be taken before expectOperands runs, because it refuses whatever still starts
// with two dashes. The same order holds in the other commands with options.
int statsCommand(const Context &, QStringList args)
{
    const DrawArea area = areaOption(args);
    const CommandDraws input = takeDraws(args);
    expectOperands(args, 0);
    printResult({{"stats", listToJson(numberStats(input.draws, area), numberStatToJson)}}, input);
    return 0;
}

// The window cuts the rows, not the history: omissions run on from the oldest draw.
int trendCommand(const Context &, QStringList args)
{
    const DrawArea area = areaOption(args);
    const int window = integerOption(args, QStringLiteral("window"), 0);
    if (window < 0)
        throw UsageError {QStringLiteral("--window must not be negative")};
    // The whole history is read, and --sample is not taken here: given to this command, it stays
    // in args and is refused as an unknown option.
    const CommandDraws input = takeAllDraws(args);
    expectOperands(args, 0);
    const TrendChart chart = trendChart(input.draws, area, window);
    // The "window" key is the number of rows in the chart, not the N that was typed; asking for 0
    // prints how many rows that came to.
    printResult({{"area", area == DrawArea::Front ? "front" : "back"},
                 {"window", chart.rows.size()},
                 {"rows", listToJson(chart.rows, trendRowToJson)},
                 {"stats", listToJson(chart.stats, trendStatToJson)}},
                input);
    return 0;
}

int shapesCommand(const Context &, QStringList args)
{
    const CommandDraws input = takeDraws(args);
    expectOperands(args, 0);
    printResult(shapeSummaryToJson(shapeStats(input.draws)), input);
    return 0;
}

// Takes --sample as well, through takeDraws; the report then covers the first N draws and its
// total is that of the sample.
int integrityCommand(const Context &, QStringList args)
{
    const CommandDraws input = takeDraws(args);
    expectOperands(args, 0);
    printResult(integrityReportToJson(integrityReport(input.draws)), input);
    return 0;
}

int missingCommand(const Context &, QStringList args)
{
    const CommandDraws input = takeDraws(args);
    expectOperands(args, 0);
    // The list is wrapped in an object although it is the sole result, so that printResult has a
    // place for the file keys.
    printResult({{"missingIssues", textsToJson(missingIssuesByPrefix(input.draws))}}, input);
    return 0;
}

// The year limit comes from reaching back five years: a time in 1004 would start in 999 and is
// refused, one in 1005 starts in 1000 and passes.
int windowCommand(const Context &, QStringList args)
{
    const QString at = takeOption(args, QStringLiteral("at"));
    const CommandDraws input = takeDraws(args);
    expectOperands(args, 0);
    // A missing --at arrives as a null text, does not parse, and ends in the usage error below.
    // The format has no zone, so the time is taken as local.
    const QDateTime now = QDateTime::fromString(at, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!now.isValid())
        throw UsageError {QStringLiteral("--at must be a local time YYYY-MM-DDTHH:MM:SS")};
    // Both bounds must be dates the draw rules can write: four-digit years from 1000 on.
    if (now.date().year() - 5 < 1000)
        throw UsageError {QStringLiteral("--at must be in the year 1005 or later")};
    QStringList issues;
    for (const Draw &draw : fiveYearWindow(input.draws, now))
        issues.append(draw.issue);
    // Start, end and the issues are derived from the same moment, so the printed bounds belong to
    // the printed list.
    printResult({{"start", utf8(fiveYearStartDate(now))},
                 {"end", utf8(todayDateText(now))},
                 {"issues", textsToJson(issues)}},
                input);
    return 0;
}

int checkCommand(const Context &, QStringList args)
{
    const QString ticketsPath = takeOption(args, QStringLiteral("tickets"));
    const CommandDraws input = takeDraws(args);
    expectOperands(args, 0);
    if (ticketsPath.isNull())
        throw UsageError {QStringLiteral("--tickets is required")};
    // Read in full before the writer exists, so a bad ticket file raises its error while nothing
    // has been printed.
    const QList<Ticket> tickets = readTickets(ticketsPath);
    // Written draw by draw: 5000 tickets over 300 draws are 1.5 million check records.
    JsonWriter out;
    // One cache for the whole command, since the same prizes and rules return from draw to draw.
    QuotedTexts texts;
    out.raw("{\"drawChecks\":");
    // The checks of one draw are computed, written and released before the next draw is taken, so
    // memory does not grow with the number of draws.
    out.items(input.draws.size(), [&](qsizetype i) {
        writeDrawCheck(out, checkTicketsOnDraw(tickets, input.draws.at(i)), texts);
    });
    endResult(out, input);
    return 0;
}

int countCommand(const Context &, QStringList args)
{
    if (!args.isEmpty() && args.first() == u"compound") {
        // The word "compound" is itself still in args, so its two counts make three operands.
        expectOperands(args, 3);
        const int front = integerArgument(args.at(1), QStringLiteral("the front count"));
        const int back = integerArgument(args.at(2), QStringLiteral("the back count"));
        // An area holds no more numbers than these; beyond them the count has no meaning (and
        // would overflow).
        if (front < 0 || front > kFrontMax || back < 0 || back > kBackMax)
            throw UsageError {QStringLiteral("the counts must be 0 to 35 and 0 to 12")};
        printJson(betCountToJson(compoundBetCount(front, back)));
        return 0;
    }
    if (!args.isEmpty() && args.first() == u"dantuo") {
        // Five operands are the word and four lists. A list may be empty but must still be given,
        // as an empty argument, to keep the others in place.
        expectOperands(args, 5);
        printJson(betCountToJson(
            dantuoBetCount(numberListArgument(args.at(1)), numberListArgument(args.at(2)),
                           numberListArgument(args.at(3)), numberListArgument(args.at(4)))));
        return 0;
    }
    // Reached with no operands at all as well as with an unknown first word.
    throw UsageError {QStringLiteral("count compound F B | count dantuo DAN DRAG DAN DRAG")};
}

int expandCommand(const Context &, QStringList args)
{
    if (!args.isEmpty() && args.first() == u"compound") {
        expectOperands(args, 3);
        const QList<int> front = numberListArgument(args.at(1));
        const QList<int> back = numberListArgument(args.at(2));
        // Counted first: a wide compound stands for millions of tickets.
        if (compoundBetCount(front.size(), back.size()) > kExpansionLimit)
            throw UserError(QStringLiteral("超过5000注安全上限，无法保存展开。"));
        // By now the ticket count is known to be within the limit, so the expansion can be held in
        // memory as one Json value.
        printJson(listToJson(expandCompound(front, back), ticketToJson));
        return 0;
    }
    if (!args.isEmpty() && args.first() == u"dantuo") {
        expectOperands(args, 5);
        printJson(
            listToJson(expandDantuo(numberListArgument(args.at(1)), numberListArgument(args.at(2)),
                                    numberListArgument(args.at(3)), numberListArgument(args.at(4))),
                       ticketToJson));
        return 0;
    }
    throw UsageError {
        QStringLiteral("expand compound FRONT BACK | expand dantuo DAN DRAG DAN DRAG")};
}

// The first operand is a seed text and is used as typed, except that one starting with two dashes
// is refused as an unknown option.
int rngCommand(const Context &, QStringList args)
{
    expectOperands(args, 2);
    const int count = integerArgument(args.at(1), QStringLiteral("N"));
    // The values are held in memory before they are printed.
    constexpr int maxCount = 1000000;
    if (count < 0 || count > maxCount)
        throw UsageError {QStringLiteral("N must be 0 to %1").arg(maxCount)};
    SeededRandom generator = seededRandom(args.at(0));
    // An explicit array, so that N = 0 prints [] and not null.
    Json values = Json::array();
    for (int i = 0; i < count; ++i)
        values.push_back(generator());
    printJson(values);
    return 0;
}

int backtestCommand(const Context &, QStringList args)
{
    // The config's own initial values serve as the fallbacks of the options, so a default is
    // changed in BacktestConfig and not here.
    BacktestConfig config;
    // Kept as text for now; the default takes the detour through its id so that both cases are
    // converted by strategyOfId below.
    const QString strategy =
        takeOption(args, QStringLiteral("strategy"), strategyId(config.strategy));
    config.trainingWindow =
        integerOption(args, QStringLiteral("training-window"), config.trainingWindow);
    config.validationCount =
        integerOption(args, QStringLiteral("validation-count"), config.validationCount);
    config.ticketsPerDraw =
        integerOption(args, QStringLiteral("tickets-per-draw"), config.ticketsPerDraw);
    config.baselineRuns = integerOption(args, QStringLiteral("baseline-runs"), config.baselineRuns);
    config.seed = takeOption(args, QStringLiteral("seed"), config.seed);
    // Not part of the config, so the printed settings do not show how many threads were used.
    const int threads = integerOption(args, QStringLiteral("threads"), 1);
    const CommandDraws input = takeDraws(args);
    expectOperands(args, 0);
    // Checked with the other settings, after the options and operands.
    config.strategy = strategyOfId(strategy);
    // The whole backtest is finished before the writer is created, so a refused setting raises its
    // error without leaving half a JSON object on the output.
    const BacktestResult result = runBacktest(input.draws, config, threads);
    JsonWriter out;
    out.raw("{\"config\":");
    // Printed from the result, not from the local config, so it shows the settings the result
    // itself carries.
    out.value(backtestConfigToJson(result.config));
    out.raw(",\"evaluatedDraws\":");
    out.integer(result.evaluatedDraws);
    out.raw(",\"firstValidationDate\":");
    out.text(result.firstValidationDate);
    out.raw(",\"lastValidationDate\":");
    out.text(result.lastValidationDate);
    out.raw(",\"strategy\":");
    out.value(backtestTallyToJson(result.strategy));
    out.raw(",\"baselineAverage\":");
    out.value(backtestTallyToJson(result.baselineAverage));
    out.raw(",\"periods\":");
    // Last of the command's own keys because it is the long one; endResult then adds the file keys
    // and the closing brace.
    out.items(result.periods.size(),
              [&](qsizetype i) { writeBacktestPeriod(out, result.periods.at(i)); });
    endResult(out, input);
    return 0;
}

// Makes a table entry from a plain function. The pointer is captured by value, so the entry does
// not depend on this call's parameters.
Command command(const char *name, const char *usage, int (*run)(const Context &, QStringList args))
{
    return {QString::fromLatin1(name), QString::fromUtf8(usage),
            [run](const Context &context, const QStringList &args) {
                // The arguments are copied here, as run takes them by value; that copy is what
                // lets a command remove options without changing the caller's list.
                return run(context, args);
            }};
}

} // namespace

// The command functions are local to this file, so a command can be reached from outside only
// through its entry in this list.
QList<Command> analysisCommands()
{
    // Without --draws FILE every command reads the built-in snapshot; with it, the result lists
    // the file's rows that were not read and how it was read, as import does.
    return {
        command("stats", "stats [--draws FILE] --area front|back [--sample N]  number statistics",
                statsCommand),
        command("trend",
                "trend [--draws FILE] --area front|back [--window N]  trend chart of the newest N "
                "draws (0: all)",
                trendCommand),
        command("shapes", "shapes [--draws FILE] [--sample N]  draw shape statistics",
                shapesCommand),
        command("integrity", "integrity [--draws FILE]  integrity report", integrityCommand),
        command("missing", "missing [--draws FILE]  issues missing within each year",
                missingCommand),
        command("window",
                "window [--draws FILE] --at YYYY-MM-DDTHH:MM:SS  five-year window at a local time",
                windowCommand),
        command("check", "check [--draws FILE] --tickets TICKETS.json  check tickets over draws",
                checkCommand),
        command("count", "count compound F B | count dantuo DAN DRAG DAN DRAG  bet count and cost",
                countCommand),
        command("expand",
                "expand compound FRONT BACK | expand dantuo DAN DRAG DAN DRAG  single tickets "
                "(lists like 1,2,3)",
                expandCommand),
        command("rng", "rng TEXT N  first N values of the seeded generator", rngCommand),
        command("backtest",
                "backtest [--draws FILE] [--strategy S] [--training-window N] "
                "[--validation-count N] [--tickets-per-draw N] [--baseline-runs N] [--seed TEXT] "
                "[--threads N (0: all cores)]  walk-forward backtest",
                backtestCommand),
    };
}

} // namespace Cli
