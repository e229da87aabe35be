/*
 * Turns the tier lists of prizeRules() into look-up tables indexed by hit pair, with one shared
 * list of prize names and a rank for each name. Everything is built on the first call of any
 * function here and kept in one static object. A draw reaches its table through selectPrizeRule,
 * whose result is then matched by address.
 */
#include "core/rules/PrizeTable.h"

#include <QHash>

#include <limits>

namespace {

struct Tables
{
    QList<PrizeTable> tables;
    QStringList names;
    QHash<QString, int> ranks; // see prizeRank
};

const Tables &tables()
{
    static const Tables all = [] {
        Tables result;
        for (const PrizeRule &rule : prizeRules()) {
            PrizeTable table;
            table.rule = &rule;
            table.tier.fill(-1);
            table.name.fill(-1);
            // Walking backwards leaves the first row of a pair.
            for (int row = int(rule.tiers.size()) - 1; row >= 0; --row) {
                const PrizeTier &tier = rule.tiers[row];
                // Hits outside a ticket's range would index another pair's slot or leave the
                // array.
                if (tier.front >= 0 && tier.front <= kFrontCount && tier.back >= 0 &&
                    tier.back <= kBackCount)
                    table.tier[hitPairIndex(tier.front, tier.back)] = row;
            }
            for (int pair = 0; pair < kHitPairs; ++pair) {
                if (table.tier[pair] < 0)
                    continue;
                const QString &prize = rule.tiers[table.tier[pair]].prize;
                if (!result.names.contains(prize))
                    result.names.append(prize);
                table.name[pair] = int(result.names.indexOf(prize));
                // Pair 13 is 13 % 3 = 1 back hit and 13 / 3 = 4 front hits, so it sets bit 4 of
                // winningFront[1].
                table.winningFront[pair % kBackHitCounts] |= 1 << (pair / kBackHitCounts);
            }
            result.tables.append(table);
            QStringList ruleNames;
            for (const PrizeTier &tier : rule.tiers) {
                if (!ruleNames.contains(tier.prize))
                    ruleNames.append(tier.prize);
            }
            for (qsizetype at = 0; at < ruleNames.size(); ++at) {
                const int rank = int(at) + 1;
                const auto known = result.ranks.constFind(ruleNames[at]);
                // A name keeps its best rank over the rules: third in one and fifth in another
                // gives 3.
                if (known == result.ranks.cend() || rank < *known)
                    result.ranks.insert(ruleNames[at], rank);
            }
        }
        return result;
    }();
    return all;
}

} // namespace

const QList<PrizeTable> &prizeTables()
{
    return tables().tables;
}

const PrizeTable &prizeTable(const PrizeRule &rule)
{
    const QList<PrizeTable> &all = prizeTables();
    for (const PrizeTable &table : all) {
        // Compares addresses, so rule must be an element of prizeRules(); a copy gets the first
        // table.
        if (table.rule == &rule)
            return table;
    }
    return all.first();
}

const PrizeTable &prizeTableFor(const Draw &draw)
{
    return prizeTable(selectPrizeRule(draw));
}

const QStringList &prizeNames()
{
    return tables().names;
}

int prizeRank(const QString &prize)
{
    return tables().ranks.value(prize, std::numeric_limits<int>::max());
}
