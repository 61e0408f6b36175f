// The heap of the few stores that keep raw blocks, and the two moments of a program's memory. Values own their
// storage, so the start and the end have nothing to do.
#pragma once

#include <cstddef>

namespace torvane::inline memory {

inline void initMemoryLog() {}
inline void releaseAllMemory() {}

/// A block, or null when there is no memory for it; each is given back with `freeMem`.
void* mallocMem(std::size_t bytes);
void* callocMem(std::size_t count, std::size_t size);
/// Null leaves the old block as it was.
void* reallocMem(void* block, std::size_t bytes);
/// Null is ignored.
void freeMem(void* block);
/// The blocks handed out and not yet given back.
long memoryBlocksInUse();

} // namespace torvane::inline memory
