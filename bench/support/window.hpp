// The board in a window of 1600 by 1000 pixels, for benchmarks that link gui, varnel and vistrel.
#pragma once

#include "common/varnel/varnel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/geometry.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/puppet.hpp"
#include "support/bench.hpp"

namespace torvane::bench {

inline Window openWindow()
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
inline Window showBoard(const benchmark::State& state, int fraction)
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

} // namespace torvane::bench
