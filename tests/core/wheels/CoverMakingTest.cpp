/*
 * Checks the ways of making a cover: a set of five-position blocks, held as bit masks, in which
 * each m-subset of v positions shares at least t positions with some block. Results from known
 * constructions, the greedy method, the search and the ready-made table are tested with covers(),
 * and their sizes are held against coverLowerBound() or the greedy size. frontCover() is tested
 * last, as the entry point that picks among these sources. Cancelling is tested for each step that
 * can run long.
 */
#include "core/rules/BetCount.h"
#include "core/wheels/CoverBound.h"
#include "core/wheels/CoverProof.h"
#include "core/wheels/CoverSearch.h"
#include "core/wheels/FrontCover.h"
#include "core/wheels/GreedyCover.h"
#include "core/wheels/KnownCovers.h"
#include "core/wheels/ReadyCovers.h"
#include "core/wheels/WheelRequest.h"

#include "WheelsTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// CoverSpec and not in the unnamed one below. A spec prints as 12 5:4.
inline void PrintTo(const CoverSpec &spec, std::ostream *out)
{
    *out << spec.v << ' ' << spec.m << ':' << spec.t;
}

namespace {

// The generator's cases.
std::vector<CoverSpec> pageCases()
{
    std::vector<CoverSpec> cases;
    for (int v = kWheelFrontMin; v <= kWheelFrontMax; ++v) {
        for (const auto &[m, t] : {std::pair {5, 4}, {5, 3}, {4, 4}, {4, 3}, {3, 3}})
            cases.push_back({v, m, t});
    }
    return cases;
}

// How many blocks serve each m-subset, by colex rank.
std::vector<int> servings(const QList<quint32> &blocks, const CoverSpec &spec)
{
    std::vector<int> count;
    forEachMask(spec.v, spec.m, [&](quint32 subset) {
        int serving = 0;
        // The comparison adds 1 when the block shares at least t positions with the subset, so a
        // block counts once however large the overlap is.
        for (const quint32 block : blocks)
            serving += overlap(block, subset) >= spec.t;
        count.push_back(serving);
    });
    return count;
}

} // namespace

TEST(KnownCovers, SteinerSystemsServeEverySubsetExactlyOnce)
{
    // The sizes follow from counting. With m = t = 4 on 11 positions there are 330 subsets and
    // each block holds 5 of them, so 66 blocks serve each once with none to spare; on 17
    // positions, 680 triples at 10 per block give 68.
    for (const auto &[spec, size] : {std::pair {CoverSpec {11, 4, 4}, 66}, {{17, 3, 3}, 68}}) {
        const QList<quint32> blocks = knownCover(spec);
        EXPECT_EQ(blocks.size(), size) << spec.v;
        EXPECT_TRUE(hasValidBlocks(blocks, spec)) << spec.v;
        const std::vector<int> count = servings(blocks, spec);
        EXPECT_EQ(std::count(count.begin(), count.end(), 1), qsizetype(count.size())) << spec.v;
        EXPECT_EQ(coverLowerBound(spec), size) << spec.v;
    }
}

TEST(KnownCovers, TheEdgesOfTheGuaranteesHaveTheirLeastCovers)
{
    // 5:5 is the compound itself; t = 1 needs blocks over all but m - 1 positions.
    const QList<std::pair<CoverSpec, qsizetype>> cases = {
        {{6, 5, 5}, 6}, {{12, 5, 5}, 792}, {{20, 1, 1}, 4}, {{20, 5, 1}, 4},
        {{9, 4, 1}, 2}, {{6, 2, 1}, 1},    {{16, 2, 1}, 3}, {{11, 3, 1}, 2}};
    // For t = 1 on 20 positions with m = 5, the blocks must reach 16 positions, since five drawn
    // cannot all fall in the 4 left out; that takes 4 blocks. With m = 2 on 16 positions, 15 must
    // be reached, which 3 blocks do exactly.
    for (const auto &[spec, size] : cases) {
        const QList<quint32> blocks = knownCover(spec);
        EXPECT_EQ(blocks.size(), size) << testing::PrintToString(spec);
        EXPECT_TRUE(covers(blocks, spec)) << testing::PrintToString(spec);
        // The bound is required to be exact only where m equals t.
        if (spec.m == spec.t) {
            EXPECT_EQ(coverLowerBound(spec), size) << testing::PrintToString(spec);
        }
    }
    // An empty list means that no construction is known for the case.
    EXPECT_TRUE(knownCover({12, 5, 4}).isEmpty());
}

TEST(GreedyCover, HoldsAndNeverUndercutsTheBound)
{
    for (const CoverSpec spec :
         {CoverSpec {6, 5, 4}, {8, 4, 4}, {12, 3, 3}, {14, 5, 3}, {13, 4, 3}, {9, 2, 2}}) {
        const QList<quint32> blocks = greedyCover(spec);
        EXPECT_TRUE(covers(blocks, spec)) << testing::PrintToString(spec);
        EXPECT_GE(blocks.size(), coverLowerBound(spec)) << testing::PrintToString(spec);
    }
}

TEST(GreedyCover, StopsWhenCancelled)
{
    const std::atomic<bool> cancel = true;
    // A cancelled greedy run returns nothing, not a partial cover, whereas shrinkCover below hands
    // back a cover that still holds.
    EXPECT_TRUE(greedyCover({20, 5, 3}, &cancel).isEmpty());
}

