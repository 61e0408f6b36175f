// The string numbers of the reports on the parts libraries.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::brennic {

// Gives each piece of wording in the parts library reports a number, starting at 62000, which is
// indexModule times 1000. resources.cpp holds one text for each number, and a number without a
// text there would leave loadString nothing to find.
inline constexpr int indexModule = 62;

namespace str {
enum : StringId {
    partLabel = 62000,
    lineLabel = 62001,
    libraryLabel = 62002,
    errorLabel = 62004,
    oneError = 62006,
    manyErrors = 62007,
    noFaults = 62008,
    oneDuplicate = 62009,
    manyDuplicates = 62010,
    onePart = 62011,
    manyParts = 62012,
    oneRecord = 62013,
    manyRecords = 62014,
    creationTitle = 62015,
    librariesTitle = 62018,
    contentsColumns = 62020,
    contentsRules = 62021,
    duplicatesTitle = 62022,
    duplicatesColumns = 62023,
    duplicatesRules = 62024,
    duplicateLabel = 62026,
    libraryMissing = 62027,
    completeContents = 62028,
};
}

} // namespace torvane::brennic
