// What reaches the painter: the graphics window's own events, the notices that call for a redraw, and the view
// commands.

#include "shell.hpp"

#include "display/vistrel/vistrel.hpp"

namespace torvane::shell {
namespace {

/// Where the user asked to zoom, until the paint that was running has stopped.
std::optional<DsPoint> pendingZoom;

// Turns a routine without arguments into a handler that a row can name. The event is dropped, so
// the routine cannot learn which window or id it came from, and the answer is true whatever the
// routine did.
template <void (*routine)()>
bool run(EventRecord&)
{
    routine();
    return true;
}

// Names one instance of run for the many notices that share it. EV_NETS_HIGHLIGHTED is the
// exception among them and draws the nets instead.
constexpr auto redraw = run<vistrel::redrawPicture>;

// Paints the window named by the event, whereas the zoom commands below act on the active graphics
// window.
bool paint(EventRecord& event)
{
    vistrel::paintPicture(event.window);
    return true;
}

bool pan(EventRecord& event)
{
    const bool horizontal = event.id == EV_SCROLL_HORIZONTAL;
    vistrel::panWindow(event.window, event.word, horizontal ? event.pointer.x : event.pointer.y, horizontal);
    return true;
}

// Passes on the painter's answer instead of a fixed true, so a cancel that found no paint to
// interrupt gives false.
bool stopPainting(EventRecord&)
{
    return vistrel::interruptPaintPicture();
}

// Names ID_REFRESH and not event.id, because the key arrives as ID_REFRESH_KEY while the button to
// raise is the same.
bool refresh(EventRecord&)
{
    vistrel::refreshPicture();
    GUIsetToolState(toolBar(), ID_REFRESH, ToolState::normal);
    return true;
}

// For zooms that need no point. The button is found by event.id, so this fits only commands whose
// id is also that of their button.
template <void (*zoom)(Window)>
bool zoomAtCentre(EventRecord& event)
{
    zoom(GUIgetActiveGraphicsWindow());
    GUIsetToolState(toolBar(), event.id, ToolState::normal);
    return true;
}

// Tries again until no paint is running. While one is, the painter keeps this same function to
// call once it has stopped, and this call ends without zooming. Such a callback takes no
// arguments, which is why the point waits in pendingZoom.
template <void (*zoom)(Window, DsPoint)>
void zoomWhenIdle()
{
    if (vistrel::interruptPaintPicture(zoomWhenIdle<zoom>))
        return;
    // Taking the point also empties pendingZoom, so a further callback for the same request finds
    // nothing and does not zoom twice.
    if (const auto point = std::exchange(pendingZoom, {}))
        zoom(GUIgetActiveGraphicsWindow(), *point);
}

// The pointer is read at once, since it may have moved by the time the paint stops. A pointer off
// the screen changes nothing, yet the command still counts as handled.
template <void (*zoom)(Window, DsPoint)>
bool zoomAtPointer(EventRecord&)
{
    DsPoint pointer;
    GUIgetCursorPos(GUIgetActiveGraphicsWindow(), pointer);
    if (vistrel::isPointOnScreen(pointer)) {
        // A point that is already waiting wins: with (10, 10) pending, a second request at (50,
        // 50) leaves (10, 10) in place.
        pendingZoom = pendingZoom.value_or(pointer);
        zoomWhenIdle<zoom>();
    }
    return true;
}

// Waits in the same way as zoomWhenIdle, but has no point to keep. Through run the command gives
// true even when the view change is still to come.
void centreViewWhenIdle()
{
    if (!vistrel::interruptPaintPicture(centreViewWhenIdle))
        sendEvent(EV_CMD_VIEW, std::string{});
}

// clang-format off
constexpr Row windowRows[] = {
    {always, EV_WINDOW_CREATED,         nullptr, run<vistrel::initVistrelScaling>,           stay},
    {always, EV_WINDOW_PAINT,           nullptr, paint,                                      stay},
    {always, EV_SCROLL_HORIZONTAL,      nullptr, pan,                                        stay},
    {always, EV_SCROLL_VERTICAL,        nullptr, pan,                                        stay},
    {always, EV_WINDOW_RESIZING,        nullptr, run<vistrel::prepareResizeWindow>,          stay},
    {always, EV_WINDOW_RESIZED,         nullptr, run<vistrel::resizeWindow>,                 stay},
};

// The frame is told of its resizing before its graphics window, which then keeps valid what stays in view, so that
// only the new strips are painted.
constexpr Row noticeRows[] = {
    {always, EV_CANCEL,                 nullptr, stopPainting,                               stay},
    {always, EV_WINDOW_RESIZED,         nullptr, redraw,                                     stay},
    {always, EV_SYSTEM_COLOURS_CHANGED, nullptr, redraw,                                     stay},
    {always, EV_DISPLAY_CHANGED,        nullptr, redraw,                                     stay},
    {always, EV_REDRAW_REQUESTED,       nullptr, redraw,                                     stay},
    {always, EV_ASSIGNMENTS_CHANGED,    nullptr, redraw,                                     stay},
    {always, EV_DESIGN_IMPORTED,        nullptr, redraw,                                     stay},
    {always, EV_SHEET_CHANGED,          nullptr, redraw,                                     stay},
    {always, EV_NETS_RECONNECTED,       nullptr, redraw,                                     stay},
    {always, EV_COMPONENTS_RENAMED,     nullptr, redraw,                                     stay},
    {always, EV_NETS_HIGHLIGHTED,       nullptr, run<vistrel::drawAllNets>,                  stay},
};

// Commands that also have a key take two ids with the same handler, so a change to one row of such
// a pair usually belongs in the other too.
constexpr Row commandRows[] = {
    {always, ID_REFRESH,                nullptr, refresh,                                    stay},
    {always, ID_REFRESH_KEY,            nullptr, refresh,                                    stay},
    {always, ID_ZOOM_FIT,               nullptr, run<vistrel::zoomToFit>,                    stay},
    {always, ID_PREVIOUS_VIEW,          nullptr, run<vistrel::zoomPrevious>,                 stay},
    {always, ID_ZOOM_IN,                nullptr, zoomAtCentre<vistrel::zoomIn>,              stay},
    {always, ID_ZOOM_OUT,               nullptr, zoomAtCentre<vistrel::zoomOut>,             stay},
    {always, ID_ZOOM_IN_AT,             nullptr, zoomAtPointer<vistrel::zoomInAroundPoint>,  stay},
    {always, ID_ZOOM_IN_AT_KEY,         nullptr, zoomAtPointer<vistrel::zoomInAroundPoint>,  stay},
    {always, ID_ZOOM_OUT_AT,            nullptr, zoomAtPointer<vistrel::zoomOutAroundPoint>, stay},
    {always, ID_ZOOM_OUT_AT_KEY,        nullptr, zoomAtPointer<vistrel::zoomOutAroundPoint>, stay},
    {always, ID_CENTRE_VIEW,            nullptr, run<centreViewWhenIdle>,                    stay},
    {always, ID_CENTRE_VIEW_KEY,        nullptr, run<centreViewWhenIdle>,                    stay},
};
// clang-format on

} // namespace

// Each table has its own function, so the caller can choose a network for each. That matters for
// EV_WINDOW_RESIZED, which calls resizeWindow in this table and a full redraw in the notices.
void declareGraphicsWindow(Network network)
{
    onEvent(network, windowRows);
}

void declareRedraws(Network network)
{
    onEvent(network, noticeRows);
}

void declareViewCommands(Network network)
{
    onEvent(network, commandRows);
}

} // namespace torvane::shell
