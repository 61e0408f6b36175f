// What a design keeps of each item. Only the handles in the records are saved; every link back is made from those.
#pragma once

#include "database/stromel/store/handle_sets.hpp"
#include "database/stromel/symbols.hpp"

#include <map>
#include <memory>

namespace torvane::inline stromel::store {

/// A piece of an item as a reference names it; by default, the whole.
struct Piece {
    ItemClass subItem = ItemClass::None;
    int index = none;
    int segment = none;

    auto operator<=>(const Piece&) const = default;
};

inline constexpr Piece wholeItem{};

/// Which of the structs below an item is.
enum class Form { Shape, Text, Pin, Origin, Marker, Node, Via, Connection, Symbol, Symdef, Part, Net, Group };

/// What all items have. Their records' own flags and bounds are blank, and a get fills them from here.
struct Item : Pinned {
    virtual ~Item() = default;

    ItemClass itemClass = ItemClass::None; ///< Its shelf's.
    Handle handle = none;
    Form form = Form::Shape;
    Handle group = none;
    bool fixed = false;
    bool displayed = true;
    bool dynamic = false;
    bool indexed = false; ///< The shelf's spatial index holds it, as `reach`.
    Flags workspace = 0;
    unsigned workspaceEra = 0;      ///< The flags count as 0 unless this is the shelf's.
    mutable unsigned boundsEra = 0; ///< The bounds are stale unless this is the design's.
    mutable DsRect bounds;
    DsRect reach;
    std::vector<Text> attributes; ///< In the order of their name ids.
    std::vector<Piece> selection; ///< In order. The whole stands alone.
    std::vector<Piece> dynamicLabels;
};

struct ItemOrder {
    bool operator()(const Item* a, const Item* b) const
    {
        return std::pair{a->itemClass, a->handle} < std::pair{b->itemClass, b->handle};
    }
};

using ItemSet = std::set<Item*, ItemOrder>;

/// The connections that end on a node; one with both ends there is listed twice.
struct Links : HandleList {
    std::uint64_t visit = 0; ///< The last search that came by.
};

template <Form itsForm, class Record>
struct Stored : Item {
    static constexpr Form ownForm = itsForm;
    Record record;
};

using StoredText = Stored<Form::Text, Text>;
using StoredPin = Stored<Form::Pin, Pin>;
using StoredOrigin = Stored<Form::Origin, Origin>;
using StoredMarker = Stored<Form::Marker, ErrorMarker>;

/// Also an area, a copper, a block or a bus.
struct StoredShape : Stored<Form::Shape, Shape> {
    std::string name; ///< An area's.
    Flags areaType = 0;
    std::optional<Text> blockName;
    Layer blockSheet = none;
    std::map<Handle, Text> busSignals;
    Handle nextBusSignal = 0;
    std::set<Handle> terminals;
    Links links; ///< Of all of a copper's terminals, which count as joined.
};

/// A junction, dangler or terminal.
struct StoredNode : Stored<Form::Node, Junction> {
    std::optional<Text> signal;
    Links links;
};

struct StoredVia : Stored<Form::Via, Via> {
    Links links;
};

/// The connections of a net. Two nets can exchange theirs, so a merge or split moves only the smaller share.
struct Membership {
    Handle net = none;
    std::set<Handle> connections;
};

/// Its record's net is only what a file gave or gets; `members` has the true one.
struct StoredConnection : Stored<Form::Connection, Connection> {
    Membership* members = nullptr;
    std::uint64_t visit = 0;
};

struct StoredNet : Item {
    static constexpr Form ownForm = Form::Net;
    std::string name;
    Handle netClass = none;
    bool highlighted = false;
    bool mayHaveIslands = true; ///< False when all of its connections are known to be joined.
    std::unique_ptr<Membership> members = std::make_unique<Membership>();
};

/// What was put on one pin of one symbol.
struct PinLabels {
    std::string name;
    int number = 0;
    std::optional<Text> label; ///< Its position counts from the pin's.
    std::optional<Text> signal;
};

/// Its record has no content.
struct StoredSymbol : Stored<Form::Symbol, Symbol> {
    std::map<int, PinException> exceptions;
    std::map<int, PinLabels> pinLabels;
    std::vector<Links> pinLinks;
};

struct StoredSymdef : Stored<Form::Symdef, Symdef> {
    std::string name;
    std::string alternate;
    std::set<Handle> users;
};

struct StoredPart : Item {
    static constexpr Form ownForm = Form::Part;
    std::string name;
    PinNames pinNames;
    int userCount = 0;
};

struct StoredGroup : Item {
    static constexpr Form ownForm = Form::Group;
    std::string name;
    ItemSet members;
};

template <class T, class Like>
using ConstLike = std::conditional_t<std::is_const_v<Like>, const T, T>;

/// Calls a routine with a null pointer to the struct of a form.
template <class Routine>
decltype(auto) withForm(Form form, Routine&& routine)
{
    // clang-format off
    switch (form) {
    case Form::Shape:      return routine(static_cast<StoredShape*>(nullptr));
    case Form::Text:       return routine(static_cast<StoredText*>(nullptr));
    case Form::Pin:        return routine(static_cast<StoredPin*>(nullptr));
    case Form::Origin:     return routine(static_cast<StoredOrigin*>(nullptr));
    case Form::Marker:     return routine(static_cast<StoredMarker*>(nullptr));
    case Form::Node:       return routine(static_cast<StoredNode*>(nullptr));
    case Form::Via:        return routine(static_cast<StoredVia*>(nullptr));
    case Form::Connection: return routine(static_cast<StoredConnection*>(nullptr));
    case Form::Symbol:     return routine(static_cast<StoredSymbol*>(nullptr));
    case Form::Symdef:     return routine(static_cast<StoredSymdef*>(nullptr));
    case Form::Part:       return routine(static_cast<StoredPart*>(nullptr));
    case Form::Net:        return routine(static_cast<StoredNet*>(nullptr));
    case Form::Group:      break;
    }
    // clang-format on
    return routine(static_cast<StoredGroup*>(nullptr));
}

/// Calls a routine with an item as what it really is.
template <class AnItem, class Routine>
decltype(auto) withItem(AnItem& item, Routine&& routine)
{
    return withForm(item.form,
                    [&]<class T>(T*) -> decltype(auto) { return routine(static_cast<ConstLike<T, AnItem>&>(item)); });
}

/// The item as that struct, or null when it is another or null itself.
template <class T, class AnItem>
ConstLike<T, AnItem>* as(AnItem* item)
{
    return item && item->form == T::ownForm ? static_cast<ConstLike<T, AnItem>*>(item) : nullptr;
}

template <class T>
concept WithRecord = requires(T item)
{
    item.record;
};

} // namespace torvane::inline stromel::store
