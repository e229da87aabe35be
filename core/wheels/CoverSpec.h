#pragma once

#include "core/rules/NumberMask.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <bit>

// A front wheel in the abstract. The chosen front numbers are positions 0..v-1; a block is five
// of them as a bit mask. A cover holds when every m-subset of the positions meets some block in at
// least t positions.
struct CoverSpec
{
    int v = 0;
    int m = 0;
    int t = 0;

    friend bool operator==(const CoverSpec &, const CoverSpec &) = default;
};

inline constexpr int kBlockSize = 5;
// The most chosen front numbers: subsets fit a 32-bit mask, and tables by subset stay small.
inline constexpr int kMaxCoverPositions = 20;

inline quint32 allPositions(int v)
{
    return (quint32(1) << v) - 1;
}

inline int overlap(quint32 a, quint32 b)
{
    return countBits(a & b);
}

// The next larger mask with as many bits (Gosper): walks the k-subsets in colex order.
inline quint32 nextSameBits(quint32 mask)
{
    const quint32 low = mask & (~mask + 1);
    const quint32 ripple = mask + low;
    return ripple | (((ripple ^ mask) >> 2) / low);
}

// Calls visit(mask) for every k-subset of the positions 0..v-1, in colex order.
template<typename Visit>
void forEachMask(int v, int k, Visit &&visit)
{
    if (k < 0 || k > v)
        return;
    if (k == 0) {
        visit(quint32(0));
        return;
    }
    const quint32 end = quint32(1) << v;
    for (quint32 mask = (quint32(1) << k) - 1; mask < end; mask = nextSameBits(mask))
        visit(mask);
}

// Calls visit(subset | chosen) for every k-subset of the bits of from.
template<typename Visit>
void forEachSubmask(quint32 from, int k, Visit &&visit, quint32 chosen = 0)
{
    if (k == 0) {
        visit(chosen);
        return;
    }
    if (countBits(from) < k)
        return;
    const quint32 low = from & (~from + 1);
    forEachSubmask(from ^ low, k - 1, visit, chosen | low);
    forEachSubmask(from ^ low, k, visit, chosen);
}

// Calls visit(mask) for every size-subset of the positions 0..v-1 that meets set (setSize
// positions) in at least least positions.
template<typename Visit>
void forEachMeeting(quint32 set, int setSize, int size, int least, int v, Visit &&visit)
{
    const quint32 outside = allPositions(v) & ~set;
    for (int inside = least; inside <= std::min(setSize, size); ++inside) {
        forEachSubmask(set, inside,
                       [&](quint32 part) { forEachSubmask(outside, size - inside, visit, part); });
    }
}

// The m-subsets a block serves, and the blocks that serve an m-subset.
template<typename Visit>
void forEachServed(const CoverSpec &spec, quint32 block, Visit &&visit)
{
    forEachMeeting(block, kBlockSize, spec.m, spec.t, spec.v, visit);
}

template<typename Visit>
void forEachServing(const CoverSpec &spec, quint32 subset, Visit &&visit)
{
    forEachMeeting(subset, spec.m, kBlockSize, spec.t, spec.v, visit);
}

// The colex rank of a k-subset (k up to five): its index in the order of forEachMask, so tables
// over the subsets of a cover are dense.
inline int subsetRank(quint32 mask)
{
    static constexpr auto binomials = [] {
        std::array<std::array<int, kBlockSize + 1>, kMaxCoverPositions + 1> table {};
        for (int n = 0; n <= kMaxCoverPositions; ++n) {
            table[n][0] = 1;
            for (int k = 1; k <= kBlockSize; ++k)
                table[n][k] = n == 0 ? 0 : table[n - 1][k - 1] + table[n - 1][k];
        }
        return table;
    }();
    int rank = 0;
    for (int j = 1; mask != 0; mask &= mask - 1, ++j)
        rank += binomials[std::countr_zero(mask)][j];
    return rank;
}
