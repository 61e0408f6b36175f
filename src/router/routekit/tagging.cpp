// Blocks tagged with the line that asked for them, and the checks and reports that the tags allow.
#include "router/routekit/allocator.hpp"

#include "common/oxu/oxu.hpp"
#include "router/routekit/tree.hpp"

#include <cstring>

namespace torvane::routekit {
namespace {

struct Tag {
    std::string file; ///< Empty when it is not known.
    int line = 0;

    auto operator<=>(const Tag&) const = default;
};

struct Record {
    std::uintptr_t address;
    std::size_t size = 0;
    bool inUse = false;
    Tag allocated, freed;
};

struct {
    long outstanding = 0;
    bool tracing = false;
    bool warned = false;
    unsigned checks = 0;
    OBBT* records = nullptr;
    std::FILE* log = nullptr;
} tagging;

std::FILE* logFile()
{
    if (!tagging.log)
        tagging.log = std::fopen("stdio.tmp", "ae");
    return tagging.log ? tagging.log : stderr;
}

Tag tagOf(Source source)
{
    return {source.file_name(), static_cast<int>(source.line())};
}

std::uintptr_t addressOf(const void* block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

template <auto field>
int compareBy(const void* a, const void* b)
{
    const auto order = static_cast<const Record*>(a)->*field <=> static_cast<const Record*>(b)->*field;
    return (order > 0) - (order < 0);
}

void print(std::FILE* file, const Record& record)
{
    const auto name = [](const Tag& tag) { return tag.file.empty() ? "<unknown>" : tag.file.c_str(); };
    std::fprintf(file, "Addr: %lx Size: %lu\nLast Allocated From: %s Line: %d\nLast Freed From: %s Line: %d %s\n",
                 record.address, record.size, name(record.allocated), record.allocated.line, name(record.freed),
                 record.freed.line, record.inUse ? "** IN USE **" : "");
    std::fflush(file);
}

void addOrAbort(OBBT* tree, Record* record)
{
    if (const TreeStatus status = obbtAdd(tree, record); status != TreeStatus::ok) {
        obbtPrintError(logFile(), "emalloc", status);
        abortWork(status == TreeStatus::noMemory ? AbortReason::noMemory : AbortReason::outOfRange);
    }
}

Record* findRecord(const void* block)
{
    const Record wanted{addressOf(block)};
    return static_cast<Record*>(obbtFindKey(tagging.records, &wanted));
}

Record& recordFor(const void* block)
{
    if (Record* const known = findRecord(block))
        return *known;
    auto record = std::make_unique<Record>(Record{addressOf(block)});
    addOrAbort(tagging.records, record.get());
    return *record.release();
}

void beginCall()
{
    [[maybe_unused]] static const bool handlerSet = [] {
        if (const NoMemoryHandler own = poolSetNoMemoryHandler([] { abortWork(AbortReason::noMemory); }))
            poolSetNoMemoryHandler(own);
        return true;
    }();
    // Blocks have no guard bytes, so there is no overrun to look for.
    if (tagging.checks != 0 && !std::exchange(tagging.warned, true))
        std::fputs("emalloc: the memory allocator has not been built\n"
                   "         for botch checking. Rebuild 'mw356' with\n"
                   "         the '-botch' switch.\n",
                   logFile());
}

void* noteAllocated(void* block, std::size_t bytes, Source source)
{
    if (!block)
        return nullptr;
    ++tagging.outstanding;
    if (tagging.tracing)
        std::fprintf(logFile(), "\nGETSPC %lx", addressOf(block));
    if (!tagging.records)
        return block;
    Record& record = recordFor(block);
    const Tag tag = tagOf(source);
    if (record.inUse && (tagging.checks & Check::misuse)) {
        std::fprintf(logFile(), "\n** ERROR **\nallocating space that is already in use  - Size:%lu File: %s Line:%d\n",
                     bytes, tag.file.c_str(), tag.line);
        print(logFile(), record);
    }
    record = {record.address, bytes, true, tag, record.freed};
    return block;
}

/// Reports a block that is not the caller's to free.
bool mayFree(const void* block, Source source)
{
    if (!(tagging.checks & Check::misuse))
        return true;
    const Tag tag = tagOf(source);
    const Record* const record = findRecord(block);
    if (!record) {
        std::fprintf(logFile(),
                     "\n** ERROR **\nFreeing space that has never been allocated - Ptr: %lx File:%s Line:%d\n",
                     addressOf(block), tag.file.c_str(), tag.line);
        std::fflush(logFile());
        recordFor(block).freed = tag;
    } else if (!record->inUse) {
        std::fprintf(logFile(), "\n** ERROR **\nFreeing unused space - File:%s Line:%d\n", tag.file.c_str(), tag.line);
        print(logFile(), *record);
    }
    return record && record->inUse;
}

void noteFreed(const void* block, Source source)
{
    --tagging.outstanding;
    if (tagging.tracing)
        std::fprintf(logFile(), "\nFRESPC %lx", addressOf(block));
    if (!tagging.records)
        return;
    Record& record = recordFor(block);
    record.inUse = false;
    record.freed = tagOf(source);
}

} // namespace

void* emalloc(std::size_t bytes, Source source)
{
    beginCall();
    return noteAllocated(poolAlloc(bytes), bytes, source);
}

void* ecalloc(std::size_t count, std::size_t size, Source source)
{
    beginCall();
    return noteAllocated(poolCalloc(count, size), count * size, source);
}

void* erealloc(void* block, std::size_t bytes, Source source)
{
    beginCall();
    void* const moved = poolRealloc(block, bytes);
    if (moved && block)
        noteFreed(block, source);
    return noteAllocated(moved, bytes, source);
}

void efree(void* block, Source source)
{
    beginCall();
    if (!block || !mayFree(block, source))
        return;
    noteFreed(block, source);
    poolFree(block);
}

char* estrdup(const char* text, Source source)
{
    auto* const copy = text ? static_cast<char*>(emalloc(std::strlen(text) + 1, source)) : nullptr;
    return copy ? std::strcpy(copy, text) : nullptr;
}

void esettag(void* block, bool allocated, Source source)
{
    if (Record* const record = findRecord(block))
        (allocated ? record->allocated : record->freed) = tagOf(source);
}

void esetcheck(unsigned flags)
{
    tagging.checks = flags;
    if (flags == 0)
        obbtDestroy(tagging.records);
    else if (!tagging.records)
        tagging.records = obbtCreate(
            compareBy<&Record::address>, [](void* record) { delete static_cast<Record*>(record); },
            Duplicates::refused);
}

unsigned egetcheck()
{
    return tagging.checks;
}

void esettrace(bool on)
{
    tagging.tracing = on;
}

long egetcount()
{
    return tagging.outstanding;
}

void esetcount(long count)
{
    tagging.outstanding = count;
}

void eallocreport(std::FILE* file, bool eachBlock)
{
    if (!tagging.records || !OBBTtreeLeafStart(tagging.records))
        return;
    OBBT* bySource = obbtCreate(compareBy<&Record::allocated>, nullptr, Duplicates::byValue);
    const Finally destroy{[&] { obbtDestroy(bySource); }};
    for (const TreeLeaf* leaf = OBBTtreeLeafStart(tagging.records); leaf; leaf = leaf->next)
        if (auto* const record = static_cast<Record*>(leaf->object); record->inUse)
            addOrAbort(bySource, record);

    std::fputs("\n\nAllocated space report\n======================\n\n", file);
    for (const TreeLeaf* leaf = OBBTtreeLeafStart(bySource); leaf; leaf = leaf->next) {
        print(file, *static_cast<const Record*>(leaf->object));
        if (!eachBlock) {
            long count = 1;
            for (; leaf->next && leaf->next->duplicate; leaf = leaf->next)
                ++count;
            std::fprintf(file, "Number of outstanding allocations : %ld\n", count);
        }
        std::fputs("\n", file);
    }
    std::fputs("\nEnd of Report\n-------------\n\n", file);
    std::fflush(file);
}

} // namespace torvane::routekit
