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

namespace Cli {

namespace {

using Json = nlohmann::ordered_json;

// A text of tickets is typed or pasted: a few thousand lines at most.
constexpr qint64 kTicketTextFileLimit = 4 * 1024 * 1024;

int parseTicketsCommand(const Context &, QStringList args)
{
    expectOperands(args, 1);
    const TicketText read =
        readTicketText(decodeUserFileBytes(readUserFile(args.first(), kTicketTextFileLimit).bytes));
    Json errors = Json::array();
    for (const TicketTextError &error : read.errors)
        errors.push_back({{"line", error.line}, {"message", utf8(error.message)}});
    printJson({{"tickets", ticketsToJson(read.tickets)},
               {"count", read.betCount},
               {"cost", betCost(read.betCount)},
               {"compound", read.compound},
               {"errors", errors},
               {"errorLines", read.errorLines}});
    return 0;
}

Json planCheckJson(const PlansSince &checks, const PlanSinceCheck &check)
{
    const Draw &newest = checks.draws.first();
    Json winners = Json::array();
    for (const ReviewWinner &winner : newestDrawWinners(checks, check)) {
        winners.push_back({{"ticket", winner.ticketIndex + 1},
                           {"prize", utf8(prizeOf(check.hits.first(), winner))},
                           {"frontHits", winner.frontHits},
                           {"backHits", winner.backHits}});
    }
    Json hits = Json::array();
    for (const ReviewHit &hit : check.hits) {
        const Draw &draw = checks.draws[hit.drawIndex];
        hits.push_back({{"issue", utf8(draw.issue)},
                        {"date", utf8(draw.date)},
                        {"rule", utf8(hit.rule->label)},
                        {"hitCount", hit.hitCount}});
    }
    return {{"id", check.planId},
            {"name", utf8(check.planName)},
            {"since", utf8(check.since)},
            {"checkedDraws", check.checkedDraws},
            {"winningTickets", check.winningTickets},
            {"bestPrize", check.bestPrize.isEmpty() ? Json() : Json(utf8(check.bestPrize))},
            {"newestDraw",
             {{"issue", utf8(newest.issue)},
              {"date", utf8(newest.date)},
              {"rule", utf8(selectPrizeRule(newest).label)},
              {"winners", winners}}},
            {"hits", hits}};
}

int checkPlansCommand(const Context &context, QStringList args)
{
    // The database may also be named after the command.
    const QString dbPath = takeOption(args, QStringLiteral("db"), context.dbPath);
    expectOperands(args, 0);
    StoreDatabase db(dbPath);
    const QList<Draw> draws = loadDraws(db);
    const PlansSince checks = checkPlansSince(listPlans(db), draws);
    const PlansSinceSummary summary = summarize(checks);
    Json plans = Json::array();
    for (const PlanSinceCheck &check : checks.plans) {
        if (check.checkedDraws > 0)
            plans.push_back(planCheckJson(checks, check));
    }
    printJson({{"checkedPlans", summary.plans},
               {"winningTickets", summary.winningTickets},
               {"summary", utf8(summaryText(summary))},
               {"plans", plans}});
    return 0;
}

} // namespace

QList<Command> planCommands()
{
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
