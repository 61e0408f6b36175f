// The memory of interchange documents: small blocks come from size classes, and every block can be traced to the line
// that asked for it. Blocks are aligned to 16 bytes. One thread only.
#pragma once

#include <cstdio>
#include <source_location>
#include <vector>

namespace torvane::routekit {

/// Aborts through the error trap with an `AbortReason`, and throws if no trap unwinds the work.
[[noreturn]] void abortWork(int reason);

// Size classes. Every block is preceded by a header word: the class of a cell, or the negated size of a block of its
// own. A request that cannot be met gives null.

void* poolAlloc(std::size_t bytes);
void* poolCalloc(std::size_t count, std::size_t size);
/// Keeps the block when the size falls in its class; after a failure the old block stays.
void* poolRealloc(void* block, std::size_t bytes);
void poolFree(void* block);
std::size_t poolUsableSize(const void* block);
/// How much a size class takes from the heap at a time.
constexpr std::size_t poolBlockSize()
{
    return 2048;
}
/// The largest request that a block can be had for: the header of a larger one could not be told from a class, or
/// could not hold its size. A larger request is refused as one that memory cannot meet.
constexpr std::size_t poolMostBytes = 0xFFFFFFF3;

struct SizeClassCounts {
    long blocks = 0;
    long used = 0;
    long free = 0;
    std::size_t blockSize = 0; ///< 0 until the class is first refilled.
};
/// The cells of class 1 to 8, of 16 to 128 bytes with their header.
SizeClassCounts poolClassCounts(int sizeClass);

/// Called once before a request is tried again and given up.
using NoMemoryHandler = void (*)();
NoMemoryHandler poolSetNoMemoryHandler(NoMemoryHandler handler);

// Tagged blocks. Unless another handler is set, a request that cannot be met aborts with `AbortCode::noMemory`.

using Source = std::source_location;

void* emalloc(std::size_t bytes, Source source = Source::current());
void* ecalloc(std::size_t count, std::size_t size, Source source = Source::current());
void* erealloc(void* block, std::size_t bytes, Source source = Source::current());
void efree(void* block, Source source = Source::current());
char* estrdup(const char* text, Source source = Source::current());
/// Names the place where a tracked block was allocated, or else last freed.
void esettag(void* block, bool allocated, Source source = Source::current());

namespace Check {
enum : unsigned { misuse = 1, everyBlock = 2 };
}

/// Tracks blocks from now on, or with 0 forgets them. Findings and the trace are appended to "stdio.tmp".
void esetcheck(unsigned flags);
unsigned egetcheck();
void esettrace(bool on);
/// The number of outstanding blocks.
long egetcount();
void esetcount(long count);
/// Lists the tracked blocks that are in use, each or summed by source.
void eallocreport(std::FILE* file, bool eachBlock);

template <class T>
struct TaggedAllocator {
    using value_type = T;

    TaggedAllocator() = default;
    template <class Other>
    TaggedAllocator(const TaggedAllocator<Other>&)
    {
    }
    /// A list asks for as much as it grows to, so that a request too large for any block is refused as every other
    /// is; the list's own bound keeps the product within the address space.
    T* allocate(std::size_t count) { return static_cast<T*>(emalloc(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) { efree(block); }
    bool operator==(const TaggedAllocator&) const = default;
};

template <class T>
using List = std::vector<T, TaggedAllocator<T>>;

} // namespace torvane::routekit
