// Keeping a node in line with the layers of its routes.

#include "nodes.hpp"

namespace torvane::tolvin {
namespace {

// Fits a node to the layers that its routes span after something there has changed. For a junction
// or via, changeNodeToKeepConnectivity compares the ends of the span: different layers need a via,
// while a single layer needs a junction, or no node if it only joins two routes. Other nodes keep
// their layer, and their routes are brought to it. A substitute is added and takes over the
// connections before the old node is deleted, so if either step fails the old node stays.
void substituteNode(const NodeRef& node, const std::optional<NodeRef>& substitute, const DeletionNotice& deleting)
{
    if (substitute && replaceNode(node, *substitute))
        deleteNode(node, deleting);
}

void moveJunctionToLayer(Handle junction, Layer layer)
{
    Junction record;
    if (!getJunctionItem(junction, record) || record.layer == layer)
        return;
    record.layer = layer;
    putJunctionItem(record);
    repaintItem(ItemClass::Junction, junction);
}

void keepLayersJoined(const NodeRef& node, LayerSpan layers, const DeletionNotice& deleting)
{
    if (node.kind == ItemClass::Via)
        refitVia(node.item, layers);
    else
        substituteNode(node, addViaNode(setUpVia(layers.lowest, layers.highest, getPositionOfNode(node))), deleting);
}

void keepOnOneLayer(const NodeRef& node, Layer layer, const DeletionNotice& deleting)
{
    const NodeConnections connections = numberOfNodeConnections(node);
    if (connections.count == 2 && connections.routed == 2) {
        if (getTwoConnectionsAndJoin(node))
            deleteNode(node, deleting);
    } else if (node.kind == ItemClass::Junction) {
        moveJunctionToLayer(node.item, layer);
    } else if (const auto junction = addJunctionNode(setUpJunction(getPositionOfNode(node), layer))) {
        // The flags must be copied while the via still exists, as the next step may delete it.
        putNodeWorkspaceFlags(*junction, getViaWorkspaceFlags(node.item));
        substituteNode(node, junction, deleting);
    }
}

} // namespace

void changeNodeToKeepConnectivity(const NodeRef& node, const DeletionNotice& deleting)
{
    const std::optional<LayerSpan> layers = findMinAndMaxLayers(node);
    if (!layers)
        return;
    if (!isJunctionOrVia(node)) {
        if (const std::optional<Layer> layer = requiredLayer(node))
            routeAtNodeToLayer(node, *layer, deleting);
    } else if (layers->lowest != layers->highest) {
        keepLayersJoined(node, *layers, deleting);
    } else {
        // The span counts physical layers, whereas a junction is placed on an electrical one.
        keepOnOneLayer(node, findElecLayerForPhysicalLayer(layers->lowest), deleting);
    }
}

bool mirrorSymbolAndCons(Symbol& symbol, DsPoint centre)
{
    // Marks left from earlier work would make routeAtNodeToLayer skip those routes.
    clearAllWorkspaceFlags(ItemClass::Connection);
    mirrorSymbolAboutPoint(symbol, centre);
    // Stored before the pins are visited, since their sides and positions are looked up by handle.
    if (!putItem(symbol.itemClass, symbol))
        return false;
    const int pinCount = getSymbolNumPins(symbol.itemClass, symbol.handle);
    for (int pin = 0; pin < pinCount; ++pin)
        changeNodeToKeepConnectivity({symbol.handle, pin, symbol.itemClass});
    return true;
}

} // namespace torvane::tolvin
