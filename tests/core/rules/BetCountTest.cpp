/*
 * Checks the arithmetic behind bets and their price with tables of inputs and expected results.
 * combinationCount is the base that the compound figures can be checked against, and betCost turns
 * a bet count into money. Input that cannot form a bet is expected to count as 0 rather than to
 * throw.
 */
#include "core/rules/BetCount.h"

#include <gtest/gtest.h>

#include <tuple>

TEST(BetCount, CombinationCount)
{
    // Choosing more than there are, or a negative number, gives 0, while choosing none gives 1,
    // even from an empty set. C(35,17) = 4537567650 does not fit in 32 bits, hence qint64.
    const QList<std::tuple<int, int, qint64>> cases = {
        {35, 5, 324632}, {12, 2, 66}, {5, 5, 1},   {4, 5, 0},     {7, 0, 1},
        {0, 0, 1},       {5, -1, 0},  {35, 35, 1}, {20, 4, 4845}, {35, 17, 4537567650}};
    for (const auto &[n, k, expected] : cases) {
        EXPECT_EQ(combinationCount(n, k), expected) << n << " " << k;
    }
}

TEST(BetCount, CompoundCount)
{
    // The count is C(front,5) x C(back,2): 7 and 3 give 21 x 3 = 63. Too few numbers in either
    // area make the product 0.
    const QList<std::tuple<int, int, qint64>> cases = {{5, 2, 1},  {6, 2, 6},          {5, 3, 3},
                                                       {7, 3, 63}, {35, 12, 21425712}, {4, 2, 0},
                                                       {5, 1, 0},  {0, 0, 0}};
    for (const auto &[front, back, expected] : cases) {
        EXPECT_EQ(compoundBetCount(front, back), expected) << front << " " << back;
    }
}

TEST(BetCount, ValidNumberSet)
{
    // An empty set is valid and order is free; only range and repeats matter, so size has to be
    // checked elsewhere.
    EXPECT_TRUE(isValidNumberSet({}, 35));
    EXPECT_TRUE(isValidNumberSet({35, 1, 17}, 35));
    EXPECT_TRUE(isValidNumberSet({12}, 12));
    EXPECT_FALSE(isValidNumberSet({13}, 12));
    EXPECT_FALSE(isValidNumberSet({0}, 35));
    EXPECT_FALSE(isValidNumberSet({-1}, 35));
    EXPECT_FALSE(isValidNumberSet({4, 7, 4}, 35));
}

TEST(BetCount, DantuoCount)
{
    struct Case
    {
        QList<int> frontDan, frontDrag, backDan, backDrag;
        qint64 expected;
    };
    // Drag numbers fill the places the dan numbers leave: dan 1, 2 with four drag gives C(4,3) =
    // 4, and back dan 1 with three drag gives 3, so 12. An area with dan needs more numbers in all
    // than it has places. Without dan, the front must have exactly five, but the back may have
    // more than two.
    const QList<Case> cases = {
        {{}, {1, 2, 3, 4, 5}, {}, {1, 2}, 1},
        {{3}, {1, 2, 4, 5, 6}, {}, {7, 8}, 5},
        {{1, 2}, {3, 4, 5, 6}, {1}, {2, 3, 4}, 12},
        {{1, 2, 3, 4}, {5, 6}, {}, {1, 2}, 2},
        {{}, {1, 2, 3, 4, 5}, {}, {1, 2, 3}, 3},
        {{}, {1, 2, 3, 4, 5}, {1}, {2, 3, 4, 5}, 4},
        {{1},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
         {},
         {1, 2},
         4845},
        // Front area not a dan-tuo.
        {{1, 2, 3, 4, 5}, {6}, {}, {1, 2}, 0},
        {{}, {1, 2, 3, 4, 5, 6}, {}, {1, 2}, 0},
        {{}, {1, 2, 3, 4}, {}, {1, 2}, 0},
        {{1, 2, 3, 4}, {5}, {}, {1, 2}, 0},
        // Back area not a dan-tuo.
        {{}, {1, 2, 3, 4, 5}, {1, 2}, {3, 4}, 0},
        {{}, {1, 2, 3, 4, 5}, {1}, {2}, 0},
        {{}, {1, 2, 3, 4, 5}, {}, {1}, 0},
        // A number both dan and drag, or out of range, or repeated.
        {{3}, {1, 2, 3, 4, 5}, {}, {1, 2}, 0},
        {{}, {1, 2, 3, 4, 5}, {2}, {2, 3}, 0},
        {{1}, {2, 3, 4, 5, 36}, {}, {1, 2}, 0},
        {{}, {1, 2, 3, 4, 5}, {}, {1, 13}, 0},
        {{1}, {2, 3, 3, 4, 5}, {}, {1, 2}, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dantuoBetCount(c.frontDan, c.frontDrag, c.backDan, c.backDrag), c.expected)
            << c.frontDan.size() << "+" << c.frontDrag.size() << " / " << c.backDan.size() << "+"
            << c.backDrag.size() << " expecting " << c.expected;
    }
}

TEST(BetCount, CostIsTwoYuanABet)
{
    EXPECT_EQ(betCost(0), 0);
    EXPECT_EQ(betCost(1), 2);
    EXPECT_EQ(betCost(12), 24);
    EXPECT_EQ(betCost(compoundBetCount(35, 12)), 42851424);
}
