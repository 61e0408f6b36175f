// Painting, in a window of 1600 by 1000 pixels.

#include "support/window.hpp"

namespace torvane::bench {
namespace {

// Times full repaints at two zooms and the repair of one component's rectangle. The template
// argument is the divisor of the board's width and height, so 10 shows a tenth of each.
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
    // Takes the middle entry of the list, index 4 of 9. With nothing in view, at() throws.
    const DsRect damaged = getItemBounds(ItemClass::Component, inView.at(inView.size() / 2));
    for (auto _ : state) {
        vistrel::setupPaintRect(damaged);
        vistrel::paintPicture(window);
    }
}
TORVANE_BENCH("repair", repair);

} // namespace
} // namespace torvane::bench
