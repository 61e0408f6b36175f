// What the files of the store do for each other. All of it acts on the current design.
#pragma once

#include "database/stromel/figures/figures.hpp"
#include "database/stromel/store/design.hpp"
#include "database/stromel/stromel.hpp"

namespace torvane::inline stromel::store {

// An item's life (shelves.cpp)

/// A blank item of a class, with the next free handle but on no shelf.
std::unique_ptr<Item> makeItem(ItemClass itemClass);
/// Puts an item on its shelf and links it to all that it refers to.
Item& shelve(std::unique_ptr<Item> item);
/// Undoes that and destroys it. Nothing may refer to it any more, but a group or the selection.
void discard(Item& item);
/// Marks the design as modified, and the item as to be measured and drawn.
void noteItemChange(Item& item);
/// Changes the name under which an item's shelf finds it.
void rename(const Item& item, std::string& name, std::string_view newName);
/// Fails with `BadName` for one that is too long.
bool checkNameLength(std::string_view name, int limit);

template <class T>
T& addBlankItem(ItemClass itemClass)
{
    Item& item = shelve(makeItem(itemClass));
    noteChange();
    return static_cast<T&>(item);
}

/// Applies an edit to an item, and notes the change.
template <class T = Item, class Edit>
bool changeItem(ItemClass itemClass, Handle handle, Edit edit)
{
    T* item = lookUp<T>(itemClass, handle);
    if (!item)
        return false;
    edit(*item);
    noteItemChange(*item);
    return true;
}

// Bounds and the spatial indexes (places.cpp)

const DsRect& boundsOf(const Item& item);
/// The item has come or moved, or is about to go.
void notePlaceChange(Item& item);

// The stored form of records (conforming.cpp, validity.cpp)

/// Give a record's own fields the form in which they are stored.
void conform(Shape& shape);
void conform(Connection& connection);
void conform(Text& text);
void conform(Pin& pin);
void conform(Origin& origin);
bool hasTeardrops(const Connection& connection);
/// Sets a record's identity, and blanks what a get fills in.
void conformHead(ItemRecord& record, ItemClass itemClass, Handle handle, ItemClass ownerClass = ItemClass::None,
                 Handle owner = none);
/// Makes a text a label of an item; false, with the last error set, when it cannot be stored.
bool conformLabel(Text& label, ItemClass labelClass, Handle handle, const Item& owner);
/// Stores or removes a label, as a change of its owner.
bool putLabel(std::optional<Text>& place, std::optional<Text> label, ItemClass labelClass, Handle handle, Item& owner);

/// Why a record in stored form cannot be stored, or 0. Codes and layers need only be in range, since definitions
/// travel between designs without theirs.
ErrorCode faultOf(const Shape& shape);
ErrorCode faultOf(const Connection& connection);
ErrorCode faultOf(const Text& text);
ErrorCode faultOf(const Pin& pin);
ErrorCode faultOf(const Origin& origin);
ErrorCode faultOf(const ErrorMarker& marker);
ErrorCode faultOf(const Junction& junction);
ErrorCode faultOf(const Via& via);
ErrorCode faultOf(const Symbol& symbol);
ErrorCode faultOf(const Symdef& symdef);
ErrorCode faultOf(const PinException& exception);
bool isLayerNumber(Layer layer);
bool isOriginName(ItemClass nameId);

/// Fails with the record's fault, if it has one.
bool checkRecord(const auto& record)
{
    const ErrorCode fault = faultOf(record);
    return fault == 0 || fail(fault);
}

/// The rule that an item breaks, or null. It need not be shelved, but all that it refers to must be, but for a
/// group's own group.
const char* findFault(const Item& item);
/// The same for how groups nest.
const char* findGroupFault();

/// Visits the index of the first point of each segment, with the segment's number.
template <class Point, class Visit>
void forEachSegment(const std::vector<Point>& points, Visit visit)
{
    forEachOutlineSegment(points, [&](const OutlineSegment& segment) { visit(segment.first, segment.number); });
}

/// The first point of a segment, or null.
template <class Points>
auto* findSegment(Points& points, int segment)
{
    decltype(points.data()) found = nullptr;
    forEachSegment(points, [&](std::size_t index, int number) {
        if (number == segment)
            found = &points[index];
    });
    return found;
}

/// Visits the lists of a definition or a symbol, with the class of each.
template <class Content, class Visit>
void forEachList(Content& content, Visit visit)
{
    visit(content.outlines, ItemClass::SymbolOutline);
    visit(content.details, ItemClass::SymbolDetail);
    visit(content.pins, ItemClass::Pin);
    visit(content.origins, ItemClass::Origin);
    visit(content.texts, ItemClass::SymbolText);
}

// Gets (reading.cpp)

void read(const StoredShape& item, Shape& record);
void read(const StoredText& item, Text& record);
void read(const StoredPin& item, Pin& record);
void read(const StoredOrigin& item, Origin& record);
void read(const StoredMarker& item, ErrorMarker& record);
void read(const StoredNode& item, Junction& record);
void read(const StoredVia& item, Via& record);
void read(const StoredConnection& item, Connection& record);
void read(const StoredSymbol& item, Symbol& record);
void read(const StoredSymdef& item, Symdef& record);
/// A symbol without its content.
void readPlacement(const StoredSymbol& item, Symbol& record);
/// Gives the record of a piece its owner's state, and its own selection.
void showPiece(const Item& owner, const Piece& piece, ItemRecord& record);
/// Reads a text that is stored as a piece of an item.
void readLabel(const Item& owner, const Piece& piece, const Text& stored, Text& record);
std::optional<Text> readLabel(const Item& owner, const Piece& piece, const std::optional<Text>& stored);
/// The label that a get gives a marker.
Text markerLabel(const ErrorMarker& marker);
/// The class by which references name the item, which tells routes from connections.
ItemClass shownClass(const Item& item);

// Pieces (pieces.cpp)

struct Target {
    Item* item = nullptr;
    Piece piece;
};

/// What a reference names, in the one form in which the selection holds it; no item when it names nothing.
Target resolve(const ItemRef& ref);
ItemRef refOf(const Item& item, const Piece& piece = wholeItem);
/// The piece that is an item's outline: the whole, but for a block or bus.
Piece outlinePiece(const Item& item);
Piece attributePiece(ItemClass nameId);
/// The stored text that a piece is, or null.
Text* findLabel(Item& item, const Piece& piece);
/// The terminal that a piece is or belongs to, or null.
StoredNode* findTerminal(const Item& owner, const Piece& piece);
/// The owner of a terminal; any other item itself.
Item& outerItem(Item& item);
bool hasPiece(Item& item, const Piece& piece);
int countSegments(const Item& item);
/// Visits the pieces that some `EnumFlag`s ask for.
void forEachPiece(const Item& item, Flags flags, Callback<void(const Piece&)> visit);

// The selection (selection/)

inline bool isWhollySelected(const Item& item)
{
    return !item.selection.empty() && item.selection.front() == wholeItem;
}

/// By itself or with what it is part of.
bool isPieceSelected(const Item& item, const Piece& piece);
/// Whether any piece is, but for attributes.
bool isBodySelected(const Item& item);
void selectPiece(Item& item, const Piece& piece);
void deselectItem(Item& item);
/// Deselects the pieces that pass a test.
void deselectPieces(Item& item, Callback<bool(const Piece&)> test);
/// Deselects the pieces that the item no longer has.
void pruneSelection(Item& item);
/// Keeps the counts right when a selected connection has gained or lost its route.
void noteClassChange(const Item& item, ItemClass before);
Item& outermostGroup(Item& item);
/// A group that this leaves empty goes.
void leaveGroup(Item& item);

// Nodes and nets (nets/)

/// The node in the one form in which it is stored; nothing when there is no such node.
std::optional<NodeRef> findNode(const NodeRef& node);
/// The connections of a node, or null.
Links* linksOf(const NodeRef& node);
/// The same, with those of the other terminals for a copper's.
Links& joinedLinksOf(const NodeRef& node);
NodeRef nodeOf(const Item& item);
StoredConnection& connectionAt(Handle connection);
StoredNet& netOf(const StoredConnection& connection);
void hook(const NodeRef& node, Handle connection);
void unhook(const NodeRef& node, Handle connection);
/// Brings the ends of some connections to where their nodes are.
void followNodes(const Links& links);
bool addConnection(Connection& record);
/// Deletes a connection, splitting or deleting its net as needed.
void cutConnection(StoredConnection& connection);
void cutConnections(const Links& links);
StoredNet& makeNet(Handle netClass = none);
bool isAutomaticNetName(std::string_view name);
/// Deletes the second net and gives its connections to the first.
void mergeNets(StoredNet& kept, StoredNet& absorbed);
/// Gives the end's side a new net if the two nodes are no longer joined within this one.
void splitIfApart(StoredNet& net, const NodeRef& start, const NodeRef& end);
/// The connections of a net that are joined to a node.
std::vector<Handle> findJoined(const StoredNet& net, const NodeRef& node);
void moveConnections(std::span<const Handle> connections, Membership& to);

// Symbols (symbols/)

const Symdef& definitionOf(const Symbol& symbol);
DsPoint placedPinPosition(const Symbol& symbol, int pin);
/// These give the geometry, layers, bounds and identity, but no flags.
void placePin(const StoredSymbol& symbol, int index, Pin& pin);
void placeContent(const StoredSymbol& symbol, SymbolContent& content);
Origin placedOrigin(const Symbol& symbol, ItemClass nameId);
/// The label of a pin that has none of its own.
Text defaultPinLabel(const Pin& pin, std::string text);
Text pinLabelOf(const StoredSymbol& symbol, const Pin& pin);
/// Enters a symbol with its definition, its part and the names, or takes it out.
void enrol(StoredSymbol& symbol, bool on);
/// Conforms a record that is to replace a symbol's, and checks what it refers to.
bool admit(const StoredSymbol& symbol, Symbol& record);

} // namespace torvane::inline stromel::store
