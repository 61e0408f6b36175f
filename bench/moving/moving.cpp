// Dragging one component, and moving and deleting everything.

#include "display/vistrel/vistrel.hpp"
#include "editing/fendry/fendry.hpp"
#include "geometry/geometry/geometry.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/puppet.hpp"
#include "support/bench.hpp"
#include "support/window.hpp"

namespace torvane::bench {
namespace {

// Times interactive editing by sending the move code the events that a user would cause. Setup
// shows a tenth of the board's width and height and prepares the move code for that window; each
// case then selects one component or everything. Moves run through one helper, which registers a
// routine and begins the move, and the routine delivers the pointer events and finally a drop or a
// cancel.
constexpr Offset step{100_thou, 100_thou};

Window showBoardForMoves(const benchmark::State& state)
{
    const Window window = showBoard(state, 10);
    fendry::initMoveSelectionTN(window);
    putDesignArea(designRange);
    return window;
}

void selectEverything()
{
    // Every pick group is switched on first, so that the box search leaves none out.
    setPickEnabled(PickGroup::Everything, true);
    enumPickThroughBox(designRange, [](const ItemRef& ref) { return setItemSelection(ref, true); });
}

/// Selects a component in view, and gives its origin.
DsPoint selectOne(Window window)
{
    std::vector<Handle> inView;
    findItemsInRect(ItemClass::Component, GUIgetWorldRect(window), inView);
    // The middle entry of those found; at() throws if no component is in view.
    const ItemRef component = refTo(ItemClass::Component, inView.at(inView.size() / 2));
    setItemSelection(component, true);
    return getItemOrigin(component).value();
}

void point(Window window, EventId gesture, DsPoint at)
{
    EventRecord event{.id = gesture, .pointer = at, .window = window};
    deliverEvent(event);
}

/// Begins to move the selection, and runs the routine inside the move, which it must end.
void whileMoving(DsPoint from, const std::function<void()>& routine)
{
    setLastPointer(from);
    // Registered before the move begins, because beginMoveSelection returns only when the move is
    // over. The routine can therefore capture the caller's locals by reference.
    puppet::perform(routine);
    EventRecord event{.id = EV_BEGIN_MOVE, .argument = from};
    fendry::beginMoveSelection(event);
}

void dragStep(benchmark::State& state)
{
    const Window window = showBoardForMoves(state);
    const DsPoint origin = selectOne(window);
    whileMoving(origin, [&] {
        // Flipped before each event, so the pointer goes to origin + step, back to origin, and so
        // on. Each event is thus a real movement of 100 thou in both axes.
        bool away = false;
        for (auto _ : state)
            point(window, EV_POINTER_MOVE, (away = !away) ? origin + step : origin);
        // Ends the move, as whileMoving requires, and leaves the component where it was.
        point(window, EV_CANCEL, origin);
    });
}
TORVANE_BENCH("drag_step", dragStep);

/// With the repainting that follows.
void drop(benchmark::State& state)
{
    const Window window = showBoardForMoves(state);
    DsPoint from = selectOne(window), to = from + step;
    for (auto _ : state) {
        state.PauseTiming();
        whileMoving(from, [&] {
            // Paints the lifted state while the clock is stopped, so that the timed paint covers
            // only what the drop changes.
            vistrel::paintPicture(window);
            state.ResumeTiming();
            point(window, EV_DRAG_END, to);
            vistrel::paintPicture(window);
        });
        // The component now lies at the old target, so the next pass starts there and drags it
        // back. It alternates between two places instead of drifting away.
        std::swap(from, to);
    }
}
TORVANE_BENCH("drop", drop);

/// Selects, lifts and drops.
void moveAll(benchmark::State& state)
{
    const Window window = showBoardForMoves(state);
    const DsPoint middle = centreOfRect(GUIgetWorldRect(window));
    for (auto _ : state) {
        selectEverything();
        whileMoving(middle, [&] { point(window, EV_DRAG_END, middle + step); });
    }
}
TORVANE_BENCH("move_all", moveAll);

void deleteAll(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Loads the board again, since the pass before deleted it; the window itself is reused.
        showBoardForMoves(state);
        selectEverything();
        EventRecord event;
        state.ResumeTiming();
        fendry::clearSelectionFromDesign(event);
    }
}
TORVANE_BENCH("delete_all", deleteAll);

} // namespace
} // namespace torvane::bench
