// Selecting and deselecting what was picked, on the screen as in the design.

#include "display/vistrel/vistrel.hpp"
#include "platform/gui/application.hpp"
#include "tools.hpp"

namespace torvane::quarn {
namespace {

using namespace vistrel;

// Turns a pick into a selection and keeps the screen in step with it. A pick is first widened to a
// group, symbol or net, or refined to a segment; the answer of that step is the whole flag that
// selecting and deselecting take. These then change the selection held by the design and draw the
// affected parts through one routine. Dragging uses the same steps before it sends the event that
// begins the move.
void drawPiece(ItemRef ref, Flags mode)
{
    // A named segment would be read as selected, whatever it is.
    ref.sub3 = none;
    if (SegmentBuffer record; getDsItem(ref, record))
        sbDraw(record, mode);
}

/// Draws all that selecting the reference affects.
void drawRef(ItemRef ref, bool whole, Flags mode)
{
    if (ref.itemClass == ItemClass::Net)
        return drawTree(ref.handle, mode);
    if (!whole && ref.itemClass != ItemClass::Group)
        return drawPiece(ref, mode);
    // Called for its effect on the reference: a member becomes its group, so that the whole group
    // is drawn.
    dsItemGrouped(ref);
    forEachPart(ref, [mode](const ItemRef& part) {
        drawPiece(part, mode);
        return true;
    });
}

bool isSegmentPick(const ItemRef& ref)
{
    // sub3 names the segment; without it the pick is of the item or another part.
    if (ref.sub3 == none)
        return false;
    switch (ref.itemClass) {
    case ItemClass::Area:
    case ItemClass::Board:
    case ItemClass::SymbolDetail:
    case ItemClass::Figure:
    case ItemClass::SymbolOutline:
    case ItemClass::Copper:
    case ItemClass::Route: return ref.sub1 == ItemClass::None;
    // Blocks and buses count only when the segment belongs to their own shape, while the classes
    // above must have no sub-item at all.
    case ItemClass::Block: return ref.sub1 == ItemClass::BlockShape;
    case ItemClass::Bus: return ref.sub1 == ItemClass::BusShape;
    default: return false;
    }
}

bool widenToNet(ItemRef& ref)
{
    ref = refTo(ItemClass::Net, getConNet(ref.handle));
    return true;
}

// Answers whether the whole item is meant. A route of three segments first comes back as the
// route, with false; once that reference is selected, the same click yields its net and true. A
// route of one segment goes to the net at once.
bool widenSegment(ItemRef& ref)
{
    // Kept because sub3 is cleared for the selection test, yet the cutout test needs the segment.
    const ItemRef segment = ref;
    ref.sub3 = none;
    if (ref.itemClass == ItemClass::Route) {
        Connection route;
        const bool onlySegment = getConItem(ref.handle, route) && countRouteSegments(route) == 1;
        return (onlySegment || isItemSelected(ref)) && widenToNet(ref);
    }
    if (isItemSelected(ref))
        return true;
    if (ref.itemClass != ItemClass::Board && ref.itemClass != ItemClass::Bus)
        if (const CutoutPick pick = isSelectedSegmentCutout(segment); pick.isCutout && !pick.alreadySelected)
            ref.sub3 = -segment.sub3;
    return false;
}

} // namespace

void setPointerPickMask()
{
    setPickEnabled(PickGroup::Everything, true);
}

std::optional<ItemRef> pickItem(DsPoint point)
{
    const CursorScope hourglass;
    return pickAtPoint(point);
}

bool widenPick(ItemRef& ref)
{
    // The group test comes first, as it may rewrite the reference that the class tests then read.
    if (dsItemGrouped(ref) || ref.itemClass == ItemClass::Pin)
        return true;
    return classOfArray(ref.itemClass) == ClassFamily::Symbol &&
           (ref.sub1 == ItemClass::None || ref.sub1 == ItemClass::Pin);
}

void forEachPart(const ItemRef& ref, ItemVisitor visit)
{
    if (ref.itemClass == ItemClass::Group) {
        visit(ref);
        // The visitor's answers are dropped for a group and its members, so it cannot stop the
        // walk from one member to the next.
        enumGroup(ref.handle, [&](const ItemRef& member) {
            forEachPart(member, visit);
            return true;
        });
        return;
    }
    // A routed connection is listed as a route, even if the reference calls it a connection.
    const bool routed = isConnectionClass(ref.itemClass) && isConRouted(ref.handle);
    enumWholeItem(refTo(routed ? ItemClass::Route : ref.itemClass, ref.handle), visit,
                  EnumFlag::Attributes | EnumFlag::OwnedPieces);
}

bool discardCurrentSelection()
{
    if (!isAnythingSelected())
        return false;
    // Drawn before deselectAll, after which nothing would tell what to redraw.
    drawSelection(true);
    deselectAll();
    return true;
}

void selectItemRef(ItemRef ref, bool whole)
{
    ref.state = true;
    setItemSelection(ref, whole);
    drawRef(ref, whole, DrawMode::DrawSelected);
}

void deselectItemRef(ItemRef ref, bool whole)
{
    ref.state = false;
    // Groups and whole items are drawn while still selected; nets and single pieces are drawn as
    // plain items once the selection has changed.
    const bool drawnFirst = ref.itemClass == ItemClass::Group || (whole && ref.itemClass != ItemClass::Net);
    if (drawnFirst)
        drawRef(ref, whole, DrawMode::DrawDeselected);
    setItemSelection(ref, whole);
    if (!drawnFirst)
        drawRef(ref, whole, DrawMode::DrawItem);
}

void toggleItemRef(const ItemRef& ref, bool whole)
{
    if (isItemSelected(ref))
        deselectItemRef(ref, whole);
    else
        selectItemRef(ref, whole);
}

bool refinePickToSegment(ItemRef& ref)
{
    if (isSegmentPick(ref))
        return widenSegment(ref);
    if (ref.itemClass == ItemClass::Connection && ref.sub1 == ItemClass::None)
        return widenToNet(ref);
    if (ref.itemClass == ItemClass::Route && ref.sub1 == ItemClass::Teardrop) {
        // Without its teardrop the reference names the route, so the call below goes at most one
        // level deeper.
        ref.sub1 = ItemClass::None;
        ref.sub2 = none;
        return isItemSelected(ref) && refinePickToSegment(ref);
    }
    return true;
}

void beginDrag(DsPoint from, bool cornerTaken)
{
    sendEvent(!cornerTaken && editModes().isSingleTeardropSelected() ? EV_BEGIN_STRETCH_TEARDROP : EV_BEGIN_MOVE, from);
}

bool pickForDrag(EventRecord& event, bool notify)
{
    std::optional<ItemRef> pick = pickItem(event.pointer);
    if (!pick)
        return false;
    bool cornerTaken = false;
    // A drag on something selected keeps the selection and moves all of it. Otherwise the picked
    // item replaces it, unless cornerPicked takes the pick for itself.
    if (!isItemSelected(*pick)) {
        discardCurrentSelection();
        cornerTaken = editModes().cornerPicked(*pick, event.pointer);
        if (!cornerTaken) {
            const bool whole = widenPick(*pick);
            selectItemRef(*pick, whole);
        }
    }
    if (notify)
        sendEvent(EV_SELECTION_CHANGED);
    beginDrag(event.pointer, cornerTaken);
    return true;
}

bool testPickCorner(EventRecord& event)
{
    if (isAnythingSelected())
        return true;
    setPointerPickMask();
    if (const std::optional<ItemRef> pick = pickItem(event.pointer))
        editModes().cornerPicked(*pick, event.pointer);
    return true;
}

} // namespace torvane::quarn
