#pragma once

#include "core/plans/Plan.h"
#include "core/rules/Draw.h"
#include "core/rules/TicketCheck.h"

#include <QList>
#include <QString>

// One plan checked against one draw.
struct PlanDrawCheck
{
    int won = 0; // winning tickets
    int total = 0; // all tickets of the plan
    QList<TicketCheck> winners; // in ticket order, each with its ticketIndex
};

// Every plan checked against the draw, in plan order; plans without a winner are included.
QList<PlanDrawCheck> checkPlansAgainstDraw(const QList<Plan> &plans, const Draw &draw);

// "第 {n} 注：{prize} ({front}+{back})", n counted from 1.
QString winnerText(const TicketCheck &winner);
