// Picking, the selection and groups. An `ItemRef` names a piece like this:
//
//     piece                     itemClass, handle     sub1, sub2
//     sub-item of a symbol      kind, symbol          its class, its index
//     attribute                 owner's class, owner  name id, name id
//     piece of a block or bus   Block or Bus, owner   its class, the terminal
//     teardrop                  Route, route          Teardrop, which end
//
// A routed connection is a `Route` and an unrouted one a `Connection`; `Net` names a net and `Group` a group.
#pragma once

#include "database/stromel/records.hpp"

#include <string_view>

namespace torvane::inline stromel {

/// A reference to a whole item.
constexpr ItemRef refTo(ItemClass itemClass, Handle item)
{
    return {.itemClass = itemClass, .handle = item};
}

/// Gives false to stop a walk.
using ItemVisitor = Callback<bool(const ItemRef&)>;

// Picking

enum class PickMode {
    Item = 0,
    Interior = 1, ///< Also by its inside.
    WholeOwner = 2,
    InSymbols = 3, ///< Also within placed symbols.
};

enum class PickGroup {
    Unused101 = -101,
    Unused103 = -103,
    Unused104 = -104,
    SubItems = -105,      ///< A hit elsewhere inside a symbol gives it whole.
    FrameSegments = -106, ///< A box takes single segments.
    Segments = -107,      ///< A pick names its segment.
    Everything = -108,
    Interiors = -109, ///< Of closed shapes.
};

void setPickEnabled(ItemClass itemClass, bool on, PickMode mode = PickMode::Item);
void setPickEnabled(ClassFamily family, bool on, PickMode mode = PickMode::Item);
void setPickEnabled(PickGroup group, bool on, PickMode mode = PickMode::Item);
/// `PseudoLayer::All` lifts the restriction.
void setLayerToPick(Layer layer);

/// The routines that give the two pick radii in design units; the preferences lend them.
void setPickToleranceSource(Length (*tolerance)(), Length (*directTolerance)());

/// The best visible item of an enabled class and a pickable colour near a point.
std::optional<ItemRef> pickAtPoint(DsPoint point);
std::optional<ItemRef> getLastPickedItem();
/// Offers what lies inside a box.
bool enumPickThroughBox(const DsRect& box, ItemVisitor visit);

// The selection

/// Adds or removes, by the reference's state, and never clears the rest. `whole` widens it to its item or group.
bool setItemSelection(const ItemRef& ref, bool whole);
void deselectAll();
bool isAnythingSelected();
bool isItemSelected(const ItemRef& ref);
bool areAnyExtraAttribsSelected(ItemClass itemClass, Handle item);

struct CutoutPick {
    bool isCutout = false;
    bool alreadySelected = false;
};
/// Whether the segment that a reference names belongs to a cut-out.
CutoutPick isSelectedSegmentCutout(const ItemRef& ref);

namespace EnumFlag {
enum : Flags {
    AsSelected = 0, ///< One reference per selected piece; a group gives its members.
    OncePerItem = 1,
    Symbols = 2,  ///< Has no effect.
    Groups = 4,   ///< A group comes in place of its members.
    SubItems = 8, ///< `enumWholeItem` also gives a symbol's sub-items.
    Attributes = 16,
    OwnedPieces = 32, ///< Also terminals, names and signals.
};
}

// These walk a snapshot and skip what has gone, so a visitor may change anything. They give true when nothing stopped
// them.

bool enumSelection(ItemVisitor visit, Flags flags);
bool enumSelectedType(ItemVisitor visit, ItemClass itemClass, Flags flags);
bool enumWholeItem(const ItemRef& ref, ItemVisitor visit, Flags flags);
/// What `enumSelection` would visit.
std::vector<ItemRef> getSelection(Flags flags);

struct SelectionOverview {
    int itemCount = 0;
    bool sameClass = false;
    ItemClass itemClass = ItemClass::None;
    bool singleItem = false;
    bool sameSubItem = false; ///< Also when all are whole items.
    ItemClass subItem = ItemClass::None;
    bool singleSubItem = false;
    int blockCount = 0;
    int connectionCount = 0;
    int groupCount = 0;
    int routeCount = 0;
    int symbolCount = 0;
};
SelectionOverview getSelectionOverview();

// Groups nest, and have a name, a fixed flag and attributes.

Handle groupSelection();
bool ungroupSelection();
Handle addGroup(bool fixed);
/// Dissolves the group; its members stay.
bool delGroupItem(Handle group);
bool addGroupMember(Handle group, ItemClass itemClass, Handle item);
Handle nextGroupItem(Handle previous);
std::string getGroupName(Handle group);
bool putGroupName(Handle group, std::string_view name);
/// Visits the direct members.
bool enumGroup(Handle group, ItemVisitor visit);
/// The group that an item is a direct member of, or none.
Handle findGroup(ItemClass itemClass, Handle item);
bool isGroupGrouped(Handle group);
/// True for a grouped item, whose reference then becomes that of its outermost group.
bool dsItemGrouped(ItemRef& ref);
bool isGroupFixed(Handle group);
bool setGroupFixed(Handle group, bool on);

/// By reference, segments and name labels are fixed singly.
bool fixDsItem(const ItemRef& ref, bool on);
bool isDsItemFixed(const ItemRef& ref);

} // namespace torvane::inline stromel
