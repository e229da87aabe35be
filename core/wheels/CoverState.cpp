/*
 * Keeps the search's serving counts and its list of unserved subsets in step with the blocks.
 * Changes to the blocks go through remove and add, which adjust the counts by rank and touch the
 * list only when a count leaves or reaches zero.
 */
#include "core/wheels/CoverState.h"

#include "core/rules/BetCount.h"

namespace {

// Ranks of every block's served subsets, two bytes each: at most 16 MiB.
constexpr qint64 kMostKnownRanks = 8 * 1024 * 1024;

} // namespace

ServedSubsets::ServedSubsets(const CoverSpec &spec)
    : m_spec(spec)
{
    // One block stands for all, since the number served depends only on the sizes.
    forEachServed(spec, allPositions(kBlockSize), [&](quint32) { ++m_perBlock; });
    const qint64 blocks = combinationCount(spec.v, kBlockSize);
    // With v = 20 there are 15504 blocks, so the table is kept up to 541 subsets a block.
    if (blocks * m_perBlock <= kMostKnownRanks) {
        m_ranks.resize(std::size_t(blocks * m_perBlock));
        m_known.resize(std::size_t(blocks), 0);
    }
}

CoverState::CoverState(const CoverSpec &spec, const ServedSubsets &served,
                       const QList<quint32> &blocks)
    : m_spec(spec)
    , m_served(&served)
    , m_blocks(blocks.begin(), blocks.end())
    , m_count(std::size_t(combinationCount(spec.v, spec.m)), 0)
    , m_where(m_count.size(), -1)
{
    m_subsets.reserve(m_count.size());
    forEachMask(spec.v, spec.m, [&](quint32 subset) { m_subsets.push_back(subset); });
    // Every subset must be listed as unserved before the first add, because markServed looks up
    // its place in the list.
    for (int rank = 0; rank < int(m_subsets.size()); ++rank)
        markUnserved(rank);
    for (const quint32 block : m_blocks)
        add(block);
}

void CoverState::replace(std::size_t index, quint32 block)
{
    remove(m_blocks[index]);
    add(block);
    m_blocks[index] = block;
}

void CoverState::dropAt(std::size_t index)
{
    remove(m_blocks[index]);
    // The last block fills the gap, so indexes taken before a drop may no longer fit.
    m_blocks[index] = m_blocks.back();
    m_blocks.pop_back();
}

void CoverState::dropLoneliest()
{
    std::size_t loneliest = 0;
    int fewest = -1;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        int alone = 0;
        // A count of 1 means this block alone serves the subset, so dropping it would leave that
        // subset unserved.
        m_served->forEach(m_blocks[i], [&](int rank) { alone += m_count[std::size_t(rank)] == 1; });
        if (fewest < 0 || alone < fewest) {
            fewest = alone;
            loneliest = i;
        }
    }
    dropAt(loneliest);
}

void CoverState::add(quint32 block)
{
    m_served->forEach(block, [&](int rank) {
        if (m_count[std::size_t(rank)]++ == 0)
            markServed(rank);
    });
}

void CoverState::remove(quint32 block)
{
    m_served->forEach(block, [&](int rank) {
        if (--m_count[std::size_t(rank)] == 0)
            markUnserved(rank);
    });
}

void CoverState::markUnserved(int rank)
{
    m_where[std::size_t(rank)] = int(m_unserved.size());
    m_unserved.push_back(rank);
}

void CoverState::markServed(int rank)
{
    const int at = m_where[std::size_t(rank)];
    const int last = m_unserved.back();
    m_unserved[std::size_t(at)] = last;
    m_where[std::size_t(last)] = at;
    m_unserved.pop_back();
    // This comes last because rank may itself be the last entry, whose place was just set to at.
    m_where[std::size_t(rank)] = -1;
}
