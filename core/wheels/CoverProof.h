#pragma once

#include "core/wheels/CoverSpec.h"

#include <QList>

#include <optional>

// Whether every block is five of the positions 0..v-1.
bool hasValidBlocks(const QList<quint32> &blocks, const CoverSpec &spec);

// The proof by exhaustion: every m-subset of the positions, in colex order, against every block.
// Gives the first subset that no block meets in t positions, or nothing when the cover holds.
std::optional<quint32> firstUnserved(const QList<quint32> &blocks, const CoverSpec &spec);

inline bool covers(const QList<quint32> &blocks, const CoverSpec &spec)
{
    return hasValidBlocks(blocks, spec) && !firstUnserved(blocks, spec);
}
