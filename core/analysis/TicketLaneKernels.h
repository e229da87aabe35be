#pragma once

// The ticket lane kernels for W lanes, written once as plain loops over the lanes that the
// compiler makes vector instructions of. One source file per instruction set includes this with
// its own compiler flags, so everything here has internal linkage and calls no function of another
// header: an inline function compiled for a newer processor might otherwise be the copy that the
// linker keeps for the plain kernel as well.

#include "core/analysis/TicketLanes.h"
#include "core/rules/PrizeTable.h"

#include <cstdint>
#include <utility>

// The kernels of the newer instruction sets, each defined in its own source file.
const TicketLaneKernel &avx2TicketLanes();
const TicketLaneKernel &avx512TicketLanes();

namespace {

using u32 = std::uint32_t;
using i32 = std::int32_t;

constexpr u32 kLaneIncrement = 0x6D2B79F5u; // SeededRandom::kIncrement

// Calls f(std::integral_constant<int, i>) for i = 0..N-1, written out.
template<int N, class F>
inline void unrolled(F &&f)
{
    [&]<int... I>(std::integer_sequence<int, I...>)
    {
        (f(std::integral_constant<int, I> {}), ...);
    }
    (std::make_integer_sequence<int, N> {});
}

// SeededRandom::nextBits in every lane.
template<int W>
inline void nextBits(u32 (&state)[W], u32 (&bits)[W])
{
    for (int l = 0; l < W; ++l) {
        const u32 s = state[l] + kLaneIncrement;
        state[l] = s;
        u32 z = (s ^ (s >> 15)) * (s | 1u);
        z = z ^ (z + (z ^ (z >> 7)) * (z | 61u));
        bits[l] = z ^ (z >> 14);
    }
}

// The picks of K of 1..Size in every lane, 0-based and ascending, as uniformTicket makes them.
// The index among the numbers left, floor((bits * left - 1) / 2^32) (0 for bits 0), is worked
// out in 32-bit halves: the processors have no vector multiply of 32 by 32 bits into 64.
template<int W, int Size, int K>
inline void samplePicks(u32 (&state)[W], i32 (&picked)[K][W])
{
    unrolled<K>([&](auto pick) {
        constexpr int m = decltype(pick)::value;
        constexpr u32 left = u32(Size - m);
        u32 bits[W];
        nextBits(state, bits);
        i32 number[W];
        for (int l = 0; l < W; ++l) {
            const u32 b = bits[l];
            // bits * left - 1 = (b >> 16) * left * 2^16 + low, and low >> 16 rounds down.
            const i32 low = i32((b & 0xFFFFu) * left) - i32(b != 0);
            number[l] = i32(((b >> 16) * left + u32(low >> 16)) >> 16);
        }
        // Stepping over the earlier picks at or below it, then inserted in order.
        unrolled<m>([&](auto j) {
            for (int l = 0; l < W; ++l)
                number[l] += picked[j][l] <= number[l] ? 1 : 0;
        });
        unrolled<m>([&](auto j) {
            for (int l = 0; l < W; ++l) {
                const i32 p = picked[j][l], n = number[l];
                picked[j][l] = p < n ? p : n;
                number[l] = p < n ? n : p;
            }
        });
        for (int l = 0; l < W; ++l)
            picked[m][l] = number[l];
    });
}

template<int W>
inline void ticketPicks(u32 (&state)[W], i32 (&front)[kFrontCount][W], i32 (&back)[kBackCount][W])
{
    samplePicks<W, kFrontMax, kFrontCount>(state, front);
    samplePicks<W, kBackMax, kBackCount>(state, back);
}

template<int W>
void uniformShapesOf(u32 start, qsizetype count, u32 *shapes)
{
    for (qsizetype first = 0; first < count; first += W) {
        u32 state[W];
        for (int l = 0; l < W; ++l)
            state[l] = start + u32(first + l) * (7u * kLaneIncrement);
        i32 front[kFrontCount][W], back[kBackCount][W];
        ticketPicks(state, front, back);
        u32 shape[W];
        for (int l = 0; l < W; ++l) {
            i32 sum = kFrontCount, odd = 0; // numbers are picks + 1
            for (int i = 0; i < kFrontCount; ++i) {
                sum += front[i][l];
                odd += 1 - (front[i][l] & 1);
            }
            const i32 backSum = back[0][l] + back[1][l] + kBackCount;
            shape[l] = u32(sum) | u32(odd) << 8 | u32(backSum) << 16;
        }
        const qsizetype lanes = count - first < W ? count - first : W;
        for (qsizetype l = 0; l < lanes; ++l)
            shapes[first + l] = shape[l];
    }
}

template<int W>
void uniformHitsOf(const u32 *starts, int runs, int tickets, const LaneTarget &target,
                   quint8 *pairs, quint8 *repeats)
{
    for (int first = 0; first < runs; first += W) {
        const int lanes = runs - first < W ? runs - first : W;
        u32 state[W];
        for (int l = 0; l < W; ++l)
            state[l] = l < lanes ? starts[first + l] : 0;
        // The keys hold all but the lowest front number: equal tickets have equal keys, and the
        // rare equal keys of different tickets only send their run the slow way.
        u32 keys[kMaxLaneTickets][W];
        u32 repeated[W] = {};
        for (int t = 0; t < tickets; ++t) {
            i32 front[kFrontCount][W], back[kBackCount][W];
            ticketPicks(state, front, back);
            i32 frontHits[W] = {}, backHits[W] = {};
            for (int j = 0; j < target.frontCount; ++j) {
                const i32 number = target.front[j];
                for (int l = 0; l < W; ++l) {
                    frontHits[l] += (front[0][l] == number) + (front[1][l] == number) +
                                    (front[2][l] == number) + (front[3][l] == number) +
                                    (front[4][l] == number);
                }
            }
            for (int j = 0; j < target.backCount; ++j) {
                const i32 number = target.back[j];
                for (int l = 0; l < W; ++l)
                    backHits[l] += (back[0][l] == number) + (back[1][l] == number);
            }
            u32 key[W];
            for (int l = 0; l < W; ++l) {
                key[l] = u32(front[1][l]) | u32(front[2][l]) << 6 | u32(front[3][l]) << 12 |
                         u32(front[4][l]) << 18 | u32(back[0][l]) << 24 | u32(back[1][l]) << 28;
            }
            for (int s = 0; s < t; ++s) {
                for (int l = 0; l < W; ++l)
                    repeated[l] |= keys[s][l] == key[l] ? 1u : 0u;
            }
            for (int l = 0; l < W; ++l)
                keys[t][l] = key[l];
            for (int l = 0; l < lanes; ++l)
                pairs[qsizetype(first + l) * tickets + t] =
                    quint8(frontHits[l] * kBackHitCounts + backHits[l]);
        }
        for (int l = 0; l < lanes; ++l)
            repeats[first + l] = repeated[l] != 0 ? 1 : 0;
    }
}

template<int W>
constexpr TicketLaneKernel laneKernel(const char *name)
{
    return {name, uniformShapesOf<W>, uniformHitsOf<W>};
}

} // namespace
