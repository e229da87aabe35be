/*
 * Checks the lookup tables built from the prize rules against a hand-written list of hit pairs,
 * and checks ticket evaluation against the same list. For a draw, the table of the rule in force
 * is fetched, and each pair is then followed through its tier, its prize name and its bit mask,
 * which must all agree. Tables, rules and names are linked by address or index, so their lists
 * have to stay in step.
 */
#include "core/rules/PrizeTable.h"
#include "core/rules/TicketCheck.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <tuple>

using namespace Qt::StringLiterals;

TEST(PrizeTable, EveryHitPairUnderTheRuleInForceAroundBothChanges)
{
    const QString none = u"未中奖"_s;
    // front hits, back hits, nine-tier prize, seven-tier prize
    const QList<std::tuple<int, int, QString, QString>> pairs = {
        {5, 2, u"一等奖"_s, u"一等奖"_s},
        {5, 1, u"二等奖"_s, u"二等奖"_s},
        {5, 0, u"三等奖"_s, u"三等奖"_s},
        {4, 2, u"四等奖"_s, u"三等奖"_s},
        {4, 1, u"五等奖"_s, u"四等奖"_s},
        {4, 0, u"七等奖"_s, u"五等奖"_s},
        {3, 2, u"六等奖"_s, u"五等奖"_s},
        {3, 1, u"八等奖"_s, u"六等奖"_s},
        {2, 2, u"八等奖"_s, u"六等奖"_s},
        {3, 0, u"九等奖"_s, u"七等奖"_s},
        {2, 1, u"九等奖"_s, u"七等奖"_s},
        {1, 2, u"九等奖"_s, u"七等奖"_s},
        {0, 2, u"九等奖"_s, u"七等奖"_s},
        {2, 0, none, none},
        {1, 1, none, none},
        {1, 0, none, none},
        {0, 1, none, none},
        {0, 0, none, none},
    };
    // Six possible front hits (0 to 5) times three back hits (0 to 2) make 18 pairs, so the list
    // is complete.
    ASSERT_EQ(pairs.size(), kHitPairs);
    struct Issue
    {
        QString issue;
        QString date;
        bool sevenTier;
    };
    // Before the nine tiers (which stand in for every older rule), their first issue, their last
    // one and the first of the seven tiers.
    const Issue issues[] = {
        {u"19018"_s, u"2019-02-16"_s, false},
        {u"19019"_s, u"2019-02-18"_s, false},
        {u"26013"_s, u"2026-01-31"_s, false},
        {u"26014"_s, u"2026-02-02"_s, true},
    };
    for (const Issue &issue : issues) {
        SCOPED_TRACE(issue.issue.toStdString());
        // These numbers must stay 1 to 5 and 1, 2, because ticketWithHits builds its tickets to
        // hit exactly this draw.
        const Draw draw {issue.issue, issue.date, {1, 2, 3, 4, 5}, {1, 2}, {}};
        const PrizeTable &table = prizeTableFor(draw);
        // Compares addresses: the table must point to the very rule that selection returns, not to
        // an equal copy.
        ASSERT_EQ(table.rule, &selectPrizeRule(draw));
        EXPECT_EQ(table.rule->id,
                  issue.sevenTier ? u"dlt-2026-seven-tier"_s : u"dlt-2019-nine-tier"_s);
        for (const auto &[front, back, ninePrize, sevenPrize] : pairs) {
            SCOPED_TRACE(std::to_string(front) + "+" + std::to_string(back));
            const QString &prize = issue.sevenTier ? sevenPrize : ninePrize;
            const bool won = prize != none;
            const int pair = hitPairIndex(front, back);
            const PrizeTier *tier = table.prize(front, back);
            // Has to stop on a mismatch, since the winning branch dereferences the tier.
            ASSERT_EQ(tier != nullptr, won);
            if (won) {
                EXPECT_EQ(tier->prize, prize);
                EXPECT_EQ(std::pair(tier->front, tier->back), std::pair(front, back));
                // tier holds a position in the rule's own tier list, while name holds a position
                // in the shared prizeNames list. Both are -1 for a pair that wins nothing.
                EXPECT_EQ(&table.rule->tiers[table.tier[pair]], tier);
                EXPECT_EQ(prizeNames().value(table.name[pair]), prize);
            } else {
                EXPECT_EQ(table.tier[pair], -1);
                EXPECT_EQ(table.name[pair], -1);
            }
            // Each back count has a mask in which bit n is set if n front hits win. With no back
            // hits, 3, 4 and 5 win, which gives 8 + 16 + 32 = 56; with two back hits all six bits
            // are set, giving 63.
            EXPECT_EQ((table.winningFront[back] >> front & 1) != 0, won);

            const TicketCheck check = checkTicket(ticketWithHits(front, back), draw);
            EXPECT_EQ(check.frontHits, front);
            EXPECT_EQ(check.backHits, back);
            EXPECT_EQ(check.prize, prize);
            EXPECT_EQ(check.won, won);
            EXPECT_FALSE(check.additionalPrize);
            EXPECT_FALSE(check.ticketIndex.has_value());
        }
    }
}

TEST(PrizeTable, NoPrizeForHitsNoTicketHas)
{
    for (const PrizeTable &table : prizeTables()) {
        // Each pair has at least one count outside 0 to 5 or 0 to 2. These must give null instead
        // of being turned into an index, which could land on another pair's entry or outside the
        // arrays.
        for (const auto &[front, back] : {std::pair {6, 0}, std::pair {6, 2}, std::pair {-1, 2},
                                          std::pair {5, 3}, std::pair {0, -1}})
            EXPECT_EQ(table.prize(front, back), nullptr) << front << "+" << back;
    }
}

TEST(PrizeTable, OnePerRuleAndEveryNameOnce)
{
    const QList<PrizeRule> &rules = prizeRules();
    ASSERT_EQ(prizeTables().size(), rules.size());
    for (qsizetype i = 0; i < rules.size(); ++i) {
        // Table i belongs to rule i, and looking up a rule returns that same table object.
        // Addresses are compared, so both lists must hand out the same objects on each call.
        EXPECT_EQ(prizeTables()[i].rule, &rules[i]);
        EXPECT_EQ(&prizeTable(rules[i]), &prizeTables()[i]);
    }
    const QStringList &names = prizeNames();
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()),
              (QSet<QString> {u"一等奖"_s, u"二等奖"_s, u"三等奖"_s, u"四等奖"_s, u"五等奖"_s,
                              u"六等奖"_s, u"七等奖"_s, u"八等奖"_s, u"九等奖"_s}));
    // The set above ignores repeats; together with this size it shows that a name used by both
    // rules is stored once.
    EXPECT_EQ(names.size(), 9);
}
