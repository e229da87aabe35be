#pragma once

#include "core/rules/Draw.h"

#include <QList>
#include <QString>

// One winning combination of hits and the name of its tier.
struct PrizeTier
{
    int front;
    int back;
    QString prize;
};

// One version of the tier table, in force from effectiveIssue or effectiveDate on.
struct PrizeRule
{
    QString id;
    QString label;
    QString effectiveIssue;
    QString effectiveDate;
    QString sourceNote;
    QList<PrizeTier> tiers;
};

// The two rule versions, oldest first: nine tiers from 19019, seven tiers from 26014.
const QList<PrizeRule> &prizeRules();

// The newest rule whose first issue (compared as numbers) or first date (compared as text) the
// draw has reached; the oldest rule when none has been reached.
const PrizeRule &selectPrizeRule(const Draw &draw);
