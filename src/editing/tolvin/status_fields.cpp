// The fields of the status bar that show the working grid and describe a connection.

#include "common/molvan/molvan.hpp"
#include "database/stromel/stromel.hpp"
#include "ids.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "tolvin.hpp"

namespace torvane::tolvin {
namespace {

// Turns grids, nets, nodes, widths and layers into short texts and puts them in their status bar
// fields. The functions that show something overwrite the whole field, and an empty text clears
// it. Nodes are named in two ways: pins of components and test points by symbol and pin, other
// nodes through this table of kinds. A kind found in neither yields an empty text.
constexpr std::pair<ItemClass, StringId> nodeKindNames[] = {
    {ItemClass::BlockTerminal, str::blockTerminal},
    {ItemClass::BusTerminal, str::busTerminal},
    {ItemClass::CopperTerminal, str::copperTerminal},
    {ItemClass::Dangler, str::dangler},
    {ItemClass::Junction, str::junction},
    {ItemClass::Via, str::via},
};

std::string pinName(const NodeRef& pin)
{
    if (std::string name = getSymbolPinName(pin.kind, pin.owner, pin.item); !name.empty())
        return name;
    const int number = getSymbolPinNumber(pin.kind, pin.owner, pin.item);
    // Without a name the pin number serves, and without a positive number the position counted
    // from 1, so item 0 appears as "1".
    return std::to_string(number > 0 ? number : pin.item + 1);
}

} // namespace

bool showCurrentGrid(EventRecord&)
{
    const Grid grid = getDesignGrid(GridId::Working);
    std::string text = grid.name;
    // A grid without a name is described by its steps: one value when both are equal, otherwise X
    // and then Y.
    if (text.empty()) {
        text = dsuToUserUnitString(grid.xStep);
        if (grid.yStep != grid.xStep)
            text += ' ' + dsuToUserUnitString(grid.yStep);
    }
    sbSetText(StatusField::grid, loadString(str::gridLabel) + text);
    return false;
}

void showConInfo(const Connection& connection, Flags fields)
{
    sbLock();
    // The unlock is tied to the scope, so the bar is released even if one of the lookups below
    // throws.
    const Finally unlock{[] { sbUnlock(); }};
    // All three are cleared first, whatever was asked for, so nothing remains from the connection
    // shown before. `ConInfo::Clear` shares no bit with the other flags and thus leaves them
    // empty.
    for (const std::string_view field : {StatusField::startNode, StatusField::endNode, StatusField::netName})
        sbSetText(field);
    if (hasFlag(fields, ConInfo::StartNode))
        showConNodeName(connection.start, StatusField::startNode);
    if (hasFlag(fields, ConInfo::EndNode))
        showConNodeName(connection.end, StatusField::endNode);
    if (hasFlag(fields, ConInfo::NetName))
        showNetName(connection.net);
}

void showConWidth(Code routeCode)
{
    sbSetText(StatusField::width, routeCode == none ? "" : "Width: " + getAssRouName(routeCode));
}

void showConLayer(Layer layer)
{
    sbSetText(StatusField::layer, layer == PseudoLayer::None ? "" : "Layer: " + getLayerName(layer));
}

void showNetName(Handle net)
{
    std::string text;
    // No net leaves the text empty, without even the label. An unnamed net still gets one and
    // reads "Net: (unnamed)".
    if (net != none)
        text = loadString(str::netLabel) + (isNetNamed(net) ? getNetName(net) : loadString(str::unnamedNet));
    sbSetText(StatusField::netName, text);
}

std::string conNodeName(const NodeRef& node)
{
    // The symbol's name comes from the node's owner, and the pin's from the node itself.
    if (node.kind == ItemClass::Component || node.kind == ItemClass::TestPoint)
        return getSymbolNameText(node.kind, node.owner) + ' ' + pinName(node);
    for (const auto& [kind, name] : nodeKindNames)
        if (kind == node.kind)
            return loadString(name);
    // An empty text makes `showConNodeName` clear its field.
    return {};
}

void showConNodeName(const NodeRef& node, std::string_view field)
{
    sbSetText(field, conNodeName(node));
}

} // namespace torvane::tolvin
