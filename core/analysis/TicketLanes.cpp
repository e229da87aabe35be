/*
 * Lists the ticket kernels the running processor supports and converts a draw's numbers to the
 * form they compare. The list is built once, on first use, and ends with the plain kernel, so
 * ticketLanes() always finds a first entry.
 */
#include "core/analysis/TicketLanes.h"

#include "core/analysis/SeededRandom.h"
#include "core/analysis/TicketLaneKernels.h"

#include <bit>

// The kernels step their states by their own copy of the increment; another value would make other
// tickets than SeededRandom.
static_assert(kLaneIncrement == SeededRandom::kIncrement);

LaneTarget::LaneTarget(const PackedTicket &numbers)
{
    // Bit k is number k, so bits 3 and 8 are stored as 2 and 7.
    for (quint64 mask = numbers.front; mask != 0; mask &= mask - 1)
        front[frontCount++] = std::countr_zero(mask) - 1;
    for (quint64 mask = numbers.back; mask != 0; mask &= mask - 1)
        back[backCount++] = std::countr_zero(mask) - 1;
}

const QList<const TicketLaneKernel *> &ticketLaneKernels()
{
    // Eight lanes: as fast as four in the registers of two 64-bit numbers, and the compiler
    // interleaves two such halves.
    static constexpr TicketLaneKernel plain = laneKernel<8>("plain");
    static const QList<const TicketLaneKernel *> kernels = [] {
        QList<const TicketLaneKernel *> available;
#ifdef VARDELO_VECTOR_LANES
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
            __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq"))
            available.append(&avx512TicketLanes());
        if (__builtin_cpu_supports("avx2"))
            available.append(&avx2TicketLanes());
#endif
        available.append(&plain);
        return available;
    }();
    return kernels;
}

const TicketLaneKernel &ticketLanes()
{
    return *ticketLaneKernels().first();
}
