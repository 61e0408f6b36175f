// Nets, their connections and their classes. Pins, vias, junctions and copper belong to a net only through connections.
// `addConItem` makes, uses or merges the nets of its ends; `delConItem` splits a net that falls apart and deletes an
// empty one; `putConItem` ignores the record's nodes and net. No connection call deletes a node.
#pragma once

#include "database/stromel/codes.hpp"
#include "database/stromel/records.hpp"

namespace torvane::inline stromel {

struct ConnectionNodes {
    NodeRef start;
    NodeRef end;
};

ConnectionNodes getConNodes(Handle connection);
Handle getConNet(Handle connection);
Layer getConLayer(Handle connection);
/// The route code.
Code getConWidth(Handle connection);
bool isConRouted(Handle connection);
bool isConHighlighted(Handle connection);
/// An arc counts once.
int countRouteSegments(const Connection& connection);

Handle nextNetConnection(Handle net, Handle previous);
inline constexpr auto nextNetConByHandle = nextNetConnection;
/// Walks the connections that end on a node: those of one net, or all for `none`.
Handle nextNodeConnection(const NodeRef& node, Handle net, Handle previous);
Handle nextItemConnection(const NodeRef& node, Handle previous);
/// The first connection of a copper terminal.
Handle getConIndexForTerminal(Handle copper, Handle terminal);
/// The nodes may come in either order.
Handle findConInNet(Handle net, const NodeRef& a, const NodeRef& b);
DsPoint getPositionOfNode(const NodeRef& node);
/// The net of the node's first connection, or none.
Handle getNodeNet(const NodeRef& node);

// These four never merge, split or delete a net.

/// Adds an unrouted connection without a layer.
Handle addConToNet(Handle net, const NodeRef& start, const NodeRef& end, Code routeCode);
enum class ConEnd { End = 0, Start = 1 };
bool changeConNode(Handle connection, ConEnd end, const NodeRef& node);
/// Hooks every connection of one node onto another.
bool replaceNode(const NodeRef& from, const NodeRef& to);
bool delRingConnection(Handle connection);

Handle nextNetItem(Handle previous);
/// Adds an empty net; without a name it gets an automatic one, "$" and a number.
Handle addNetItem(std::string_view name = {});
/// Deletes a net and its connections.
bool delNetItem(Handle net);
std::string getNetName(Handle net);
/// A given name that another net holds is refused on a board, and merges the nets in a schematic.
bool putNetName(Handle net, std::string_view name);
/// Whether the name was given rather than automatic.
bool isNetNamed(Handle net);
/// Finds given names only.
Handle findNetName(std::string_view name);
/// Also finds automatic names, with or without the "$".
Handle findNetNameOrNumber(std::string_view name);
/// Moves what is joined to the node into a net of that name.
bool putSubNetName(Handle net, const NodeRef& node, std::string_view name);
int getNetNumCons(Handle net);
Handle getNetNetClass(Handle net);
bool putNetNetClass(Handle net, Handle netClass);
bool isNetHighlighted(Handle net);
bool setNetHighlighted(Handle net, bool on);

Handle nextNetClassItem(Handle previous);
std::string getNetClassItem(Handle netClass);
bool putNetClassItem(Handle netClass, std::string_view name);
Handle addNetClassItem(std::string_view name);
/// Deletes the class's spacing rules too.
bool delNetClassItem(Handle netClass);
Handle findNetClassItem(std::string_view name);
bool isNetClassUsed(Handle netClass);

/// The spacing between two net classes, in either order; `none` is any class.
struct NetSpacing {
    Handle classA = none;
    Handle classB = none;
    Length spacing = 0;
    bool definedOnLayer = false;
    bool hasLayerDefinitions = false;
};

Handle nextNetSpaceItem(Handle previous);
Handle findNetSpaceItem(Handle classA, Handle classB);
Handle addNetSpaceItem(Handle classA, Handle classB, Length spacing);
bool delNetSpaceItem(Handle rule);
NetSpacing getNetSpaceReass(Handle rule, Layer layer = PseudoLayer::All);
bool putNetSpaceReass(Handle rule, Layer layer, Length spacing);
bool addNetSpaceReass(Handle rule, Layer layer, Length spacing);
bool delNetSpaceReass(Handle rule, Layer layer);
/// The rule for both classes, else the widest that matches through "any", else `noValue`.
Length getNetSpaceSpacing(Handle classA, Handle classB, Layer layer);

} // namespace torvane::inline stromel
