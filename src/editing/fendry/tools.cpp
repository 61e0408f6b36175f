// What all the edit modes share.

#include "tools.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::fendry {
namespace {

// Holds the one band that the edit modes share and gives them their prompts, picks and checked
// writes. A mode enters with a prompt and help topic, replaces the band as the pointer moves, and
// hides it on leaving. Drawing the band a second time erases it, so each change draws the old one,
// swaps the records, then draws the new one. Functions that refuse give false, which lets a caller
// return the refusal directly.
struct Band {
    // Empty while no band is up, which makes drawing it do nothing.
    BandSource source;
    Flags mode = 0;
} band;

bool passOnRefusal(EventRecord& event)
{
    postEvent(EV_SHOW_PROMPT, event.argument);
    return false;
}

} // namespace

void showPrompt(StringId prompt)
{
    sendEvent(EV_SHOW_PROMPT, prompt);
}

bool refuse(StringId reason)
{
    // The tool that called posts its own next prompt after this, so the reason goes through the queue twice.
    hookEvent(EV_EDIT_REFUSED, Window::any, passOnRefusal);
    postEvent(EV_EDIT_REFUSED, reason);
    return false;
}

void enterMode(StringId prompt, HelpContext help)
{
    showPrompt(prompt);
    setHelpContext(help);
}

void leaveMode()
{
    hideBand();
    resetHelpContext();
    showPrompt(str::blank);
}

bool startMode(Network network)
{
    // A move that this stops gives its selection back first.
    startTN(network);
    // The change is announced only if there was a selection to discard.
    if (quarn::discardCurrentSelection())
        sendEvent(EV_SELECTION_CHANGED);
    return true;
}

void repaint(const DsRect& area)
{
    if (!isEmptyRect(area))
        vistrel::setupPaintRect(area);
}

void repairNode(const NodeRef& node)
{
    // A route that was settled for one of its ends may still be on the wrong side for the other.
    clearAllWorkspaceFlags(ItemClass::Connection);
    tolvin::changeNodeToKeepConnectivity(node);
}

bool isSelectionFixed()
{
    // Both enumerations give false when the search stopped at a fixed item, hence the negations.
    // Groups are looked through separately, once each.
    return !enumSelection(tolvin::findFixedItem, EnumFlag::AsSelected) ||
           !enumSelectedType(tolvin::findFixedItem, ItemClass::Group, EnumFlag::OncePerItem);
}

NodeRef nodeOf(const ItemRecord& record)
{
    // Vias, junctions and danglers stand alone and get no owner; other nodes name the item they
    // belong to.
    return {isFreeNode(record.itemClass) ? none : record.owner, record.handle, record.itemClass};
}

std::vector<NodeRef> pinsOf(SymbolKind kind, Handle symbol)
{
    std::vector<NodeRef> pins;
    for (int pin = 0, count = getSymbolNumPins(kind, symbol); pin < count; ++pin)
        pins.push_back({symbol, pin, kind});
    return pins;
}

std::optional<PickedSegment> pickSegment(DsPoint point, Pickable pickable)
{
    // Everything is switched off first, so the lines after it list all that can be picked.
    setPickEnabled(PickGroup::Everything, false);
    setPickEnabled(PickGroup::Segments, true);
    setPickEnabled(ItemClass::Route, true);
    setPickEnabled(ItemClass::Connection, !isDesignClassPcb());
    setPickEnabled(ClassFamily::Shape, pickable == Pickable::RoutesAndShapes);
    const auto picked = pickAtPoint(point);
    // The usual mask returns before the first early exit; otherwise later picks would keep this
    // narrow one.
    quarn::setPointerPickMask();

    auto outline = picked ? readOutline(picked->itemClass, picked->handle) : std::nullopt;
    const auto place = outline ? findSegment(*outline, picked->sub3) : std::nullopt;
    if (!place)
        return std::nullopt;
    // An item both fixed and grouped is refused as fixed.
    if (const bool fixed = isDsItemFixed(*picked); fixed || headOf(outline->original).grouped) {
        refuse(fixed ? str::itemFixed : str::itemGrouped);
        return std::nullopt;
    }
    return PickedSegment{std::move(*outline), *place};
}

bool applyReshaped(const Outline& outline)
{
    // Checked before writing, so an invalid shape never reaches the design and gets its own
    // message.
    if (!isValid(outline))
        return refuse(str::invalidShape);
    if (writeOutline(outline))
        return true;
    reportLastError();
    return false;
}

void showBand(std::vector<SegmentBuffer> records)
{
    showBand(std::move(records), vistrel::DrawMode::XorMoving);
}

void showBand(std::vector<SegmentBuffer> records, Flags mode)
{
    // The function owns the records, so it offers the same ones for drawing and for erasing.
    showBandFrom([records = std::move(records)](RecordVisitor visit) { std::ranges::for_each(records, visit); }, mode);
}

void showBandFrom(BandSource source, Flags mode)
{
    // Must come before the swap, as the old records are needed to erase the old band.
    drawBand();
    band = {std::move(source), mode};
    drawBand();
}

void hideBand()
{
    // Draws the old band away and leaves an empty source, so hiding twice does no harm.
    showBandFrom({}, 0);
}

void drawBand(DeviceContext context)
{
    const Window window = GUIgetActiveGraphicsWindow();
    if (!band.source || window == Window::none)
        return;
    // Declared outside the condition because a drawing opened here must last until the records are
    // drawn.
    std::optional<Drawing> own;
    if (context == DeviceContext::none)
        context = DeviceContext{own.emplace(window)};
    band.source([&](const SegmentBuffer& record) { vistrel::sbDrawDC(record, band.mode, context); });
}

bool restoreBand(EventRecord& event)
{
    // Without a context nothing is drawn: drawBand would open its own and erase a band still on
    // the screen.
    if (const auto context = argumentOf<DeviceContext>(event); context != DeviceContext::none)
        drawBand(context);
    return false;
}

void setLifted(const ItemRecord& item, bool lifted)
{
    setItemDynamic(item.itemClass, item.handle, lifted);
    repaint(item.bounds);
}

} // namespace torvane::fendry
