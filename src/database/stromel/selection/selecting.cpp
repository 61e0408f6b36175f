// What is selected. Each item holds its own selected pieces, and the design counts them as they come and go.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// Keeps each item's sorted list of selected pieces in step with the design's set of selected items
// and its counts. `setItemSelection` resolves a reference, widens it to a group or cut-out where
// asked, and passes through `setSelected` to `selectPiece` or `deselectPiece`, which adjust the
// counts as pieces come and go. `getSelectionOverview` can then answer from the counts without
// visiting items. A list holds no piece that another one in it covers.
void addToCount(std::map<ItemClass, int>& counts, ItemClass key, int step)
{
    // An entry that reaches zero must go, since the overview takes the size of the map as the
    // number of different classes.
    if ((counts[key] += step) == 0)
        counts.erase(key);
}

void countPiece(const Item& item, const Piece& piece, int step)
{
    if (item.form != Form::Group)
        addToCount(design().selection.piecesBySubItem, piece.subItem, step);
}

// To be called only when an item's list stops being empty, with 1, or becomes empty, with -1.
// Groups are counted apart, so they do not add to the item count.
void countItem(Item& item, int step)
{
    Selection& selection = design().selection;
    if (step > 0)
        selection.items.insert(&item);
    else
        selection.items.erase(&item);
    if (item.form == Form::Group)
        selection.groupCount += step;
    else
        addToCount(selection.itemsByClass, shownClass(item), step);
}

/// Whether selecting the first selects the second.
bool covers(const Piece& outer, const Piece& inner)
{
    return outer == wholeItem || outer == inner ||
           (outer.segment == none && outer.subItem == inner.subItem && outer.index == inner.index);
}

/// The numbers of the segments of the cut-out that holds a segment; none when it belongs to the outline.
std::vector<int> cutoutSegments(const Item& item, int segment)
{
    std::vector<int> segments;
    const auto* shape = as<StoredShape>(&item);
    const SbPoint* member = shape ? findSegment(shape->record.points, segment) : nullptr;
    if (!member)
        return segments;
    const std::vector<SbPoint>& points = shape->record.points;
    const SbPoint* first = member;
    // An `End` point closes the outline and each cut-out, so the loop starts just after the
    // previous `End`, or at the first point for the outline itself.
    while (first != points.data() && kindOf(first[-1]) != PointKind::End)
        --first;
    const SbPoint* last = member;
    while (kindOf(*last) != PointKind::End)
        ++last;
    // The `End` point starts no segment and is left out. With `End` at points 4 and 8, a segment
    // of the cut-out gives those starting at points 5, 6 and 7.
    if (first != points.data())
        forEachSegment(points, [&](std::size_t index, int number) {
            if (first <= &points[index] && &points[index] < last)
                segments.push_back(number);
        });
    return segments;
}

/// The pieces that one stands for: itself, or the segments of a whole cut-out.
std::vector<Piece> expanded(const Item& item, const Piece& piece)
{
    // A segment number below `none` is the negative of a segment in the cut-out meant: -5 stands
    // for the whole cut-out that holds segment 5. If that segment lies on the outline, the outline
    // piece is given instead.
    if (piece.segment >= none)
        return {piece};
    std::vector<Piece> pieces;
    for (const int segment : cutoutSegments(item, -piece.segment))
        pieces.push_back({piece.subItem, none, segment});
    if (pieces.empty())
        pieces.push_back(outlinePiece(item));
    return pieces;
}

void deselectPiece(Item& item, const Piece& piece)
{
    const Piece outline = outlinePiece(item);
    // Worked out before the removal below, which would erase the answer. Taking segment 2 from a
    // selected outline of four drops the outline piece and then selects segments 0, 1 and 3
    // singly.
    const bool leavesOtherSegments =
        piece.subItem == outline.subItem && piece.segment != none && isPieceSelected(item, outline);
    deselectPieces(item, [&](const Piece& held) { return covers(piece, held) || covers(held, piece); });
    if (leavesOtherSegments)
        for (int segment = 0, count = countSegments(item); segment < count; ++segment)
            if (segment != piece.segment)
                selectPiece(item, {outline.subItem, none, segment});
}

/// A group stands for its members too, and a net for its connections alone.
void setSelected(Item& item, const Piece& piece, bool on)
{
    // A net is not entered in the selection itself; its connections are.
    if (const auto* net = as<StoredNet>(&item); net && piece == wholeItem) {
        for (const Handle connection : net->members->connections)
            setSelected(connectionAt(connection), wholeItem, on);
        return;
    }
    on ? selectPiece(item, piece) : deselectPiece(item, piece);
    if (const auto* group = as<StoredGroup>(&item); group && piece == wholeItem)
        for (Item* member : group->members)
            setSelected(*member, wholeItem, on);
}

} // namespace

bool store::isPieceSelected(const Item& item, const Piece& piece)
{
    // A piece is also selected through the whole item, or a segment through its undivided outline.
    // The binary searches need the list sorted.
    return isWhollySelected(item) || std::ranges::binary_search(item.selection, piece) ||
           (piece.segment != none && std::ranges::binary_search(item.selection, Piece{piece.subItem, piece.index}));
}

bool store::isBodySelected(const Item& item)
{
    // Attributes sort last.
    return !item.selection.empty() && item.selection.front().subItem < ItemClass::FirstAttributeName;
}

