// The rules that a design keeps: those of each item, which a file must show too, and those of the links between them.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// A label repeats the class and handle of its owner, so both must agree with the item that holds
// it, besides what faultOf asks of the text itself.
bool isOwnLabel(const Text& label, ItemClass labelClass, const Item& owner)
{
    return label.itemClass == labelClass && label.ownerClass == owner.itemClass && label.owner == owner.handle &&
           faultOf(label) == 0;
}

// A label that is absent passes, so optional ones can be handed over without a test.
bool isOwnLabel(const std::optional<Text>& label, ItemClass labelClass, const Item& owner)
{
    return !label || isOwnLabel(*label, labelClass, owner);
}

// Each overload returns null for a sound item, or else the end of a sentence that checkInvariants
// puts after the item's class name and handle.
const char* ownFault(const StoredShape& shape)
{
    // Only the first board passes: with boards 0 and 3, nextBoardItem(none) gives 0, which differs
    // from 3. When it gives none, the shape is not on the shelf yet and has no rival.
    if (shape.itemClass == ItemClass::Board && nextBoardItem(none) != none && nextBoardItem(none) != shape.handle)
        return "is a second board";
    // addBusSignal gives out nextBusSignal as the next handle, so the signals there must lie below
    // it, or a new one would overwrite an old one. With a counter of 3, handles 0 to 2 are in
    // range, and gaps are allowed.
    for (const auto& [handle, signal] : shape.busSignals)
        if (handle < 0 || handle >= shape.nextBusSignal || !isOwnLabel(signal, ItemClass::BusSignal, shape))
            return "has a bad signal";
    const bool isSound = isOwnLabel(shape.blockName, ItemClass::BlockName, shape) && isLayerNumber(shape.blockSheet);
    return isSound ? nullptr : "has a bad name or sheet";
}

const char* ownFault(const StoredNode& node)
{
    // The node's class decides whether it has an owner. Where it has none, `owner` must be none as
    // well; otherwise the owner must exist.
    const Junction& record = node.record;
    if (record.ownerClass != terminalOwnerClass(node.itemClass) ||
        (record.ownerClass == ItemClass::None ? record.owner != none : !peek(record.ownerClass, record.owner)))
        return "has a bad owner";
    return isOwnLabel(node.signal, ItemClass::SignalName, node) ? nullptr : "has a bad signal";
}

// renameOrigin keeps this true by adding the origin anew under its other name, rather than
// changing nameId in place.
const char* ownFault(const StoredOrigin& origin)
{
    return static_cast<Handle>(origin.record.nameId) == origin.handle ? nullptr : "is not kept under its name";
}

const char* ownFault(const StoredConnection& connection)
{
    // Once `members` is set, the net is read from there, and record.net counts only while
    // `members` is null.
    const Connection& record = connection.record;
    if (!peek(ItemClass::Net, connection.members ? connection.members->net : record.net))
        return "has no net";
    // This asks more than that a node exists: the stored reference must be the very one that
    // findNode gives back. It comes before the comparison of positions, which needs both nodes.
    if (findNode(record.start) != record.start || findNode(record.end) != record.end)
        return "ends on no node";
    if (positionOf(record.points.front()) != getPositionOfNode(record.start) ||
        positionOf(record.points.back()) != getPositionOfNode(record.end))
        return "does not end where its nodes are";
    return record.routed == (record.itemClass == ItemClass::Route) ? nullptr : "is of the wrong class";
}

const char* ownFault(const StoredSymbol& symbol)
{
    const Symbol& record = symbol.record;
    // The definition must be known to exist before the pin checks below, which count its pins
    // through definitionOf.
    if (!peek(ItemClass::Symdef, record.symdef) || (record.part != none && !peek(ItemClass::Part, record.part)))
        return "has no definition or part";
    // Symbols of all kinds draw on one range of handles, so if one kind has handle 5, no other
    // kind may have it.
    for (const SymbolKind kind : symbolKinds)
        if (kind != symbol.itemClass && peek(kind, symbol.handle))
            return "shares its handle";
    // The cast makes a negative pin a huge number, so one comparison guards both ends: with 14
    // pins, 0 to 13 pass while -1 and 14 fail.
    const auto isPin = [&](int pin) { return static_cast<std::size_t>(pin) < definitionOf(record).pins.size(); };
    for (const auto& [pin, exception] : symbol.exceptions)
        if (!isPin(pin) || exception.pin != pin || faultOf(exception) != 0)
            return "has a bad pin exception";
    for (const auto& [pin, labels] : symbol.pinLabels)
        if (!isPin(pin) || !isOwnLabel(labels.label, ItemClass::PinNumber, symbol) ||
            !isOwnLabel(labels.signal, ItemClass::SignalName, symbol))
            return "has a bad pin label";
    const bool isSound = isOwnLabel(record.name, ItemClass::SymbolName, symbol) &&
                         isOwnLabel(record.partName, ItemClass::PartName, symbol);
    return isSound ? nullptr : "has a bad label";
}

