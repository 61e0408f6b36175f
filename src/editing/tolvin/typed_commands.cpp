// The typed commands ANGLE, FIND, GRID and VIEW, and typed rotations.

#include "common/settings/settings.hpp"
#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/rects.hpp"
#include "platform/gui/windows.hpp"
#include "platform/mollet/mollet.hpp"
#include "tolvin.hpp"

#include <sstream>

namespace torvane::tolvin {
namespace {

// Turns the text typed after a command into an angle, a grid or a view and then carries the
// command out. The helpers parse and give an empty optional for text they cannot read, in which
// case the process functions change nothing and show no message. Lengths are tried before the
// names of saved grids and views. Empty text has a meaning of its own in some commands: the next
// segment mode, the current rotation step, or a view centred on the given point.
constexpr int degreesPerTurn = 360;
constexpr Angle oneDegree = fullTurn / degreesPerTurn;

/// The whole number that a text begins with.
std::optional<int> leadingInteger(std::string_view text)
{
    text = trimmed(text);
    // The sign counts as a length of 0 or 1, so the search for the end of the digits starts behind
    // it: "-45abc" is cut to "-45".
    const std::size_t sign = text.starts_with('-') || text.starts_with('+');
    return parseInteger(text.substr(0, text.find_first_not_of("0123456789", sign)));
}

/// The first two words, as lengths in the user's units.
std::optional<DsPoint> twoLengths(std::string_view text)
{
    std::string first;
    std::string second;
    // Words past the second are ignored. A lone word gives nothing, which lets typedGrid read it
    // as one step for both axes.
    if (!(std::istringstream{std::string{text}} >> first >> second))
        return {};
    const std::optional<Length> x = userUnitStringToDsu(first);
    const std::optional<Length> y = userUnitStringToDsu(second);
    return x && y ? std::optional{DsPoint{*x, *y}} : std::nullopt;
}

std::optional<Grid> typedGrid(std::string_view text)
{
    std::optional<DsPoint> steps = twoLengths(text);
    if (const std::optional<Length> step = steps ? std::nullopt : userUnitStringToDsu(text))
        steps = {*step, *step};
    if (steps && steps->x > 0 && steps->y > 0) {
        // Starting from the working grid keeps the settings that a typed step says nothing about.
        // Steps of zero or less do not get here; their text is looked up as a grid name instead.
        Grid grid = getDesignGrid(GridId::Working);
        grid.name.clear();
        grid.fractional = false;
        grid.xStep = steps->x;
        grid.yStep = steps->y;
        return grid;
    }
    const Handle named = text.empty() ? none : findDesignUserGrid(text);
    return named == none ? std::nullopt : std::optional{getDesignGrid(named)};
}

ViewRecord viewCentredOn(DsPoint centre)
{
    ViewRecord view = getDisCurrentView();
    view.centre = centre;
    return view;
}

std::optional<ViewRecord> typedView(std::string_view text)
{
    // Coordinates win over names, so a view whose name begins with two words that read as lengths
    // is not looked up.
    if (const std::optional<DsPoint> centre = twoLengths(text))
        return viewCentredOn(*centre);
    const int slot = findDisUserView(text);
    return slot == none ? std::nullopt : std::optional{getDisUserView(slot)};
}

} // namespace

std::optional<Angle> angleCommandToAngle(std::string_view text)
{
    // A clockwise step is given as the rest of the turn: a step of 90 degrees becomes 270.
    if (text.empty())
        return getRotationDirection() == RotationDirection::Clockwise ? fullTurn - getRotationStep()
                                                                      : getRotationStep();
    const std::optional<int> degrees = leadingInteger(text);
    // Taking the remainder first keeps the product under one turn in size. The remainder keeps the
    // sign: 450 gives 90 degrees, and -450 hands -90 to normalAngle.
    return degrees ? std::optional{normalAngle(*degrees % degreesPerTurn * oneDegree)} : std::nullopt;
}

bool processAngleCommand(EventRecord& event)
{
    const auto text = argumentOf<std::string>(event);
    if (text.empty())
        nextSegmentMode();
    for (const SegmentMode mode : {SegmentMode::AnyAngle, SegmentMode::Diagonal, SegmentMode::Orthogonal})
        if (leadingInteger(text) == static_cast<int>(mode))
            putSegmentMode(mode);
    return false;
}

bool processFindCommand(EventRecord& event)
{
    const auto name = argumentOf<std::string>(event);
    const std::optional<ItemRef> symbol = findNamedSymbol(name);
    if (!symbol)
        return false;
    sendEvent(EV_CMD_SELECT, name);

    // The tool may have let the user do anything with the symbol meanwhile.
    if (!isItemDefined(symbol->itemClass, symbol->handle))
        return false;
    const DsRect bounds = getSymbolBounds(symbol->itemClass, symbol->handle);
    // One corner off the screen is enough to move the view, which keeps its other settings. A
    // symbol in full sight leaves the view alone.
    if (!vistrel::isPointOnScreen(lowCorner(bounds)) || !vistrel::isPointOnScreen(highCorner(bounds))) {
        changeDisCurrentView(viewCentredOn(centreOfRect(bounds)));
        postEvent(EV_DISPLAY_CHANGED);
    }
    return false;
}

void processGridCommand(std::string_view text)
{
    if (const std::optional<Grid> grid = typedGrid(text); grid && putDesignGrid(GridId::Working, *grid))
        postEvent(EV_GRID_CHANGED);
}

void processViewCommand(std::string_view text, DsPoint point, bool pointerFollows)
{
    const std::optional<ViewRecord> view = text.empty() ? viewCentredOn(point) : typedView(text);
    if (!view)
        return;
    // Read before the view changes, so that the last branch can put the pointer back where it was.
    const Point pointer = getPointerPosition();
    changeDisCurrentView(*view);
    vistrel::paintPictureNow(GUIgetActiveGraphicsWindow());
    if (pointerFollows || !text.empty())
        vistrel::moveCursorToPosition(view->centre);
    else
        setPointerPosition(pointer);
}

} // namespace torvane::tolvin
