// The records in which items are read and written. They are plain values that point into no design.
#pragma once

#include "database/stromel/numbers.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace torvane::inline stromel {

/// A corner of a shape, or the centre of an arc.
struct SbPoint {
    Length x = 0;
    Length y = 0;
    Flags flags = 0; ///< A `PointKind` and `ShapePointFlag`s.

    bool operator==(const SbPoint&) const = default;
};

/// A corner of a connection, or the centre of an arc. A teardrop angle of 0 is no teardrop.
struct RoutePoint {
    Length x = 0;
    Length y = 0;
    Flags flags = 0;       ///< A `PointKind` and `RoutePointFlag`s.
    Angle teardropIn = 0;  ///< At the end of the segment that ends here.
    Angle teardropOut = 0; ///< At the start of the segment that starts here.
    bool teardropInSelected = false;
    bool teardropOutSelected = false;

    bool operator==(const RoutePoint&) const = default;
};

template <class T>
concept OutlinePoint = std::is_same_v<T, SbPoint> || std::is_same_v<T, RoutePoint>;

template <OutlinePoint Point>
constexpr Point pointAt(DsPoint position, PointKind kind = PointKind::Slanted, Flags flags = 0)
{
    return {position.x, position.y, static_cast<Flags>(kind) | flags};
}

constexpr DsPoint positionOf(const OutlinePoint auto& point)
{
    return {point.x, point.y};
}

constexpr void setPosition(OutlinePoint auto& point, DsPoint position)
{
    point.x = position.x;
    point.y = position.y;
}

constexpr PointKind kindOf(const OutlinePoint auto& point)
{
    return static_cast<PointKind>(point.flags & pointKindBits);
}

constexpr void setKind(OutlinePoint auto& point, PointKind kind)
{
    point.flags = (point.flags & ~pointKindBits) | static_cast<Flags>(kind);
}

/// An end of a connection: a symbol and a pin's index; a copper, block or bus and its terminal; or no owner and a via,
/// junction or dangler.
struct NodeRef {
    Handle owner = none;
    Handle item = none;
    ItemClass kind = ItemClass::None; ///< The symbol's kind, or the class of the terminal or item.

    auto operator<=>(const NodeRef&) const = default;
};

/// What every item's record holds. An add ignores the handle, bounds and selection.
struct ItemRecord {
    ItemClass itemClass = ItemClass::None;
    Handle handle = none;
    ItemClass ownerClass = ItemClass::None;
    Handle owner = none; ///< The area, copper, block, bus or symbol, or an attribute's item.
    Layer layer = 0;
    DsRect bounds; ///< With arcs' bulges, pads and half the line width.
    bool displayed = false;
    bool selected = false; ///< Any piece of it is.
    bool fixed = false;
    bool grouped = false;
    bool marked = false; ///< Being moved, so drawn only in the modes that ask for marked parts.
    bool hasAttributes = false;

    bool operator==(const ItemRecord&) const = default;
};

struct Shape : ItemRecord {
    int pin = none; ///< The index of the pin that a detail is attached to.
    bool closed = false;
    Fill fill = Fill::Clear;
    Code crosshatch = none;
    Code code = none; ///< A copper code for copper, and for details in PCB-class designs; else a line width.
    DrawRule drawRule = DrawRule::BothSides;
    std::vector<SbPoint> points; ///< The outline, then each cut-out.

    bool operator==(const Shape&) const = default;
};

/// A connection lies on one layer, and its first and last points are always its nodes' positions.
struct Connection : ItemRecord {
    Flags workspaceFlags = 0;
    Handle net = none;
    Code code = none; ///< A route code.
    bool routed = false;
    bool highlighted = false;
    bool hasTeardrops = false;
    NodeRef start;
    NodeRef end;
    std::vector<RoutePoint> points;

    bool operator==(const Connection&) const = default;
};

