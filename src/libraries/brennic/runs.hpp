// Sorts any number of index records in little memory: sorted runs go to a temporary file, and are merged from there.
#pragma once

#include "libraries/kelpra/index_file.hpp"

#include <vector>

namespace torvane::brennic {

using kelpra::partsIndexRecord;

struct Runs {
    TempFile temporary;
    File file = openFile(temporary.path, FileMode::create);
    std::vector<partsIndexRecord> buffer; ///< The run that is being gathered, as its records came.
    std::vector<int> order;               ///< Their places in the buffer, by name, position and library.
    int recordsWritten = 0;
};

/// Whether the run that is being gathered has this name at this place.
bool isInRun(const Runs& runs, const partsIndexRecord& record);
bool addToRun(Runs& runs, partsIndexRecord record);
/// Hands over all records by name. Of equal names, that of the earlier run comes first.
bool mergeRuns(Runs& runs, Callback<bool(const partsIndexRecord&)> take);

} // namespace torvane::brennic
