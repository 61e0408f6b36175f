// The modes that change one segment or corner with a click: straightening, mitres, fillets and necking.

#include "tools.hpp"

#include <cmath>

namespace torvane::fendry {
namespace {

// Each mode turns one click into a change of a picked outline and hands the result to
// applyReshaped. Until then the change exists only in the picked outline, so a refusal on the way
// needs no undoing. Mitres and fillets share one network and one handler, told apart by
// `rounding`, which therefore has to be set before the mode starts. The limits come from the
// spacing codes for the outline's layer.
struct Modes {
    Network arcToLine;
    Network corner;
    Network neck;
    bool rounding = false; ///< The corner mode makes fillets, not mitres.
};
Modes modes;

// An outline whose layer is not defined takes the limit that holds for all layers.
Length limit(Code spacingCode, const Outline& outline)
{
    const Layer layer = headOf(outline.original).layer;
    return getAssSpc(spacingCode, isLayerDefined(layer) ? layer : PseudoLayer::All).spacing;
}

bool straighten(EventRecord& event)
{
    auto picked = pickSegment(event.pointer);
    if (!picked || !picked->corner().centre)
        return false;
    picked->corner().centre.reset();
    return applyReshaped(picked->outline);
}

bool switchNecking(EventRecord& event)
{
    auto picked = pickSegment(event.pointer, Pickable::Routes);
    if (!picked)
        return false;
    // Flips the flag first and then tests it, so `necked` is the new state and the length is held
    // against the limit for the width being switched to.
    const bool necked = hasFlag(picked->corner().flags ^= RoutePointFlag::Necked, RoutePointFlag::Necked);
    const double length = segmentLength(segmentOf(picked->path(), picked->place.corner));
    if (length < limit(necked ? SpacingCode::MinNeckedLength : SpacingCode::MinUnneckedLength, picked->outline))
        return refuse(str::tooShort);
    return applyReshaped(picked->outline);
}

// The two points must differ, as their distance is the divisor. From (0, 0) to (10, 0), a distance
// of 3 is a share of 0.3 and gives (3, 0).
DsPoint towards(DsPoint from, DsPoint to, double distance)
{
    const double share = distance / realDistance(from, to);
    return {roundedAway(from.x + share * (to.x - from.x)), roundedAway(from.y + share * (to.y - from.y))};
}

/// Replaces an inner corner, between two straight segments that turn there, by a mitre or fillet.
bool cutCorner(const Outline& outline, Path& path, std::size_t index)
{
    const DsPoint before = path[index - 1].at, corner = path[index].at, after = path[index + 1].at;
    // Zero means that the three points lie in line and there is no corner to cut. Otherwise the
    // sign tells to which side the path turns, which sets the fillet's direction and centre.
    const int side = sideOfLine(after, before, corner);
    // A corner's centre belongs to the segment that leaves it, so these two cover the segments on
    // both sides.
    if (path[index - 1].centre || path[index].centre || side == 0)
        return refuse(str::noCorner);
    if (outline.connection() && hasFlag(path[index - 1].flags | path[index].flags, RoutePointFlag::Fixed))
        return refuse(str::itemFixed);

    const double room = std::min(realDistance(before, corner), realDistance(corner, after));
    Corner cut = cornerLike(path[index], corner);
    double cutBack = 0;
    if (modes.rounding) {
        // The remainder folds the difference of the directions into half a turn either way, so the
        // angle between the segments is right even where the directions wrap round.
        const double inner = std::abs(std::remainder(lineAngle(corner, after) - lineAngle(corner, before), twoPi));
        // A fillet cuts back radius / tan(inner / 2), so this bound keeps the cut within the
        // shorter segment. At a right angle the tangent is 1: with 30 of room, a default radius of
        // 40 is reduced to 30.
        const double radius = std::min<double>(getDefaultFilletRadius(), room * std::tan(inner / 2));
        // The 1 keeps a spacing code of zero from letting through a fillet of no size.
        if (radius < std::max(limit(SpacingCode::MinFillet, outline), 1))
            return refuse(str::cornerTooSmall);
        cutBack = radius / std::tan(inner / 2);
        cut.clockwise = side < 0;
        // The centre lies one radius from the arc's start, square to the incoming segment, on the
        // side found above.
        cut.centre =
            calculateEndOfLine(lineAngle(before, corner) + side * halfPi, radius, towards(corner, before, cutBack));
    } else {
        // Half of each segment is left for the corner at its other end.
        const Length most = limit(SpacingCode::MaxMitre, outline);
        // A greatest mitre of zero sets no limit. With 80 of room, a limit of 25 cuts back 25, and
        // none cuts back 40.
        cutBack = most > 0 ? std::min<double>(most, room / 2) : room / 2;
        if (cutBack < std::max(limit(SpacingCode::MinMitre, outline), 1))
            return refuse(str::cornerTooSmall);
    }
    cut.at = towards(corner, before, cutBack);
    // The new corner is now the one that the incoming segment reaches, so it takes over the
    // incoming teardrop.
    cut.teardropIn = std::exchange(path[index].teardropIn, 0);
    path[index].at = towards(corner, after, cutBack);
    // Goes in ahead of the old corner, which becomes the far end of the cut. `cut` starts the
    // mitre or arc, and the old corner still starts the outgoing segment.
    path.insert(path.begin() + static_cast<std::ptrdiff_t>(index), cut);
    return true;
}

bool cutPickedCorner(EventRecord& event)
{
    auto picked = pickSegment(event.pointer);
    if (!picked)
        return false;
    Path& path = picked->path();
    std::size_t index = nearerEnd(path, picked->place.corner, event.pointer);
    if (index == 0 || index + 1 == path.size()) {
        // A closed path of fewer than three corners, as a circle of one arc, has no corner between two straight
        // segments that turn there.
        if (!picked->outline.isClosed() || path.size() < 4)
            return refuse(str::noCorner);
        // A closed path may start anywhere, so it starts one corner earlier.
        path.pop_back();
        // The first corner was stored again at the end, and that copy has just been dropped. A B C
        // A becomes C A B C, so the corner at A is now at index 1 with a neighbour on each side.
        path.insert(path.begin(), path.back());
        index = 1;
    }
    return cutCorner(picked->outline, path, index) && applyReshaped(picked->outline);
}

void enterArcToLine()
{
    enterMode(str::pickArc, HelpTopic::arcToLine);
}

void enterCorner()
{
    sendEvent(EV_TOOL_RELEASED);
    enterMode(modes.rounding ? str::pickToFillet : str::pickToMitre, HelpTopic::corner);
}

void enterNeck()
{
    sendEvent(EV_TOOL_RELEASED);
    enterMode(str::pickToNeck, HelpTopic::neck);
}

} // namespace

void initArcToLineModeTN(Window window)
{
    modes.arcToLine = loadTool(window, declareClickMode<enterArcToLine, straighten>, "ArcToLineMode");
}

void initMitreCornerModeTN(Window window)
{
    modes.corner = loadTool(window, declareClickMode<enterCorner, cutPickedCorner>, "MitreCornerMode");
}

void initNeckRouteModeTN(Window window)
{
    modes.neck = loadTool(window, declareClickMode<enterNeck, switchNecking>, "NeckRouteMode");
}

bool arcToLineMode(EventRecord&)
{
    return startMode(modes.arcToLine);
}

bool mitreCornerMode(EventRecord&)
{
    // Set before the start, since enterCorner chooses its prompt by it.
    modes.rounding = false;
    return startMode(modes.corner);
}

bool filletCornerMode(EventRecord&)
{
    modes.rounding = true;
    return startMode(modes.corner);
}

bool neckRouteMode(EventRecord&)
{
    return startMode(modes.neck);
}

bool isModifyArcAllowed(const SelectionOverview& selection)
{
    return selection.itemCount == 0 && getDesignType() != DesignType::NoDesign;
}

bool isArcToLineAllowed(const SelectionOverview& selection)
{
    return isModifyArcAllowed(selection);
}

bool isMitreCornerAllowed(const SelectionOverview& selection)
{
    return isModifyArcAllowed(selection);
}

bool isNeckRouteAllowed(const SelectionOverview& selection)
{
    return selection.itemCount == 0 && getDesignType() == DesignType::Pcb;
}

} // namespace torvane::fendry
