// Reading, writing and fixing whatever a reference names.

#include "database/stromel/dynamic_labels.hpp"
#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// The buffer as a record of one type, keeping its storage if it was one already.
template <class Record>
Record& holding(SegmentBuffer& buffer)
{
    // A record that is kept still has its old contents, so the reader has to overwrite or clear
    // each field. The reference ends when the buffer takes another type.
    Record* held = std::get_if<Record>(&buffer);
    return held ? *held : buffer.emplace<Record>();
}

bool readWhole(const Item& item, SegmentBuffer& buffer)
{
    // The stored type chooses both the record type for the buffer and the overload of read. A type
    // without a record leaves the buffer as it was and sets BadClass.
    return withItem(item, [&]<class T>(const T& stored) {
        if constexpr (WithRecord<T>)
            read(stored, holding<decltype(T::record)>(buffer));
        return WithRecord<T> || fail(DatabaseError::BadClass);
    });
}

bool readContent(const StoredSymbol& symbol, const Piece& piece, SegmentBuffer& buffer)
{
    // Pins and pin numbers have calls of their own, which spares reading the whole symbol.
    if (piece.subItem == ItemClass::Pin)
        return getSymbolPin(symbol.itemClass, symbol.handle, piece.index, holding<Pin>(buffer));
    if (piece.subItem == ItemClass::PinNumber)
        return getSymbolPinNumName(symbol.itemClass, symbol.handle, piece.index, holding<Text>(buffer));
    // Other content exists only in placed form, so the whole symbol is read and the one member
    // moved out.
    Symbol whole;
    read(symbol, whole);
    forEachList(whole, [&](auto& list, ItemClass listClass) {
        // The search result is used unchecked. That holds only for a piece that resolve has
        // accepted, since hasPiece has then found the handle in the definition.
        if (listClass == piece.subItem)
            buffer = std::move(*std::ranges::find(list, piece.index, &ItemRecord::handle));
    });
    return true;
}

void flagSegment(SegmentBuffer& buffer, int segment)
{
    // findSegment is not checked for null here, so the segment must have passed hasPiece.
    if (auto* shape = std::get_if<Shape>(&buffer))
        findSegment(shape->points, segment)->flags |= ShapePointFlag::Selected;
    else if (auto* route = std::get_if<Connection>(&buffer))
        findSegment(route->points, segment)->flags |= RoutePointFlag::Selected;
}

bool putText(const Text& text)
{
    switch (text.itemClass) {
    case ItemClass::Text:
    case ItemClass::SymbolText:
        // Only a text without an owner can be put by itself.
        return text.owner == none ? putItem(text.itemClass, text) : fail(DatabaseError::BadClass);
    case ItemClass::BlockName: return putBlockName(text.owner, text);
    case ItemClass::BusSignal: return putBusSignal(text.owner, text);
    case ItemClass::PinNumber: return putSymbolPinNumName(text.ownerClass, text.owner, text.pin, text);
    case ItemClass::SignalName:
    case ItemClass::TerminalSignal: {
        if (isSymbolKind(text.ownerClass))
            return putSymbolPinSignal(text.ownerClass, text.owner, text.handle, text);
        // An owner that is no symbol has to be a stored node, which holds its signal label itself.
        auto* node = lookUp<StoredNode>(text.ownerClass, text.owner);
        return node && putLabel(node->signal, text, ItemClass::SignalName, node->handle, *node);
    }
    // A class not listed is taken as the id of an attribute and left to putExtraAttrib.
    default: return putExtraAttrib(text);
    }
}

/// The first point of the segment of a connection that a target names, or null.
RoutePoint* routeSegmentOf(const Target& target)
{
    auto* route = as<StoredConnection>(target.item);
    // For a whole route the segment is none, and callers count on getting null then. Teardrops
    // give null too, as their subItem is not None.
    return route && target.piece.subItem == ItemClass::None ? findSegment(route->record.points, target.piece.segment)
                                                            : nullptr;
}

/// The flag that fixes a piece; most pieces share their item's.
bool& fixedFlagOf(const Target& target)
{
    // The label has to be tried first: findTerminal also accepts TerminalSignal, so the other
    // order would fix the terminal instead of its signal.
    if (Text* label = findLabel(*target.item, target.piece))
        return label->fixed;
    StoredNode* terminal = findTerminal(*target.item, target.piece);
    return terminal ? terminal->fixed : target.item->fixed;
}

} // namespace