// The index gives the lowest handle that bears the name. If nets 2 and 6 share one, it gives 2, so
// net 6 is reported. A net that is not indexed yet may find no bearer, and passes.
const char* ownFault(const StoredNet& net)
{
    const NameIndex& names = shelfOf(net).names;
    if (const Handle bearer = names.after(net.name); net.name.empty() || (bearer != none && bearer != net.handle))
        return "has no name of its own";
    return net.netClass == none || !getNetClassItem(net.netClass).empty() ? nullptr : "has a bad class";
}

// For the stored types without rules of their own. As a template it yields to the exact overloads
// above, so a new rule needs only another overload.
const char* ownFault(const auto&)
{
    return nullptr;
}

// The links back, which no file holds.

bool isLinked(const StoredConnection& connection)
{
    // HandleList keeps its handles in ascending order, which the binary search relies on.
    const auto lists = [&](const Links& links) {
        return std::ranges::binary_search(links.handles(), connection.handle);
    };
    // A connection must be known to its net and at both its ends. The pointers are compared first,
    // as the next test already goes through connection.members.
    const Connection& record = connection.record;
    return netOf(connection).members.get() == connection.members &&
           connection.members->connections.contains(connection.handle) && lists(*linksOf(record.start)) &&
           lists(*linksOf(record.end)) && lists(joinedLinksOf(record.start)) && lists(joinedLinksOf(record.end));
}

bool isLinked(const StoredNet& net)
{
    // The other direction of the test for connections: each handle in the set must exist and point
    // back to this same `members` object.
    const std::set<Handle>& connections = net.members->connections;
    for (const Handle handle : connections)
        if (!peek(ItemClass::Connection, handle) || connectionAt(handle).members != net.members.get())
            return false;
    // A net without mayHaveIslands promises that its connections all hang together, so a walk from
    // the first one must find as many as the set holds: 3 found out of 5 breaks the promise. An
    // empty net is let through before begin() is read.
    return net.members->net == net.handle && shelfOf(net).names.after(net.name) == net.handle &&
           (net.mayHaveIslands || connections.empty() ||
            findJoined(net, connectionAt(*connections.begin()).record.start).size() == connections.size());
}

// A handle must be listed once for each end that the connection has at this node. One that starts
// and ends here gives 1 + 1, so it must be there twice.
bool endAt(const Links& links, const NodeRef& node)
{
    return std::ranges::all_of(links.handles(), [&](Handle handle) {
        const auto* connection = peek<StoredConnection>(ItemClass::Connection, handle);
        return connection && std::ranges::count(links.handles(), handle) ==
                                 (connection->record.start == node) + (connection->record.end == node);
    });
}

bool isLinked(const StoredSymbol& symbol)
{
    const Symbol& record = symbol.record;
    // The position in pinLinks is the pin number, so the node references are built by counting
    // along.
    for (int pin = 0; const Links& links : symbol.pinLinks)
        if (!endAt(links, {symbol.handle, pin++, symbol.itemClass}))
            return false;
    // Names of symbols may be shared, so asking for the first bearer is not enough. Searching from
    // handle - 1 tells whether this one is listed: for symbol 7, the bearer after 6 must be 7. An
    // empty name is excused, since NameIndex skips it.
    return symbol.pinLinks.size() == definitionOf(record).pins.size() &&
           peek<StoredSymdef>(ItemClass::Symdef, record.symdef)->users.contains(symbol.handle) &&
           (!record.name || record.name->text.empty() ||
            shelfOf(symbol).names.after(record.name->text, symbol.handle - 1) == symbol.handle);
}

bool isLinked(const StoredShape& shape)
{
    // Copper gathers the links of all its terminals in its own list: terminals with 2 and 1 links
    // call for 3 there. Shapes of other classes must have an empty list.
    std::size_t endCount = 0;
    for (const Handle handle : shape.terminals) {
        const auto* terminal = peek<StoredNode>(shelfKindOf(shape).terminalClass, handle);
        if (!terminal || terminal->record.owner != shape.handle)
            return false;
        endCount += terminal->links.handles().size();
    }
    return shape.links.handles().size() == (shape.itemClass == ItemClass::Copper ? endCount : 0);
}

// Looks from the group to its members; findLinkFault looks from the member to its group.
bool isLinked(const StoredGroup& group)
{
    return std::ranges::all_of(group.members, [&](const Item* member) { return member->group == group.handle; });
}

bool isLinked(const auto& item)
{
    if constexpr (requires { item.links; })
        return endAt(item.links, nodeOf(item));
    return true;
}

