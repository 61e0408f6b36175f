// One pass of the check: each net of one design is looked for in the other.

#include "comparison.hpp"

#include "database/stromel/stromel.hpp"

#include <algorithm>
#include <map>

namespace torvane::nettar {
namespace {

// Finds, for each net of one design, where its pins lie in the other, and keeps the nets that
// differ. readNets first turns both designs into tables. compareNets then makes the other design
// current, because findPin and getNodeNet name no design when they look up a pin. compareNet takes
// one net of the other design as counterpart and holds pins, name and route codes against it.
constexpr SymbolKind kindsWithPins[] = {ItemClass::Component, ItemClass::TestPoint};

PinRecord recordOf(const NodeRef& pin)
{
    const std::string name = getSymbolPinName(pin.kind, pin.owner, pin.item);
    // A pin without a name is shown by its number counted from one, so index 0 becomes "1".
    return {getSymbolNameText(pin.kind, pin.owner), pin.item, name.empty() ? std::to_string(pin.item + 1) : name};
}

std::map<Handle, NetTables> readNets(DesignHandle design)
{
    const DesignScope current{design};
    std::map<Handle, NetTables> nets;
    for (const Handle net : each(nextNetItem)) {
        NetTables& tables = nets[net];
        tables.name = getNetName(net);
        for (const Handle connection : each(nextNetConnection, net)) {
            const auto [start, end] = getConNodes(connection);
            // Neighbouring connections share a pin, and the set keeps it once. Ends of other kinds
            // add no pin.
            for (const NodeRef& node : {start, end})
                if (std::ranges::count(kindsWithPins, node.kind) > 0)
                    tables.pins.insert(recordOf(node));
            tables.routeCodes.insert(getAssRouName(getConWidth(connection)));
        }
    }
    return nets;
}

std::optional<NodeRef> findPin(const PinRecord& pin)
{
    for (const SymbolKind kind : kindsWithPins)
        if (const Handle symbol = findSymbolItem(kind, none, pin.component); symbol != none)
            return pin.index < getSymbolNumPins(kind, symbol) ? std::optional{NodeRef{symbol, pin.index, kind}}
                                                              : std::nullopt;
    return std::nullopt;
}

/// The other design is current.
void compareNet(const NetTables& net, const std::map<Handle, NetTables>& otherNets, Comparison& comparison)
{
    NetDifference difference;
    Handle counterpart = none;
    for (const PinRecord& pin : net.pins) {
        const auto node = findPin(pin);
        if (!node)
            comparison.missingPins.insert(pin);
        const Handle otherNet = node ? getNodeNet(*node) : none;
        // If the pins lie in no net, net 7 and net 9, then 7 becomes the counterpart, the first
        // pin is not found and the third is in the wrong net.
        if (counterpart == none)
            counterpart = otherNet;
        if (otherNet == none)
            difference.notFound.insert(pin);
        else if (otherNet != counterpart)
            difference.inWrongNet.insert(pin);
    }

    if (counterpart != none) {
        const NetTables& other = otherNets.at(counterpart);
        // Names are compared only between nets with the same pins, and a name that starts with '$'
        // is not held against the other.
        const bool samePins = net.pins == other.pins;
        difference.nameDiffers = samePins && !net.name.starts_with('$') && net.name != other.name;
        difference.codesDiffer = net.routeCodes != other.routeCodes;
        if (samePins && !difference.nameDiffers && !difference.codesDiffer)
            return;
        difference.otherName = other.name;
        difference.otherRouteCodes = other.routeCodes;
    }
    // A net without a counterpart also gets here, with the other name and route codes left empty.
    difference.net = net;
    comparison.differences.push_back(std::move(difference));
}

} // namespace

Comparison compareNets(DesignHandle design, DesignHandle other)
{
    const auto nets = readNets(design), otherNets = readNets(other);
    const DesignScope current{other};
    Comparison comparison;
    for (const auto& [handle, net] : nets) {
        // A net of four pins needs at least three connections.
        comparison.minimumConnections += static_cast<int>(net.pins.size()) - 1;
        compareNet(net, otherNets, comparison);
    }
    return comparison;
}

} // namespace torvane::nettar
