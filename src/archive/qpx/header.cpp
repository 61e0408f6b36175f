// The forms of an archive's header.
#include "archive/qpx/header.hpp"

#include "platform/time/time.hpp"

namespace torvane::qpx {

// Makes the category, version and time forms of a header, and reads the category and the length
// unit back from one.
std::string_view categoryName(Category category)
{
    constexpr std::string_view names[] = {"Illegal", "LAYOUT", "COMPONENT", "DOCSYMBOL", "LIBRARY", "PARTS", "COLOURS"};
    const auto index = static_cast<std::size_t>(category);
    // A value past the table, such as 7, takes entry 0, "Illegal", instead of reading beyond the
    // end.
    return names[index < std::size(names) ? index : 0];
}

VosEntity createQPXformatForm(Category category)
{
    return makeForm(kw::FORMAT, categoryName(category), formatVersion, formatRevision);
}

Category getQPXcategory(VosEntity root)
{
    switch (getChoice(get(root, kw::HEADER), kw::FORMAT)) {
    case sym::LAYOUT: return Category::layout;
    case sym::COMPONENT: return Category::component;
    case sym::DOCSYMBOL: return Category::docSymbol;
    case sym::LIBRARY: return Category::library;
    case sym::COLOURS: return Category::colours;
    default: return Category::none;
    }
}

VosEntity createQPXtimeStampForm()
{
    // The clock is read once, so that all six fields belong to the same moment.
    const DateAndTime now = getDateAndTime();
    return makeForm(kw::TIMESTAMP, now.year, now.month, now.day, now.hour, now.minute, now.second);
}

Length getQPXunit(VosEntity header)
{
    const VosEntity resolution = get(header, kw::RESOLUTION);
    if (has(resolution, kw::IMPERIAL))
        return unitsPerThou;
    const VosEntity metric = get(resolution, kw::METRIC);
    // Without MILLIMETRE the base is a thousandth of a millimetre. TENTH or HUNDREDTH then divides
    // it, so MILLIMETRE with HUNDREDTH gives unitsPerMm / 100.
    const Length whole = has(metric, sym::MILLIMETRE) ? unitsPerMm : unitsPerMm / 1000;
    return whole / (has(metric, sym::HUNDREDTH) ? 100 : has(metric, sym::TENTH) ? 10 : 1);
}

} // namespace torvane::qpx
