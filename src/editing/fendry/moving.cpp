// Moving and turning the selection with the pointer. The design changes only at the drop.

#include "moving.hpp"

#include "tools.hpp"

#include "common/settings/settings.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/tolvin/tolvin.hpp"

#include <cmath>

namespace torvane::fendry {
namespace {

/// The selection in the air. It is deselected meanwhile, so that it is not painted and no other command acts on it.
struct Flight {
    // Taken before the deselection, so that land() can select the same items again.
    std::vector<ItemRef> selection;
    Carried carried = Carried::Segment;
    Cargo cargo;
    bool turning = false;
    DsPoint grip; ///< Where the pointer took hold.
    Pose wanted;
    Pose shown; ///< Kept inside the design area.
    // Runs when the flight ends without a placement, whether it was cancelled or the placement
    // failed.
    void (*abandoned)() = nullptr;
};

struct Moves {
    Network moveNetwork;
    Network rotateNetwork;
    std::optional<ItemRef> pickedCorner; ///< A segment, and which of its ends.
    // Counts only together with pickedCorner; takePickedCorner() falls back to Segment without it.
    Carried carried = Carried::Segment;
    // Set from the preparation until land() takes it out. Its presence is what blocks a second
    // move or turn.
    std::optional<Flight> flight;
};
Moves moves;

void show(const Pose& pose)
{
    // The source owns its pose and live connections, but reads the cargo from moves.flight, so a
    // flight must exist whenever it runs.
    const auto source = [pose, live = liveConnectionsByNet(pose)](RecordVisitor visit) {
        preview(moves.flight->cargo, pose, [&](const SegmentBuffer& record) {
            const auto* connection = std::get_if<Connection>(&record);
            // Routed connections are still drawn. An unrouted one gives way when its net has live
            // connections, which would otherwise appear beside it.
            if (!connection || connection->routed || !live.contains(connection->net))
                visit(record);
        });
        for (const auto& [net, connection] : live)
            visit(connection);
    };
    showBandFrom(source, vistrel::DrawMode::XorMoving);
    moves.flight->shown = pose;
}

void showWanted()
{
    // The wanted pose stays as the pointer asks, even outside the design area; only the shown one
    // is held back. Equal poses are not drawn again.
    if (const Pose pose = keptInside(moves.flight->cargo, moves.flight->wanted); pose != moves.flight->shown)
        show(pose);
}

/// The turn from the grip to the pointer, in whole rotation steps either way.
Angle turnTowards(const Flight& flight, DsPoint pointer)
{
    const DsPoint pivot = flight.wanted.pivot;
    // Negative results of lineAngle count as angle 0.
    const double turn = std::max(lineAngle(pivot, pointer), 0.0) - std::max(lineAngle(pivot, flight.grip), 0.0);
    const Angle step = getRotationStep();
    // The remainder takes the shorter way round: from a grip at 350 degrees to a pointer at 10,
    // the difference of -340 becomes +20, not almost a full turn back.
    return normalAngle(step * roundedAway(radiansToDsAngle(std::remainder(turn, twoPi)) / static_cast<double>(step)));
}

bool follow(EventRecord& event)
{
    Flight& flight = *moves.flight;
    Pose& pose = flight.wanted;
    if (flight.turning) {
        pose.angle = turnTowards(flight, event.pointer);
        quarn::showAngle(pose.angle, true);
    } else {
        const Offset dragged = snapPointToGrid(event.pointer) - flight.grip;
        // The offset is worked out from the start each time, so no rounding piles up, and it is
        // the pivot that lands on the grid. With a grid of 10, a pivot at 13, a grip at 20 and a
        // pointer at 40, 13 + 20 = 33 snaps to 30, and the offset is 17.
        pose.offset = snapPointToGrid(pose.pivot + dragged) - pose.pivot;
        pose.slides = getSegmentMode() != SegmentMode::AnyAngle;
    }
    showWanted();
    return true;
}

bool turnByCommand(EventRecord& event)
{
    // Text that gives no angle leaves the pose alone, yet the event still counts as handled.
    if (const auto angle = tolvin::angleCommandToAngle(argumentOf<std::string>(event))) {
        moves.flight->wanted.angle = normalAngle(moves.flight->wanted.angle + *angle);
        showWanted();
    }
    return true;
}

bool mirrorByCommand(EventRecord&)
{
    Pose& pose = moves.flight->wanted;
    pose.mirrored = !pose.mirrored;
    // Mirroring reverses the sense of a turn, so the angle changes its sign with it.
    pose.angle = normalAngle(-pose.angle);
    showWanted();
    return true;
}

/// Ends the flight, and tells whether the selection was placed.
bool land(bool place)
{
    leaveMode();
    // The flight leaves the shared state before anything else is done with it, so that stop() or
    // dropMovingSelection() finds none and cannot land it twice.
    Flight flight = *std::exchange(moves.flight, std::nullopt);
    quarn::setGridding(false);
    quarn::showCursorRelCoords(false);
    // The items must be selected again before the cargo is gathered, since gatherSelection() works
    // from the selection.
    setLifted(std::exchange(flight.cargo, {}), false);
    for (const ItemRef& ref : flight.selection)
        setItemSelection(ref, false);

    // The cargo is read afresh, because a command of the menus may have changed the design meanwhile.
    const bool placed = place && placeCargo(gatherSelection(flight.carried), flight.shown);
    // Follows the placement, because nets are reconnected only when the cargo was really placed.
    endLiveConnections(placed);
    // A corner's segment was selected just for the drag, so it does not stay selected.
    if (flight.carried != Carried::Segment)
        deselectAll();
    if (!placed && flight.abandoned)
        flight.abandoned();
    sendEvent(EV_SELECTION_CHANGED);
    return placed;
}

bool dropInPlace(EventRecord&)
{
    const bool placed = land(true);
    postEvent(placed ? EV_MOVE_PLACED : EV_MOVE_CANCELLED);
    // Said again, since the move tool answers that event with a prompt of its own.
    return placed || refuse(str::invalidShape);
}

bool drop(EventRecord& event)
{
    // Takes the pose from this event's own pointer, so the drop does not depend on an earlier move
    // event.
    follow(event);
    return dropInPlace(event);
}

bool cancel(EventRecord&)
{
    land(false);
    postEvent(EV_MOVE_CANCELLED);
    return true;
}

void takeOff()
{
    // Runs when either network starts, so moves.flight must be complete by then.
    const Flight& flight = *moves.flight;
    enterMode(flight.turning ? str::rotating : str::moving, flight.turning ? HelpTopic::rotate : HelpTopic::move);
    if (!flight.turning) {
        quarn::setGridding(true);
        quarn::showCursorRelCoords(true);
        quarn::resetRelCoordOrigin(flight.grip);
    }
    deselectAll();
    setLifted(flight.cargo, true);
    beginLiveConnections(flight.cargo);
    // Called directly, because showWanted() draws only when the pose differs from the one already
    // shown.
    show(flight.wanted);
}

void stop()
{
    // After a drop or cancel the flight is already gone and nothing happens; a network stopped in
    // another way puts the selection back here.
    if (moves.flight)
        land(false);
}

// clang-format off
constexpr Row flightRows[] = {
    {running, EV_POINTER_MOVE,    nullptr, follow,          stay},
    {running, EV_DRAG_END,        nullptr, drop,            endRun},
    {running, EV_POINTER_PRESS,   nullptr, drop,            endRun},
    {running, EV_CANCEL,          nullptr, cancel,          endRun},
    {running, EV_PICTURE_PAINTED, nullptr, restoreBand,     stay},
    {running, EV_CMD_FIX,         nullptr, nullptr,         endRun}, // The command's hook has dropped the selection.
};

constexpr Row typedTurnRows[] = {
    {running, EV_CMD_ROTATE,      nullptr, turnByCommand,   stay},
    {running, EV_CMD_MIRROR,      nullptr, mirrorByCommand, stay},
};
// clang-format on

void declareRotate(Network network)
{
    onEvent(network, flightRows);
    onStartNetwork(network, takeOff);
    onStopNetwork(network, stop);
}

void declareMove(Network network)
{
    // A move has all the rows of a rotation, and the typed turns and mirrorings on top.
    declareRotate(network);
    onEvent(network, typedTurnRows);
}

/// The corner that was picked, if the selection is still that. The pick is used up.
Carried takePickedCorner()
{
    const auto corner = std::exchange(moves.pickedCorner, std::nullopt);
    return corner && getSelection(EnumFlag::AsSelected) == std::vector{*corner} ? moves.carried : Carried::Segment;
}

/// Nothing, with the end of the move posted, when the selection cannot move.
std::optional<Flight> prepareFlight(Carried carried)
{
    const bool fixed = isSelectionFixed();
    // A fixed selection gets an empty cargo and so shares the way out with one that has nothing to
    // move; only the fixed one is given a message.
    Cargo cargo = fixed ? Cargo{} : gatherSelection(carried);
    if (!cargo.isEmpty())
        return Flight{.selection = getSelection(EnumFlag::Groups), .carried = carried, .cargo = std::move(cargo)};
    postEvent(EV_MOVE_CANCELLED);
    if (fixed)
        refuse(str::itemFixed);
    return std::nullopt;
}

void fly(DsPoint reference)
{
    // Snapped here, so that the drag in follow() is the difference of two grid points.
    moves.flight->grip = snapPointToGrid(reference);
    moves.flight->wanted.pivot = anchorNear(moves.flight->cargo, reference);
    if (reference != getLastPointer())
        vistrel::moveCursorToPosition(reference);
    runModalTN(moves.moveNetwork);
}

} // namespace

void initMoveSelectionTN(Window window)
{
    moves.moveNetwork = loadTool(window, declareMove, "MoveSelection");
}

void initRotateSelectionTN(Window window)
{
    moves.rotateNetwork = loadTool(window, declareRotate, "RotateSelection");
}

void moveCopies(void (*abandoned)())
{
    // Must come first, since prepareFlight() turns a fixed selection away.
    tolvin::setSelectionFixed(false);
    if (moves.flight || !(moves.flight = prepareFlight(Carried::Segment)))
        return;
    moves.flight->abandoned = abandoned;
    // The reference lies on the copies themselves, so the cursor is brought to them if it is
    // elsewhere.
    fly(anchorNear(moves.flight->cargo, pivotOf(moves.flight->cargo)));
}

bool beginMoveSelection(EventRecord& event)
{
    // The running flight is tested first, so a refused call neither replaces it nor uses up the
    // picked corner.
    if (moves.flight || !(moves.flight = prepareFlight(takePickedCorner())))
        return false;
    fly(argumentOf<DsPoint>(event));
    return true;
}

bool beginRotateSelection(EventRecord& event)
{
    // A corner cannot turn, so its item does.
    if (const auto corner = moves.pickedCorner; takePickedCorner() != Carried::Segment)
        setItemSelection(*corner, true);
    if (moves.flight || !(moves.flight = prepareFlight(Carried::Segment)))
        return false;
    moves.flight->turning = true;
    // Not snapped, unlike the grip of a move, since only its direction from the pivot matters.
    moves.flight->grip = argumentOf<DsPoint>(event);
    moves.flight->wanted.pivot = pivotOf(moves.flight->cargo);
    runModalTN(moves.rotateNetwork);
    return true;
}

void dropMovingSelection()
{
    if (EventRecord event; moves.flight)
        dropInPlace(event);
}

bool cornerPicked(const ItemRef& picked, DsPoint point)
{
    // An earlier pick is dropped even if this one fails.
    moves.pickedCorner.reset();
    const auto outline =
        picked.sub1 == ItemClass::Teardrop ? std::nullopt : readOutline(picked.itemClass, picked.handle);
    const auto place = outline ? findSegment(*outline, picked.sub3) : std::nullopt;
    if (!place || headOf(outline->original).grouped || isDsItemFixed(picked))
        return false;

    const Path& path = outline->pieces[place->piece];
    const std::size_t corner = nearerEnd(path, place->corner, point);
    const bool isLast = corner + 1 == path.size();
    // A closed path has no loose end, because its last corner repeats the first.
    const bool isLooseEnd = !outline->isClosed() && (corner == 0 || isLast);
    if (distFromPointToPoint(point, path[corner].at) > getPickTolerance() || (isLooseEnd && outline->connection()))
        return false;

    ItemRef segment = picked;
    segment.state = true;
    // The item must name the segment that starts at the corner. Near the far end of segment 2 that
    // is segment 3. In a closed piece of four segments numbered 4 to 7, the far end of segment 7
    // is the first corner again, so 7 - 3 gives 4. The last corner of an open shape starts no
    // segment and keeps the one before it, as EndCorner.
    if (!isLast)
        segment.sub3 += corner != place->corner;
    else if (outline->isClosed())
        segment.sub3 -= static_cast<int>(place->corner);
    // Asked again, because the step above may have changed the segment.
    if (isDsItemFixed(segment))
        return false;
    quarn::selectItemRef(segment, false);
    moves.pickedCorner = segment;
    moves.carried = isLast && isLooseEnd ? Carried::EndCorner : Carried::StartCorner;
    return true;
}

} // namespace torvane::fendry
