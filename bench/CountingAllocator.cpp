// glibc only: the process's allocation functions are replaced by ones that count and then call
// glibc's own (__libc_malloc and friends). Linked into benchmark executables, never the program.
#include "bench/CountingAllocator.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#include <malloc.h>

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *block, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *block);
}

namespace {

// Sums usable block sizes, not requested ones; free subtracts the same measure, so the two
// balance.
std::atomic<qint64> live {0};
std::atomic<qint64> peak {0};

void count(qint64 bytes)
{
    const qint64 now = live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    qint64 highest = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads highest, so the loop ends once another thread has stored a peak of
    // at least now. Negative counts lower live but leave the peak.
    while (now > highest && !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed)) {
    }
}

void *counted(void *block)
{
    if (block)
        count(qint64(malloc_usable_size(block)));
    return block;
}

} // namespace

namespace CountingAllocator {

qint64 liveBytes()
{
    return live.load();
}

qint64 peakBytes()
{
    return peak.load();
}

void resetPeak()
{
    // The peak restarts from what is live now, not from zero, so a caller subtracts an earlier
    // liveBytes() to get the growth.
    peak.store(live.load());
}

} // namespace CountingAllocator

extern "C" {

void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}

void *calloc(size_t count, size_t size)
{
    return counted(__libc_calloc(count, size));
}

void *realloc(void *block, size_t size)
{
    // Read before the call, because the old block may be gone afterwards.
    const qint64 before = block ? qint64(malloc_usable_size(block)) : 0;
    void *moved = __libc_realloc(block, size);
    // Null for a nonzero size means failure: the old block survives and stays counted. With size 0
    // glibc frees it and returns null, so its bytes come off.
    if (moved || size == 0) {
        count(-before);
        counted(moved);
    }
    return moved;
}

void free(void *block)
{
    if (block)
        count(-qint64(malloc_usable_size(block)));
    __libc_free(block);
}

void *memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **block, size_t alignment, size_t size)
{
    void *aligned = counted(__libc_memalign(alignment, size));
    // On failure the error number is returned and *block is left untouched.
    if (!aligned)
        return ENOMEM;
    *block = aligned;
    return 0;
}

} // extern "C"
