#pragma once

#include "core/rules/Draw.h"
#include "core/store/StoreRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the dashboard shows of one plan checked against the draws since it was made.
struct PlanCheckRow
{
    QString name;
    QString since; // the local date the first checked draw's sales closed
    qsizetype checkedDraws = 0;
    QString bestPrize; // empty: nothing won
    QString newestIssue; // the newest draw checked
    QStringList newestWinners; // the first of its winning tickets, "第 3 注：六等奖 (2+2)"
    qsizetype newestWinnerCount = 0; // all of them

    friend bool operator==(const PlanCheckRow &, const PlanCheckRow &) = default;
};

// How many winning tickets of the newest draw a row names.
inline constexpr qsizetype kShownNewestWinners = 10;

// One row per plan with a draw since it was made, in plan order. Checks every plan against every
// draw: run it off the interface thread.
QList<PlanCheckRow> planCheckRows(const QList<Plan> &plans, const QList<Draw> &draws);
