/*
 * Gives the command line its ticket and plan commands. One reads tickets from a text file without
 * touching the database, builds its whole result as one JSON value and hands it to printJson. The
 * other loads the stored draws and plans, lets checkPlansSince compare them, and streams the
 * outcome through a JsonWriter, one plan after another. main reaches both through the list
 * returned at the end.
 */
#include "cli/Cli.h"

#include "cli/StoreDatabase.h"
#include "core/csv/DrawCsv.h"
#include "core/plans/PlansSince.h"
#include "core/plans/TicketText.h"
#include "core/rules/BetCount.h"
#include "core/rules/PrizeRules.h"
#include "core/store/Store.h"
#include "core/store/StoreJson.h"
#include "shell/UserFile.h"

#include <utility>

namespace Cli {

namespace {

using Json = nlohmann::ordered_json;

// A text of tickets is typed or pasted: a few thousand lines at most.
constexpr qint64 kTicketTextFileLimit = 4 * 1024 * 1024;

int parseTicketsCommand(const Context &, QStringList args)
{
    // Exactly one operand must be left, so args.first() below has an element to return.
    expectOperands(args, 1);
    const TicketText read =
        readTicketText(decodeUserFileBytes(readUserFile(args.first(), kTicketTextFileLimit).bytes));
    // Made an array from the start: a default Json is null, so a text without errors would print
    // null instead of [].
    Json errors = Json::array();
    for (const TicketTextError &error : read.errors)
        errors.push_back({{"line", error.line}, {"message", utf8(error.message)}});
    printJson({{"tickets", ticketsToJson(read.tickets)},
               {"count", read.betCount},
               {"cost", betCost(read.betCount)},
               {"compound", read.compound},
               {"errors", errors},
               {"errorLines", read.errorLines}});
    // Errors found in the text are part of the result, so the status is 0 with them too.
    return 0;
}

// One plan's check, written straight out: fifty plans of thousands of tickets over every draw give
// long lists of hits and winners.
void writePlanCheck(JsonWriter &out, const PlansSince &checks, const PlanSinceCheck &check)
{
    // first() needs a non-empty list; the caller passes over checks that cover no draws before it
    // comes here.
    const Draw &newest = checks.draws.first();
    out.raw("{\"id\":");
    out.integer(check.planId);
    out.raw(",\"name\":");
    out.text(check.planName);
    out.raw(",\"since\":");
    out.text(check.since);
    out.raw(",\"checkedDraws\":");
    out.integer(check.checkedDraws);
    out.raw(",\"winningTickets\":");
    out.integer(check.winningTickets);
    out.raw(",\"bestPrize\":");
    // A plan without a prize gets a JSON null, not an empty text, so readers can tell the two
    // apart.
    if (check.bestPrize.isEmpty())
        out.raw("null");
    else
        out.text(check.bestPrize);
    out.raw(",\"newestDraw\":{\"issue\":");
    out.text(newest.issue);
    out.raw(",\"date\":");
    out.text(newest.date);
    out.raw(",\"rule\":");
    out.text(selectPrizeRule(newest).label);
    out.raw(",\"winners\":");
    const QList<ReviewWinner> winners = newestDrawWinners(checks, check);
    // items() adds the brackets and commas, so the lambda writes just one object. It does not run
    // when there are no winners, and so check.hits.first() inside it is reached only with a winner
    // at hand.
    out.items(winners.size(), [&](qsizetype i) {
        const ReviewWinner &winner = winners.at(i);
        out.raw("{\"ticket\":");
        // Tickets are counted from 0 in memory and from 1 in the output: ticketIndex 0 is printed
        // as 1.
        out.integer(winner.ticketIndex + 1);
        out.raw(",\"prize\":");
        out.text(prizeOf(check.hits.first(), winner));
        out.raw(",\"frontHits\":");
        out.integer(winner.frontHits);
        out.raw(",\"backHits\":");
        out.integer(winner.backHits);
        out.raw("}");
    });
    // The first brace closes newestDraw, so hits is a key of the plan and not of its newest draw.
    out.raw("},\"hits\":");
    out.items(check.hits.size(), [&](qsizetype i) {
        const ReviewHit &hit = check.hits.at(i);
        // drawIndex is a position in checks.draws, so check has to come from the same PlansSince
        // as checks.
        const Draw &draw = checks.draws[hit.drawIndex];
        out.raw("{\"issue\":");
        out.text(draw.issue);
        out.raw(",\"date\":");
        out.text(draw.date);
        out.raw(",\"rule\":");
        out.text(hit.rule->label);
        out.raw(",\"hitCount\":");
        out.integer(hit.hitCount);
        out.raw("}");
    });
    out.raw("}");
}

int checkPlansCommand(const Context &context, QStringList args)
{
    // The database may also be named after the command.
    const QString dbPath = takeOption(args, QStringLiteral("db"), context.dbPath);
    // takeOption has already removed --db and its value, so whatever is left is an operand and
    // ends in a usage error.
    expectOperands(args, 0);
    StoreDatabase db(dbPath);
    const QList<Draw> draws = loadDraws(db);
    const PlansSince checks = checkPlansSince(listPlans(db), draws);
    const PlansSinceSummary summary = summarize(checks);
    // Created after loading, checking and summarizing: if one of those throws, no part of a result
    // has been written, and stdout gets just the error object from main.
    JsonWriter out;
    out.raw("{\"checkedPlans\":");
    out.integer(summary.plans);
    out.raw(",\"winningTickets\":");
    out.integer(summary.winningTickets);
    out.raw(",\"summary\":");
    out.text(summaryText(summary));
    out.raw(",\"plans\":[");
    bool first = true;
    for (const PlanSinceCheck &check : checks.plans) {
        if (check.checkedDraws == 0)
            continue;
        // exchange returns the old flag and clears it, so a comma goes before every written plan
        // but the first. The loop position could not decide this, because plans are skipped: with
        // 0, 5 and 3 checked draws, the second plan is the first one written and gets no comma.
        if (!std::exchange(first, false))
            out.raw(",");
        writePlanCheck(out, checks, check);
    }
    out.raw("]}");
    return 0;
}

} // namespace

QList<Command> planCommands()
{
    // usage() in main splits each usage text at its first double space, so the syntax part must
    // not contain one.
    return {
        {QStringLiteral("check-plans"),
         QStringLiteral("check-plans [--db FILE]        every plan against the draws since it was "
                        "made"),
         checkPlansCommand},
        {QStringLiteral("parse-tickets"),
         QStringLiteral("parse-tickets FILE             read tickets written as text, one a line"),
         parseTicketsCommand},
    };
}

} // namespace Cli