bool getDsItem(const ItemRef& ref, SegmentBuffer& record)
{
    const auto [item, piece] = resolve(ref);
    if (!item)
        return false;
    // Outlines, segments and teardrops have no record of their own, so the whole item is read for
    // them.
    if (piece == wholeItem || piece.subItem == outlinePiece(*item).subItem || piece.subItem == ItemClass::Teardrop) {
        if (!readWhole(*item, record))
            return false;
        // Shows the named segment as selected even if the item's own selection does not include
        // it. The test for 0 or more keeps out references without a segment.
        if (ref.state && piece.segment >= 0 && piece.subItem != ItemClass::Teardrop)
            flagSegment(record, piece.segment);
        return true;
    }
    // Labels come before terminals for the same reason as in fixedFlagOf: a TerminalSignal piece
    // would otherwise return the terminal.
    if (const Text* label = findLabel(*item, piece)) {
        readLabel(*item, piece, *label, holding<Text>(record));
        return true;
    }
    if (const StoredNode* terminal = findTerminal(*item, piece))
        return readWhole(*terminal, record);
    if (const auto* symbol = as<StoredSymbol>(item))
        return readContent(*symbol, piece, record);
    // After the cases above, the one piece that resolve lets through is the number of a pin item.
    return getPinNumber(item->handle, holding<Text>(record));
}

bool setLabelDynamic(const ItemRef& label, bool on)
{
    const auto [item, piece] = resolve(label);
    if (!item)
        return false;
    // Erasing first keeps a piece from being listed twice when it is switched on repeatedly.
    std::erase(item->dynamicLabels, piece);
    if (on)
        item->dynamicLabels.push_back(piece);
    return true;
}

bool putDsItem(const SegmentBuffer& record)
{
    return std::visit(
        []<class Record>(const Record& held) {
            // The type of the record chooses the way: texts are sorted further by class in
            // putText, while definitions and pin names are refused. Other records are refused if a
            // symbol owns them, as they are part of its content and not items.
            if constexpr (std::is_same_v<Record, Text>)
                return putText(held);
            else if constexpr (std::is_same_v<Record, Symdef> || std::is_same_v<Record, PinNames>)
                return fail(DatabaseError::BadClass);
            else
                return isSymbolKind(held.ownerClass) ? fail(DatabaseError::BadClass) : putItem(held.itemClass, held);
        },
        record);
}

std::optional<DsPoint> getItemOrigin(const ItemRef& ref)
{
    SegmentBuffer record;
    if (!getDsItem(ref, record))
        return std::nullopt;
    return std::visit(
        [&](const auto& held) -> std::optional<DsPoint> {
            // The first field found decides, in the order position, points, from, origin.
            if constexpr (requires { held.position; }) {
                return held.position;
            } else if constexpr (requires { held.points; }) {
                // A named segment gives its first point. Without one, or if it is not found, the
                // first point of the whole item serves, so points must not be empty.
                const auto* start = findSegment(held.points, ref.sub3);
                return positionOf(start ? *start : held.points.front());
            } else if constexpr (requires { held.from; }) {
                return held.from;
            } else if constexpr (requires { held.origin; }) {
                return held.origin;
            } else {
                return std::nullopt;
            }
        },
        record);
}

// Judges by the classes alone and looks nothing up, so it can be true for an item that does not
// exist. A block's outline passes; its terminals do not.
bool isItemShape(const ItemRef& ref)
{
    return classOfArray(ref.itemClass) == ClassFamily::Shape &&
           (ref.sub1 == ItemClass::None || classOfArray(ref.sub1) == ClassFamily::Shape);
}

bool fixDsItem(const ItemRef& ref, bool on)
{
    const Target target = resolve(ref);
    if (!target.item)
        return false;
    // Does nothing for items other than connections, so the caller below need not test the form.
    const auto fixSegments = [&](bool fixed) {
        if (auto* route = as<StoredConnection>(target.item))
            forEachSegment(route->record.points, [&](std::size_t index, int) {
                Flags& flags = route->record.points[index].flags;
                flags = withFlag(flags, RoutePointFlag::Fixed, fixed);
            });
    };
    // Freeing segment 1 of a fixed route with 4 segments clears the route's flag, sets Fixed on
    // all four and then takes it off segment 1, so 0, 2 and 3 stay fixed. The order matters: done
    // first, the freeing would be undone.
    if (RoutePoint* segment = routeSegmentOf(target)) {
        // Freeing one segment of a fixed route leaves the others fixed singly.
        if (!on && std::exchange(target.item->fixed, false))
            fixSegments(true);
        segment->flags = withFlag(segment->flags, RoutePointFlag::Fixed, on);
    } else {
        fixedFlagOf(target) = on;
        // The segments follow the whole route; otherwise those fixed singly would stay fixed after
        // the route is freed.
        if (target.piece == wholeItem)
            fixSegments(on);
    }
    noteChange();
    return true;
}

bool isDsItemFixed(const ItemRef& ref)
{
    const Target target = resolve(ref);
    if (!target.item)
        return false;
    const RoutePoint* segment = routeSegmentOf(target);
    // A segment counts as fixed through its route or by its own flag. It does not work the other
    // way round: a route whose segments are all fixed singly is not reported as fixed.
    return fixedFlagOf(target) || (segment && hasFlag(segment->flags, RoutePointFlag::Fixed));
}

} // namespace torvane::inline stromel
