// Element pools and list cells.
#include "router/routekit/pools.hpp"

#include "common/oxu/oxu.hpp"
#include "router/routekit/allocator.hpp"

#include <cassert>

namespace torvane::routekit {
namespace {

/// Starts every block and every free element.
struct Link {
    Link* next;
};

constexpr std::size_t blockOverhead = 4;

} // namespace

struct ElementPool {
    std::size_t elementSize;
    std::size_t blockSize;
    long blockCount = 0;
    PoolCounts counts;
    Link* firstFree = nullptr;
    Link* blocks = nullptr;
};

namespace {

bool refill(ElementPool& pool)
{
    auto* const block = static_cast<std::byte*>(poolAlloc(pool.blockSize));
    if (!block)
        return false;
    pool.blocks = new (block) Link{pool.blocks};
    ++pool.blockCount;
    for (std::size_t start = sizeof(Link); start + pool.elementSize <= pool.blockSize; start += pool.elementSize) {
        pool.firstFree = new (block + start) Link{pool.firstFree};
        ++pool.counts.free;
    }
    return true;
}

ElementPool& cellPool()
{
    static ElementPool* const pool = poolCreate(sizeof(ListCell));
    return *pool;
}

} // namespace

ElementPool* poolCreate(std::size_t elementSize)
{
    const std::size_t size = std::max<std::size_t>(1, (elementSize + sizeof(Link) - 1) / sizeof(Link)) * sizeof(Link);
    return new ElementPool{size, std::max(poolBlockSize() - blockOverhead, sizeof(Link) + size)};
}

void* poolGet(ElementPool& pool)
{
    if (!pool.firstFree && !refill(pool))
        return nullptr;
    --pool.counts.free;
    ++pool.counts.used;
    return std::exchange(pool.firstFree, pool.firstFree->next);
}

void poolPut(ElementPool& pool, void* element)
{
    assert(element);
    pool.firstFree = new (element) Link{pool.firstFree};
    ++pool.counts.free;
    --pool.counts.used;
}

void poolReset(ElementPool& pool)
{
    while (pool.blocks)
        poolFree(std::exchange(pool.blocks, pool.blocks->next));
    pool = {pool.elementSize, pool.blockSize};
}

void poolDestroy(ElementPool*& pool)
{
    if (pool)
        poolReset(*pool);
    delete std::exchange(pool, nullptr);
}

PoolCounts poolCounts(const ElementPool& pool)
{
    return pool.counts;
}

void poolStatistics(std::FILE* file, const ElementPool& pool)
{
    const auto size = static_cast<long>(pool.elementSize);
    const auto blockSize = static_cast<long>(pool.blockSize);
    const auto [used, free] = pool.counts;
    const long grabbed = pool.blockCount * (blockSize + long{blockOverhead});
    std::fprintf(file, "ssize = %ld numu = %ld numf = %ld bsize = %ld numb = %ld\n", size, used, free, blockSize,
                 pool.blockCount);
    std::fprintf(file, "grabbed = %ld used = %ld free = %ld waste = %ld\n", grabbed, used * size, free * size,
                 grabbed - (used + free) * size);
}

void listPush(ListCell*& list, void* item)
{
    void* const cell = poolGet(cellPool());
    if (!cell)
        abortWork(AbortReason::noMemory);
    list = new (cell) ListCell{item, list};
}

void listAppend(ListCell*& list, void* item)
{
    ListCell** end = &list;
    while (*end)
        end = &(*end)->next;
    listPush(*end, item);
}

void listRelease(ListCell*& list)
{
    while (list)
        poolPut(cellPool(), std::exchange(list, list->next));
}

void listFreeAll(ListCell*& list, void (*release)(void*))
{
    for (const ListCell* cell = list; cell; cell = cell->next)
        if (cell->item)
            release ? release(cell->item) : efree(cell->item);
    listRelease(list);
}

} // namespace torvane::routekit
