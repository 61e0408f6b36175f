// Fills records from stored items, with their flags, bounds and selection.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel::store {

namespace {

template <class T, class Record>
void readHead(const T& item, Record& record)
{
    // These fields come from the stored item, so whatever its record holds in them is replaced.
    // Asking for the bounds measures the item if they are out of date.
    record.bounds = boundsOf(item);
    record.displayed = item.displayed;
    record.selected = isBodySelected(item);
    record.fixed = item.fixed;
    record.grouped = item.group != none;
    record.marked = item.dynamic;
    record.hasAttributes = !item.attributes.empty();
}

template <class T, class Record>
void readPlain(const T& item, Record& record)
{
    // The copy has to come first, because it overwrites the fields that readHead then fills.
    record = item.record;
    readHead(item, record);
}

template <class Point>
void flagAll(std::vector<Point>& points, Flags flags)
{
    if (flags != 0)
        for (Point& point : points)
            point.flags |= flags;
}

template <class Point>
void showPoints(const Item& item, std::vector<Point>& points, Flags selected, Flags marked)
{
    // Marking concerns the whole item, so it is shown even when nothing is selected.
    flagAll(points, item.dynamic ? marked : 0);
    if (item.selection.empty())
        return;
    const Piece outline = outlinePiece(item);
    // A selected outline flags all points, the last one included. A segment selected singly flags
    // only its first point, so with segment 1 of a straight polyline selected, only points[1] is
    // flagged.
    if (isPieceSelected(item, outline))
        return flagAll(points, selected);
    forEachSegment(points, [&](std::size_t index, int segment) {
        if (isPieceSelected(item, {outline.subItem, none, segment}))
            points[index].flags |= selected;
    });
}

// A point between two segments gets its In flag from the earlier segment and its Out flag from the
// later one.
void showTeardrops(const Item& item, std::vector<RoutePoint>& points)
{
    forEachSegment(points, [&](std::size_t index, int segment) {
        const auto isSelected = [&](ConEnd end) {
            return isPieceSelected(item, {ItemClass::Teardrop, static_cast<int>(end), segment});
        };
        RoutePoint& from = points[index];
        RoutePoint& to = points[index + (isArcKind(kindOf(from)) ? 2 : 1)];
        // Also tests that the teardrop exists, so a selection that outlives it shows nothing. The
        // flag is assigned, which clears a value copied from the stored record.
        from.teardropOutSelected = from.teardropOut != 0 && isSelected(ConEnd::Start);
        to.teardropInSelected = to.teardropIn != 0 && isSelected(ConEnd::End);
    });
}

bool isHighlighted(const StoredConnection& connection)
{
    // The count spares the lookup of the net while nothing is highlighted. It has to be kept in
    // step with the nets, since a net flagged while the count is 0 would not show.
    return design().highlightedNetCount > 0 && netOf(connection).highlighted;
}

void readSymbolHead(const StoredSymbol& item, Symbol& record)
{
    const Symbol& stored = item.record;
    // Fields are copied one by one, which leaves the record's content lists alone: read refills
    // them and readPlacement clears them. A new field of Symbol that both should show has to be
    // added here.
    static_cast<ItemRecord&>(record) = stored;
    readHead(item, record);
    record.position = stored.position;
    record.angle = stored.angle;
    record.mirrored = stored.mirrored;
    record.scaleMul = stored.scaleMul;
    record.scaleDiv = stored.scaleDiv;
    record.symdef = stored.symdef;
    record.part = stored.part;
    record.gateLetter = stored.gateLetter;
    record.pinExceptionCount = static_cast<int>(item.exceptions.size());
    // The assignment in the condition copies the label whether set or not, and the body runs only
    // if it is set. The copy is then both source and target of readLabel.
    for (const auto label : {&Symbol::name, &Symbol::partName})
        if ((record.*label = stored.*label))
            readLabel(item, {(stored.*label)->itemClass}, *(record.*label), *(record.*label));
}

} // namespace

// Gives a piece the state of its owner. It leaves fixed alone, since labels and terminals have
// that flag themselves.
void showPiece(const Item& owner, const Piece& piece, ItemRecord& record)
{
    record.displayed = owner.displayed;
    record.selected = !owner.selection.empty() && isPieceSelected(owner, piece);
    record.grouped = owner.group != none;
    // A label is marked along with its owner, or singly through the list that setLabelDynamic
    // keeps.
    record.marked = owner.dynamic || std::ranges::count(owner.dynamicLabels, piece) > 0;
}

void readLabel(const Item& owner, const Piece& piece, const Text& stored, Text& record)
{
    record = stored;
    record.bounds = getBounds(record);
    // A label stored with the class Connection as owner gets the class under which its connection
    // is shown, so that label and owner agree.
    if (record.ownerClass == ItemClass::Connection)
        record.ownerClass = shownClass(owner);
    showPiece(owner, piece, record);
}

