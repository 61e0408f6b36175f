// The header and footer of every report.
#include "common/reports/ids.hpp"
#include "common/reports/reports.hpp"
#include "database/stromel/designs.hpp"
#include "database/stromel/units.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/time/time.hpp"

#include <algorithm>

namespace torvane::inline reports {
namespace {

constexpr Flags subjectBits = 3;
constexpr int mostTitleLines = 10;

std::string blanks(std::ptrdiff_t count)
{
    return std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(count, 0)), ' ');
}

std::string rule()
{
    return std::string(reportWidth, '-') + '\n';
}

std::string centred(StringId id)
{
    const std::string& text = loadString(id);
    return blanks((reportWidth - std::ssize(text)) / 2) + text + '\n';
}

std::string labelledLine(StringId label, int gap, std::string_view value)
{
    return loadString(label) + blanks(gap) + std::string{value} + '\n';
}

std::string subjectLine(Flags layout, std::string_view text)
{
    constexpr int gap = 5;
    switch (layout & subjectBits) {
    case ReportLayout::designFile: {
        const std::string name = getDesignName();
        return labelledLine(str::designLabel, gap, name.empty() ? loadString(str::untitledDesign) : name);
    }
    case ReportLayout::namedDesign: return labelledLine(str::designLabel, gap, text);
    case ReportLayout::library: return labelledLine(str::libraryLabel, gap, text);
    default: return "\n";
    }
}

std::string titleLines()
{
    std::string title;
    int lines = 0;
    for (const char character : getDesignTitle()) {
        if (character != '\r')
            title += character;
        else if (++lines == mostTitleLines)
            break;
    }
    title.erase(title.find_last_not_of('\n') + 1);
    return loadString(str::titleLabel) + '\n' + title + '\n';
}

std::string unitsLines()
{
    constexpr int unitsGap = 12, precisionGap = 3;
    const Technology technology = getDesignTechnology();
    return labelledLine(str::unitsLabel, unitsGap, getUnitsString(technology.units)) +
           labelledLine(str::precisionLabel, precisionGap, std::to_string(technology.precision));
}

std::string momentLines()
{
    constexpr int gap = 6;
    const DateAndTime now = getDateAndTime();
    return labelledLine(str::dateLabel, gap, tsprintfNT("%02d-%02d-%4d", now.day, now.month, now.year)) +
           labelledLine(str::timeLabel, gap, tsprintfNT("%02d:%02d:%02d", now.hour, now.minute, now.second));
}

} // namespace

bool reportHeader(File& file, Flags layout, StringId title, std::string_view text)
{
    std::string header = rule() + centred(title) + '\n' + blanks(reportWidth / 2) + "\n\n";
    header += subjectLine(layout, text) + '\n';
    if (hasFlag(layout, ReportLayout::designTitle))
        header += titleLines() + '\n';
    if (hasFlag(layout, ReportLayout::units))
        header += unitsLines() + '\n';
    return writeFile(file, header + momentLines() + '\n' + rule());
}

bool reportFooter(File& file)
{
    return writeFile(file, rule() + centred(str::endOfReport) + rule());
}

} // namespace torvane::inline reports
