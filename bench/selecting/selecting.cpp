// Selecting with the pointer tool, with the whole board in view.

#include "editing/quarn/quarn.hpp"
#include "support/window.hpp"

namespace torvane::bench {
namespace {

// Times selection by frame and by click, through simulated gestures. Both cases first show the
// whole board, set up scaling, frame selection and pointer mode for the window, and enter pointer
// mode; the gestures rely on that. A gesture takes effect when the pending events are delivered,
// so each pass delivers them before it ends.
void startPointerTool(const benchmark::State& state)
{
    const Window window = showBoard(state, 1);
    vistrel::initVistrelScaling();
    quarn::initFrameSelectionTN(window);
    quarn::initPointerModeSelectionTN(window);
    EventRecord event;
    quarn::pointerMode(event);
}

/// A frame round everything, and then the selection is dropped.
void selectAll(benchmark::State& state)
{
    startPointerTool(state);
    const DsRect frame = widened(getBoardBounds(nextBoardItem(none)), 1000_thou);
    for (auto _ : state) {
        puppet::gesture(puppet::Gesture::beginDrag, highCorner(frame));
        puppet::gesture(puppet::Gesture::endDrag, lowCorner(frame));
        puppet::deliverPending();
        // Also proves that the frame caught something, and leaves no selection for the next pass.
        if (!quarn::discardCurrentSelection())
            state.SkipWithError("nothing was selected");
    }
}
TORVANE_BENCH("select_all", selectAll);

void clickComponent(benchmark::State& state)
{
    startPointerTool(state);
    // Pin 0 of the first component, a spot where the click has something to hit.
    const DsPoint pin = getPositionOfNode({nextSymbolItem(ItemClass::Component, none), 0, ItemClass::Component});
    for (auto _ : state) {
        puppet::gesture(puppet::Gesture::click, pin);
        puppet::deliverPending();
    }
}
TORVANE_BENCH("select_click", clickComponent);

} // namespace
} // namespace torvane::bench