// An unset label stays unset; a set one is read into a fresh text.
std::optional<Text> readLabel(const Item& owner, const Piece& piece, const std::optional<Text>& stored)
{
    std::optional<Text> label;
    if (stored)
        readLabel(owner, piece, *stored, label.emplace());
    return label;
}

Text markerLabel(const ErrorMarker& marker)
{
    Text label;
    // Takes over the marker's whole head, handle and state included. The class and owner set next
    // then make it a text that belongs to the marker.
    static_cast<ItemRecord&>(label) = marker;
    label.itemClass = ItemClass::Text;
    label.ownerClass = ItemClass::ErrorMarker;
    label.owner = marker.handle;
    label.position = marker.from;
    label.code = getLabelTextCode();
    label.text = getErrorName(marker.rule);
    // Measured last, once position, code and text are in place.
    label.bounds = getBounds(label);
    return label;
}

ItemClass shownClass(const Item& item)
{
    const auto* connection = as<StoredConnection>(&item);
    return connection ? connection->record.itemClass : item.itemClass;
}

void read(const StoredShape& item, Shape& record)
{
    readPlain(item, record);
    showPoints(item, record.points, ShapePointFlag::Selected, ShapePointFlag::Marked);
}

void read(const StoredText& item, Text& record)
{
    readPlain(item, record);
}

void read(const StoredPin& item, Pin& record)
{
    readPlain(item, record);
}

void read(const StoredOrigin& item, Origin& record)
{
    readPlain(item, record);
}

void read(const StoredSymdef& item, Symdef& record)
{
    readPlain(item, record);
    // The members of a definition are not stored items, so readHead does not reach them. They get
    // their bounds here, in the definition's own coordinates.
    forEachList(record, [](auto& list, ItemClass) {
        for (auto& member : list) {
            member.bounds = getBounds(member);
            member.displayed = true;
        }
    });
}

void read(const StoredMarker& item, ErrorMarker& record)
{
    readPlain(item, record);
    // Made from the record just filled, not from the stored one, so the label carries the current
    // state of the marker.
    record.label = markerLabel(record);
}

void read(const StoredNode& item, Junction& record)
{
    readPlain(item, record);
    if (const Item* owner = peek(record.ownerClass, record.owner)) {
        // A node with an owner shows the owner's state in place of its own. Without one, the
        // values from readPlain stand.
        showPiece(*owner, {item.itemClass, item.handle}, record);
        // showPiece has just replaced the mark with the owner's, so the node's own is added back.
        record.marked |= item.dynamic;
    }
}

void read(const StoredVia& item, Via& record)
{
    readPlain(item, record);
    // A via takes its highlight from one linked connection, which speaks for the rest as long as
    // they share a net. The test for links comes before one is fetched.
    record.highlighted =
        design().highlightedNetCount > 0 && !item.links.empty() && isHighlighted(connectionAt(item.links.after(none)));
}

void read(const StoredConnection& item, Connection& record)
{
    readPlain(item, record);
    // The net is taken from what the connection shares with its fellow members, not from its own
    // record.
    record.net = item.members->net;
    record.highlighted = isHighlighted(item);
    // Workspace flags count only while their era is the shelf's, so stepping the shelf's era
    // clears them for all connections at once.
    record.workspaceFlags = item.workspaceEra == shelfOf(item).workspaceEra ? item.workspace : 0;
    showPoints(item, record.points, RoutePointFlag::Selected, RoutePointFlag::Marked);
    if (record.hasTeardrops && !item.selection.empty())
        showTeardrops(item, record.points);
}

// Gives the head and placement without placing the content. The lists are cleared because the
// record may still hold those of another symbol.
void readPlacement(const StoredSymbol& item, Symbol& record)
{
    readSymbolHead(item, record);
    forEachList(record, [](auto& list, ItemClass) { list.clear(); });
}

void read(const StoredSymbol& item, Symbol& record)
{
    readSymbolHead(item, record);
    // The members must be placed before the loop below can give them their state.
    placeContent(item, record);
    forEachList(record, [&]<class Member>(std::vector<Member>& list, ItemClass listClass) {
        for (Member& member : list) {
            showPiece(item, {listClass, member.handle}, member);
            member.fixed = item.fixed;
            // Points exist only on shapes, and they repeat the selected and marked state of their
            // member.
            if constexpr (std::is_same_v<Member, Shape>)
                flagAll(member.points, withFlag(withFlag(0, ShapePointFlag::Selected, member.selected),
                                                ShapePointFlag::Marked, member.marked));
        }
    });
}

} // namespace torvane::inline stromel::store
