// What the editing libraries share: keeping a net whole when its nodes change, fixing items, a symbol's part and
// attributes, four typed commands and the status fields that describe a connection.
#pragma once

#include "database/stromel/selection.hpp"
#include "geometry/geometry/rects.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <functional>
#include <span>

namespace torvane::kelpra {
struct PartLocation;
}

namespace torvane::tolvin {

// Nodes. What these change is repainted once the event loop is reached.

enum class ConnectionChange { After = 1, Before = 2 };
/// Hears of a connection before it is changed or deleted, and after it was changed or made.
using ChangeNotice = std::function<void(const Connection&, ConnectionChange)>;
/// Hears of a node or connection before it is deleted.
using DeletionNotice = std::function<void(ItemClass itemClass, Handle item, Handle owner)>;

/// The workspace flag of a connection whose layer has been settled. A batch of changes begins with
/// `clearAllWorkspaceFlags(ItemClass::Connection)`.
inline constexpr Flags connectionHandled = 1;

/// Makes a node agree with the layers of its routes: a junction becomes a via or a via a junction, two routes on one
/// layer become one, and the routes at a surface pin or copper terminal are brought to its layer.
void changeNodeToKeepConnectivity(const NodeRef& node, const DeletionNotice& deleting = {});
/// Mirrors a symbol, writes it and brings the routes at its pins to their new side.
bool mirrorSymbolAndCons(Symbol& symbol, DsPoint centre);

struct NodeConnections {
    int count = 0;
    int routed = 0;
};
NodeConnections numberOfNodeConnections(const NodeRef& node);

/// Physical layers.
struct LayerSpan {
    int lowest = 0;
    int highest = 0;
};
/// Nothing when no connection at the node has a physical layer.
std::optional<LayerSpan> findMinAndMaxLayers(const NodeRef& node);

/// Read the node's next such connection into the record and give its handle, or none.
Handle getNextNodeRoutedCon(const NodeRef& node, Handle previous, Connection& record);
Handle getNextNodeUnRoutedCon(const NodeRef& node, Handle previous, Connection& record);

/// The end of a connection that is not this node.
constexpr const NodeRef& farNode(const Connection& connection, const NodeRef& node)
{
    return connection.start == node ? connection.end : connection.start;
}

/// Whether a node with so many connections is still needed. A junction or via with only unrouted connections is not,
/// and all but the first of them are hooked onto the far end of that one.
bool isNodeValid(const NodeRef& node, int connectionCount);
/// Deletes a terminal, dangler, junction or via; a pin is left alone.
void deleteNode(const NodeRef& node, const DeletionNotice& deleting = {});
/// Deletes a connection at the node, if one is given, and then whatever dangles from its far end, or else from the
/// node.
void unStitchRoute(const NodeRef& node, Handle connection, const DeletionNotice& deleting = {});
/// Takes two or more connections off a node and keeps their far ends joined. When some are routed it asks `keepRoutes`:
/// if so they are joined or meet at a new via or junction, and otherwise they bypass the node unrouted; one that would
/// only join again what its net already joins is left at the node.
bool derouteNode(const NodeRef& node, const std::function<bool()>& keepRoutes, const ChangeNotice& changing = {});
/// Takes every connection off a node that is going away: derouted, and whatever is left unstitched.
void vacateNode(const NodeRef& node, const std::function<bool()>& keepRoutes);

/// Records for `addJunctionItem` and `addViaItem`, with the default codes. The via spans two physical layers.
Junction setUpJunction(DsPoint position, Layer layer);
Via setUpVia(int lowest, int highest, DsPoint position);

// Routes

/// Replaces the node's first two connections by one. The node stays.
bool getTwoConnectionsAndJoin(const NodeRef& node, const ChangeNotice& changing = {});
/// The route through two that meet at a node, from the far end of the first.
Connection joinRoutes(Connection first, Connection second, const NodeRef& node);
/// Makes the record run the other way.
void reverseRoute(Connection& route);
/// The same for the outline, which is the points up to the first `End`.
void reverseShapePoints(std::span<SbPoint> points);

/// The index of the point that starts a segment, given its number from 0; the point count when there is none.
std::size_t findPickedRouteSegment(int segment, std::span<const RoutePoint> points);
std::size_t findPickedShapeSegment(int segment, std::span<const SbPoint> points);

struct LastSegment {
    std::size_t index = 0; ///< Of the point that starts it.
    int number = none;
};
/// Nothing when no point ends the route.
std::optional<LastSegment> findEndOfRoute(const Connection& route);

// Fixed items cannot be moved or edited. The first three serve as visitors.

/// A whole symbol's two labels go with it.
bool fixItem(const ItemRef& ref);
bool unfixItem(const ItemRef& ref);
/// False for a fixed item, so a walk stops at the first.
bool findFixedItem(const ItemRef& ref);
/// Fixes or frees the selected items, with their attributes, and groups.
void setSelectionFixed(bool fixed);
bool fixSelection(EventRecord& event);
bool unfixSelection(EventRecord& event);
bool isFixAllowed(const SelectionOverview& selection);
bool isUnfixAllowed(const SelectionOverview& selection);

// Symbols

/// These walk what matches the pattern of `setupWildcard`.
Handle nextWildcardSymbolName(SymbolKind kind, Handle previous);
Handle nextWildcardSignalName(Handle previous);
/// A whole component of that name, or else a test point.
std::optional<ItemRef> findNamedSymbol(std::string_view name);

/// The type of library that the current design takes such symbols from.
LibraryType libTypeForSymType(SymbolKind kind);
/// Gives a placed symbol, and its record, a part of the open parts library. A part that is new to the design brings its
/// pin names and attributes; a failure to read those is reported.
bool processPartAndPinData(std::string_view partName, const kelpra::PartLocation& location, Symbol& symbol);
/// Carries an item's attributes along: shifts them, then turns and mirrors them about the centre.
void updateItemsAttributesPositions(ItemClass ownerClass, Handle owner, Offset offset, Angle angle, bool mirror,
                                    DsPoint centre);
/// Puts a carriage return before each line feed.
void expandString(std::string& text);

// Typed commands

/// A typed rotation in whole degrees; an empty text is one step of the preferences.
std::optional<Angle> angleCommandToAngle(std::string_view text);
/// Sets the segment mode, or steps to the next.
bool processAngleCommand(EventRecord& event);
/// Has the current tool select the named symbol, and brings it into view.
bool processFindCommand(EventRecord& event);
/// Sets the working grid from one step, two steps or a grid's name.
void processGridCommand(std::string_view text);
/// Centres the view on two coordinates or, without a text, on the point; or goes to a named view. The pointer goes to
/// the new centre if there is a text or `pointerFollows`.
void processViewCommand(std::string_view text, DsPoint point, bool pointerFollows);

// Status fields

bool showCurrentGrid(EventRecord& event);

namespace ConInfo {
enum : Flags { StartNode = 1, EndNode = 2, NetName = 4, Clear = 0x8000 };
}
/// Clears the three fields and fills those asked for.
void showConInfo(const Connection& connection, Flags fields);
/// `none` clears the field.
void showConWidth(Code routeCode);
/// `PseudoLayer::None` clears the field.
void showConLayer(Layer layer);
void showNetName(Handle net);
/// A pin as "U1 14", and any other node by its kind.
std::string conNodeName(const NodeRef& node);
void showConNodeName(const NodeRef& node, std::string_view field);

} // namespace torvane::tolvin
