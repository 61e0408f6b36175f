// The properties of danglers, junctions and the terminals of blocks and buses, with the signal names shown at them.

#include "dialogs.hpp"
#include "writing.hpp"

#include "display/vistrel/vistrel.hpp"

#include <algorithm>

namespace torvane::quilden {
namespace {

// The signal fields describe the name label at the terminal, while code and position describe the
// terminal itself.
struct TerminalFields {
    Field<bool> fixed, signalShown;
    Field<Code> code;
    PositionFields position, signalPosition;
    NetFields net;
};

// For blocks and buses the handle names the owner and sub2 the terminal: a block with handle 12
// and sub2 3 becomes {12, 3, BlockTerminal}. A junction or dangler has no owner, so handle 7
// becomes {none, 7, ...} with its own class.
NodeRef nodeOf(const ItemRef& item)
{
    switch (item.itemClass) {
    case ItemClass::Block: return {item.handle, item.sub2, ItemClass::BlockTerminal};
    case ItemClass::Bus: return {item.handle, item.sub2, ItemClass::BusTerminal};
    default: return {none, item.handle, item.itemClass};
    }
}

// An empty result means that no signal name is shown at the node. Kinds without a case of their
// own are read as junctions, and putSignal makes the same choice so that both address the same
// node.
std::optional<Text> getSignal(const NodeRef& node)
{
    switch (node.kind) {
    case ItemClass::BlockTerminal: return getBlockTerminalSignal(node.owner, node.item);
    case ItemClass::BusTerminal: return getBusTerminalSignal(node.owner, node.item);
    case ItemClass::Dangler: return getDanglerSignal(node.item);
    default: return getJunctionSignal(node.item);
    }
}

bool putSignal(const NodeRef& node, const std::optional<Text>& signal)
{
    switch (node.kind) {
    case ItemClass::BlockTerminal: return putBlockTerminalSignal(node.owner, node.item, signal);
    case ItemClass::BusTerminal: return putBusTerminalSignal(node.owner, node.item, signal);
    case ItemClass::Dangler: return putDanglerSignal(node.item, signal);
    default: return putJunctionSignal(node.item, signal);
    }
}

/// The node's signal name, or a new one that stands at it.
Text signalAt(const NodeRef& node)
{
    auto fresh = newRecord<Text>(ItemClass::SignalName);
    fresh.code = getActualDefaultCode(ItemClass::SignalName);
    fresh.layer = getDefaultLayer(ItemClass::SignalName);
    // The new label exists only in memory until writeSignal stores it. Its position gives the
    // dialog starting coordinates even for a terminal that shows no name yet.
    fresh.position = getPositionOfNode(node);
    return getSignal(node).value_or(fresh);
}

void note(TerminalFields& fields, const ItemRef& item)
{
    // All four item classes are read as a Junction record, and write edits them through the same
    // type.
    const auto terminal = recordOf<Junction>(item);
    const NodeRef node = nodeOf(item);
    fields.fixed.note(terminal.fixed);
    fields.code.note(terminal.padCode);
    fields.position.note(terminal.position);
    fields.signalShown.note(getSignal(node).has_value());
    fields.signalPosition.note(signalAt(node).position);
    fields.net.note(getNodeNet(node));
}

/// A name is shown or removed only together with a change of its position.
bool writeSignal(const TerminalFields& fields, const NodeRef& node)
{
    const std::optional<bool> shown = fields.signalShown.shown();
    // Without a known state for the box, or without a typed coordinate, the stored name is left
    // alone. With a coordinate, a cleared box removes the name and a ticked one stores it.
    if (!shown || (!fields.signalPosition.x.wanted && !fields.signalPosition.y.wanted))
        return true;
    // This is read after the terminal has been moved, so a new label starts from the terminal's
    // new position. If only x was typed, y stays as the label has it.
    Text signal = signalAt(node);
    fields.signalPosition.apply(signal.position);
    return stored(putSignal(node, *shown ? std::optional{signal} : std::nullopt));
}

bool write(const TerminalFields& fields, const Items& terminals)
{
    RenameLog log;
    // A net's name may show anywhere.
    if (fields.net.name.wanted || fields.signalPosition.x.wanted || fields.signalPosition.y.wanted)
        vistrel::setupPaintRect();
    return std::ranges::all_of(terminals, [&](const ItemRef& item) {
        const NodeRef node = nodeOf(item);
        // Handed over as a callback so that withRoutesFollowing can surround the move with its
        // handling of the routes at this node.
        const auto move = [&] {
            return editItem<Junction>(item, [&](Junction& terminal) {
                fields.code.apply(terminal.padCode);
                fields.position.apply(terminal.position);
            });
        };
        // Each step runs only if the one before it succeeded, and a failure also ends the loop
        // over the terminals. The move comes first because writeSignal may place a new label by
        // the node's position.
        return withRoutesFollowing({node}, move) && writeSignal(fields, node) &&
               fields.net.apply(getNodeNet(node), log) && applyFixed(fields.fixed, item);
    });
}

StringId titleOf(ItemClass itemClass)
{
    switch (itemClass) {
    case ItemClass::Block: return str::blockTerminal;
    case ItemClass::Bus: return str::busTerminal;
    case ItemClass::Dangler: return str::dangler;
    default: return str::junction;
    }
}

} // namespace

// The selection must not be empty, and the class of its first item decides title, template and
// controls for the whole dialog.
void showTerminals(Window owner, const Items& selected)
{
    const ItemClass itemClass = selected.front().itemClass;
    const bool ofBus = itemClass == ItemClass::Bus;
    // A copy, because the items of a bus have their sub1 changed below. That has to happen before
    // note reads the record, and the changed items are also the ones written later.
    Items terminals = selected;
    TerminalFields fields;
    for (ItemRef& terminal : terminals) {
        // A signal name stands for its terminal.
        if (ofBus)
            terminal.sub1 = ItemClass::BusTerminal;
        note(fields, terminal);
    }

    const auto fill = [&](Form& form) {
        // Terminals of blocks and buses get no fixed box, so fields.fixed is never bound to a
        // control for them.
        if (ofBus || itemClass == ItemClass::Block)
            form.hide({id::fixed});
        else
            form.check(id::fixed, fields.fixed);
        form.code(fields.code, AssignmentKind::Pad);
        form.position(fields.position);
        form.check(id::showSignal, fields.signalShown);
        fields.net.bindName(form);
        form.coordinate(id::signalX, fields.signalPosition.x, Axis::X, str::badSignalX);
        form.coordinate(id::signalY, fields.signalPosition.y, Axis::Y, str::badSignalY);
    };
    const auto enable = [&](const Form& form, bool free) {
        // Bus terminals keep their code and position locked even when the rest is free.
        form.enable({id::code, id::x, id::y}, free && !ofBus);
        // The name and the label's coordinates follow the show box and not free, so they can be
        // open while the terminal's own position is locked.
        form.enable({id::name, id::signalX, id::signalY}, form.mayBeSet(id::showSignal));
    };
    Form form;
    // For a bus the sheet is given an empty item list, while the fill and write callbacks still
    // work on the terminals.
    runSheet(owner, form,
             {.templateName = ofBus ? "QUILDEN_BUS_TERMINAL" : "QUILDEN_SCM_TERM",
              .title = titleOf(itemClass),
              .items = ofBus ? Items{} : terminals,
              .fill = fill,
              .enable = enable,
              .write = [&] { return write(fields, terminals); }});
}

} // namespace torvane::quilden
