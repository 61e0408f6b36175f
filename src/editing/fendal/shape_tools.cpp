// The circle, rectangle and polygon tools. They differ only in how the pointer gives a shape its points.

#include "shapes.hpp"

#include "common/dyn/commands.hpp"
#include "common/help/help.hpp"
#include "common/molvan/molvan.hpp"
#include "geometry/vantrel/vantrel.hpp"

#include <array>

namespace torvane::fendal {
namespace {

/// Five points make a circle or a rectangle; fewer are left when it has no size.
constexpr std::size_t wholeOutline = 5;

/// The largest radius on the grid whose circle about the centre lies within the limit of coordinates.
Length largestRadius(DsPoint centre)
{
    // The room is what the centre's farther coordinate leaves: with a limit of 1000 and a centre
    // at (-300, 700) it is 300. The absolute values are taken in 64 bits, since the lowest 32-bit
    // number has no positive counterpart in 32 bits.
    const auto room = static_cast<Length>(largestLength -
                                          std::max(std::abs(std::int64_t{centre.x}), std::abs(std::int64_t{centre.y})));
    const DsPoint line = snapPointToGrid({room, room});
    // Snapping may round up past the room, so then one grid step is taken off. With room for 290
    // and a grid of 100, the snap gives 300 and the result is 200.
    return line.x <= room ? line.x : addGridStepToPoint(line, GridId::Working, GridDirection::Left).x;
}

// The radius is the pointer's distance put on the grid: 270 on a grid of 100 gives 300. The circle
// is two clockwise halves, from the bottom to the top and back, each followed by the centre as its
// arc centre.
std::vector<SbPoint> circlePoints(DsPoint centre, DsPoint pointer)
{
    const Length reach = truncated(realDistance(centre, pointer));
    // A circle across the widest design area would pass the limit of coordinates; it stops growing there, and stays
    // a circle.
    const Length radius = std::min(snapPointToGrid({reach, reach}).x, largestRadius(centre));
    // One point is fewer than wholeOutline, which is how finishCircle knows that there is nothing
    // to add.
    if (radius == 0)
        return {pointAt<SbPoint>(centre, PointKind::End)};
    const DsPoint bottom = centre - Offset{0, radius}, top = centre + Offset{0, radius};
    const auto middle = pointAt<SbPoint>(centre, PointKind::ArcCentre);
    return {pointAt<SbPoint>(bottom, PointKind::HalfCw), middle, pointAt<SbPoint>(top, PointKind::HalfCw), middle,
            pointAt<SbPoint>(bottom, PointKind::End)};
}

struct Style {
    HelpContext help;
    StringId startPrompt;
    StringId finishPrompt;
};

// The three objects also identify the tools: endDrawing compares addresses to find out whether the
// polygon tool is at work. tool.style must therefore point at one of these and not at a copy.
constexpr Style circle{HelpTopic::circle, str::startCircle, str::finishCircle};
constexpr Style rectangle{HelpTopic::rectangle, str::startRectangle, str::finishRectangle};
constexpr Style polygon{HelpTopic::polygon, str::startPolygon, str::finishPolygon};

// One state serves all three networks; enterShapeTool points style at the tool that is starting.
// first is the centre of a circle or the first corner, and drawing is true from begin to
// endDrawing.
struct ShapeTools {
    Network circles, rectangles, polygons;

