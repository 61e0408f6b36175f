// The pointer's coordinates on the status bar, its snapping to the grid, and stepping it with the arrow keys.

#include "common/molvan/molvan.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "tools.hpp"

namespace torvane::quarn {
namespace {

/// An arrow key can only put the pointer on a whole pixel, so the move and click that follow get the exact point.
enum class Step { none, awaitingMove, awaitingClick };

// One state for the whole program: what the status bar shows, the last pointer position and a
// pending arrow key step.
struct CursorDisplay {
    bool absoluteShown = false;
    bool relativeShown = false;
    bool gridding = false;
    bool followed = false; ///< The pointer has been over a picture, so that position means something.
    DsPoint position;
    DsPoint relativeOrigin;
    Step step = Step::none;
    DsPoint stepTarget;
    // None at first, so the first angle is shown whatever it is.
    Angle lastAngle = none;
} cursor;

std::string coordinatePair(DsPoint point)
{
    return dsuToUserUnitString(point.x) + "  " + dsuToUserUnitString(point.y);
}

void showRelative(DsPoint position)
{
    if (cursor.relativeShown)
        drawRelCoordString(coordinatePair(clampedOffset(position - cursor.relativeOrigin)));
}

void showPosition(DsPoint position)
{
    if (cursor.absoluteShown)
        drawAbsCoordString(coordinatePair(position));
    showRelative(position);
}

void followStep(EventRecord& event)
{
    // The first move after a step is given the exact target in place of the pixel's position. The
    // next event ends the step: a press gets the target too, while another move or a drag start
    // keeps its own point.
    if (cursor.step == Step::awaitingMove && event.id == EV_POINTER_MOVE) {
        event.pointer = cursor.stepTarget;
        cursor.step = Step::awaitingClick;
    } else if (cursor.step == Step::awaitingClick) {
        if (event.id == EV_POINTER_PRESS)
            event.pointer = cursor.stepTarget;
        cursor.step = Step::none;
    }
}

bool followPointer(EventRecord& event)
{
    followStep(event);
    // The event is changed in place, so whoever handles it next gets the snapped point. This runs
    // after the step, whose target is thus snapped as well.
    if (cursor.gridding)
        event.pointer = snapPointToGrid(event.pointer);
    cursor.followed = true;
    // The exchange gives the old position, so the status bar is redrawn only when the point has
    // changed.
    if (std::exchange(cursor.position, event.pointer) != event.pointer)
        showPosition(cursor.position);
    return false;
}

bool stepPointer(EventRecord& event)
{
    // A step still waiting for its move is dropped, so it cannot linger if the cursor fails to
    // move this time.
    if (cursor.step == Step::awaitingMove)
        cursor.step = Step::none;
    // Snapping comes first, so the pointer lands on the grid from anywhere: with a spacing of 50,
    // a step right from 120 goes by way of 100 to 150.
    const DsPoint target =
        addGridStepToPoint(snapPointToGrid(cursor.position), GridId::Working, GridDirection{argumentOf<int>(event)});
    if (vistrel::moveCursorToPosition(target)) {
        cursor.stepTarget = target;
        cursor.step = Step::awaitingMove;
    }
    return false;
}

} // namespace

void initShowCursorCoords(Window window)
{
    cursor.absoluteShown = true;
    for (const EventId event : {EV_POINTER_MOVE, EV_POINTER_PRESS, EV_DRAG_START})
        hookEvent(event, window, followPointer);
    hookEvent(EV_CURSOR_KEY, window, stepPointer);
}

void showCursorCoords(bool shown)
{
    if (std::exchange(cursor.absoluteShown, shown))
        drawAbsCoordString({});
}

void showCursorRelCoords(bool shown)
{
    if (!shown)
        drawRelCoordString({});
    cursor.relativeShown = shown;
}

void resetRelCoordOrigin(DsPoint origin)
{
    cursor.relativeOrigin = origin;
    // The offset from the new origin to itself is shown, so the field reads zero at once.
    showRelative(origin);
}

void zeroRelCoords()
{
    resetRelCoordOrigin(cursor.position);
}

DsPoint getAbsCoords()
{
    return cursor.position;
}

void showCursorCoordsInUnits()
{
    // Before the first pointer event the position is just a default and is not shown.
    if (cursor.followed)
        showPosition(cursor.position);
}

void setGridding(bool on)
{
    cursor.gridding = on;
}

void showAngleString(std::string_view text)
{
    drawAbsCoordString(loadString(str::angleLabel) + std::string{text});
}

void showRadiusString(std::string_view text)
{
    drawRelCoordString(loadString(str::radiusLabel) + std::string{text});
}

void showAngle(Angle angle, bool force)
{
    constexpr int tenths = 10;
    // Angles count tenths: 455 is shown as 45.5. The exchange stands first so that the angle is
    // remembered even when forced.
    if (std::exchange(cursor.lastAngle, angle) != angle || force)
        showAngleString(tsprintfNT("%3d%c%d", angle / tenths, '.', angle % tenths));
}

} // namespace torvane::quarn
