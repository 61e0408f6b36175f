// Gathers index records into sorted runs, and merges the runs.
#include "runs.hpp"

#include <algorithm>
#include <tuple>

namespace torvane::brennic {
namespace {

// Sorts records while holding about one run of them in memory. addToRun gathers them, and at 2730
// writeRun appends them in order to the temporary file and starts afresh. mergeRuns writes what is
// left, then reads all runs side by side. Every run but the last has exactly runLength records, so
// the places of the runs need not be stored.
constexpr int runLength = 2730;

auto keyOf(const partsIndexRecord& record)
{
    // A tuple of references, valid only as long as the record. The kind is no part of the key.
    return std::tie(record.name, record.location);
}

auto placeInOrder(const Runs& runs, const partsIndexRecord& record)
{
    // Binary search for the first slot whose key is not below the record's.
    return std::ranges::partition_point(runs.order, [&](int slot) { return keyOf(runs.buffer[slot]) < keyOf(record); });
}

bool writeRun(Runs& runs)
{
    for (const int slot : runs.order)
        if (!kelpra::writeIndexRecord(runs.file, runs.buffer[slot]))
            return false;
    runs.recordsWritten += static_cast<int>(runs.order.size());
    runs.buffer.clear();
    runs.order.clear();
    return true;
}

/// The piece of a run that is in memory.
struct Slice {
    int next = 0; ///< The run's records from here to the end are still in the file.
    int end = 0;
    std::vector<partsIndexRecord> records; ///< The head is last.
};

bool loadSlice(File& file, Slice& slice, int size)
{
    // Other slices have moved the file's position since the last load. A slice whose next record
    // is 2730 continues at byte 87360.
    if (!seekFile(file, std::int64_t{slice.next} * kelpra::indexRecordSize))
        return false;
    for (; slice.next < slice.end && std::ssize(slice.records) < size; ++slice.next) {
        auto record = kelpra::readIndexRecord(file);
        if (!record)
            return false;
        slice.records.push_back(std::move(*record));
    }
    // Reversed, so that the merge can take the lowest record off the back without moving the
    // others.
    std::ranges::reverse(slice.records);
    return true;
}

} // namespace

bool isInRun(const Runs& runs, const partsIndexRecord& record)
{
    const auto place = placeInOrder(runs, record);
    return place != runs.order.end() && keyOf(runs.buffer[*place]) == keyOf(record);
}

bool addToRun(Runs& runs, partsIndexRecord record)
{
    // The slot number is that of the place which push_back fills next. The record must be compared
    // before it is moved away.
    runs.order.insert(placeInOrder(runs, record), static_cast<int>(runs.buffer.size()));
    runs.buffer.push_back(std::move(record));
    return std::ssize(runs.buffer) < runLength || writeRun(runs);
}

bool mergeRuns(Runs& runs, Callback<bool(const partsIndexRecord&)> take)
{
    if (!writeRun(runs) || !closeFile(runs.file))
        return false;
    File file = openFile(runs.temporary.path, FileMode::read);
    if (!file)
        return false;
    std::vector<Slice> slices;
    // With 6000 records the runs are 0 to 2730, 2730 to 5460 and 5460 to 6000, the end not
    // included.
    for (int start = 0; start < runs.recordsWritten; start += runLength)
        slices.push_back({start, std::min(start + runLength, runs.recordsWritten)});
    // Three runs get 910 records each. The inner 1 prevents a division by zero when there are no
    // runs, the outer one an empty slice when there are very many.
    const int sliceSize = std::max(1, runLength / std::max(1, static_cast<int>(slices.size())));

    for (;;) {
        Slice* lowest = nullptr;
        for (Slice& slice : slices) {
            if (slice.records.empty() && slice.next < slice.end && !loadSlice(file, slice, sliceSize))
                return false;
            // Strictly lower, so of equal names the one from the earlier run wins.
            if (!slice.records.empty() && (!lowest || slice.records.back().name < lowest->records.back().name))
                lowest = &slice;
        }
        if (!lowest)
            return true;
        if (!take(lowest->records.back()))
            return false;
        lowest->records.pop_back();
    }
}

} // namespace torvane::brennic
