// What all the edit modes share: their networks, prompts, picks and the band that follows the pointer.
#pragma once

#include "fendry.hpp"
#include "ids.hpp"
#include "outline.hpp"

#include "editing/quarn/quarn.hpp"

#include <functional>

namespace torvane::fendry {

/// The state of a network that has only one.
inline constexpr int running = 1;

using quarn::loadTool;

void showPrompt(StringId prompt);
/// Says why nothing happens, after any prompt that the running action posts. Gives false.
bool refuse(StringId reason);
/// What a mode does as it starts and as it stops.
void enterMode(StringId prompt, HelpContext help);
void leaveMode();
/// Starts a mode with nothing selected.
bool startMode(Network network);

/// A mode that does one thing for each click.
template <void (*enter)(), EventRoutine clicked>
void declareClickMode(Network network)
{
    onEvent(network, {running, EV_POINTER_PRESS, nullptr, clicked, stay});
    onEvent(network, {running, EV_CANCEL, nullptr, quarn::endTool, stay});
    onStartNetwork(network, enter);
    onStopNetwork(network, leaveMode);
}

/// Has an area painted again, once the event loop is reached.
void repaint(const DsRect& area);
/// Brings a node and the routes at it into agreement about layers.
void repairNode(const NodeRef& node);

/// Whether a selected item, segment or group is fixed.
bool isSelectionFixed();
/// A via, junction or dangler.
constexpr bool isFreeNode(ItemClass kind)
{
    return kind == ItemClass::Via || kind == ItemClass::Junction || kind == ItemClass::Dangler;
}
/// The node that a via, junction, dangler or terminal is.
NodeRef nodeOf(const ItemRecord& record);
/// The pins of a symbol.
std::vector<NodeRef> pinsOf(SymbolKind kind, Handle symbol);

struct PickedSegment {
    Outline outline;
    Place place;

    Path& path() { return outline.pieces[place.piece]; }
    Corner& corner() { return path()[place.corner]; }
};
enum class Pickable { Routes, RoutesAndShapes };
/// The segment at a point; a fixed or grouped one is refused.
std::optional<PickedSegment> pickSegment(DsPoint point, Pickable pickable = Pickable::RoutesAndShapes);
/// Writes a reshaped item, or says why it cannot be.
bool applyReshaped(const Outline& outline);

/// Offers the records of a band; the same ones each time, or the band could not be erased.
using BandSource = std::function<void(RecordVisitor)>;
void showBandFrom(BandSource source, Flags mode);
/// Draws the band once more, which also erases it; through the context if there is one.
void drawBand(DeviceContext context = DeviceContext::none);

/// Has the painter leave out an item while the band stands for it, or paint it again.
void setLifted(const ItemRecord& item, bool lifted);

} // namespace torvane::fendry
