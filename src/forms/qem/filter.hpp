// Reading only the wanted parts of a text.
#pragma once

#include "forms/qem/model.hpp"

namespace torvane::qem {

/// What to take of the forms of one keyword.
struct Filter {
    std::string keyword;
    std::vector<VosEntity> names; ///< Only the forms with these names; empty for all.
    int keepCount = 0;            ///< The leading entities to keep, a name among them.
    bool whole = false;
    std::vector<Filter> subFilters; ///< These take sub-forms wherever they stand.
};

/// Reads the first form of the text, which must be of the filter's keyword, as a new root.
VosEntity QEMfilterRead(const QemDataModel& model, const Filter& filter, File& file);
VosEntity QEMfilterRead(const QemDataModel& model, const Filter& filter, std::string_view text);

} // namespace torvane::qem