TEST(CoverSearch, GoesBelowGreedyAndStaysProven)
{
    const SearchBudget budget {20'000'000, 5'000'000, 7, 1};
    for (const CoverSpec spec : {CoverSpec {12, 4, 4}, {11, 3, 3}, {10, 5, 4}}) {
        const QList<quint32> greedy = greedyCover(spec);
        const QList<quint32> found = shrinkCover(spec, greedy, budget);
        // Strictly smaller: returning the greedy cover unchanged would fail.
        EXPECT_LT(found.size(), greedy.size()) << testing::PrintToString(spec);
        EXPECT_GE(found.size(), coverLowerBound(spec)) << testing::PrintToString(spec);
        EXPECT_TRUE(covers(found, spec)) << testing::PrintToString(spec);
    }
}

TEST(CoverSearch, TheSameSeedGivesTheSameCover)
{
    const CoverSpec spec {11, 5, 4};
    const QList<quint32> start = greedyCover(spec);
    const SearchBudget budget {5'000'000, 1'000'000, 3, 1};
    const QList<quint32> first = shrinkCover(spec, start, budget);
    EXPECT_EQ(shrinkCover(spec, start, budget), first);
    // Without this, a search that simply returned its start would pass the comparison above.
    EXPECT_LT(first.size(), start.size());
}

TEST(CoverSearch, StopsWhenItMayNotLookOrIsCancelled)
{
    const CoverSpec spec {12, 4, 4};
    const QList<quint32> start = greedyCover(spec);
    // With nothing to spend, the start comes back unchanged.
    EXPECT_EQ(shrinkCover(spec, start, {0, 0, 1, 1}), start);
    // Cancelled, a search of hours ends at once with what it has.
    const std::atomic<bool> cancel = true;
    const QList<quint32> cancelled =
        shrinkCover(spec, start, {qint64(1) << 50, qint64(1) << 50, 1, 1}, &cancel);
    EXPECT_LE(cancelled.size(), start.size());
    EXPECT_TRUE(covers(cancelled, spec));
    // Already at the bound: nothing smaller exists.
    const QList<quint32> steiner = knownCover({11, 4, 4});
    EXPECT_EQ(shrinkCover({11, 4, 4}, steiner, {1'000'000, 1'000'000, 1, 1}), steiner);
}

TEST(ReadyCovers, EveryEntryHoldsAndBeatsOrMatchesGreedy)
{
    for (const ReadyCoverEntry &entry : readyCoverEntries()) {
        const CoverSpec spec {entry.v, entry.m, entry.t};
        const QList<quint32> blocks = decodeBlocks(entry.blocks);
        // decodeBlocks gives an empty list for text it cannot read, so this also catches a damaged
        // entry.
        ASSERT_FALSE(blocks.isEmpty()) << testing::PrintToString(spec);
        EXPECT_EQ(readyCover(spec), blocks) << testing::PrintToString(spec);
        // The greedy size the table was made against is the greedy cover's of today.
        EXPECT_EQ(entry.greedySize, greedyCover(spec).size()) << testing::PrintToString(spec);
        // A change to greedyCover that alters its sizes fails the check above until the table's
        // figures are brought into line.
        EXPECT_LE(blocks.size(), entry.greedySize) << testing::PrintToString(spec);
        EXPECT_GE(blocks.size(), coverLowerBound(spec)) << testing::PrintToString(spec);
    }
}

TEST(ReadyCovers, BlocksReadBackAsWritten)
{
    // A block is written as five letters, a for position 0 up to t for 19. The broken texts have
    // too few letters, a repeated one, one past t, and a sixth that is also upper case.
    const QList<quint32> blocks = {positions({0, 1, 2, 3, 4}), positions({15, 16, 17, 18, 19})};
    EXPECT_EQ(encodeBlocks(blocks), "abcdepqrst");
    EXPECT_EQ(decodeBlocks("abcdepqrst"), blocks);
    for (const char *broken : {"abcd", "abcda", "abcdu", "abcdeA"})
        EXPECT_TRUE(decodeBlocks(broken).isEmpty()) << broken;
}

TEST(FrontCover, EveryCaseOfTheGeneratorIsReadyOrConstructed)
{
    for (const CoverSpec &spec : pageCases()) {
        const std::optional<FrontCover> cover = frontCover(spec);
        ASSERT_TRUE(cover) << testing::PrintToString(spec);
        // Search is ruled out, so the generator's cases need no search at run time.
        EXPECT_TRUE(cover->source == CoverSource::Ready ||
                    cover->source == CoverSource::Construction)
            << testing::PrintToString(spec);
        EXPECT_TRUE(covers(cover->blocks, spec)) << testing::PrintToString(spec);
    }
}

TEST(FrontCover, OtherCasesAreSearchedBelowGreedy)
{
    // 3:2 is not among the pairs in pageCases().
    const CoverSpec spec {14, 3, 2};
    const std::optional<FrontCover> cover = frontCover(spec);
    ASSERT_TRUE(cover);
    EXPECT_TRUE(covers(cover->blocks, spec));
    EXPECT_LE(cover->blocks.size(), greedyCover(spec).size());
    // Without the table the generator's cases are searched too.
    const std::optional<FrontCover> searched = frontCover({12, 3, 3}, {kDefaultSearch, false});
    ASSERT_TRUE(searched);
    EXPECT_EQ(searched->source, CoverSource::Search);
    // Strictly below greedy here, while the case above may only equal it.
    EXPECT_LT(searched->blocks.size(), greedyCover({12, 3, 3}).size());
    EXPECT_TRUE(covers(searched->blocks, {12, 3, 3}));
}

TEST(FrontCover, GivesNothingWhenCancelled)
{
    const std::atomic<bool> cancel = true;
    // No value at all, so that a caller cannot take an unfinished result for a cover.
    EXPECT_FALSE(frontCover({14, 3, 2}, {kDefaultSearch, true, &cancel}).has_value());
}
