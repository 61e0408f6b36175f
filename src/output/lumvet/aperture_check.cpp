// Counts the apertures that a plot needs, and reports them.
#include "database/stromel/units.hpp"
#include "output/lumvet/apertures.hpp"
#include "output/lumvet/ids.hpp"
#include "output/lumvet/lumvet.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <map>

namespace torvane::lumvet {
namespace {

using enum PlotSymbol;

// Walks the drawing once as a plot would, but only notes which aperture each record asks for.
// `Tally` puts its questions to an `ApertureWheel` and keeps one `ApertureCount` for each distinct
// choice; `reportOf` then sorts these and sets them out as a table. Choices without a D code are
// tallied too, so that the report can show them as missing.
struct ApertureCount {
    ApertureChoice aperture;
    int count = 0;
};

struct Tally {
    ApertureWheel wheel;
    std::vector<ApertureCount> counts; ///< In the order first met.
    std::map<ApertureChoice, std::size_t> places;

    bool add(const ApertureChoice& aperture)
    {
        // The value offered is the index that a new entry is about to get. The first aperture gets
        // 0 and the second 1; when the first comes again, its 0 is found and `counts[0]` rises to
        // 2.
        const auto [place, isNew] = places.try_emplace(aperture, counts.size());
        if (isNew)
            counts.push_back({aperture});
        ++counts[place->second].count;
        return true;
    }

    bool draw(const OneOf<IdfLine, IdfArc, IdfSemicircle> auto& line) { return add(wheel.forLine(line.width)); }
    bool draw(const IdfText& text) { return add(wheel.forLine(text.lineWidth)); }

    bool draw(const IdfCircle& circle)
    {
        return add(circle.filled ? wheel.forDisc(circle) : wheel.forLine(circle.width));
    }

    bool draw(const IdfShape& shape)
    {
        // A solid fill adds nothing, as the plot draws it with the outline's aperture.
        add(wheel.forLine(shape.width));
        for (const IdfHatch& hatch : hatchesOf(shape))
            add(wheel.forLine(hatch.width));
        return true;
    }

    bool draw(const IdfPad& pad)
    {
        const auto [stroke, flash] = wheel.forPad(pad);
        // `add` returns true, so a pad that has both a stroke and a flash gets both tallied.
        return (!stroke || add(*stroke)) && (!flash || add(*flash));
    }

    bool draw(const auto&) { return true; }
};

using Row = std::array<std::string, 7>;

std::string lineOf(const Row& row)
{
    // The seven cells of `Row`, the seven fields of this format and the heading numbers from
    // `dCodeHeading` to `countHeading` must stay in step and in the same order.
    return std::apply([](const auto&... cells) { return tsprintfNT("%-12s%-15s%-8s%10s%10s%10s%10s\n", cells...); },
                      row);
}

std::string headings()
{
    Row names, rules;
    for (StringId heading = str::dCodeHeading; heading <= str::countHeading; ++heading) {
        const std::size_t column = heading - str::dCodeHeading;
        names[column] = loadString(heading);
        rules[column].assign(names[column].size(), '-');
    }
    const std::string& title = loadString(str::title);
    return '\n' + title + '\n' + std::string(title.size(), '-') + "\n\n" + lineOf(names) + lineOf(rules);
}

std::string reportOf(std::vector<ApertureCount> counts)
{
    // Missing apertures share one code, so the stable sort leaves them in the order first met.
    std::ranges::stable_sort(counts, {}, [](const ApertureCount& entry) { return entry.aperture.dCode; });
    std::string report = headings();
    for (const auto& [aperture, count] : counts) {
        const PlotSymbol symbol = aperture.symbol;
        report += lineOf({aperture.found() ? std::to_string(aperture.dCode) : loadString(str::missing),
                          std::string{getPhotoPlotterSymbolShapeName(symbol)},
                          loadString(aperture.flash ? str::flash : str::draw), dsuToUserUnitStringSigFig(aperture.size),
                          symbol == Circle || symbol == Annulus ? "" : angleToAngleString(aperture.angle),
                          symbol == Circle || symbol == Square ? "" : dsuToUserUnitStringSigFig(aperture.secondSize),
                          aperture.flash ? std::to_string(count) : ""});
    }
    return report + '\n';
}

} // namespace

bool symbolCheck(const std::string& drawingFile, const std::string& reportFile, bool& allFound)
{
    // Set first, so that a run which fails early does not leave a stale answer.
    allFound = false;
    idfSetFileName(drawingFile);
    return runBackEnd<PhotoPlotter>(str::checking, [&](const PhotoPlotter& device, const Setup& setup, Dialog) {
        Tally tally{{device, setup}};
        if (!drawingPass<PhotoPlotter>(tally))
            return false;
        // Missing apertures do not make the check fail: the result tells whether it ran and was
        // reported, `allFound` what it found. A drawing that needs no aperture counts as having
        // all.
        allFound = std::ranges::all_of(tally.counts, &ApertureChoice::found, &ApertureCount::aperture);
        return replaceFile(reportFile, reportOf(tally.counts)) && appendToPPreport(reportFile);
    });
}

} // namespace torvane::lumvet
