// The terminals of copper, blocks and buses, and the signal names that nodes show.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// A junction or dangler has no owner.
StoredNode* lookUpNode(ItemClass nodeClass, Handle owner, Handle handle)
{
    // The handle alone finds the node on the shelf of its class, so the owner is checked
    // afterwards. If terminal 4 belongs to block 2, asking for it under block 3 fails with
    // `NoSuchItem` and gives null. For a junction or dangler the caller passes `none`, which must
    // match the owner in the record.
    auto* node = lookUp<StoredNode>(nodeClass, handle);
    return node && (node->record.owner == owner || fail(DatabaseError::NoSuchItem)) ? node : nullptr;
}

Handle nextTerminal(ItemClass terminalClass, Handle owner, Handle previous)
{
    // Terminals of different owners share a shelf, so the walk goes over the owner's own set of
    // handles, not over the shelf. An unknown owner gives `none`.
    const auto* shape = peek<StoredShape>(terminalOwnerClass(terminalClass), owner);
    return shape ? handleAfter(shape->terminals, previous) : none;
}

bool getTerminal(ItemClass terminalClass, Handle owner, Handle terminal, Junction& record)
{
    // `getItem` knows nothing of the owner, so the check comes first; when it fails, the record is
    // left as it was.
    return lookUpNode(terminalClass, owner, terminal) && getItem(terminalClass, terminal, record);
}

// On entry the node needs only its owner. Its handle and class are filled in once the terminal
// exists; on failure the node stays unchanged, though the record has already taken the owner.
bool addTerminal(ItemClass terminalClass, NodeRef& node, Junction& record)
{
    // Replaces whatever owner the caller left in the record, so the node decides where the
    // terminal goes.
    record.owner = node.owner;
    if (!addItem(terminalClass, record))
        return false;
    node = {node.owner, record.handle, terminalClass};
    return true;
}

bool putTerminal(ItemClass terminalClass, Handle owner, const Junction& record)
{
    // The record's handle picks the terminal to replace, and the stored one must belong to this
    // owner.
    return lookUpNode(terminalClass, owner, record.handle) && putItem(terminalClass, record);
}

bool delTerminal(ItemClass terminalClass, Handle owner, Handle terminal)
{
    // Without the owner check, a handle from another shape would delete that shape's terminal.
    return lookUpNode(terminalClass, owner, terminal) && delItem(terminalClass, terminal);
}

std::optional<Text> getSignal(ItemClass nodeClass, Handle owner, Handle handle)
{
    StoredNode* node = lookUpNode(nodeClass, owner, handle);
    if (!node)
        return std::nullopt;
    // A terminal's signal is a piece of its shape, indexed by the terminal's handle: terminal 7 of
    // block 3 is read as piece 7 of block 3. A junction or dangler is its own outer item, so its
    // signal has no index.
    return readLabel(outerItem(*node), {ItemClass::TerminalSignal, owner == none ? none : handle}, node->signal);
}

bool putSignal(ItemClass nodeClass, Handle owner, Handle handle, const std::optional<Text>& signal)
{
    StoredNode* node = lookUpNode(nodeClass, owner, handle);
    // Unlike in `getSignal`, the owner of the label is the node itself, even for a terminal, so
    // the change is noted on the node and not on the shape. An empty optional removes the signal.
    return node && putLabel(node->signal, signal, ItemClass::SignalName, handle, *node);
}

} // namespace

Handle nextCopperTerminal(Handle copper, Handle previous)
{
    return nextTerminal(ItemClass::CopperTerminal, copper, previous);
}

bool getCopperTerminal(Handle copper, Handle terminal, Junction& record)
{
    return getTerminal(ItemClass::CopperTerminal, copper, terminal, record);
}

bool addCopperTerminal(NodeRef& node, Junction& record)
{
    return addTerminal(ItemClass::CopperTerminal, node, record);
}

bool putCopperTerminal(Handle copper, const Junction& record)
{
    return putTerminal(ItemClass::CopperTerminal, copper, record);
}

bool delCopperTerminal(Handle copper, Handle terminal)
{
    return delTerminal(ItemClass::CopperTerminal, copper, terminal);
}

Handle nextBlockTerminal(Handle block, Handle previous)
{
    return nextTerminal(ItemClass::BlockTerminal, block, previous);
}

bool getBlockTerminal(Handle block, Handle terminal, Junction& record)
{
    return getTerminal(ItemClass::BlockTerminal, block, terminal, record);
}

bool addBlockTerminal(NodeRef& node, Junction& record)
{
    return addTerminal(ItemClass::BlockTerminal, node, record);
}

bool putBlockTerminal(Handle block, const Junction& record)
{
    return putTerminal(ItemClass::BlockTerminal, block, record);
}

bool delBlockTerminal(Handle block, Handle terminal)
{
    return delTerminal(ItemClass::BlockTerminal, block, terminal);
}

Handle nextBusTerminal(Handle bus, Handle previous)
{
    return nextTerminal(ItemClass::BusTerminal, bus, previous);
}

bool getBusTerminal(Handle bus, Handle terminal, Junction& record)
{
    return getTerminal(ItemClass::BusTerminal, bus, terminal, record);
}

bool addBusTerminal(NodeRef& node, Junction& record)
{
    return addTerminal(ItemClass::BusTerminal, node, record);
}

bool putBusTerminal(Handle bus, const Junction& record)
{
    return putTerminal(ItemClass::BusTerminal, bus, record);
}

bool delBusTerminal(Handle bus, Handle terminal)
{
    return delTerminal(ItemClass::BusTerminal, bus, terminal);
}

// A dangler or junction is named by its handle alone, while the terminals below also need their
// block or bus.
std::optional<Text> getDanglerSignal(Handle dangler)
{
    return getSignal(ItemClass::Dangler, none, dangler);
}

bool putDanglerSignal(Handle dangler, const std::optional<Text>& signal)
{
    return putSignal(ItemClass::Dangler, none, dangler, signal);
}

std::optional<Text> getJunctionSignal(Handle junction)
{
    return getSignal(ItemClass::Junction, none, junction);
}

bool putJunctionSignal(Handle junction, const std::optional<Text>& signal)
{
    return putSignal(ItemClass::Junction, none, junction, signal);
}

std::optional<Text> getBlockTerminalSignal(Handle block, Handle terminal)
{
    return getSignal(ItemClass::BlockTerminal, block, terminal);
}

bool putBlockTerminalSignal(Handle block, Handle terminal, const std::optional<Text>& signal)
{
    return putSignal(ItemClass::BlockTerminal, block, terminal, signal);
}

std::optional<Text> getBusTerminalSignal(Handle bus, Handle terminal)
{
    return getSignal(ItemClass::BusTerminal, bus, terminal);
}

bool putBusTerminalSignal(Handle bus, Handle terminal, const std::optional<Text>& signal)
{
    return putSignal(ItemClass::BusTerminal, bus, terminal, signal);
}

} // namespace torvane::inline stromel
