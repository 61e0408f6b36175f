// Nets and their names.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

constexpr char automaticPrefix = '$';

StoredNet* lookUpNet(Handle net)
{
    return lookUp<StoredNet>(ItemClass::Net, net);
}

// Finds given and automatic names alike, and gives null when no net has the name.
StoredNet* netNamed(std::string_view name)
{
    return peek<StoredNet>(ItemClass::Net, findShelf(ItemClass::Net)->names.after(name));
}

void giveFreshName(StoredNet& net)
{
    std::string name;
    // The counter only moves forward here, and numbers already taken by name are skipped: with the
    // counter at 6 and a net called "$7", the result is "$8".
    do
        name = automaticPrefix + std::to_string(++design().settings.lastNetNumber);
    while (netNamed(name));
    rename(net, net.name, name);
}

/// Whether a net may take the name, which it may not when another was given it, unless they can merge.
bool checkNetName(std::string_view name, const StoredNet* net, bool mayMerge)
{
    const StoredNet* holder = netNamed(name);
    // An automatic name passes even when another net holds it, because `giveName` then moves that
    // holder to a fresh number. Without a `net`, as for one still to be added, every holder counts
    // as another.
    if (holder && holder != net && !isAutomaticNetName(name) && !mayMerge)
        return fail(DatabaseError::NetRefused);
    return checkNameLength(name, NameLimit::net);
}

// Expects a name that `checkNetName` has let through, since a holder of a given name is merged
// here without asking.
void giveName(StoredNet& net, std::string_view name)
{
    StoredNet* holder = netNamed(name);
    if (holder == &net)
        return;
    // An empty name takes a given name away. A net that already has an automatic one keeps it, so
    // its number does not change needlessly.
    if (name.empty()) {
        if (!isAutomaticNetName(net.name))
            giveFreshName(net);
        return;
    }
    // If "$3" is wanted and another net holds it, that net gets the next free number and "$3"
    // becomes available for the rename below.
    if (holder && isAutomaticNetName(name)) {
        giveFreshName(*holder);
    } else if (holder) {
        // The renamed net survives, since its caller holds its handle.
        net.mayHaveIslands = true;
        mergeNets(net, *holder);
    }
    rename(net, net.name, name);
}

} // namespace

bool store::isAutomaticNetName(std::string_view name)
{
    // "$12" is automatic; "$" alone and "$1A" are given names.
    return name.size() > 1 && name.front() == automaticPrefix && name.find_first_not_of("0123456789", 1) == name.npos;
}

StoredNet& store::makeNet(Handle netClass)
{
    StoredNet& net = addBlankItem<StoredNet>(ItemClass::Net);
    net.netClass = netClass;
    // An empty net has no islands, and `joinNets`, `splitIfApart` and `putSubNetName` each fill it
    // with a single joined piece.
    net.mayHaveIslands = false;
    giveFreshName(net);
    return net;
}

StoredNet& store::netOf(const StoredConnection& connection)
{
    return *peek<StoredNet>(ItemClass::Net, connection.members->net);
}

Handle nextNetItem(Handle previous)
{
    return nextItem(ItemClass::Net, previous);
}

Handle nextNetConnection(Handle net, Handle previous)
{
    const auto* stored = peek<StoredNet>(ItemClass::Net, net);
    return stored ? handleAfter(stored->members->connections, previous) : none;
}

Handle addNetItem(std::string_view name)
{
    // Merging is ruled out for schematics too, as the new net would only swallow the one that
    // holds the name. The check comes before the item is added, so a refusal leaves no nameless
    // net behind.
    if (!requireDesign() || !checkNetName(name, nullptr, false))
        return none;
    StoredNet& net = addBlankItem<StoredNet>(ItemClass::Net);
    giveName(net, name);
    return net.handle;
}

bool delNetItem(Handle net)
{
    return delItem(ItemClass::Net, net);
}

std::string getNetName(Handle net)
{
    return ask<StoredNet>(ItemClass::Net, net, &StoredNet::name);
}

bool putNetName(Handle net, std::string_view name)
{
    StoredNet* stored = lookUpNet(net);
    if (!stored || !checkNetName(name, stored, !isDesignClassPcb()))
        return false;
    giveName(*stored, name);
    return true;
}

bool isNetNamed(Handle net)
{
    const StoredNet* stored = lookUpNet(net);
    return stored && !isAutomaticNetName(stored->name);
}

Handle findNetName(std::string_view name)
{
    // An automatic name gives `none` even when a net bears it; `findNetNameOrNumber` is the way to
    // those.
    return isAutomaticNetName(name) ? none : findShelf(ItemClass::Net)->names.after(name);
}

Handle findNetNameOrNumber(std::string_view name)
{
    const StoredNet* net = netNamed(name);
    // "12" is tried again as "$12", but "GND" is not, since "$GND" would not be an automatic name.
    if (const std::string automatic = automaticPrefix + std::string{name}; !net && isAutomaticNetName(automatic))
        net = netNamed(automatic);
    return net ? net->handle : none;
}

bool putSubNetName(Handle net, const NodeRef& node, std::string_view name)
{
    StoredNet* stored = lookUpNet(net);
    const std::optional<NodeRef> seed = findNode(node);
    if (!stored || !seed)
        return fail(DatabaseError::NoSuchItem);
    if (!checkNetName(name, stored, !isDesignClassPcb()))
        return false;
    const std::vector<Handle> joined = findJoined(*stored, *seed);
    // Empty when the node has no connections, or when those it has belong to other nets.
    if (joined.empty())
        return fail(DatabaseError::NoSuchItem);
    // With 3 of 5 connections joined to the node, those 3 go to a new net of the same class and
    // the given handle keeps the other 2. If all 5 are joined, or the name is the net's own,
    // nothing is moved.
    if (joined.size() < stored->members->connections.size() && name != stored->name) {
        stored = &makeNet(stored->netClass);
        moveConnections(joined, *stored->members);
    }
    giveName(*stored, name);
    return true;
}

int getNetNumCons(Handle net)
{
    const StoredNet* stored = lookUpNet(net);
    return stored ? static_cast<int>(stored->members->connections.size()) : 0;
}

Handle getNetNetClass(Handle net)
{
    return ask<StoredNet>(ItemClass::Net, net, &StoredNet::netClass, none);
}

bool putNetNetClass(Handle net, Handle netClass)
{
    // An empty name is taken to mean that there is no such class; `none` skips the test and
    // removes the class from the net.
    if (netClass != none && getNetClassItem(netClass).empty())
        return fail(DatabaseError::NoSuchItem);
    return changeItem<StoredNet>(ItemClass::Net, net, [&](StoredNet& stored) { stored.netClass = netClass; });
}

bool isNetHighlighted(Handle net)
{
    return ask<StoredNet>(ItemClass::Net, net, &StoredNet::highlighted);
}

bool setNetHighlighted(Handle net, bool on)
{
    StoredNet* stored = lookUpNet(net);
    // Adds the difference between new and old state, so switching on a net that is already lit
    // adds 0 and switching it off adds -1. The count thus stays right when a call is repeated.
    if (stored)
        design().highlightedNetCount += on - std::exchange(stored->highlighted, on);
    return stored != nullptr;
}

} // namespace torvane::inline stromel