void store::selectPiece(Item& item, const Piece& piece)
{
    if (isPieceSelected(item, piece))
        return;
    // Narrower pieces give way to the one that covers them. This may empty the list and uncount
    // the item, so the test for an empty list must come afterwards to count it again.
    if (piece.segment == none)
        deselectPieces(item, [&](const Piece& held) { return covers(piece, held); });
    if (item.selection.empty())
        countItem(item, 1);
    item.selection.insert(std::ranges::lower_bound(item.selection, piece), piece);
    countPiece(item, piece, 1);
}

void store::deselectPieces(Item& item, Callback<bool(const Piece&)> test)
{
    if (item.selection.empty())
        return;
    // Must be read before the pieces are erased, as it decides whether the item's group loses its
    // selection too.
    const bool wasWhole = isWhollySelected(item);
    std::erase_if(item.selection, [&](const Piece& piece) {
        const bool goes = test(piece);
        if (goes)
            countPiece(item, piece, -1);
        return goes;
    });
    if (item.selection.empty())
        countItem(item, -1);
    // A group is selected only while all of it is.
    if (Item* group = wasWhole && item.selection.empty() ? peek(ItemClass::Group, item.group) : nullptr)
        deselectPiece(*group, wholeItem);
}

void store::deselectItem(Item& item)
{
    deselectPieces(item, [](const Piece&) { return true; });
}

void store::pruneSelection(Item& item)
{
    if (item.selection.empty() || isWhollySelected(item))
        return;
    const ItemClass outline = outlinePiece(item).subItem;
    const int segmentCount = countSegments(item);
    deselectPieces(item, [&](const Piece& piece) {
        // If an outline shrinks from six segments to four, segments 4 and 5 go. The undivided
        // outline stays, since its segment is `none`.
        return piece.subItem == outline ? piece.segment >= segmentCount : !hasPiece(item, piece);
    });
}

void store::noteClassChange(const Item& item, ItemClass before)
{
    if (item.selection.empty())
        return;
    // Expects the item to show its new class already, with the old one passed in.
    addToCount(design().selection.itemsByClass, shownClass(item), 1);
    addToCount(design().selection.itemsByClass, before, -1);
}

bool setItemSelection(const ItemRef& ref, bool whole)
{
    const auto [item, piece] = resolve(whole ? refTo(ref.itemClass, ref.handle) : ref);
    if (!item)
        return false;
    if (whole)
        setSelected(outermostGroup(*item), wholeItem, ref.state);
    else
        for (const Piece& single : expanded(*item, piece))
            setSelected(*item, single, ref.state);
    return true;
}

void deselectAll()
{
    Selection& selection = design().selection;
    // The lists are cleared directly, because `deselectPieces` would erase items from the set
    // being walked.
    for (Item* item : selection.items)
        item->selection.clear();
    selection = {};
}

bool isAnythingSelected()
{
    return !design().selection.items.empty();
}

bool isItemSelected(const ItemRef& ref)
{
    const Target target = resolve(ref);
    if (!target.item)
        return false;
    if (const auto* net = as<StoredNet>(target.item)) {
        const std::set<Handle>& connections = net->members->connections;
        // A net without connections needs its own test, since `all_of` is true for an empty range.
        return !connections.empty() && std::ranges::all_of(connections, [](Handle connection) {
            return isWhollySelected(connectionAt(connection));
        });
    }
    return std::ranges::all_of(expanded(*target.item, target.piece),
                               [&](const Piece& piece) { return isPieceSelected(*target.item, piece); });
}

bool areAnyExtraAttribsSelected(ItemClass itemClass, Handle item)
{
    const Item* owner = peek(itemClass, item);
    return owner && std::ranges::any_of(owner->attributes, [&](const Text& attribute) {
               return isPieceSelected(*owner, attributePiece(attribute.itemClass));
           });
}

CutoutPick isSelectedSegmentCutout(const ItemRef& ref)
{
    const Target target = resolve(ref);
    if (!target.item || target.piece.segment == none)
        return {};
    // The absolute value serves both a single segment's number and the negative form for a whole
    // cut-out.
    const std::vector<int> segments = cutoutSegments(*target.item, std::abs(target.piece.segment));
    const auto isSelected = [&](int segment) {
        return isPieceSelected(*target.item, {target.piece.subItem, none, segment});
    };
    return {!segments.empty(), !segments.empty() && std::ranges::all_of(segments, isSelected)};
}

SelectionOverview getSelectionOverview()
{
    const Selection& selection = design().selection;
    SelectionOverview overview{.groupCount = selection.groupCount};
    for (const auto& [itemClass, count] : selection.itemsByClass) {
        overview.itemCount += count;
        overview.blockCount += itemClass == ItemClass::Block ? count : 0;
        overview.connectionCount += itemClass == ItemClass::Connection ? count : 0;
        overview.routeCount += itemClass == ItemClass::Route ? count : 0;
        overview.symbolCount += isSymbolKind(itemClass) ? count : 0;
    }
    overview.singleItem = overview.itemCount == 1;
    // With nothing selected the map is empty, so `sameClass` is false and the class stays `None`.
    // Three routes and a via give a count of 4 and also false.
    if ((overview.sameClass = selection.itemsByClass.size() == 1))
        overview.itemClass = selection.itemsByClass.begin()->first;
    if ((overview.sameSubItem = selection.piecesBySubItem.size() == 1)) {
        overview.subItem = selection.piecesBySubItem.begin()->first;
        overview.singleSubItem = selection.piecesBySubItem.begin()->second == 1;
    }
    return overview;
}

} // namespace torvane::inline stromel
