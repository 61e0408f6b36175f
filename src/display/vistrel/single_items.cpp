// What the tools draw between paints: single items, nets, frames and pick circles.

#include "easel.hpp"

#include "common/settings/settings.hpp"

namespace torvane::vistrel {
namespace {

// Consulted only for XOR drawing; in other modes pins are drawn regardless.
bool dynamicPads = true;

/// Draws in the active window as it is mapped now: through a context, or else through one of its own.
void withEasel(Flags mode, DeviceContext context, Callback<void(Easel&)> work)
{
    // The current design and the window's mapping are taken as they stand: no design is switched
    // and no view applied, unlike in a repaint.
    const Window window = GUIgetActiveGraphicsWindow();
    if (window == Window::none || getDesignType() == DesignType::NoDesign)
        return;
    // Declared ahead of the easel so that a context opened here lasts until the work is done. It
    // stays empty when the caller passes a context, which is then left open.
    std::optional<Drawing> own;
    Easel easel{context == DeviceContext::none ? DeviceContext{own.emplace(window)} : context, mappingOf(window), mode};
    work(easel);
}

Flags partsToDraw(const Easel& easel)
{
    // XOR drawing is cut down to what the settings allow. With dynamic pads and dynamic text both
    // off, only Outlines remains; with pads alone on, Outlines and Pins.
    if (!easel.isXor())
        return SymbolPart::All;
    const Flags lettering = SymbolPart::Texts | SymbolPart::Name | SymbolPart::PartName | SymbolPart::Details;
    return SymbolPart::Outlines | (dynamicPads ? SymbolPart::Pins : Flags{}) | (isDynamicText() ? lettering : Flags{});
}

Rgb selectionInk(const Easel& easel)
{
    return inkOf(easel, getDisHighlight(Highlight::Selection).colour);
}

void strokeFrame(const Easel& easel, DsPoint corner, DsPoint opposite)
{
    takePen(easel, selectionInk(easel));
    drawRectangle(easel.context, toLogical(corner), toLogical(opposite));
}

/// Drawn over everything, an item in its own colours covers what lies over it; the paint of its place, which comes
/// once it is deselected, builds that up again in its order.
void paintUnderneath(const Easel& easel, DrawnItem item)
{
    // Needed only for plain drawing in own colours. All pen bits are compared, so a mode that adds
    // another pen bit to Draw does not pass.
    if ((easel.mode & DrawMode::PenBits) != DrawMode::Draw || !easel.has(DrawMode::OwnColours))
        return;
    std::visit(
        [](const auto* record) {
            // The visitor is compiled for each kind of record, so the test must be made at compile
            // time. Pin names are left out and invalidate nothing.
            if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(*record)>, PinNames>)
                setupPaintRect(getBounds(*record));
        },
        item.record);
}

void drawSingle(DrawnItem item, Flags mode, DeviceContext context)
{
    withEasel(mode, context, [&](Easel& easel) {
        // While dynamic text is off, an XOR text shows as the frame of its bounds. Drawing it
        // again in the same place takes the frame off, provided the setting has not changed in
        // between.
        if (const auto* text = std::get_if<const Text*>(&item.record); text && easel.isXor() && !isDynamicText()) {
            const DsRect bounds = getBounds(**text);
            strokeFrame(easel, lowCorner(bounds), highCorner(bounds));
        } else {
            drawItem(easel, item, partsToDraw(easel));
            paintUnderneath(easel, item);
        }
    });
}

void drawConnections(Easel& easel, const auto& connections)
{
    // One record is filled anew for each connection. One that cannot be fetched is skipped, and so
    // is a hidden one if the mode asks for displayed items only.
    Connection record;
    for (const Handle connection : connections)
        if ((!easel.has(DrawMode::OnlyDisplayed) || isConDisplayed(connection)) && getConItem(connection, record))
            drawItem(easel, record);
}

} // namespace

void sbDraw(DrawnItem item, Flags mode)
{
    drawSingle(item, mode, DeviceContext::none);
}

void sbDrawDC(DrawnItem item, Flags mode, DeviceContext context)
{
    // A missing context means no drawing here. Passed on, it would make withEasel() open one on
    // the active window.
    if (context != DeviceContext::none)
        drawSingle(item, mode, context);
}

void sbDrawPartSymbols(DrawnItem item, Flags mode, Flags parts)
{
    // The caller's parts are used as given: neither the settings for pads and text nor the frame
    // for XOR texts apply, and nothing is invalidated afterwards.
    withEasel(mode, DeviceContext::none, [&](Easel& easel) { drawItem(easel, item, parts); });
}

void drawFrame(DsPoint corner, DsPoint opposite, DeviceContext context)
{
    // Being XOR, a second call with the same corners and mapping removes the frame.
    withEasel(DrawMode::Xor, context, [&](const Easel& easel) { strokeFrame(easel, corner, opposite); });
}

void drawSelectedCircle(DsPoint centre, Length diameter, bool filled, Flags mode, DeviceContext context)
{
    withEasel(mode, context, [&](const Easel& easel) {
        takePen(easel, selectionInk(easel), 0, filled);
        strokeCircle(easel, centre, diameter);
    });
}

bool showDynamicPads(bool shown)
{
    // Stores and returns the new setting; nothing on the screen is drawn again.
    return dynamicPads = shown;
}

bool toggleDynamicPads()
{
    return showDynamicPads(!dynamicPads);
}

void drawTree(Handle net, Flags mode)
{
    withEasel(mode, DeviceContext::none, [&](Easel& easel) { drawConnections(easel, each(nextNetConnection, net)); });
}

void drawAllNets()
{
    withEasel(DrawMode::RepairAll, DeviceContext::none,
              [](Easel& easel) { drawConnections(easel, each(nextConItem)); });
}

void drawMarkedNets(Flags mode, Flags mask)
{
    // Added to whatever mode the caller gives, so selected and unselected connections are both
    // covered and hidden ones are skipped.
    const Flags parts = DrawMode::Selected | DrawMode::Unselected | DrawMode::OnlyDisplayed;
    withEasel(mode | parts, DeviceContext::none, [&](Easel& easel) {
        // The mask is tested against each net's workspace flags; a net that passes has its
        // connections drawn one by one.
        for (const Handle net : each(nextNetItem))
            if (hasFlag(getNetWorkspaceFlags(net), mask))
                drawConnections(easel, each(nextNetConnection, net));
    });
}

} // namespace torvane::vistrel
