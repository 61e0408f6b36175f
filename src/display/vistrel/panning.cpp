// Moving the view: by the scroll bars, and with the edges of a window that is resized.

#include "scaling.hpp"

namespace torvane::vistrel {
namespace {

constexpr int linesPerPage = 10;

/// Where the window was on the screen before it was resized, and what its picture showed.
struct BeforeResize {
    Rect place;
    DsRect world;
    Mapping mapping;
    Size pixels;
};
std::optional<BeforeResize> beforeResize;

/// A page is half of what the window shows.
Length stepOf(int request, Length shown)
{
    const bool line = request == ScrollRequest::lineBack || request == ScrollRequest::lineForward;
    const bool back = request == ScrollRequest::lineBack || request == ScrollRequest::pageBack;
    const Length step = shown / 2 / (logicalUnit * (line ? linesPerPage : 1)) * logicalUnit;
    return back ? -step : step;
}

bool sameScale(const Mapping& before, const Mapping& after)
{
    return before.windowExtent == after.windowExtent && before.viewportExtent == after.viewportExtent;
}

/// How far the picture moves from one mapping to another of the same scale.
Point shiftBetween(const Mapping& before, const Mapping& after)
{
    return {after.viewportOrigin.x - before.viewportOrigin.x, after.viewportOrigin.y - before.viewportOrigin.y};
}

/// Keeps what is still in view, and invalidates the rest.
void scrollWindow(Window window, const Mapping& before, const Mapping& after)
{
    if (!sameScale(before, after))
        return invalidate(window);
    const Point by = shiftBetween(before, after);
    const Rect client = getClientRect(window);
    const int width = client.width();
    const int height = client.height();
    scrollPicture(window, by);
    invalidate(window, by.x > 0 ? Rect{0, 0, by.x, height} : Rect{width + by.x, 0, width, height});
    invalidate(window, by.y > 0 ? Rect{0, 0, width, by.y} : Rect{0, height + by.y, width, height});
}

void panByStep(Window window, int request, bool horizontal)
{
    const DsRect world = GUIgetWorldRect(window);
    const Length low = horizontal ? world.xmin : world.ymin;
    const Length high = horizontal ? world.xmax : world.ymax;
    // The vertical bar counts downwards.
    const Length wanted = stepOf(request, high - low) * (horizontal ? 1 : -1);
    const Length amount = std::max(-low, std::min(wanted, getDesignMaxCoord(horizontal ? Axis::X : Axis::Y) - high));
    if (amount == 0)
        return;

    const Mapping before = mappingOf(window);
    ViewRecord view = getDisCurrentView();
    (horizontal ? view.centre.x : view.centre.y) += amount;
    putDisCurrentView(view);
    applyView(window);
    scrollWindow(window, before, mappingOf(window));
}

void panToThumb(Window window, int position, bool horizontal)
{
    const DsRect world = GUIgetWorldRect(window);
    const Length extent = getDesignMaxCoord(horizontal ? Axis::X : Axis::Y);
    const int range = std::max(1, getScrollRange(window, horizontal ? ScrollBar::horizontal : ScrollBar::vertical));
    const Length travelled = truncated(static_cast<double>(extent) * std::clamp(position, 0, range) / range);

    ViewRecord view = getDisCurrentView();
    if (horizontal)
        view.centre.x = std::min(extent, widthOf(world) / 2 + travelled);
    else
        view.centre.y = std::min(extent, heightOf(world) / 2 + extent - travelled);
    changeDisCurrentView(view);
    invalidateView(window);
}

/// Where the edges of the old picture go when the window's edges move on the screen, at an unchanged scale.
DsRect estimateOf(const BeforeResize& before, const Rect& now, const ViewRecord& view)
{
    const auto lengthOf = [&](int pixels) { return truncated(lengthOfPixels(pixels, scaleOf(view))); };
    const Rect& place = before.place;
    const DsRect& world = before.world;
    // The screen counts downwards.
    return {world.xmin + lengthOf(now.left - place.left), world.ymin - lengthOf(now.bottom - place.bottom),
            world.xmax + lengthOf(now.right - place.right), world.ymax - lengthOf(now.top - place.top)};
}

/// Moves the picture that stays in view to where the new view shows it, so that only the new strips are painted.
void keepWhatStaysInView(Window window, const BeforeResize& before)
{
    const Mapping after = mappingOf(window);
    // A view whose scale had to be raised shows the old picture at another size.
    if (!sameScale(before.mapping, after))
        return invalidate(window);
    const Point topLeft = shiftBetween(before.mapping, after);
    const Rect client = getClientRect(window);
    // The toolkit keeps the old picture at the top left, where the window's left or top edge may no longer be.
    scrollPicture(window, topLeft);
    invalidate(window);
    // Where the window grew, the old picture's last pixels may hold parts of items that reach into the new strip.
    const int right = topLeft.x + before.pixels.width;
    const int bottom = topLeft.y + before.pixels.height;
    validate(window, Rect{topLeft.x, topLeft.y, right - (client.width() > right ? 1 : 0),
                          bottom - (client.height() > bottom ? 1 : 0)});
}

} // namespace

void panWindow(Window window, int request, int position, bool horizontal)
{
    if (request < ScrollRequest::lineBack || request > ScrollRequest::thumb)
        return;
    applyView(window);
    if (request == ScrollRequest::thumb)
        panToThumb(window, position, horizontal);
    else
        panByStep(window, request, horizontal);
    updateWindow(window);
}

void prepareResizeWindow()
{
    const Window window = GUIgetActiveGraphicsWindow();
    const Rect place = getWindowRect(window);
    const Rect client = getClientRect(window);
    beforeResize = place.width() > 0 && place.height() > 0
                       ? std::optional{BeforeResize{
                             place, GUIgetWorldRect(window), mappingOf(window), {client.width(), client.height()}}}
                       : std::nullopt;
}

void resizeWindow()
{
    const Window window = GUIgetActiveGraphicsWindow();
    const Rect now = getWindowRect(window);
    const std::optional before = std::exchange(beforeResize, {});
    if (!before || now == before->place)
        return;

    const DesignScope shown{GUIgetAppDataHandle(window)};
    ViewRecord view = getDisCurrentView();
    const DsRect estimate = estimateOf(*before, now, view);
    const DsPoint centre = view.centre + (centreOfRect(estimate) - centreOfRect(before->world));
    view.centre = {std::clamp(centre.x, 0, maxCoordinate), std::clamp(centre.y, 0, maxCoordinate)};
    putDisCurrentView(view);
    applyView(window);
    // Where the design area's edge holds the view, the picture moves against the window, and is painted whole.
    if (contains(getDesignArea(), estimate))
        keepWhatStaysInView(window, *before);
    else
        invalidate(window);
    updateWindow(window);
}

} // namespace torvane::vistrel
