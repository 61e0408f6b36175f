// Painting, in a window of 1600 by 1000 pixels.

#include "common/varnel/varnel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/geometry.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/puppet.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

Window openWindow()
{
    GUIinit();
    loadFontFile();
    const Window frame = GUIcreateWindow({}).value();
    const Window window = GUIcreateWindow({.kind = WindowKind::graphics, .parent = frame}).value();
    showWindow(frame);
    showWindow(window);
    puppet::resizeGraphicsWindow({1600, 1000});
    puppet::deliverPending();
    return window;
}

/// Shows the middle of the board: this fraction of its width and height.
Window showBoard(const benchmark::State& state, int fraction)
{
    static const Window window = openWindow();
    loadBoard(state);
    GUIsetAppDataHandle(window, getDesignHandle());
    DsRect shown = getBoardBounds(nextBoardItem(none));
    scaleRect(1.0 / fraction, centreOfRect(shown), shown);
    vistrel::zoomToFrame(window, lowCorner(shown), highCorner(shown));
    vistrel::paintPicture(window); // The first paint builds the indexes.
    return window;
}

template <int fraction>
void paint(benchmark::State& state)
{
    const Window window = showBoard(state, fraction);
    for (auto _ : state) {
        vistrel::redrawPicture();
        vistrel::paintPicture(window);
    }
}
TORVANE_BENCH("paint_fit", paint<1>);
TORVANE_BENCH("paint_zoomed", paint<10>);

void repair(benchmark::State& state)
{
    const Window window = showBoard(state, 10);
    std::vector<Handle> inView;
    findItemsInRect(ItemClass::Component, GUIgetWorldRect(window), inView);
    const DsRect damaged = getItemBounds(ItemClass::Component, inView.at(inView.size() / 2));
    for (auto _ : state) {
        vistrel::setupPaintRect(damaged);
        vistrel::paintPicture(window);
    }
}
TORVANE_BENCH("repair", repair);

} // namespace
} // namespace torvane::bench
