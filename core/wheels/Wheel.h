#pragma once

#include "core/rules/Ticket.h"
#include "core/wheels/FrontCover.h"
#include "core/wheels/WheelRequest.h"

#include <QList>

// A wheel: front blocks of five crossed with back pairs, so both guarantees hold in one ticket.
struct Wheel
{
    WheelRequest request; // its numbers ascending
    QList<QList<int>> fronts; // ascending, in ascending order
    QList<QList<int>> backs; // ascending pairs
    QList<Ticket> tickets; // every front with every back, fronts outside
    CoverSource source = CoverSource::Greedy;
    bool checked = false; // every case checked by firstBrokenCase, and it held
};

// The back pairs of the guarantee: every pair for the full back; for 中2保1 the numbers paired in
// order, the last of an odd count left out (a drawn pair always has a number in some pair, and no
// fewer pairs do that).
QList<QList<int>> backPairs(const QList<int> &back, BackGuarantee guarantee);

// How many tickets the wheel of the request has, without making them: for the live figures.
// Refused requests count 0. As slow as buildWheel's cover on a case without a ready cover.
qint64 wheelBetCount(const WheelRequest &request, const CoverOptions &options = {});

// The wheel of the request, proven on its tickets before it is returned. Throws UserError with
// the message of wheelRequestProblem, or "旋转矩阵的计算已取消。" when cancelled.
Wheel buildWheel(const WheelRequest &request, const CoverOptions &options = {});
