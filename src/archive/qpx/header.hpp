// The parts of an archive's header that every producer makes alike, reading its category back, and where a design
// holds what the header's resolution measures.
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

/// What a value of an archive gives a design, which decides where the design can hold it.
enum class Reach {
    design, ///< the design area, origin and reference, and the sizes of codes, spacings and the design's grids, which
            ///< lie in the design range
    item,   ///< the place of anything else, and the router grids and the pin-name offset, which reach the largest
            ///< length on either side of 0, as every tool keeps them; so every design that is written reads back whole
};

/// Whether a design can hold a coordinate or size of so many design units.
constexpr bool isHeldByDesign(std::int64_t length, Reach reach)
{
    // The design range from 0; anything else the largest length on either side of 0, which is what `clampedLength`
    // keeps.
    const std::int64_t lowest = reach == Reach::design ? 0 : -largestLength;
    const std::int64_t highest = reach == Reach::design ? maxCoordinate : largestLength;
    return lowest <= length && length <= highest;
}

} // namespace torvane::qpx
