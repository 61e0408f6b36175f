// The rules by which apertures are chosen.
#include "output/lumvet/apertures.hpp"

namespace torvane::lumvet {
namespace {

using enum PlotSymbol;

// Matches what a drawing needs against the device's aperture table, which is grouped by size so
// that a lookup scans only one size. `forLine`, `forDisc` and `forPad` turn design terms into
// device terms through the view, and `findDraw` and `findFlash` take the first entry that suits,
// so the table's order decides between equals. `fits` holds the angles at which a shape looks the
// same. A failed search still returns a choice, with `none` as its D code.
bool fits(const Aperture& aperture, Angle angle, Length secondSize)
{
    const auto sameAngleWithin = [&](Angle period) { return (aperture.rotation - angle) % period == 0; };
    const bool sameLength = aperture.secondSize == secondSize;
    switch (plainPad({.symbol = aperture.symbol}).symbol) {
    case Annulus: return sameLength;
    case Circle: return true;
    // A bullet has one square end, so half a turn changes it, while a rectangle at 180 degrees
    // fits an aperture at 0.
    case Bullet: return sameLength && aperture.rotation == angle;
    case Finger:
    case Rectangle: return sameLength && sameAngleWithin(halfTurn);
    case Octagon: return sameAngleWithin(quarterTurn / 2);
    case Square: return sameAngleWithin(quarterTurn);
    default: return false;
    }
}

} // namespace

ApertureWheel::ApertureWheel(const PhotoPlotter& device, const Setup& setup)
    : view(transformOf(setup.view)), isolationGap(setup.design.isolationGap)
{
    for (const Aperture& aperture : device.apertures)
        bySize[aperture.size].push_back(aperture);
}

std::span<const Aperture> ApertureWheel::ofSize(Length size) const
{
    const auto entry = bySize.find(size);
    // The span points into `bySize` and lasts only as long as the wheel does.
    return entry == bySize.end() ? std::span<const Aperture>{} : entry->second;
}

ApertureChoice ApertureWheel::findDraw(Length size) const
{
    for (const Aperture& aperture : ofSize(size))
        if (aperture.use != ApertureUse::Flash && (aperture.symbol == Circle || aperture.symbol == Annulus))
            return {aperture.dCode, size, aperture.symbol};
    return {none, size};
}

ApertureChoice ApertureWheel::findFlash(PlotSymbol symbol, Length size, Angle angle, Length secondSize) const
{
    // What makes no difference to a shape must not make two choices of one.
    const bool round = symbol == Circle || symbol == Annulus;
    // The asked shape is kept even when nothing matches, so the report can say what is missing.
    // Circles of one size at 0 and 90 degrees become one choice.
    ApertureChoice choice{none, size, symbol, round ? 0 : angle, symbol == Circle ? 0 : secondSize, true};
    const auto candidates = ofSize(size);
    const auto match = std::ranges::find_if(candidates, [&](const Aperture& aperture) {
        return aperture.use != ApertureUse::Draw && aperture.symbol == symbol && fits(aperture, angle, secondSize);
    });
    if (match != candidates.end())
        choice.dCode = match->dCode;
    return choice;
}

ApertureChoice ApertureWheel::forLine(Length width) const
{
    return findDraw(view.scaled(width));
}

ApertureChoice ApertureWheel::forDisc(const IdfCircle& circle) const
{
    return findFlash(Circle, 2 * view.scaled(circle.radius), 0, 0);
}

PadApertures ApertureWheel::forPad(const IdfPad& pad) const
{
    const Length size = view.scaled(pad.size);
    const Angle angle = view.turned(pad.rotation);
    const ApertureChoice whole = findFlash(pad.symbol, size, angle, view.scaled(pad.size2) + view.scaled(pad.size3));
    // A single flash is preferred; the ways of building a pad are tried only after it.
    if (whole.found())
        return {.flash = whole};

    if (pad.symbol == Bullet || pad.symbol == Rectangle) {
        const PadApertures built{findDraw(size), findFlash(Square, size, angle, 0)};
        // Both parts are needed: a stroke alone would leave round ends.
        if (built.stroke->found() && built.flash->found())
            return built;
    } else if (pad.symbol == Finger || isThermal(pad.symbol) || isIsolated(pad.symbol)) {
        if (const ApertureChoice stroke = findDraw(pad.symbol == Finger ? size : isolationGap); stroke.found())
            return {.stroke = stroke};
    }
    // Not found, yet returned as a flash, so one of the two members is set on every path.
    // `Exposure::draw` relies on that when it reads `flash` without a test.
    return {.flash = whole};
}

} // namespace torvane::lumvet
