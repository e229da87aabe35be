/*
 * Checks how a wheel request is put into words and which prize it guarantees at least. Each test
 * builds a request from its sizes and match rules, then compares the Chinese sentence, the short
 * names or the prize under the nine-tier and seven-tier rules with fixed text.
 */
#include "core/wheels/WheelGuarantee.h"

#include "WheelsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Picks the numbers 1 to v and 1 to w, since the expected texts name only how many were chosen.
WheelRequest request(int v, int w, int m, int t, BackGuarantee back)
{
    WheelRequest r;
    for (int n = 1; n <= v; ++n)
        r.front.append(n);
    for (int n = 1; n <= w; ++n)
        r.back.append(n);
    r.frontMatch = m;
    r.frontHits = t;
    r.backGuarantee = back;
    return r;
}

} // namespace

TEST(WheelGuarantee, SaysTheGuaranteeInTheGamesWords)
{
    // With m = 5 the sentence speaks of all five drawn numbers; with a smaller m, as in the second
    // request, it says "at least" m.
    EXPECT_EQ(
        guaranteeText(request(12, 4, 5, 4, BackGuarantee::Full)),
        "若 5 个前区开奖号码都在所选 12 个号码中，至少一注命中 4 个；若 2 个后区开奖号码也都在"
        "所选 4 个号码中，其中至少一注同时命中后区 2 个。");
    EXPECT_EQ(
        guaranteeText(request(9, 5, 4, 3, BackGuarantee::TwoOne)),
        "若至少 4 个前区开奖号码在所选 9 个号码中，至少一注命中其中 3 个；若 2 个后区开奖号码也"
        "都在所选 5 个号码中，其中至少一注同时命中后区 1 个。");
    EXPECT_EQ(frontGuaranteeName(5, 3), "中5保3");
    EXPECT_EQ(backGuaranteeName(BackGuarantee::Full), "全部组合");
    EXPECT_EQ(backGuaranteeName(BackGuarantee::TwoOne), "中2保1");
}

TEST(WheelGuarantee, TheLowestTierOfEachRule)
{
    struct Case
    {
        int m, t;
        BackGuarantee back;
        QString nine, seven;
    };
    // The tier comes from t front hits plus 2 back hits for Full or 1 for TwoOne: 5:4 with Full is
    // 4 + 2, fourth prize under nine tiers and third under seven.
    const QList<Case> cases = {
        {5, 4, BackGuarantee::Full, "四等奖", "三等奖"},
        {5, 4, BackGuarantee::TwoOne, "五等奖", "四等奖"},
        {4, 3, BackGuarantee::Full, "六等奖", "五等奖"},
        {3, 3, BackGuarantee::TwoOne, "八等奖", "六等奖"},
        {5, 5, BackGuarantee::Full, "一等奖", "一等奖"},
        // 2 + 1 wins, but 2 + 0 never happens: a back number is always hit.
        {4, 2, BackGuarantee::TwoOne, "九等奖", "七等奖"},
        // 1 + 1 wins nothing under either rule.
        {3, 1, BackGuarantee::TwoOne, "", ""},
    };
    for (const Case &c : cases) {
        const QList<GuaranteedTier> tiers = guaranteedTiers(request(12, 4, c.m, c.t, c.back));
        ASSERT_EQ(tiers.size(), 2);
        EXPECT_EQ(tiers[0].ruleLabel, "九奖级规则");
        EXPECT_EQ(tiers[0].prize, c.nine) << c.m << ':' << c.t;
        EXPECT_EQ(tiers[1].ruleLabel, "七奖级规则");
        EXPECT_EQ(tiers[1].prize, c.seven) << c.m << ':' << c.t;
        EXPECT_EQ(tiers[0].frontHits, c.t);
        EXPECT_EQ(tiers[0].backHits, c.back == BackGuarantee::Full ? 2 : 1);
    }
}

TEST(WheelGuarantee, TierTexts)
{
    EXPECT_EQ(tierText({"九奖级规则", 4, 2, "四等奖"}), "九奖级规则：至少四等奖");
    // An empty prize is worded as no guaranteed tier.
    EXPECT_EQ(tierText({"七奖级规则", 1, 1, ""}), "七奖级规则：不保证奖级");
}
