#pragma once

#include <QtGlobal>

// Heap accounting for benchmarks: the executable that links CountingAllocator.cpp routes every
// malloc, calloc, realloc and free of the process (Qt's containers and operator new included)
// through counters of the bytes held, as the allocator sizes the blocks.
namespace CountingAllocator {

qint64 liveBytes();
// The most bytes held at once since the last reset.
qint64 peakBytes();
void resetPeak();

} // namespace CountingAllocator
