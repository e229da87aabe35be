#include "ui/pages/dashboard/PlanCheckRows.h"

#include "core/plans/PlansSince.h"

QList<PlanCheckRow> planCheckRows(const QList<Plan> &plans, const QList<Draw> &draws)
{
    const PlansSince checks = checkPlansSince(plans, draws);
    QList<PlanCheckRow> rows;
    for (const PlanSinceCheck &check : checks.plans) {
        if (check.checkedDraws == 0)
            continue;
        PlanCheckRow row {check.planName,
                          check.since,
                          check.checkedDraws,
                          check.bestPrize,
                          checks.draws.first().issue,
                          {},
                          0};
        const QList<ReviewWinner> winners = newestDrawWinners(checks, check);
        row.newestWinnerCount = winners.size();
        for (qsizetype i = 0; i < std::min(winners.size(), kShownNewestWinners); ++i)
            row.newestWinners.append(winnerLineText(check.hits.first(), winners[i]));
        rows.append(std::move(row));
    }
    return rows;
}
