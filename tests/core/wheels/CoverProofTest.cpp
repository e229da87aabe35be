#include "core/wheels/CoverProof.h"

#include "WheelsTestSupport.h"

#include <gtest/gtest.h>

TEST(CoverProof, AHandMadeCoverHolds)
{
    const CoverSpec spec {7, 3, 3};
    EXPECT_TRUE(covers(sevenPointCover(), spec));
    EXPECT_EQ(firstUnserved(sevenPointCover(), spec), std::nullopt);
}

TEST(CoverProof, OneBlockShortFailsOnTheCasesOnlyItServed)
{
    // Without the block that leaves out 5 and 6, a triple is unserved when it meets every other
    // edge: two of 0 1 2 and one of 3 4. In colex order the first is 0 1 3.
    QList<quint32> cover = sevenPointCover();
    cover.removeLast();
    const CoverSpec spec {7, 3, 3};
    EXPECT_FALSE(covers(cover, spec));
    EXPECT_EQ(firstUnserved(cover, spec), positions({0, 1, 3}));
}

TEST(CoverProof, WeakerGuaranteesAskLess)
{
    // One block of six positions meets every five of them in four; seven need more.
    const QList<quint32> one {positions({0, 1, 2, 3, 4})};
    EXPECT_TRUE(covers(one, {6, 5, 4}));
    EXPECT_EQ(firstUnserved(one, {7, 5, 4}), positions({0, 1, 2, 5, 6}));
    // Two blocks that share nothing: five drawn among ten put three in one of them.
    const QList<quint32> halves {positions({0, 1, 2, 3, 4}), positions({5, 6, 7, 8, 9})};
    EXPECT_TRUE(covers(halves, {10, 5, 3}));
    EXPECT_FALSE(covers(halves, {11, 5, 3}));
}

TEST(CoverProof, BlocksMustBeFiveOfThePositions)
{
    const CoverSpec spec {6, 5, 4};
    EXPECT_TRUE(hasValidBlocks({positions({1, 2, 3, 4, 5})}, spec));
    EXPECT_FALSE(hasValidBlocks({positions({0, 1, 2, 3})}, spec));
    EXPECT_FALSE(hasValidBlocks({positions({0, 1, 2, 3, 4, 5})}, spec));
    EXPECT_FALSE(hasValidBlocks({positions({0, 1, 2, 3, 6})}, spec));
    // A block outside the positions serves what its positions inside serve, but is refused.
    EXPECT_FALSE(covers({positions({0, 1, 2, 3, 6}), positions({1, 2, 3, 4, 5})}, spec));
}
