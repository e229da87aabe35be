#pragma once

#include "core/csv/Snapshot.h"

// How many draws the built-in snapshot holds, read from it: what a test counts after seeding
// follows the snapshot when it is refreshed.
inline int snapshotSize()
{
    static const int size = int(loadSnapshotDraws().size());
    return size;
}
