// Blocks of the heap, counted so that what is taken can be seen to be given back.
#include "platform/memory/memory.hpp"

#include <cstdlib>

namespace torvane::inline memory {
namespace {

long blocksInUse = 0;

void* counted(void* block)
{
    blocksInUse += block != nullptr;
    return block;
}

} // namespace

void* mallocMem(std::size_t bytes)
{
    return counted(std::malloc(bytes));
}

void* callocMem(std::size_t count, std::size_t size)
{
    return counted(std::calloc(count, size));
}

void* reallocMem(void* block, std::size_t bytes)
{
    if (!block)
        return mallocMem(bytes);
    // A size of 0 would free the block and give null, which reads as a failure that kept it.
    return std::realloc(block, bytes == 0 ? 1 : bytes);
}

void freeMem(void* block)
{
    blocksInUse -= block != nullptr;
    std::free(block);
}

long memoryBlocksInUse()
{
    return blocksInUse;
}

} // namespace torvane::inline memory
