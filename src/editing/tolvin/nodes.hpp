// What the files that rework nodes and their connections share.
#pragma once

#include "database/stromel/stromel.hpp"
#include "tolvin.hpp"

namespace torvane::tolvin {

/// Has the place of an item repainted.
void repaintItem(ItemClass itemClass, Handle item);

/// A list that stays as it is while they are re-hooked or deleted.
std::vector<Handle> connectionsAt(const NodeRef& node);
NodeRef farNodeOf(Handle connection, const NodeRef& node);
/// Hooks the end of a connection that is on one node onto another.
bool moveConnectionEnd(Handle connection, const NodeRef& from, const NodeRef& to);
/// Whether that would join a node to itself, or two that the net has joined already.
bool wouldDuplicate(Handle connection, const NodeRef& from, const NodeRef& to);

constexpr bool isJunctionOrVia(const NodeRef& node)
{
    return node.kind == ItemClass::Junction || node.kind == ItemClass::Via;
}

/// These add the item, have it painted and give its node.
std::optional<NodeRef> addJunctionNode(Junction junction);
std::optional<NodeRef> addViaNode(Via via);
/// Gives a via the narrowest layer pair that spans these layers.
void refitVia(Handle via, LayerSpan layers);

/// The one layer on which a surface pin or a copper terminal can be reached; nothing for every other node.
std::optional<Layer> requiredLayer(const NodeRef& node);
/// Makes the routes at such a node arrive on that layer.
void routeAtNodeToLayer(const NodeRef& node, Layer layer, const DeletionNotice& deleting);

void notify(const ChangeNotice& changing, Handle connection, ConnectionChange when);

} // namespace torvane::tolvin
