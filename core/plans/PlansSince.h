#pragma once

#include "core/plans/Plan.h"
#include "core/plans/PlanReview.h"
#include "core/rules/Draw.h"

#include <QList>
#include <QString>

#include <memory>

// One plan's tickets checked against every draw whose sales closed after the plan was made
// (SalesClose.h), each draw under the rule in force for it.
struct PlanSinceCheck
{
    qint64 planId = 0;
    QString planName;
    // The local date, YYYY-MM-DD, on which the sales of the oldest checked draw closed; empty
    // when no draw is checked.
    QString since;
    qsizetype checkedDraws = 0; // the newest draws, those that count for the plan
    QList<ReviewHit> hits; // the checked draws with a winning ticket, newest first
    qint64 winningTickets = 0; // summed over the hits
    // The name of the highest tier won (一等奖 before 二等奖 …: both rules rank their names in
    // the same order); empty without a winning ticket.
    QString bestPrize;
    std::shared_ptr<const ReviewTickets> tickets; // for finding the winners of a hit again
};

// Every plan's check, and the draws that hits point into.
struct PlansSince
{
    QList<Draw> draws; // newest first
    QList<PlanSinceCheck> plans; // in plan order
};

// Every plan, in plan order, checked against the draws whose sales closed after its createdAt,
// in every time zone alike. A plan whose createdAt is no timestamp checks nothing. threadCount 0:
// up to one thread per core, as the amount of work is worth; the result is the same for any count.
PlansSince checkPlansSince(const QList<Plan> &plans, const QList<Draw> &draws, int threadCount = 0);

// The winning tickets of one hit of a plan, in ticket order.
QList<ReviewWinner> winnersOf(const PlansSince &checks, const PlanSinceCheck &plan,
                              const ReviewHit &hit);
// Those of the newest draw; none when it won nothing or no draw was checked.
QList<ReviewWinner> newestDrawWinners(const PlansSince &checks, const PlanSinceCheck &plan);

// "第 {n} 注：{prize} ({front}+{back})", n counted from 1.
QString winnerLineText(const ReviewHit &hit, const ReviewWinner &winner);

// How many plans checked at least one draw, and their winning tickets summed over all draws.
struct PlansSinceSummary
{
    int plans = 0;
    qint64 winningTickets = 0;
};
PlansSinceSummary summarize(const PlansSince &checks);

// "已核对 {m} 个方案：{k} 注中奖", or "已核对 {m} 个方案：未发现中奖" without a win.
QString summaryText(const PlansSinceSummary &summary);
