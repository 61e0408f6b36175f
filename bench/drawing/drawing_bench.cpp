// What the window layer's share of a paint costs.

#include "platform/gui/gui.hpp"

#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace torvane;

Window graphicsWindow()
{
    static const Window window = [] {
        GUIinit();
        const Window frame = *GUIcreateWindow({});
        const Window graphics = *GUIcreateWindow({.kind = WindowKind::graphics, .parent = frame});
        showWindow(frame);
        showWindow(graphics);
        return graphics;
    }();
    return window;
}

/// 120,000 segments and 80,000 pads. The argument is their width in tenths of a pixel.
void paintBoard(benchmark::State& state)
{
    const Window window = graphicsWindow();
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::minstd_rand random;
        const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
        invalidate(window);
        const Drawing drawing{window, Drawing::InvalidRegion{}};
        setMapping(drawing, {{0, 7000}, {10, -10}, {}, {1, 1}});
        setBrush(drawing, rgbWhite);
        for (int item = 0; item < 200'000; ++item) {
            const Point at{upTo(7000), upTo(7000)};
            setPen(drawing, Pen{rgbWhite, item < 120'000 ? width : 0});
            if (item < 120'000)
                drawLine(drawing, at, {at.x + upTo(200) - 100, at.y + upTo(200) - 100});
            else
                (item % 2 ? drawEllipse : drawRectangle)(drawing, at, {at.x + width, at.y + width});
            GUIprocessCancelEvent();
        }
    }
}
BENCHMARK(paintBoard)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

/// A tool opens a context for each item that it redraws.
void drawOneLine(benchmark::State& state)
{
    const Window window = graphicsWindow();
    for (auto _ : state)
        drawLine(Drawing{window}, {10, 10}, {30, 20});
}
BENCHMARK(drawOneLine);

} // namespace
