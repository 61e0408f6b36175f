// The parts of an archive's header that every producer makes alike, and reading its category back.
#pragma once

#include "archive/qpx/qpx.hpp"

namespace torvane::qpx {

enum class Category { none = 0, layout = 1, component = 2, docSymbol = 3, library = 4, parts = 5, colours = 6 };

/// What `FORMAT` calls a category.
std::string_view categoryName(Category category);
VosEntity createQPXformatForm(Category category);
/// A parts archive has none, like a root without a header.
Category getQPXcategory(VosEntity root);
/// The present date and time.
VosEntity createQPXtimeStampForm();

template <class... Arguments>
void outputQPXmessage(StringId message, Severity severity, const Arguments&... arguments)
{
    OXUoutputMessage(message, severity, arguments...);
}

/// How many design units make one of the archive's.
Length getQPXunit(VosEntity header);

} // namespace torvane::qpx
