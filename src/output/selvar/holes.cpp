// Holes: as drills for a tape, as rings and letters for a drill drawing, and as circles in a print.
#include "output/selvar/front_end.hpp"
#include "output/selvar/ids.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <algorithm>
#include <cmath>

namespace torvane::selvar {
namespace {

// Decides for each pin or via whether its hole belongs in the output and in which form. writeHole
// reads the drill of the stack, and then a print, a tape and a drill drawing each take their own
// branch. Only the last of these counts holes in the tally, which writeDrillTable later turns into
// a text table. Both look up letters through letterOf, so the drawing and the table agree on them.
constexpr int black = 0;

// With equivalentPairs set, two different codes match if they name the same first and second
// layers; the order counts, so 1 to 4 does not match 4 to 1.
bool isChosenPair(const PPselections& run, Code code)
{
    if (code == run.layerPair || !run.equivalentPairs)
        return code == run.layerPair;
    const LayerPair pair = getAssLpc(code);
    const LayerPair chosen = getAssLpc(run.layerPair);
    return pair.first == chosen.first && pair.second == chosen.second;
}

std::optional<char> letterOf(const DrillLettering& letters, Length drill)
{
    const auto entry = std::ranges::find(letters.sizes, drill);
    if (entry == letters.sizes.end())
        return {};
    // The letter follows from the place in the list: a drill found third has index 2.
    return getDrillLetter(static_cast<int>(entry - letters.sizes.begin()));
}

bool writeLetter(const DrillLettering& letters, DsPoint hole, Length drill)
{
    const auto letter = letterOf(letters, drill);
    // A size that is not listed, or whose letter is that of the first place, gets no letter beside
    // its ring. That is not a failure.
    if (!letter || *letter == getDrillLetter(0) || !letters.hasSize())
        return true;
    const double direction = dsAngleToRadians(letters.angle);
    // Goes from the hole by the offset in the given direction, then back by half a character to
    // centre the letter there. With angle 0, offset 50, width 20 and height 30 this gives 40 and
    // -15.
    const Offset offset{truncated(std::cos(direction) * letters.offset) - letters.width / 2,
                        truncated(std::sin(direction) * letters.offset) - letters.height / 2};
    return idfWriteText({.origin = hole + offset,
                         .mirrored = letters.mirrored,
                         .height = letters.height,
                         .width = letters.width,
                         .lineWidth = letters.lineWidth,
                         .text = {*letter}},
                        black);
}

// A size of zero turns the rings off, and the letters are still written.
bool writeRing(DsPoint hole, Length size)
{
    return size == 0 || idfWritePad({hole, PlotSymbol::Annulus, size, standardAnnulusHole, 0, 0, true}, black);
}

bool showsOnVisibleLayers(const PadStack& stack)
{
    // Hidden layers cannot object to the hole, but one visible layer where it neither shows nor
    // lies inside an annulus is enough to drop it.
    return std::ranges::all_of(stack.layers, [&](Layer layer) {
        const DrillAppearance hole = drillAppears(stack.padOn(layer));
        return !isDisLayerVisible(layer) || hole.drillShows || hole.insideAnnulus;
    });
}

std::string underline(std::string_view heading)
{
    return std::string(heading.size(), '-');
}

} // namespace

bool writeHole(const PPselections& run, const PadStack& stack, DrillTally& tally)
{
    const PadCode pad = stack.padOn(PseudoLayer::All);
    if (pad.drill == 0)
        return true;
    if (!run.plot)
        return !showsOnVisibleLayers(stack) || idfWriteCircle(stack.position, pad.drill / 2, black, hairline, false);
    if (!isChosenPair(run, stack.layerPair))
        return true;
    // Plated and unplated holes go to separate tapes: a hole whose plating differs from the run's
    // is skipped with true.
    if (run.runType == RunType::NcDrill)
        return pad.plated != run.plated || idfWriteDrill(stack.position, pad.drill);
    // Counted before anything is drawn, so holes without a ring or letter are in the table too.
    ++tally[pad.drill];
    return writeRing(stack.position, run.drillSymbol) && writeLetter(run.letters, stack.position, pad.drill);
}

bool writeDrillTable(const PPselections& run, const DrillTally& tally, const std::string& path, bool& complete)
{
    constexpr std::string_view row = "%10s%10s%10s\n";
    const std::string& title = loadString(str::drillTable);
    const std::string& size = loadString(str::sizeHeading);
    const std::string& letter = loadString(str::letterHeading);
    const std::string& count = loadString(str::countHeading);
    std::string table = tsprintfNT("\n%s\n%s\n\n", title, underline(title)) + tsprintfNT(row, size, letter, count) +
                        tsprintfNT(row, underline(size), underline(letter), underline(count));
    complete = true;
    // The map is ordered by its key, so the rows run from the smallest drill to the largest.
    for (const auto& [drill, holes] : tally) {
        const auto mark = letterOf(run.letters, drill);
        // One size without a letter makes this false for good, yet its row is still written with
        // the substitute text.
        complete = complete && mark;
        table += tsprintfNT(row, dsuToUserUnitStringSigFig(drill),
                            mark ? std::string{*mark} : loadString(str::noLetter), std::to_string(holes));
    }
    return replaceFile(path, table + '\n') && appendToPPreport(path);
}

} // namespace torvane::selvar
