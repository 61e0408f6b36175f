// Pools of elements of one size, and lists made of pooled cells.
#pragma once

#include <cstdio>

namespace torvane::routekit {

struct ElementPool;

struct PoolCounts {
    long used = 0;
    long free = 0;
};

/// The size is raised to a whole number of pointers.
ElementPool* poolCreate(std::size_t elementSize);
/// Null when there is no memory.
void* poolGet(ElementPool& pool);
void poolPut(ElementPool& pool, void* element);
/// Frees every element at once.
void poolReset(ElementPool& pool);
void poolDestroy(ElementPool*& pool);
PoolCounts poolCounts(const ElementPool& pool);
void poolStatistics(std::FILE* file, const ElementPool& pool);

struct ListCell {
    void* item;
    ListCell* next;
};

void listPush(ListCell*& list, void* item);
void listAppend(ListCell*& list, void* item);
/// Gives the cells back and leaves the items alone.
void listRelease(ListCell*& list);
/// Also frees the items: with the routine, or else with `efree`.
void listFreeAll(ListCell*& list, void (*release)(void*) = nullptr);

} // namespace torvane::routekit
