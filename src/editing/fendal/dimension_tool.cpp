// Dimensions: a line, two arrowheads and the length as a text.

#include "texts.hpp"

#include "common/help/help.hpp"
#include "common/settings/settings.hpp"
#include "geometry/geometry/geometry.hpp"

namespace torvane::fendal {
namespace {

// In line widths
constexpr std::int64_t arrowLength = 15;
constexpr std::int64_t arrowWidth = 5;

// Measures between two points snapped to the grid and adds the result as separate figures and a
// text. A press or drag sets the start in begin, follow keeps the end up to date, and finish adds
// the line and arrowheads before it hands over the text. The figures are thus in the design before
// the text is settled, so their handles stay listed here until addNewAttribute succeeds; otherwise
// textCancelled or leave deletes them.
struct DimensionTool {
    Network network;
    DsPoint start;
    DsPoint end;
    std::vector<Handle> figures; ///< Of a dimension whose text has not been placed.
} tool;

// Checked on entry and again at each start, since the tool stays active between dimensions.
bool hasFigureDefaults()
{
    return getDefaultCode(ItemClass::Figure) != none && getDefaultLayer(ItemClass::Figure) != none;
}

// Needs at least one corner, because the last point is marked as the end.
Shape figureThrough(std::initializer_list<DsPoint> corners)
{
    auto figure = newRecord<Shape>(ItemClass::Figure);
    figure.code = getDefaultCode(ItemClass::Figure);
    figure.layer = getDefaultLayer(ItemClass::Figure);
    for (const DsPoint corner : corners)
        figure.points.push_back(pointAt<SbPoint>(corner));
    setKind(figure.points.back(), PointKind::End);
    return figure;
}

// The outline starts and ends at the tip. Tip (0,0), base (150,0) and side (0,25) give (0,0),
// (150,25), (150,-25), (0,0).
Shape arrowhead(DsPoint tip, DsPoint base, Offset side)
{
    Shape head = figureThrough({tip, base + side, base - side, tip});
    head.closed = true;
    head.fill = Fill::Solid;
    return head;
}

void addFigure(Shape figure)
{
    // A figure that could not be added is not listed, so removeFigures never asks for it.
    if (!addFigureItem(figure))
        return;
    tool.figures.push_back(figure.handle);
    drawStored(refTo(ItemClass::Figure, figure.handle), DrawMode::DrawItem);
}

/// Where there is no room between the ends, the arrowheads stand outside.
void addDimensionArrows(Length length, Length lineWidth, bool roomy)
{
    // A line width of 10 gives a length of 150, or -150 when the arrowhead has to stand outside.
    const Length inward = clampedLength(arrowLength * lineWidth) * (roomy ? 1 : -1);
    // Half the width, rounded up: a line width of 10 gives 25 to each side, and 1 gives 3.
    const Offset side{0, clampedLength((arrowWidth * lineWidth + 1) / 2)};
    // Two equal points have no direction, so the arrowheads then stay level.
    const Angle angle = length == 0 ? 0 : radiansToDsAngle(lineAngle(tool.start, tool.end));
    // Each arrowhead is built along the x axis and then turned about its tip. The reach is negated
    // at the end point, so the two bases lie towards each other, or both outside.
    for (const auto& [tip, reach] : {std::pair{tool.start, inward}, {tool.end, -inward}}) {
        Shape head = arrowhead(tip, tip + Offset{reach, 0}, side);
        rotateBuffer(angle, head, tip);
        addFigure(head);
    }
}

bool addDimensionText(Length length)
{
    auto text = newRecord<Text>(ItemClass::Text);
    text.text = dsuToUserDimensionString(length);
    text.code = getDefaultCode(ItemClass::Text);
    text.layer = getDefaultLayer(ItemClass::Figure);
    text.position = tool.end;
    return addNewAttribute({.text = text});
}

// The list is emptied before the loop, so a later call finds nothing to delete twice.
void removeFigures()
{
    for (const Handle figure : std::exchange(tool.figures, {})) {
        // The bounds have to be read while the figure still exists.
        vistrel::setupPaintRect(getFigureBounds(figure));
        delFigureItem(figure);
    }
}

bool follow(EventRecord& event)
{
    tool.end = snapPointToGrid(event.pointer);
    if (getSegmentMode() == SegmentMode::Orthogonal) {
        const Offset way = tool.end - tool.start;
        // The longer direction wins, and a tie goes to the vertical: (30,-40) becomes (0,-40), and
        // (40,40) becomes (0,40).
        tool.end = tool.start + (std::abs(way.y) < std::abs(way.x) ? Offset{way.x, 0} : Offset{0, way.y});
    }
    fendry::showBand({figureThrough({tool.start, tool.end})}, DrawMode::RubberBand);
    return true;
}

// Serves as the check of its rows, so missing defaults refuse the start.
bool begin(EventRecord& event)
{
    if (!hasFigureDefaults())
        return false;
    quarn::setGridding(true);
    tool.start = snapPointToGrid(event.pointer);
    measureFrom(tool.start);
    postPrompt(str::finishDimension);
    return follow(event);
}

void endLine(StringId prompt)
{
    quarn::showCursorRelCoords(false);
    fendry::hideBand();
    postPrompt(prompt);
}

bool abandon(EventRecord&)
{
    endLine(str::startDimension);
    return true;
}

bool finish(EventRecord& event)
{
    // Takes the end from this event, not from the last pointer move.
    follow(event);
    endLine(str::placeDimensionText);
    const Length length = distFromPointToPoint(tool.start, tool.end);
    const Length lineWidth = getAssLwid(getDefaultCode(ItemClass::Figure));
    // Both arrowheads must fit with something to spare. At a line width of 10 a length of 301 is
    // roomy, while 300 puts the arrowheads outside and draws no line.
    const bool roomy = 2 * arrowLength * lineWidth < length;
    if (roomy)
        addFigure(figureThrough({tool.start, tool.end}));
    addDimensionArrows(length, lineWidth, roomy);
    if (addDimensionText(length))
        tool.figures.clear();
    return true;
}

bool textCancelled(EventRecord&)
{
    removeFigures();
    postPrompt(str::startDimension);
    return true;
}

void enter()
{
    if (quarn::discardCurrentSelection())
        postEvent(EV_SELECTION_CHANGED);
    quarn::setGridding(true);
    setHelpContext(HelpTopic::dimension);
    if (!hasFigureDefaults())
        return refuseToStart();
    postPrompt(str::startDimension);
    // Hooked only when the tool can really start; refuseToStart returns before this.
    hookEvent(EV_DIMENSION_TEXT_CANCELLED, Window::any, textCancelled);
}

void leave()
{
    // Takes back a dimension whose text is still unplaced when the tool ends.
    removeFigures();
    unhookEvent(EV_DIMENSION_TEXT_CANCELLED, Window::any, textCancelled);
    leaveTool();
}

enum State { waiting = 1, measuring = 2 };

// clang-format off
constexpr Row rows[] = {
    {waiting,   EV_POINTER_PRESS,         begin,   nullptr,                        measuring},
    {waiting,   EV_DRAG_START,            begin,   nullptr,                        measuring},
    {waiting,   EV_CANCEL,                nullptr, quarn::endTool,                 stay},
    {waiting,   EV_DIMENSION_TEXT_PLACED, nullptr, prompting<str::startDimension>, stay},
    {measuring, EV_POINTER_MOVE,          nullptr, follow,                         stay},
    {measuring, EV_POINTER_PRESS,         nullptr, finish,                         waiting},
    {measuring, EV_DRAG_END,              nullptr, finish,                         waiting},
    {measuring, EV_CANCEL,                nullptr, abandon,                        waiting},
    {measuring, EV_PICTURE_PAINTED,       nullptr, fendry::restoreBand,            stay},
};
// clang-format on

} // namespace

void initAddDimensionTN(Window window)
{
    tool.network = quarn::loadTool(window, declareTool<rows, enter, leave>, "AddDimension");
}

// On other design types it does nothing, and still returns true.
bool addDimensionMode(EventRecord&)
{
    if (getDesignType() == DesignType::Pcb)
        startTN(tool.network);
    return true;
}

} // namespace torvane::fendal
