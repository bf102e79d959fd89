#include "app/start-up-heap.h"

#include <cstdint>
#include <cstdlib>

// Under AddressSanitizer the heap is the sanitizer's own, and none of this applies.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define TAVOLIN_GLIBC_HEAP
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace StartUpHeap {

#ifdef TAVOLIN_GLIBC_HEAP
namespace {

constexpr std::uintptr_t hugePage = std::uintptr_t(2) << 20;

void askForHugePages(char* from, char* to)
{
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(to) & ~(hugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace
#endif

void prepare()
{
#ifdef TAVOLIN_GLIBC_HEAP
    // One heap for every thread: glibc grows a second thread's own heap a page at a time,
    // one system call each.
    mallopt(M_ARENA_MAX, 1);
    // Large blocks (the file's text) come from the heap too, as they do once glibc has freed
    // one; memory freed at the heap's top is given back only beyond a little more than the
    // room, so that the room stays.
    mallopt(M_MMAP_THRESHOLD, int(room / 2));
    mallopt(M_TRIM_THRESHOLD, int(room + room / 8));
    // One growth by room, made now: a block just larger than the free top of the heap. Later
    // growth goes in the usual small steps again.
    mallopt(M_TOP_PAD, int(room));
    char* const from = static_cast<char*>(sbrk(0));
    void* volatile block = std::malloc(mallinfo2().keepcost + 1); // volatile: kept, not elided
    std::free(block);
    char* const to = static_cast<char*>(sbrk(0));
    mallopt(M_TOP_PAD, 128 * 1024);
    if (from != reinterpret_cast<char*>(-1) && to > from)
        askForHugePages(from, to);
#endif
}

} // namespace StartUpHeap
