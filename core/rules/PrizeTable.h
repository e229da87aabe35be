#pragma once

#include "core/rules/Draw.h"
#include "core/rules/PrizeRules.h"

#include <QList>
#include <QStringList>

#include <array>

// Back hits 0..2, and the pairs of front and back hit counts a ticket can have.
inline constexpr int kBackHitCounts = kBackCount + 1;
inline constexpr int kHitPairs = (kFrontCount + 1) * kBackHitCounts;

inline constexpr int hitPairIndex(int front, int back)
{
    return front * kBackHitCounts + back;
}

// Which prize each pair of hit counts wins under one rule, made once from its tiers, so that
// checking a ticket is a look-up: the one answer that checking a ticket, reviewing a plan and
// tallying a backtest all give.
struct PrizeTable
{
    const PrizeRule *rule = nullptr;
    // Per pair: the first row of the rule's tiers with those hits (-1: no prize), and the place
    // of its prize in prizeNames() (-1: none).
    std::array<int, kHitPairs> tier;
    std::array<int, kHitPairs> name;
    // Per number of back hits, bit f is set when f front hits with it win.
    std::array<int, kBackHitCounts> winningFront {};

    // The tier won with these hits; nullptr for none, also for counts no ticket can have.
    const PrizeTier *prize(int frontHits, int backHits) const
    {
        if (frontHits < 0 || frontHits > kFrontCount || backHits < 0 || backHits > kBackCount)
            return nullptr;
        const int row = tier[hitPairIndex(frontHits, backHits)];
        return row < 0 ? nullptr : &rule->tiers[row];
    }
};

// The tables of prizeRules(), in the same order.
const QList<PrizeTable> &prizeTables();
// The table of one of prizeRules().
const PrizeTable &prizeTable(const PrizeRule &rule);
// The table of the rule in force for the draw.
const PrizeTable &prizeTableFor(const Draw &draw);
// Every prize name of every rule, once.
const QStringList &prizeNames();
// 1 for 一等奖, 2 for 二等奖, …: the place of the name among the distinct names of a rule's
// tiers, which both rules list from the best down; a name of no rule ranks last.
int prizeRank(const QString &prize);
