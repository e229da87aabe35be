#pragma once

#include "core/analysis/PackedTicket.h"

#include <QList>

// Uniform tickets (as uniformTicket makes them) made many at a time, side by side in the lanes
// of the processor's vector registers: the bulk of a backtest's work. Every kernel gives the same
// answers; they differ only in the instructions they use.

// The most tickets per run that uniformHits takes.
inline constexpr int kMaxLaneTickets = 100;

// A validation draw's numbers, each once, as the kernels compare them.
struct LaneTarget
{
    explicit LaneTarget(const PackedTicket &numbers);

    int front[kFrontMax]; // 0-based: number - 1
    int back[kBackMax];
    int frontCount = 0;
    int backCount = 0;
};

// frontSum | oddCount << 8 | backSum << 16: what the "balanced" strategy compares of a ticket.
inline constexpr quint32 ticketShape(int frontSum, int oddCount, int backSum)
{
    return quint32(frontSum) | quint32(oddCount) << 8 | quint32(backSum) << 16;
}

struct TicketLaneKernel
{
    const char *name;
    // The shapes of count consecutive uniform tickets of one generator whose state is start:
    // ticket i is made from state start + 7 i increments.
    void (*uniformShapes)(quint32 start, qsizetype count, quint32 *shapes);
    // For each of runs generators, at states starts[r]: the hits of its first `tickets` uniform
    // tickets (at most kMaxLaneTickets) on the target, as hitPairIndex, in pairs[r * tickets + t];
    // repeats[r] is 1 when two of them may be equal (the run is then made ticket by ticket, its
    // repeats dropped), else 0 (they are all distinct).
    void (*uniformHits)(const quint32 *starts, int runs, int tickets, const LaneTarget &target,
                        quint8 *pairs, quint8 *repeats);
};

// The kernels this processor can run, the fastest first; the last one runs everywhere.
const QList<const TicketLaneKernel *> &ticketLaneKernels();
// The fastest of them.
const TicketLaneKernel &ticketLanes();
