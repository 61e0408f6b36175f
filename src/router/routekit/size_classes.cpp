// Small blocks from free lists of eight sizes, and larger ones from the heap.
#include "router/routekit/allocator.hpp"

#include "common/oxu/oxu.hpp"
#include "platform/memory/memory.hpp"

#include <cstring>
#include <stdexcept>

namespace torvane::routekit {
namespace {

// A cell is a header and the bytes handed out. Cells and blocks of their own start one header short of a step, so
// those bytes are aligned.
using Header = std::uint32_t;
constexpr std::size_t step = 16;
constexpr Header classCount = 8;

struct SizeClass {
    std::byte* firstFree = nullptr;
    std::byte* blocks = nullptr;
    SizeClassCounts counts;
};

struct {
    SizeClass classes[classCount + 1]; ///< Class 0 is never used.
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

/// Only for requests that a block can be had for.
std::size_t classFor(std::size_t bytes)
{
    return (bytes + sizeof(Header) + step - 1) / step;
}

/// A block of its own holds its size and header, negated, so that no size can be read as a class.
Header separateHeader(std::size_t bytes)
{
    return Header{0} - static_cast<Header>(bytes + sizeof(Header));
}

Header headerOf(const void* block)
{
    return peek<Header>(static_cast<const std::byte*>(block) - sizeof(Header));
}

void pushFree(SizeClass& sizeClass, std::byte* block)
{
    poke(block, std::exchange(sizeClass.firstFree, block));
    ++sizeClass.counts.free;
}

bool refill(Header index)
{
    SizeClass& sizeClass = heap.classes[index];
    if (sizeClass.counts.blockSize == 0)
        sizeClass.counts.blockSize = poolBlockSize();
    auto* const block = static_cast<std::byte*>(mallocMem(sizeClass.counts.blockSize));
    if (!block)
        return false;
    poke(block, std::exchange(sizeClass.blocks, block));
    ++sizeClass.counts.blocks;
    const std::size_t cell = index * step;
    for (std::size_t start = step - sizeof(Header); start + cell <= sizeClass.counts.blockSize; start += cell) {
        poke(block + start, index);
        pushFree(sizeClass, block + start + sizeof(Header));
    }
    return true;
}

void* takeCell(Header index)
{
    SizeClass& sizeClass = heap.classes[index];
    if (!sizeClass.firstFree && !refill(index))
        return nullptr;
    --sizeClass.counts.free;
    ++sizeClass.counts.used;
    return std::exchange(sizeClass.firstFree, peek<std::byte*>(sizeClass.firstFree));
}

void* tryAlloc(std::size_t bytes)
{
    // A larger request is refused as one that memory cannot meet: taking it for a small one, as a size cut to 32 bits
    // would be, hands out a block far shorter than the caller will write.
    if (bytes > poolMostBytes)
        return nullptr;
    if (const std::size_t index = classFor(bytes); index <= classCount)
        if (void* const cell = takeCell(static_cast<Header>(index)))
            return cell;
    auto* const start = static_cast<std::byte*>(mallocMem(step + bytes));
    if (!start)
        return nullptr;
    poke(start + step - sizeof(Header), separateHeader(bytes));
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
    // A product too large for a block is refused as any such request is, even when it overflows.
    const std::size_t bytes = size != 0 && count > poolMostBytes / size ? poolMostBytes + 1 : count * size;
    void* const block = poolAlloc(bytes);
    return block ? std::memset(block, 0, bytes) : nullptr;
}

void* poolRealloc(void* block, std::size_t bytes)
{
    // Only a cell keeps its place: the negated size of a block of its own may equal a class.
    if (block && headerOf(block) <= classCount && bytes <= poolMostBytes && headerOf(block) == classFor(bytes))
        return block;
    void* const moved = poolAlloc(bytes);
    if (moved && block) {
        std::memcpy(moved, block, std::min(poolUsableSize(moved), poolUsableSize(block)));
        poolFree(block);
    }
    return moved;
}

void poolFree(void* block)
{
    if (!block)
        return;
    if (const Header header = headerOf(block); header <= classCount) {
        SizeClass& sizeClass = heap.classes[header];
        --sizeClass.counts.used;
        pushFree(sizeClass, static_cast<std::byte*>(block));
    } else {
        freeMem(static_cast<std::byte*>(block) - step);
    }
}

std::size_t poolUsableSize(const void* block)
{
    const Header header = headerOf(block);
    if (header == 0)
        return 0;
    return header <= classCount ? header * step - sizeof(Header) : (Header{0} - header) - sizeof(Header);
}

SizeClassCounts poolClassCounts(int sizeClass)
{
    return sizeClass >= 1 && sizeClass <= int{classCount} ? heap.classes[sizeClass].counts : SizeClassCounts{};
}

NoMemoryHandler poolSetNoMemoryHandler(NoMemoryHandler handler)
{
    return std::exchange(heap.handler, handler);
}

} // namespace torvane::routekit
