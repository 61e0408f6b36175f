// The text of the connection check's report.

#include "comparison.hpp"
#include "ids.hpp"
#include "nettar.hpp"

#include "common/reports/reports.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <algorithm>

namespace torvane::nettar {
namespace {

/// The words that tell the two passes apart.
struct Wording {
    // Heads the section on pin differences and is underlined there.
    StringId title;
    // Introduces one net and takes its name as argument.
    StringId netLine;
    // Names the design that was searched, not the one whose nets are listed. It is filled into the
    // headers of the pin lists.
    StringId otherDesign;
    StringId detailsTitle;
    // Line breaks put in front of each of the two totals.
    const char* beforeTotal;
};
// Goes with the result of compareNets(a, b), and passOfB with that of compareNets(b, a). Swapped,
// the headings would name the wrong design.
constexpr Wording passOfA{str::aAgainstB, str::netOfA, str::designB, str::detailsOfA, "\n"};
constexpr Wording passOfB{str::bAgainstA, str::netOfB, str::designA, str::detailsOfB, "\n\n"};

template <class... Arguments>
std::string paragraph(StringId text, const Arguments&... arguments)
{
    // The arguments must match the placeholders of the text in number, type and order.
    return formatString(text, arguments...) + "\n\n";
}

std::string underlined(StringId title)
{
    // The line gets one underscore for each byte of the title, so "Compared with" gets 13.
    return loadString(title) + "\n" + std::string(loadString(title).size(), '_');
}

std::string sectionTitle(StringId title)
{
    return underlined(title) + "\n\n";
}

std::string netWithPins(const Wording& wording, const std::string& net, const PinSet& pins)
{
    constexpr int pinsPerLine = 3;
    std::string text = "\n\n" + formatString(wording.netLine, net) + "\n";
    for (int count = 0; const PinRecord& pin : pins) {
        // The break comes before a pin, not after it, so a full last line leaves no empty one.
        // With seven pins it comes before the fourth and the seventh.
        if (count > 0 && count % pinsPerLine == 0)
            text += "\n";
        text += tsprintfNT("%s-%s    ", pin.component, pin.name);
        ++count;
    }
    return text;
}

struct PinList {
    std::string text;
    std::size_t count = 0;
};

PinList listPins(const Comparison& comparison, const Wording& wording, StringId header, PinSet NetDifference::*which)
{
    // The member pointer selects which pin set of each difference is listed, so one function
    // serves both lists. Nets whose set is empty are skipped.
    PinList list;
    for (const NetDifference& difference : comparison.differences)
        if (const PinSet& pins = difference.*which; !pins.empty()) {
            list.text += netWithPins(wording, difference.net.name, pins);
            list.count += pins.size();
        }
    // The header is put in front at the end, once it is known that there is a pin to list.
    // Otherwise the text stays empty.
    if (list.count > 0)
        list.text = "\n" + formatString(header, loadString(wording.otherDesign)) + list.text + "\n";
    return list;
}

std::string pinDifferences(const Comparison& comparison, const Wording& wording)
{
    const PinList notFound = listPins(comparison, wording, str::notFoundHeader, &NetDifference::notFound);
    const PinList wrongNet = listPins(comparison, wording, str::wrongNetHeader, &NetDifference::inWrongNet);
    // The totals are written even when both lists are empty, so a section without differences
    // still shows two zeros.
    return sectionTitle(wording.title) + notFound.text + wrongNet.text + wording.beforeTotal +
           formatString(str::notFoundTotal, notFound.count) + wording.beforeTotal +
           paragraph(str::wrongNetTotal, wrongNet.count);
}

std::string missingComponents(const Comparison& comparison)
{
    std::string text;
    for (const PinRecord& pin : comparison.missingPins)
        text += formatString(str::missingPin, pin.component, pin.name) + "\n";
    return text + paragraph(str::missingTotal, comparison.missingPins.size());
}

std::string bothNames(const NetDifference& difference)
{
    return formatString(str::nameInA, difference.net.name) + "\n" + formatString(str::nameInB, difference.otherName) +
           "\n";
}

std::string nameDifferences(const Comparison& comparison)
{
    std::string text = sectionTitle(str::nameDifferences);
    for (const NetDifference& difference : comparison.differences)
        if (difference.nameDiffers) {
            // There is a first pin, because nameDiffers is set only for a net with a counterpart,
            // and that is found through a pin.
            const PinRecord& first = *difference.net.pins.begin();
            text += bothNames(difference) + formatString(str::firstPin, first.component, first.name) + "\n";
        }
    return text + paragraph(str::nameTotal, std::ranges::count_if(comparison.differences, &NetDifference::nameDiffers));
}

std::string codeDifferences(const Comparison& comparison)
{
    // The headings end with their own line break, so the first code starts on a new line. Without
    // codes, the heading and an empty line remain.
    const auto listCodes = [](StringId heading, const std::set<std::string>& codes) {
        std::string text = loadString(heading);
        for (const std::string& code : codes)
            text += code + "\n";
        return text + "\n";
    };
    std::string text = sectionTitle(str::codeDifferences);
    for (const NetDifference& difference : comparison.differences)
        if (difference.codesDiffer)
            text += bothNames(difference) + listCodes(str::codesInA, difference.net.routeCodes) +
                    listCodes(str::codesInB, difference.otherRouteCodes) + "\n";
    return text + paragraph(str::codeTotal, std::ranges::count_if(comparison.differences, &NetDifference::codesDiffer));
}

std::string netDetails(const Comparison& comparison, const Wording& wording)
{
    std::string text;
    for (const NetDifference& difference : comparison.differences)
        text += netWithPins(wording, difference.net.name, difference.net.pins);
    // Without differences the title is left out as well.
    return text.empty() ? text : "\n" + underlined(wording.detailsTitle) + text + "\n";
}

} // namespace

bool doConnectionCheck(const NamedDesign& a, const NamedDesign& b, const std::string& reportPath,
                       const ComparisonOptions& options)
{
    // Both directions are needed. If B's net has the pins of A's net and one more that has no net
    // in A, the pass of A finds each of its pins in place, and only the pass of B lists the extra
    // one.
    const Comparison ofA = compareNets(a.handle, b.handle), ofB = compareNets(b.handle, a.handle);
    // The missing pins come from the pass of A, since their text speaks of what design B lacks.
    std::string text = paragraph(str::fileOfA, a.name) + paragraph(str::connectionsOfA, ofA.minimumConnections) +
                       sectionTitle(str::comparedWith) + paragraph(str::fileOfB, b.name) +
                       paragraph(str::connectionsOfB, ofB.minimumConnections) + missingComponents(ofA) +
                       pinDifferences(ofB, passOfB) + pinDifferences(ofA, passOfA);
    // Names and codes are also taken from the pass of A. In the other pass the net belongs to B,
    // and bothNames would print its name as that of design A.
    if (options.netNames)
        text += nameDifferences(ofA);
    if (options.routeCodes)
        text += codeDifferences(ofA);
    if (options.detailsOfA)
        text += netDetails(ofA, passOfA);
    if (options.detailsOfB)
        text += netDetails(ofB, passOfB);
    // The callback succeeds only if header, text and footer are all written, and it stops at the
    // first that fails.
    return replaceFile(reportPath, [&](File& file) {
        return reportHeader(file, ReportLayout::plain, str::reportTitle) && writeFile(file, text) && reportFooter(file);
    });
}

} // namespace torvane::nettar
