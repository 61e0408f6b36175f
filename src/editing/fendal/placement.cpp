// The network that moves, turns and mirrors a new item under the pointer.

#include "placement.hpp"

#include "common/help/help.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "geometry/geometry/geometry.hpp"

namespace torvane::fendal {
namespace {

// One placement runs at a time, and its state is shared by all the event routines. running is true
// from enter until release, and tells leave whether the item still needs its cancel routine.
struct Placing {
    Network network;
    Placement next; ///< It waits here while a running placement is stopped.
    Placement current;
    bool running = false;
} placing;

// A kind of record without a position counts as lying at the origin.
DsPoint itemPosition()
{
    const auto positionOfRecord = [](const auto& record) {
        if constexpr (requires { record.position; })
            return record.position;
        else
            return DsPoint{};
    };
    return std::visit(positionOfRecord, placing.current.item);
}

/// Takes the item to a point, or as near to it as the design area allows, and shows it there.
void moveItemTo(DsPoint point)
{
    const Placement& placement = placing.current;
    SegmentBuffer& item = placing.current.item;
    // The shift is taken from where the item lies now: an item at (100, 100) with the pointer at
    // (150, 100) moves by (50, 0).
    shiftBuffer(item, point - itemPosition());
    if (Offset shift; keepInsideDesign(placement.bounds ? placement.bounds(item) : getBounds(item), shift))
        shiftBuffer(item, shift);
    if (placement.draw)
        placement.draw(item);
    else
        fendry::showBand({item});
}

bool follow(EventRecord& event)
{
    moveItemTo(event.pointer);
    return true;
}

bool rotate(EventRecord& event)
{
    // Text that gives no angle counts as 0 and changes nothing. After a turn about its own
    // position the item is moved to where it already is, which brings it back inside the design if
    // the turn took it out, and redraws it.
    if (const Angle angle = tolvin::angleCommandToAngle(argumentOf<std::string>(event)).value_or(0); angle != 0) {
        rotateBuffer(angle, placing.current.item, itemPosition());
        moveItemTo(itemPosition());
    }
    return true;
}

/// The database derives the content for the other side.
void flip(Symbol& symbol)
{
    symbol.mirrored = !symbol.mirrored;
    for (std::optional<Text>* label : {&symbol.name, &symbol.partName})
        if (*label) {
            (*label)->mirrored = !(*label)->mirrored;
            (*label)->layer = getLayerSwapLayer((*label)->layer);
        }
    putSymbolItem(symbol.itemClass, symbol);
    // The record is stored first and then read back, so that the item on the pointer gets the
    // content derived for its new side.
    getSymbolItem(symbol.itemClass, symbol.handle, symbol);
}

// Only symbols and texts are mirrored; a pin or an origin is just shown again.
bool mirror(EventRecord&)
{
    if (auto* symbol = std::get_if<Symbol>(&placing.current.item))
        flip(*symbol);
    else if (auto* text = std::get_if<Text>(&placing.current.item))
        mirrorAttribute(*text, text->position);
    moveItemTo(itemPosition());
    return true;
}

/// Takes the item off the pointer.
Placement release()
{
    // running is cleared before the caller's place or cancel routine is run, so leave does not
    // cancel the same item again.
    fendry::hideBand();
    showCursor(true);
    placing.running = false;
    return std::move(placing.current);
}

bool place(EventRecord&)
{
    // The local placement owns the item and the routine while the routine runs, whatever becomes
    // of placing.current meanwhile.
    Placement placement = release();
    placement.place(placement.item);
    return true;
}

bool cancel(EventRecord&)
{
    release().cancel(Abandoned::ByUser);
    return true;
}

void enter()
{
    placing.current = std::move(placing.next);
    placing.running = true;
    setHelpContext(placing.current.help);
    GUIprocessPaintEvents();
    // The item appears at once, without waiting for the pointer to move. This position does not
    // come with an event, so it is put on the grid here.
    if (DsPoint pointer; GUIgetCursorPos(GUIgetActiveGraphicsWindow(), pointer))
        moveItemTo(snapPointToGrid(pointer));
    postPrompt(placing.current.prompt);
    showCursor(false);
    quarn::setGridding(true);
    if (placing.current.relativeTo)
        measureFrom(*placing.current.relativeTo);
}

void leave()
{
    // Still running means neither placed nor cancelled: another tool has pushed this one out, and
    // the caller's cancel routine is told so.
    if (placing.running)
        release().cancel(Abandoned::ByAnotherTool);
    leaveTool();
}

constexpr int moving = 2;

// clang-format off
constexpr Row rows[] = {
    {moving, EV_PICTURE_PAINTED, nullptr, fendry::restoreBand, stay},
    {moving, EV_POINTER_MOVE,    nullptr, follow,              stay},
    {moving, EV_POINTER_PRESS,   nullptr, place,               endRun},
    {moving, EV_DRAG_START,      nullptr, place,               endRun},
    {moving, EV_CANCEL,          nullptr, cancel,              endRun},
    {moving, EV_CMD_ROTATE,      nullptr, rotate,              stay},
    {moving, EV_CMD_MIRROR,      nullptr, mirror,              stay},
};
// clang-format on

} // namespace

void initPlaceNewItemTN(Window window)
{
    placing.network = quarn::loadTool(window, declareTool<rows, enter, leave>, "PlaceNewItem");
}

bool runPlacement(Placement placement)
{
    bool placed = false;
    // The caller's routine is wrapped to note that it ran. Capturing the local by reference works
    // because runModalTN does not return before the placement is over.
    placement.place = [&placed, routine = std::move(placement.place)](SegmentBuffer& item) {
        placed = true;
        routine(item);
    };
    placing.next = std::move(placement);
    runModalTN(placing.network);
    return placed;
}

void abandonUnplacedItem()
{
    if (placing.running)
        sendEvent(EV_TOOL_FINISHED);
}

std::function<void(Abandoned)> repeatingWith(EventId event)
{
    return [event](Abandoned how) {
        if (how == Abandoned::ByUser)
            postEvent(event);
    };
}

bool keepInsideDesign(const WideRect& rect, Offset& shift)
{
    // The shift is written in either case, and is zero for a rectangle that already lies inside.
    shift = fendry::shiftIntoDesignArea(rect);
    return shift != Offset{};
}

} // namespace torvane::fendal
