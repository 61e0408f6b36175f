// Small blocks from free lists of eight sizes, and larger ones from the heap.
#include "router/routekit/allocator.hpp"

#include "common/oxu/oxu.hpp"

#include <cstring>
#include <stdexcept>

namespace torvane::routekit {
namespace {

// A cell is a header and the bytes handed out. Cells start one header short of a step, so those bytes are aligned.
using Header = std::uint32_t;
constexpr std::size_t step = 16;
constexpr std::size_t classCount = 8;
constexpr std::size_t tooLarge = 0x100000000 - sizeof(Header);
/// The header of a block that is in no class; its size stands at the start of the step before it.
constexpr Header separate = ~Header{};

struct SizeClass {
    std::byte* firstFree = nullptr;
    std::byte* blocks = nullptr;
};

struct {
    SizeClass classes[classCount + 1];
    NoMemoryHandler handler = nullptr;
    bool inHandler = false;
} heap;

template <class T>
T peek(const std::byte* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void poke(std::byte* at, T value)
{
    std::memcpy(at, &value, sizeof value);
}

std::size_t classFor(std::size_t bytes)
{
    return (std::min(bytes, tooLarge) + sizeof(Header) + step - 1) / step;
}

Header headerOf(const void* block)
{
    return peek<Header>(static_cast<const std::byte*>(block) - sizeof(Header));
}

void pushFree(SizeClass& sizeClass, std::byte* block)
{
    poke(block, std::exchange(sizeClass.firstFree, block));
}

bool refill(Header index)
{
    auto* const block = static_cast<std::byte*>(std::malloc(poolBlockSize()));
    if (!block)
        return false;
    SizeClass& sizeClass = heap.classes[index];
    poke(block, std::exchange(sizeClass.blocks, block));
    const std::size_t cell = index * step;
    for (std::size_t start = step - sizeof(Header); start + cell <= poolBlockSize(); start += cell) {
        poke(block + start, index);
        pushFree(sizeClass, block + start + sizeof(Header));
    }
    return true;
}

void* tryAlloc(std::size_t bytes)
{
    if (const std::size_t index = classFor(bytes); index <= classCount) {
        std::byte*& first = heap.classes[index].firstFree;
        if (first || refill(static_cast<Header>(index)))
            return std::exchange(first, peek<std::byte*>(first));
    }
    auto* const start = bytes < tooLarge ? static_cast<std::byte*>(std::malloc(step + bytes)) : nullptr;
    if (!start)
        return nullptr;
    poke(start, bytes);
    poke(start + step - sizeof(Header), separate);
    return start + step;
}

} // namespace

void abortWork(int reason)
{
    qabort(reason);
    throw std::runtime_error{"aborted outside an error trap"};
}

void* poolAlloc(std::size_t bytes)
{
    void* const block = tryAlloc(bytes);
    if (block || !heap.handler || heap.inHandler)
        return block;
    const ValueScope running{heap.inHandler, true};
    heap.handler();
    return tryAlloc(bytes);
}

void* poolCalloc(std::size_t count, std::size_t size)
{
    void* const block = poolAlloc(arrayBytes(count, size));
    return block ? std::memset(block, 0, count * size) : nullptr;
}

void* poolRealloc(void* block, std::size_t bytes)
{
    if (block && headerOf(block) == classFor(bytes))
        return block;
    void* const moved = poolAlloc(bytes);
    if (moved && block) {
        std::memcpy(moved, block, std::min(bytes, poolUsableSize(block)));
        poolFree(block);
    }
    return moved;
}

void poolFree(void* block)
{
    if (!block)
        return;
    if (const Header header = headerOf(block); header <= classCount)
        pushFree(heap.classes[header], static_cast<std::byte*>(block));
    else
        std::free(static_cast<std::byte*>(block) - step);
}

std::size_t poolUsableSize(const void* block)
{
    const Header header = headerOf(block);
    if (header == separate)
        return peek<std::size_t>(static_cast<const std::byte*>(block) - step);
    return header >= 1 && header <= classCount ? header * step - sizeof(Header) : 0;
}

NoMemoryHandler poolSetNoMemoryHandler(NoMemoryHandler handler)
{
    return std::exchange(heap.handler, handler);
}

} // namespace torvane::routekit
