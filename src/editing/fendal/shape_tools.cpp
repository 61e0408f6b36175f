// The circle, rectangle and polygon tools. They differ only in how the pointer gives a shape its points.

#include "shapes.hpp"

#include "common/dyn/commands.hpp"
#include "common/help/help.hpp"
#include "common/molvan/molvan.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::fendal {
namespace {

/// Five points make a circle or a rectangle; fewer are left when it has no size.
constexpr std::size_t wholeOutline = 5;

std::vector<SbPoint> circlePoints(DsPoint centre, DsPoint pointer)
{
    const Length reach = truncated(realDistance(centre, pointer));
    const DsPoint up{0, snapPointToGrid({reach, reach}).x};
    if (up.y == 0)
        return {pointAt<SbPoint>(centre, PointKind::End)};
    const auto middle = pointAt<SbPoint>(centre, PointKind::ArcCentre);
    return {pointAt<SbPoint>(centre - up, PointKind::HalfCw), middle, pointAt<SbPoint>(centre + up, PointKind::HalfCw),
            middle, pointAt<SbPoint>(centre - up, PointKind::End)};
}

struct Style {
    HelpContext help;
    StringId startPrompt;
    StringId finishPrompt;
    /// The points for the first click and the pointer. A polygon gets its own from the segment editor.
    std::vector<SbPoint> (*pointsFor)(DsPoint, DsPoint);
};

constexpr Style circle{HelpTopic::circle, str::startCircle, str::finishCircle, circlePoints};
constexpr Style rectangle{HelpTopic::rectangle, str::startRectangle, str::finishRectangle, rectToSbPoints};
constexpr Style polygon{HelpTopic::polygon, str::startPolygon, str::finishPolygon, nullptr};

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
    showShapeType(false);
    if (isCutoutMode())
        return false;
    dropCutoutShape();
    return true;
}

bool needsShape(EventRecord& event)
{
    return !leftCutoutMode(event) && !isShapeChosen();
}

bool redraw(EventRecord& event)
{
    redrawCutoutShape(argumentOf<DeviceContext>(event));
    return fendry::restoreBand(event);
}

// Drawing

bool begin(DsPoint pointer)
{
    const auto shape = beginShape(pointer);
    if (!shape)
        return false;
    tool.shape = *shape;
    tool.first = pointer;
    tool.drawing = true;
    if (tool.style != &circle)
        measureFrom(pointer);
    postPrompt(tool.style->finishPrompt);
    return true;
}

void endDrawing()
{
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
    postPrompt(isShapeChosen() ? str::pickShapeToCut : tool.style->startPrompt);
    endDrawing();
    if (wanted)
        commitShape(tool.shape);
    dropCutoutShape();
    return true;
}

bool cancelShape(EventRecord&)
{
    return conclude(false);
}

/// A cut-out never grows past its last valid size.
bool stretch(EventRecord& event)
{
    Shape stretched = tool.shape;
    stretched.points = tool.style->pointsFor(tool.first, snapPointToGrid(event.pointer));
    stretched.bounds = getBounds(stretched);
    if (!isShapeChosen() || tool.shape.points.empty() || validAddShape(stretched))
        tool.shape = std::move(stretched);
    fendry::showBand({tool.shape}, DrawMode::XorAll);
    if (tool.style == &circle)
        quarn::showRadiusString(dsuToUserUnitString(tool.first.y - tool.shape.points.front().y));
    return true;
}

bool prepareStretch(EventRecord& event)
{
    if (!begin(snapPointToGrid(event.pointer)))
        return false;
    tool.shape.closed |= tool.style == &circle;
    return stretch(event);
}

bool finishStretch(EventRecord& event)
{
    stretch(event);
    return conclude(tool.shape.points.size() >= wholeOutline);
}

bool preparePolygon(EventRecord& event)
{
    if (!begin(event.pointer))
        return false;
    tool.shape.points = {pointAt<SbPoint>(event.pointer, PointKind::Slanted, ShapePointFlag::Marked),
                         pointAt<SbPoint>(event.pointer, PointKind::End)};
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
    updatePolygon(event);
    if (!tool.shape.closed)
        return tool.shape.points.size() > 2;
    Shape tidied = tool.shape;
    tidyShape(tidied);
    tidied.bounds = getBounds(tidied);
    return tool.shape.points.size() >= wholeOutline && validAddShape(tidied);
}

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
    return conclude(tool.shape.points.size() > (tool.shape.closed ? 2u : 1u));
}

