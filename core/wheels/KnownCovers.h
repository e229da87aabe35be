#pragma once

#include "core/wheels/CoverSpec.h"

#include <QList>

// Covers that a construction fixes at the least size possible, where one exists in the wheels'
// range:
// - t = 5: every block of five (the compound), since each serves one m-subset's worth alone;
// - t = 1: blocks over all but m - 1 positions, since an m-subset misses them only when it lies in
//   what they leave out;
// - the Steiner systems S(4,5,11) (4:4 over 11 numbers, 66 blocks: every four numbers in exactly
//   one block) and S(3,5,17) (3:3 over 17 numbers, 68 blocks), where each subset is served
//   exactly once, so no cover can be smaller.
// Empty for every other case.
QList<quint32> knownCover(const CoverSpec &spec);