const char* findLinkFault(Item& item)
{
    if (!withItem(std::as_const(item), [](const auto& stored) { return isLinked(stored); }))
        return "is not linked both ways";
    if (item.group != none && !peek<StoredGroup>(ItemClass::Group, item.group)->members.contains(&item))
        return "is missing from its group";
    // An item must be in the design's selection exactly when it has selected pieces, so equality
    // of `contains` and `empty` is the fault. Each piece must also still exist on the item.
    if (design().selection.items.contains(&item) == item.selection.empty() ||
        !std::ranges::all_of(item.selection, [&](const Piece& piece) { return hasPiece(item, piece); }))
        return "is wrongly selected";
    // The old bounds are copied before boundsEra is reset, so that the second call cannot
    // overwrite what it is compared with. This reset is why the item is not const here.
    const DsRect kept = boundsOf(item);
    item.boundsEra = 0;
    return boundsOf(item) == kept ? nullptr : "has stale bounds";
}

const char* findCountFault()
{
    Selection counted;
    int dynamicCount = 0;
    std::size_t selectedCount = 0;
    forEveryItem([&](const Item& item) {
        dynamicCount += item.dynamic;
        selectedCount += !item.selection.empty();
        // A selected group counts as an item, but adds nothing to the counts by class or by piece.
        if (item.selection.empty() || item.form == Form::Group)
            return;
        ++counted.itemsByClass[shownClass(item)];
        for (const Piece& piece : item.selection)
            ++counted.piecesBySubItem[piece.subItem];
    });
    const Selection& kept = design().selection;
    if (selectedCount != kept.items.size() || counted.itemsByClass != kept.itemsByClass ||
        counted.piecesBySubItem != kept.piecesBySubItem)
        return "The selection is miscounted";
    return dynamicCount == design().dynamicCount ? nullptr : "The dynamic items are miscounted";
}

} // namespace

const char* store::findFault(const Item& item)
{
    ItemClass previous = ItemClass::None;
    // Attributes must stand in strictly rising order of class. As `previous` moves along, `<=`
    // refuses both a wrong order and a repeat: 40, 42, 42 fails at the third.
    for (const Text& attribute : item.attributes)
        if (attribute.itemClass <= std::exchange(previous, attribute.itemClass) ||
            getUdaSequenceNumber(attribute.itemClass) == none || !isOwnLabel(attribute, attribute.itemClass, item))
            return "has a bad attribute";
    // For groups this is left to findGroupFault, which follows the whole chain outwards.
    if (item.group != none && item.form != Form::Group && !peek(ItemClass::Group, item.group))
        return "is in no group";
    return withItem(item, [&]<class T>(const T& stored) {
        // The classes need only share a shelf, as a record can have another class than its item: a
        // symbol detail may hold symbol copper. The record is checked before ownFault, which reads
        // further into it.
        if constexpr (WithRecord<T>)
            if (shelfNumber(stored.record.itemClass) != shelfNumber(item.itemClass) ||
                stored.record.handle != item.handle || faultOf(stored.record) != 0)
                return "has a bad record";
        return ownFault(stored);
    });
}

const char* store::findGroupFault()
{
    const Shelf& groups = *findShelf(ItemClass::Group);
    const char* fault = nullptr;
    forEachItem(groups, [&](const Item& group) {
        // A walk outwards cannot pass more groups than there are, so a greater depth means a ring.
        // Two groups within each other reach depth 3 with a count of 2, and the walk stops there.
        std::size_t depth = 0;
        for (const Item* outer = &group; !fault && outer->group != none;)
            if (!(outer = peek(ItemClass::Group, outer->group)) || ++depth > groups.live.count)
                fault = "A group is within itself, or within none that exists";
    });
    return fault;
}

// Returns an empty string if every rule holds, otherwise the first fault found.
std::string checkInvariants()
{
    if (!areTablesValid(tables()) || !areSettingsValid(design().settings))
        return "The tables or settings are not valid";
    if (const char* fault = findGroupFault())
        return fault;
    std::string report;
    const auto checkAll = [&](auto findIn) {
        forEveryItem([&](Item& item) {
            // After the first fault the walk goes on, but no more items are examined, so the
            // report names the first one.
            if (const char* fault = report.empty() ? findIn(item) : nullptr)
                report = getItemClassName(item.itemClass) + ' ' + std::to_string(item.handle) + ' ' + fault;
        });
    };
    // The order matters: findLinkFault follows owners, nets, definitions and groups without asking
    // whether they exist, which findFault has to establish for all items beforehand.
    checkAll(findFault);
    checkAll(findLinkFault);
    const char* fault = report.empty() ? findCountFault() : nullptr;
    return fault ? fault : report;
}

} // namespace torvane::inline stromel
