#pragma once

#include "core/wheels/CoverSpec.h"

#include <QList>

#include <vector>

// The subsets each block serves, as ranks: kept once worked out while the whole table stays
// small (all but the widest cases), otherwise worked out at every call.
class ServedSubsets
{
public:
    explicit ServedSubsets(const CoverSpec &spec);

    int perBlock() const { return m_perBlock; }

    // Calls visit(rank) for every subset block serves.
    template<typename Visit>
    void forEach(quint32 block, Visit &&visit) const
    {
        if (m_known.empty()) {
            forEachServed(m_spec, block, [&](quint32 subset) { visit(subsetRank(subset)); });
            return;
        }
        const std::size_t at = std::size_t(subsetRank(block));
        quint16 *ranks = m_ranks.data() + at * std::size_t(m_perBlock);
        if (!m_known[at]) {
            quint16 *next = ranks;
            forEachServed(m_spec, block,
                          [&](quint32 subset) { *next++ = quint16(subsetRank(subset)); });
            m_known[at] = 1;
        }
        for (int i = 0; i < m_perBlock; ++i)
            visit(int(ranks[i]));
    }

private:
    CoverSpec m_spec;
    int m_perBlock = 0;
    mutable std::vector<quint16> m_ranks; // m_perBlock a block, by the block's rank
    mutable std::vector<char> m_known; // by the block's rank
};

// The blocks of a search with, for every subset, how many of them serve it, and the list of the
// subsets none serves.
class CoverState
{
public:
    CoverState(const CoverSpec &spec, const ServedSubsets &served, const QList<quint32> &blocks);

    const std::vector<quint32> &blocks() const { return m_blocks; }
    QList<quint32> cover() const { return QList<quint32>(m_blocks.begin(), m_blocks.end()); }
    qsizetype unservedCount() const { return qsizetype(m_unserved.size()); }
    quint32 unservedAt(qsizetype i) const { return m_subsets[std::size_t(m_unserved[i])]; }

    // How many more subsets would be unserved with to in place of from.
    int change(quint32 from, quint32 to) const
    {
        int delta = 0;
        m_served->forEach(from, [&](int rank) {
            if (m_count[std::size_t(rank)] == 1 &&
                overlap(m_subsets[std::size_t(rank)], to) < m_spec.t)
                ++delta;
        });
        // A subset no block serves is not served by from either.
        m_served->forEach(to, [&](int rank) {
            if (m_count[std::size_t(rank)] == 0)
                --delta;
        });
        return delta;
    }

    void replace(std::size_t index, quint32 block);
    void dropAt(std::size_t index);
    // Drops the block that serves fewest subsets on its own.
    void dropLoneliest();

private:
    void add(quint32 block);
    void remove(quint32 block);
    void markUnserved(int rank);
    void markServed(int rank);

    CoverSpec m_spec;
    const ServedSubsets *m_served;
    std::vector<quint32> m_blocks;
    std::vector<quint32> m_subsets; // by rank
    std::vector<quint16> m_count; // by rank: blocks serving the subset
    std::vector<int> m_where; // by rank: place in m_unserved, -1 when served
    std::vector<int> m_unserved;
};
