/*
 * Pins the prize rule versions and how a draw is matched to one of them. The list runs from oldest
 * to newest, and selection goes by issue number or date, falling back to the oldest rule. The
 * identifiers, labels and starting points are compared literally, so a change to the rule data has
 * to be repeated here.
 */
#include "core/rules/PrizeRules.h"

#include "tests/core/rules/RulesTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <tuple>

using namespace Qt::StringLiterals;

TEST(PrizeRules, TwoVersionsOldestFirst)
{
    const QList<PrizeRule> &rules = prizeRules();
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0].id, u"dlt-2019-nine-tier"_s);
    EXPECT_EQ(rules[0].label, u"九奖级规则"_s);
    EXPECT_EQ(rules[0].effectiveIssue, u"19019"_s);
    EXPECT_EQ(rules[0].effectiveDate, u"2019-02-18"_s);
    EXPECT_EQ(rules[0].sourceNote, u"自第19019期起实施的九奖级基础命中条件"_s);
    EXPECT_EQ(rules[1].id, u"dlt-2026-seven-tier"_s);
    EXPECT_EQ(rules[1].label, u"七奖级规则"_s);
    EXPECT_EQ(rules[1].effectiveIssue, u"26014"_s);
    EXPECT_EQ(rules[1].effectiveDate, u"2026-02-02"_s);
    EXPECT_EQ(rules[1].sourceNote, u"自第26014期起实施的七奖级基础命中条件"_s);
    // Both tables hold the same thirteen combinations, each once.
    const auto combinations = [](const PrizeRule &rule) {
        QSet<std::pair<int, int>> pairs;
        for (const PrizeTier &tier : rule.tiers) {
            pairs.insert({tier.front, tier.back});
        }
        return pairs;
    };
    // Thirteen tiers and thirteen distinct pairs together show that no pair occurs twice. Equal
    // sets mean the two rules reward the same hits and differ only in the prize given for them.
    EXPECT_EQ(rules[0].tiers.size(), 13);
    EXPECT_EQ(rules[1].tiers.size(), 13);
    EXPECT_EQ(combinations(rules[0]).size(), 13);
    EXPECT_EQ(combinations(rules[0]), combinations(rules[1]));
}

TEST(PrizeRules, SelectionByIssueNumberOrDate)
{
    const QString nine = u"dlt-2019-nine-tier"_s;
    const QString seven = u"dlt-2026-seven-tier"_s;
    // Selection does not validate the issue. With "abc" the date alone decides, and with both
    // fields empty the oldest rule applies. As text, 9999 would sort after 26014 and 100000 before
    // it; as numbers it is the other way round.
    const QList<std::tuple<QString, QString, QString>> cases = {
        {u"26013"_s, u"2026-01-31"_s, nine},
        {u"26014"_s, u"2026-02-02"_s, seven},
        {u"21140"_s, u"2021-12-06"_s, nine},
        {u"26139"_s, u"2026-12-05"_s, seven},
        {u"18152"_s, u"2018-12-29"_s, nine}, // before every rule: the oldest
        // Either test suffices.
        {u"26014"_s, u"2026-01-01"_s, seven},
        {u"26013"_s, u"2026-02-02"_s, seven},
        {u"abc"_s, u"2026-02-02"_s, seven},
        {u"abc"_s, u"2026-01-31"_s, nine},
        // Issues compare as numbers here, not as text.
        {u"9999"_s, u"2026-01-01"_s, nine},
        {u"100000"_s, u"2025-01-01"_s, seven},
        {u" 26014 "_s, u"2026-01-01"_s, seven},
        {u""_s, u""_s, nine},
    };
    for (const auto &[issue, date, id] : cases) {
        // The drawn numbers are the same in each case, as only issue and date are under test.
        const Draw draw {issue, date, {1, 2, 3, 4, 5}, {1, 2}, {}};
        EXPECT_EQ(selectPrizeRule(draw).id, id) << issue.toStdString() << " " << date.toStdString();
    }
}
