// The commands that change the view's scale.

#include "scaling.hpp"

#include "geometry/mavrel/mavrel.hpp"

namespace torvane::vistrel {
namespace {

// One command doubles or halves the scale. In and then out returns to the same scale unless a
// limit cut the step short: 48 goes in to 64, not 96, and then out to 32.
constexpr double zoomStep = 2;
/// The room left around a design that is fitted into the window.
constexpr Length fitMargin = 1_mm;

void setCheckedScale(ViewRecord& view, double scale)
{
    checkViewScale(scale);
    setScale(view, scale);
}

/// Does nothing when the scale is at its limit and the centre stays.
void zoomBy(Window window, double factor, DsPoint centre)
{
    ViewRecord view = getDisCurrentView();
    const double scale = scaleOf(view);
    // Only the limit in the direction of the zoom counts, so at 64 a zoom out still goes ahead. At
    // the limit a new centre still moves the view, with the scale unchanged.
    const bool atLimit = factor > 1 ? scale >= largestViewScale : scale <= smallestViewScale;
    if (atLimit && centre == view.centre)
        return;
    view.centre = centre;
    setCheckedScale(view, scale * factor);
    changeDisCurrentView(view);
    paintPictureNow(window);
}

} // namespace

bool checkViewScale(double& scale)
{
    // The clamped value is worked out before it is stored, so `given` is what the caller passed:
    // 100 becomes 64 and gives true, 64 stays and gives false.
    const double given = std::exchange(scale, std::clamp(scale, smallestViewScale, largestViewScale));
    return scale != given;
}

void zoomIn(Window window)
{
    zoomBy(window, zoomStep, getDisCurrentView().centre);
}

void zoomOut(Window window)
{
    zoomBy(window, 1 / zoomStep, getDisCurrentView().centre);
}

void zoomInAroundPoint(Window window, DsPoint point)
{
    // Must be read before `zoomBy`, which stores the point as the new centre.
    const bool moves = point != getDisCurrentView().centre;
    zoomBy(window, zoomStep, point);
    if (moves)
        moveCursorToPosition(getDisCurrentView().centre);
}

void zoomOutAroundPoint(Window window, DsPoint point)
{
    const DsPoint before = getDisCurrentView().centre;
    zoomBy(window, 1 / zoomStep, point);
    if (const DsPoint centre = getDisCurrentView().centre; centre != before)
        moveCursorToPosition(centre);
}

void zoomToFrame(Window window, DsPoint corner, DsPoint opposite)
{
    if (window == Window::none)
        return;
    ViewRecord view = getDisCurrentView();
    // At scale 1 the visible rectangle divided by the frame is the wanted scale itself. If 200 by
    // 100 units are visible, a frame of 50 by 50 allows 4 across and 2 down, and the smaller, 2,
    // shows all of it.
    setScale(view, 1);
    const DsRect trueSize = frameView(window, view).world;
    const DsRect frame = rectBetween(corner, opposite);
    // A side without length fits at any scale.
    const auto fitting = [](double room, Length side) { return side > 0 ? room / side : largestViewScale; };
    setCheckedScale(view,
                    std::min(fitting(widthOf(trueSize), widthOf(frame)), fitting(heightOf(trueSize), heightOf(frame))));
    view.centre = centreOfRect(frame);
    changeDisCurrentView(view);
    invalidateView(window);
}

void zoomToFit()
{
    DsRect bounds = getDesignBounds();
    resizeRect(bounds, fitMargin);
    zoomToFrame(GUIgetActiveGraphicsWindow(), lowCorner(bounds), highCorner(bounds));
}

void zoomPrevious()
{
    changeDisCurrentView(getDisPreviousView());
    invalidateView(GUIgetActiveGraphicsWindow());
}

} // namespace torvane::vistrel
