/*
 * Builds a cover by repeatedly taking the block that serves the most subsets still unserved.
 */
#include "core/wheels/GreedyCover.h"

#include "core/rules/BetCount.h"

#include <algorithm>
#include <vector>

QList<quint32> greedyCover(const CoverSpec &spec, const std::atomic<bool> *cancel)
{
    // Every block's gain, kept exact: when a subset becomes served, each block serving it loses
    // one.
    std::vector<quint32> blocks;
    // Colex order makes a block's index here equal its subsetRank, which the gain updates below
    // rely on. v must be at least 5, or there is no front block.
    forEachMask(spec.v, kBlockSize, [&](quint32 block) { blocks.push_back(block); });
    int perBlock = 0;
    forEachServed(spec, blocks.front(), [&](quint32) { ++perBlock; });
    std::vector<int> gain(blocks.size(), perBlock);
    std::vector<char> served(std::size_t(combinationCount(spec.v, spec.m)), 0);
    qsizetype unserved = qsizetype(served.size());

    QList<quint32> cover;
    while (unserved > 0) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return {};
        // Ties go to the lowest rank, so the same case gives the same cover each time.
        const auto best = std::max_element(gain.begin(), gain.end());
        const quint32 block = blocks[std::size_t(best - gain.begin())];
        cover.append(block);
        forEachServed(spec, block, [&](quint32 subset) {
            char &done = served[std::size_t(subsetRank(subset))];
            // A subset served earlier has already been taken off its blocks' gains; counting it
            // twice would make them too low.
            if (done)
                return;
            done = 1;
            --unserved;
            forEachServing(spec, subset,
                           [&](quint32 other) { --gain[std::size_t(subsetRank(other))]; });
        });
    }
    return cover;
}