    const Style* style = &circle;
    Shape shape;
    DsPoint first;
    bool drawing = false;
} tool;

// Waiting

bool promptToStart(EventRecord&)
{
    postPrompt(tool.style->startPrompt);
    return true;
}

bool pickShape(EventRecord& event)
{
    return pickCutoutShape(event.pointer);
}

// This and hasNoShape guard paired rows for the same event. Just one of them passes, and so
// decides whether the tool goes back to choosing a shape to cut or to waiting for a first point.
bool hasShape(EventRecord&)
{
    return isShapeChosen();
}

bool hasNoShape(EventRecord&)
{
    return !isShapeChosen();
}

bool dropShape(EventRecord&)
{
    dropCutoutShape();
    postPrompt(str::pickShapeToCut);
    return true;
}

/// The defaults may be changed while a tool runs.
bool leftCutoutMode(EventRecord&)
{
    // Runs on pointer moves, so a change of the defaults shows and takes effect at the next move.
    // It passes only when cut-out mode has been switched off, and has then already let go of the
    // chosen shape.
    showShapeType(false);
    if (isCutoutMode())
        return false;
    dropCutoutShape();
    return true;
}

bool needsShape(EventRecord& event)
{
    // True when cut-out mode is on and no shape is chosen, which sends the tool from waiting to
    // choosing. If the mode is off, the first call drops the shape and the second test is not
    // reached.
    return !leftCutoutMode(event) && !isShapeChosen();
}

bool redraw(EventRecord& event)
{
    // The shape to cut is drawn again before the band that lies over it.
    redrawCutoutShape(argumentOf<DeviceContext>(event));
    return fendry::restoreBand(event);
}

// Drawing

bool begin(DsPoint pointer)
{
    // When no shape can be begun, tool is left untouched and the guard that called fails, so the
    // network stays in waiting.
    const auto shape = beginShape(pointer);
    if (!shape)
        return false;
    tool.shape = *shape;
    tool.first = pointer;
    tool.drawing = true;
    postPrompt(tool.style->finishPrompt);
    return true;
}

void endDrawing()
{
    // The flag is cleared as it is tested, because conclude and leaveShapeTool can both come here
    // for one shape. The cursor that preparePolygon pushed is thus popped just once, and a circle
    // or rectangle, which pushed none, pops none.
    if (std::exchange(tool.drawing, false) && tool.style == &polygon) {
        fendry::cancelSegEdit();
        GUIpopCursor();
    }
    fendry::hideBand();
    quarn::showCursorRelCoords(false);
}

/// Ends the shape in hand, and adds it if it is wanted.
bool conclude(bool wanted)
{
    // The prompt is chosen while the shape to cut is still known. dropCutoutShape comes last for
    // the same reason: earlier, the prompt and the commit would no longer find a chosen shape.
    postPrompt(isShapeChosen() ? str::pickShapeToCut : tool.style->startPrompt);
    endDrawing();
    if (wanted)
        commitShape(tool.shape);
    dropCutoutShape();
    return true;
}

/// Gives the shape the points that the pointer asks for. A cut-out never grows past its last valid size.
void stretch(std::vector<SbPoint> points)
{
    // The new points are tried on a copy. If the cut-out would not be valid, tool.shape keeps its
    // last size and is shown again. The first set of points is taken unchecked, as there is no
    // earlier size to fall back on.
    Shape stretched = tool.shape;
    stretched.points = std::move(points);
    stretched.bounds = getBounds(stretched);
    markCutout(stretched);
    if (!isShapeChosen() || tool.shape.points.empty() || validAddShape(stretched))
        tool.shape = std::move(stretched);
    fendry::showBand({tool.shape}, DrawMode::XorAll);
}

bool updateCircle(EventRecord& event)
{
    stretch(circlePoints(tool.first, snapPointToGrid(event.pointer)));
    // The outline starts at the bottom, so the centre's y less that point's y is the radius: 500 -
    // 200 = 300. It is read from tool.shape, so a cut-out that has stopped growing shows the size
    // it really has.
    quarn::showRadiusString(dsuToUserUnitString(tool.first.y - tool.shape.points.front().y));
    return true;
}

bool updateRect(EventRecord& event)
{
    stretch(rectToSbPoints(tool.first, snapPointToGrid(event.pointer)));
    return true;
}

bool prepareCircle(EventRecord& event)
{
    // Used as a guard in the table: a refusal keeps the network in waiting, and success moves it
    // on to drawing with a first outline already shown.
    if (!begin(snapPointToGrid(event.pointer)))
        return false;
    tool.shape.closed = true;
    return updateCircle(event);
}

bool prepareRect(EventRecord& event)
{
    const DsPoint corner = snapPointToGrid(event.pointer);
    if (!begin(corner))
        return false;
    measureFrom(corner);
    return updateRect(event);
}

/// A circle or rectangle without size is left out.
bool finishCircle(EventRecord& event)
{
    // The last pointer position is taken in before the size is judged, since the press or the end
    // of the drag may come at a new point.
    updateCircle(event);
    return conclude(tool.shape.points.size() >= wholeOutline);
}

bool finishRect(EventRecord& event)
{
    updateRect(event);
    conclude(tool.shape.points.size() >= wholeOutline);
    quarn::setGridding(true);
    return true;
}

bool cancelCircle(EventRecord&)
{
    return conclude(false);
}

bool cancelRect(EventRecord&)
{
    conclude(false);
    quarn::setGridding(true);
    return true;
}

bool preparePolygon(EventRecord& event)
{
    if (!begin(event.pointer))
        return false;
    measureFrom(event.pointer);
    // Two points on the same spot: the first corner, and the band's point that follows the
    // pointer. From prepareForSegEdit on, the corners are managed by the segment editor, and the
    // guards below read the result from tool.shape.
    tool.shape.points = {pointAt<SbPoint>(event.pointer, PointKind::Slanted, ShapePointFlag::Marked),
                         pointAt<SbPoint>(event.pointer, PointKind::End)};
    markCutout(tool.shape);
    fendry::prepareForSegEdit(tool.shape, event.pointer);
    GUIpushCursor(Cursor::cross);
    return true;
}

bool updatePolygon(EventRecord& event)
{
    fendry::updateSegEditPosition(snapPointToGrid(event.pointer));
    return true;
}

bool addPolygonCorner(EventRecord& event)
{
    fendry::addCornerInSegEdit(event.pointer);
    return true;
}

/// Besides its corners the record holds the band's point and, when it is closed, the closing point.
bool isPolygonComplete(EventRecord& event)
{
    // The band is brought up to the pointer first, so the test sees the outline as it would be
    // finished. An open line needs more than two points, that is two corners and the band's point;
    // a closed one needs five, that is three corners, the band's point and the closing point.
    updatePolygon(event);
    if (!tool.shape.closed)
        return tool.shape.points.size() > 2;
    // Tidying is tried on a copy, because drawing goes on with the untidied shape if the test
    // fails.
    Shape tidied = tool.shape;
    tidyShape(tidied);
    tidied.bounds = getBounds(tidied);
    return tool.shape.points.size() >= wholeOutline && validAddShape(tidied);
}

// With isOutlineComplete this splits the finish by the state that follows. If neither passes, the
// double-click does not end the polygon.
bool isCutoutComplete(EventRecord& event)
{
    return isShapeChosen() && isPolygonComplete(event);
}

bool isOutlineComplete(EventRecord& event)
{
    return !isShapeChosen() && isPolygonComplete(event);
}

bool finishPolygon(EventRecord& event)
{
    fendry::finishSegEdit(event.pointer);
    markCutout(tool.shape);
    // The count is taken again after finishSegEdit. A closed shape with two points or fewer, or an
    // open one with a single point, is dropped instead of added.
    return conclude(tool.shape.points.size() > (tool.shape.closed ? 2u : 1u));
}

bool cancelPolygon(EventRecord&)
{
    conclude(false);
    quarn::setGridding(true);
    return true;
}

// The networks

void enterShapeTool(const Style& style)
{
    tool.style = &style;
    setHelpContext(style.help);
    // A new shape depends on the defaults, so the tool does not start unless they pass the check;
    // a cut-out starts without it. The style is set before this, as the event routines read it.
    if (!isCutoutMode() && !checkShapeDefaults())
        return refuseToStart();
    quarn::setGridding(true);
    postPrompt(isCutoutMode() ? str::pickShapeToCut : style.startPrompt);
    showShapeType(true);
}

// declare takes plain functions without arguments as template parameters, so each tool has its own
// small entry and exit that pass on to the shared ones.
void enterAddCircleMode()
{
    enterShapeTool(circle);
}

void enterAddRectMode()
{
    enterShapeTool(rectangle);
}

void enterAddPolygonMode()
{
    enterShapeTool(polygon);
}

void leaveShapeTool()
{
    // A shape still being drawn is given up here without being added.
    endDrawing();
    dropCutoutShape();
    sbSetText(StatusField::shapeType);
    leaveTool();
}

void leaveAddCircleMode()
{
    leaveShapeTool();
}

void leaveAddRectMode()
{
    leaveShapeTool();
}

void leaveAddPolygonMode()
{
    leaveShapeTool();
}

// startTool sets the first of these: choosing in cut-out mode, otherwise waiting. After a shape
// the tool returns to the same place, ready for the next.
enum State { waiting = 1, drawing = 2, choosing = 3 };

// clang-format off
/// Choosing the shape to cut, and waiting for the first point: alike in all three tools.
constexpr Row commonRows[] = {
    {choosing, EV_POINTER_PRESS,   pickShape,         promptToStart,    waiting},
    {choosing, EV_CANCEL,          nullptr,           quarn::endTool,   stay},
    {choosing, EV_POINTER_MOVE,    leftCutoutMode,    promptToStart,    waiting},
    {waiting,  EV_CANCEL,          hasShape,          dropShape,        choosing},
    {waiting,  EV_CANCEL,          hasNoShape,        quarn::endTool,   stay},
    {waiting,  EV_POINTER_MOVE,    needsShape,        dropShape,        choosing},
    {waiting,  EV_PICTURE_PAINTED, hasShape,          redraw,           stay},
    {drawing,  EV_PICTURE_PAINTED, nullptr,           redraw,           stay},
};

// A circle and a rectangle are both drawn from one point to another, by two presses or by a drag.
constexpr std::array<Row, 9> twoPointRows(EventRoutine prepare, EventRoutine update, EventRoutine finish,
                                          EventRoutine cancel)
{
    // prepare stands in the guard column, so the move to drawing happens only if it succeeds. Each
    // way of ending has two rows, one for a cut-out and one for a new shape.
    return {{
        {waiting,  EV_POINTER_PRESS,   prepare,           nullptr,          drawing},
        {waiting,  EV_DRAG_START,      prepare,           nullptr,          drawing},
        {drawing,  EV_POINTER_MOVE,    nullptr,           update,           stay},
        {drawing,  EV_POINTER_PRESS,   hasShape,          finish,           choosing},
        {drawing,  EV_POINTER_PRESS,   hasNoShape,        finish,           waiting},
        {drawing,  EV_DRAG_END,        hasShape,          finish,           choosing},
        {drawing,  EV_DRAG_END,        hasNoShape,        finish,           waiting},
        {drawing,  EV_CANCEL,          hasShape,          cancel,           choosing},
        {drawing,  EV_CANCEL,          hasNoShape,        cancel,           waiting},
    }};
}

// The rows must be objects with static storage, because declare takes them by reference as a
// template argument.
constexpr auto circleRows = twoPointRows(prepareCircle, updateCircle, finishCircle, cancelCircle);
constexpr auto rectRows = twoPointRows(prepareRect, updateRect, finishRect, cancelRect);

constexpr Row polygonRows[] = {
    {waiting,  EV_POINTER_PRESS,   preparePolygon,    nullptr,          drawing},
    {drawing,  EV_POINTER_MOVE,    nullptr,           updatePolygon,    stay},
    {drawing,  EV_POINTER_PRESS,   nullptr,           addPolygonCorner, stay},
    {drawing,  EV_POINTER_FINISH,  isCutoutComplete,  finishPolygon,    choosing},
    {drawing,  EV_POINTER_FINISH,  isOutlineComplete, finishPolygon,    waiting},
    {drawing,  EV_CANCEL,          hasShape,          cancelPolygon,    choosing},
    {drawing,  EV_CANCEL,          hasNoShape,        cancelPolygon,    waiting},
};
// clang-format on

template <const auto& rows, void (*start)(), void (*stop)()>
void declare(Network network)
{
    // The shared rows and a tool's own never cover the same state and event, so neither gets in
    // the other's way.
    onEvent(network, commonRows);
    declareTool<rows, start, stop>(network);
}

bool startTool(Network network, const EventRecord& event)
{
    // A right click on the command opens the shape defaults instead of starting the tool.
    if (event.word == fromRightClick) {
        EventRecord request{.window = GUIgetMainWindow()};
        dynChangeShapeDefaults(request);
    } else {
        // The state is set before the network starts, so the first event already meets the right
        // rows.
        setNetworkState(network, isCutoutMode() ? choosing : waiting);
        startTN(network);
    }
    return true;
}

} // namespace

void initAddCircleTN(Window window)
{
    tool.circles = quarn::loadTool(window, declare<circleRows, enterAddCircleMode, leaveAddCircleMode>, "AddCircle");
}

void initAddRectangleTN(Window window)
{
    tool.rectangles = quarn::loadTool(window, declare<rectRows, enterAddRectMode, leaveAddRectMode>, "AddRect");
}

void initAddPolygonTN(Window window)
{
    tool.polygons = quarn::loadTool(window, declare<polygonRows, enterAddPolygonMode, leaveAddPolygonMode>, "AddPoly");
}

bool addCircleMode(EventRecord& event)
{
    return startTool(tool.circles, event);
}

bool addRectangleMode(EventRecord& event)
{
    return startTool(tool.rectangles, event);
}

bool addPolygonMode(EventRecord& event)
{
    return startTool(tool.polygons, event);
}

} // namespace torvane::fendal
