// What both ways of renaming share: the table of names, the report, and putting the new names into the design.
#pragma once

#include "renvo.hpp"

#include "common/utility/utility.hpp"
#include "database/stromel/numbers.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <span>
#include <vector>

namespace torvane::renvo {

/// A component or test point.
struct NameRecord {
    std::string oldName;
    std::string newName; ///< Empty until one is decided.
    SymbolKind kind = ItemClass::Component;
    Handle handle = none;
};

struct Renaming {
    std::vector<NameRecord> table; ///< By prefix, and then by number.
    std::string report;            ///< All between its header and its counts.
    RenameSummary summary;

    void addLine(std::string_view line = {}) { (report += line) += '\n'; }

    template <class... Arguments>
    void addError(StringId text, const Arguments&... arguments)
    {
        ++summary.errors;
        addLine(formatString(text, arguments...));
    }

    template <class... Arguments>
    void addWarning(StringId text, const Arguments&... arguments)
    {
        ++summary.warnings;
        addLine(formatString(text, arguments...));
    }
};

/// Writes a report around a routine that decides new names in the table. When that gives true and no names clash, they
/// are applied.
RenameSummary runRenaming(const std::string& reportPath, StringId title, Callback<bool(Renaming&)> decideNames);

/// The first run of records that match a pattern.
std::span<NameRecord> findMatching(Renaming& renaming, std::string_view pattern);
bool isOnSide(const NameRecord& record, Side side);
bool passesFilter(const NameRecord& record, RenameFilter filter);
/// A name that would be too long is an error, and the record keeps its old one.
void giveNumberedName(Renaming& renaming, NameRecord& record, std::string_view prefix, std::int64_t number);
std::string sideLine(Side side);

} // namespace torvane::renvo