// The networks

template <const Style& style>
void enter()
{
    tool.style = &style;
    setHelpContext(style.help);
    if (!isCutoutMode() && !checkShapeDefaults())
        return refuseToStart();
    quarn::setGridding(true);
    postPrompt(isCutoutMode() ? str::pickShapeToCut : style.startPrompt);
    showShapeType(true);
}

void leave()
{
    endDrawing();
    dropCutoutShape();
    sbSetText(StatusField::shapeType);
    leaveTool();
}

enum State { waiting = 1, drawing = 2, choosing = 3 };

// clang-format off
constexpr Row commonRows[] = {
    {choosing, EV_POINTER_PRESS,   pickShape,         promptToStart,    waiting},
    {choosing, EV_CANCEL,          nullptr,           quarn::endTool,   stay},
    {choosing, EV_POINTER_MOVE,    leftCutoutMode,    promptToStart,    waiting},
    {waiting,  EV_CANCEL,          hasShape,          dropShape,        choosing},
    {waiting,  EV_CANCEL,          hasNoShape,        quarn::endTool,   stay},
    {waiting,  EV_POINTER_MOVE,    needsShape,        dropShape,        choosing},
    {waiting,  EV_PICTURE_PAINTED, hasShape,          redraw,           stay},
    {drawing,  EV_CANCEL,          hasShape,          cancelShape,      choosing},
    {drawing,  EV_CANCEL,          hasNoShape,        cancelShape,      waiting},
    {drawing,  EV_PICTURE_PAINTED, nullptr,           redraw,           stay},
};

constexpr Row stretchRows[] = {
    {waiting,  EV_POINTER_PRESS,   prepareStretch,    nullptr,          drawing},
    {waiting,  EV_DRAG_START,      prepareStretch,    nullptr,          drawing},
    {drawing,  EV_POINTER_MOVE,    nullptr,           stretch,          stay},
    {drawing,  EV_POINTER_PRESS,   hasShape,          finishStretch,    choosing},
    {drawing,  EV_POINTER_PRESS,   hasNoShape,        finishStretch,    waiting},
    {drawing,  EV_DRAG_END,        hasShape,          finishStretch,    choosing},
    {drawing,  EV_DRAG_END,        hasNoShape,        finishStretch,    waiting},
};

constexpr Row polygonRows[] = {
    {waiting,  EV_POINTER_PRESS,   preparePolygon,    nullptr,          drawing},
    {drawing,  EV_POINTER_MOVE,    nullptr,           updatePolygon,    stay},
    {drawing,  EV_POINTER_PRESS,   nullptr,           addPolygonCorner, stay},
    {drawing,  EV_POINTER_FINISH,  isCutoutComplete,  finishPolygon,    choosing},
    {drawing,  EV_POINTER_FINISH,  isOutlineComplete, finishPolygon,    waiting},
};
// clang-format on

template <const auto& rows, const Style& style>
void declare(Network network)
{
    onEvent(network, commonRows);
    declareTool<rows, enter<style>, leave>(network);
}

bool startTool(Network network, const EventRecord& event)
{
    if (event.word == fromRightClick) {
        EventRecord request{.window = GUIgetMainWindow()};
        dynChangeShapeDefaults(request);
    } else {
        setNetworkState(network, isCutoutMode() ? choosing : waiting);
        startTN(network);
    }
    return true;
}

} // namespace

void initAddCircleTN(Window window)
{
    tool.circles = quarn::loadTool(window, declare<stretchRows, circle>, "AddCircle");
}

void initAddRectangleTN(Window window)
{
    tool.rectangles = quarn::loadTool(window, declare<stretchRows, rectangle>, "AddRect");
}

void initAddPolygonTN(Window window)
{
    tool.polygons = quarn::loadTool(window, declare<polygonRows, polygon>, "AddPoly");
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