/// Also a label or an attribute, whose class and handle are its name id.
struct Text : ItemRecord {
    DsPoint position;
    Code code = none;
    Angle angle = 0;
    bool mirrored = false;
    DrawRule drawRule = DrawRule::BothSides;
    int pin = none;   ///< The index of a pin number's pin.
    std::string text; ///< LF parts the lines, and an apostrophe toggles the overbar.

    bool operator==(const Text&) const = default;
};

struct Pin : ItemRecord {
    Code padCode = none;
    DsPoint position;
    int number = 0; ///< From 1.
    int index = 0;  ///< From 0.
    Flags exits = PinExit::All;
    Angle angle = 0;                 ///< Added to the code's.
    PadSide side = PadSide::Through; ///< On a placed symbol, after mirroring.
    bool showNumber = false;

    bool operator==(const Pin&) const = default;
};

/// Also a dangler or a terminal.
struct Junction : ItemRecord {
    Code padCode = none;
    DsPoint position;

    bool operator==(const Junction&) const = default;
};

struct Via : ItemRecord {
    Code viaCode = none;
    DsPoint position;
    Code layerPair = none;
    bool highlighted = false;

    bool operator==(const Via&) const = default;
};

/// Where a symbol's label stands, or the symbol's own origin. Its handle is its name id.
struct Origin : ItemRecord {
    ItemClass nameId = ItemClass::None;
    DsPoint position;
    Code textCode = none;
    Angle angle = 0;
    bool mirrored = false;

    bool operator==(const Origin&) const = default;
};

struct ErrorMarker : ItemRecord {
    DsPoint from;
    DsPoint to;
    ErrorRule rule = ErrorRule::CcToCc;
    Text label; ///< Filled by a get: the rule's short name, at `from`.

    bool operator==(const ErrorMarker&) const = default;
};

/// What a definition, and every symbol made from it, consists of.
struct SymbolContent {
    std::vector<Shape> outlines;
    std::vector<Shape> details;
    std::vector<Pin> pins;
    std::vector<Origin> origins;
    std::vector<Text> texts;

    bool operator==(const SymbolContent&) const = default;
};

/// A get derives the content, in design coordinates and on its real layers: each point is mirrored, then turned, then
/// moved to `position`. Adds and puts ignore it, but store the two labels.
struct Symbol : ItemRecord, SymbolContent {
    DsPoint position;
    Angle angle = 0;
    bool mirrored = false; ///< On the bottom side.
    int scaleMul = 1;      ///< Only documentation symbols are scaled.
    int scaleDiv = 1;
    Handle symdef = none;
    Handle part = none;
    char gateLetter = 0;
    std::optional<Text> name;
    std::optional<Text> partName;
    int pinExceptionCount = 0;

    bool operator==(const Symbol&) const = default;
};

struct Symdef : ItemRecord, SymbolContent {
    DsPoint origin;

    bool operator==(const Symdef&) const = default;
};

struct PinNames {
    std::vector<std::string> names; ///< By pin index; empty where there is none.

    bool operator==(const PinNames&) const = default;
};

/// The record of any item.
using SegmentBuffer =
    std::variant<Shape, Connection, Text, Pin, Via, Junction, Origin, Symbol, Symdef, ErrorMarker, PinNames>;

/// An empty record of the class's family, with its class set.
SegmentBuffer allocSegmentBuffer(ItemClass itemClass);
SegmentBuffer allocSegmentBuffer(ClassFamily family);
Text allocExtraAttribSegmentBuffer();

/// An empty record of a known type, with its class set.
template <class Record>
Record newRecord(ItemClass itemClass)
{
    Record record;
    record.itemClass = itemClass;
    return record;
}

/// The fields that all items share. `PinNames` has none, and gives blank ones.
ItemRecord& headOf(SegmentBuffer& record);
const ItemRecord& headOf(const SegmentBuffer& record);

/// Sets the displayed flag of the stored item that a record stands for.
void sbSetDisplayed(const ItemRecord& record);

} // namespace torvane::inline stromel
