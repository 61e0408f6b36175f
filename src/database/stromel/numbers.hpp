// The fixed numbers of the database: design types, item classes, kinds, flags and errors.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline stromel {

using DesignHandle = std::int32_t;
/// A layer or schematic sheet, 0 to 255, or a `PseudoLayer`.
using Layer = std::int32_t;
/// The number of a technology code of one kind, 0 to 255.
using Code = std::int32_t;

inline constexpr int maxLayers = 256;
inline constexpr int maxPhysicalLayers = 256;
inline constexpr int maxCodes = 256;
inline constexpr int maxAttributeNames = 20;
inline constexpr int maxPinNames = 2000;
inline constexpr int maxUserViews = 10;
inline constexpr int paletteSize = 64;
inline constexpr int fixedColours = 16;

/// The longest names, in characters.
namespace NameLimit {
enum : int {
    component = 10,
    pin = 10,
    part = 20,
    reference = 20,
    alternate = 20,
    view = 31,
    grid = 32,
    net = 48,
    layer = 50,
    layerDescription = 50,
    code = 50,
    netClass = 50,
    area = 50,
    attribute = 50,
    origin = 50,
};
}

enum class DesignType : std::int32_t {
    None = -1,
    Pcb = 0,
    Schematic = 1,
    Component = 2,
    Symbol = 3,
    DocSymbol = 4,
    ComponentLibrary = 5,
    SymbolLibrary = 6,
    DocSymbolLibrary = 7,
    NoDesign = 8, ///< None is current.
};

/// The first three are numbered as the design types that hold their tables; parts never reach the database.
enum class LibraryType : std::int32_t { Component = 5, Symbol = 6, DocSymbol = 7, Parts = 8 };

constexpr DesignType designTypeOf(LibraryType type)
{
    return static_cast<DesignType>(type);
}

} // namespace torvane::inline stromel

/// What an item or a piece of one is. The id of an attribute name, from `FirstAttributeName` on, is a class too.
enum class torvane::base::ItemClass : std::int32_t {
    None = -1,
    Display = 0,
    Layer = 2,
    Symdef = 3,
    Component = 4,
    SignalConnector = 5,
    TestPoint = 6,
    DocSymbol = 7,
    BlockName = 8,
    SymbolName = 9,
    SymbolText = 10,
    NetClass = 11,
    Text = 13,
    BusSignal = 15,
    Attribute = 16,
    AttributeCategory = 17,
    AttributeName = 26,
    Area = 27,
    BlockShape = 28,
    Board = 29,
    BusShape = 30,
    SymbolDetail = 31,
    CopperShape = 32,
    Figure = 33,
    SymbolOutline = 34,
    BlockTerminal = 35,
    CopperTerminal = 36,
    Dangler = 37,
    Junction = 38,
    Block = 39,
    Bus = 40,
    Copper = 41,
    Connection = 42, ///< Without a route.
    Route = 43,      ///< A connection with one; it keeps its handle.
    Net = 44,
    NetSpacing = 53,
    Via = 55,
    ErrorMarker = 56,
    Group = 57,
    BusTerminal = 58,
    Part = 59,
    PinNames = 60,
    Pin = 62,
    Origin = 63,
    SignalName = 65,
    AreaShape = 66,
    OffPageConnector = 78,
    TerminalSignal = 1000, ///< A signal name as a sub-item.
    Teardrop = 1001,
    SymbolCopper = 1002, ///< A detail with a copper code.
    PartName = 1003,
    PinNumber = 1004,
    OriginPoint = 1006, ///< A symbol's own origin.
    Cutout = 1007,      ///< Only as the default shape type.
    NoOwner = 1008,
    Any = 1010,
    PadHole = 1011,
    ViaHole = 1012,
    FirstAttributeName = 2000,
};

namespace torvane::inline stromel {

/// One of `symbolKinds`.
using SymbolKind = ItemClass;

inline constexpr SymbolKind symbolKinds[] = {ItemClass::Component, ItemClass::SignalConnector, ItemClass::TestPoint,
                                             ItemClass::DocSymbol, ItemClass::OffPageConnector};

constexpr bool isSymbolKind(ItemClass itemClass)
{
    return (itemClass >= ItemClass::Component && itemClass <= ItemClass::DocSymbol) ||
           itemClass == ItemClass::OffPageConnector;
}

constexpr bool isConnectionClass(ItemClass itemClass)
{
    return itemClass == ItemClass::Connection || itemClass == ItemClass::Route;
}

/// The classes that share one kind of record. No class is in `Route`, `Line` or `OtherText`.
enum class ClassFamily : std::int32_t {
    None = -1,
    Symbol = 10004,
    Text = 10005,
    Origin = 10006,
    Shape = 10009,
    Junction = 10010,
    Terminal = 10011,
    Connection = 10015,
    Route = 10016,
    Via = 10028,
    ErrorMarker = 10029,
    Line = 10031,
    OtherText = 10034,
    Pin = 10035,
};

ClassFamily classOfArray(ItemClass itemClass);

/// Describes the segment that starts at a point.
enum class PointKind : std::int32_t {
    End = 0, ///< Of a piece; it repeats the first point of a closed one.
    Vertical = 1,
    Horizontal = 2,
    Slanted = 3,
    ArcCentre = 4, ///< Follows the start of every arc.
    ArcCw = 5,
    ArcAcw = 6,
    HalfCw = 7,
    HalfAcw = 8,
    CornerXFirst = 9, ///< The two corners are expanded when a record is stored.
    CornerYFirst = 10,
};

inline constexpr Flags pointKindBits = 0xF;

constexpr bool isStraightKind(PointKind kind)
{
    return kind >= PointKind::Vertical && kind <= PointKind::Slanted;
}

constexpr bool isArcKind(PointKind kind)
{
    return kind >= PointKind::ArcCw && kind <= PointKind::HalfAcw;
}

constexpr bool isClockwiseKind(PointKind kind)
{
    return kind == PointKind::ArcCw || kind == PointKind::HalfCw;
}

namespace ShapePointFlag {
enum : Flags {
    Scratch = 0x10, ///< For an algorithm's own use, like the next two bits; never stored.
    Cutout = 0x200, ///< At least on a cut-out's first and last points.
    Selected = 0x400,
    Marked = 0x800,
};
}

namespace RoutePointFlag {
enum : Flags { Fixed = 0x10, Necked = 0x20, Selected = 0x40, Marked = 0x80 };
}

enum class Fill : std::int32_t { Hatched = 0, Solid = 1, Clear = 2 };

/// On a mirrored symbol `NoSwap` keeps its layer, and the others take the swap layer.
enum class DrawRule : std::int32_t { NoSwap = 1, UseSwapLayer = 2, BothSides = 3 };

namespace AreaType {
enum : Flags { Any = 0, Placement = 1, Routing = 2, Profile = 4, KeepOut = 8, NoTracks = 16, NoVias = 32 };
}

enum class PadSide : std::int32_t { Through = 0, Top = 1, Bottom = 2 };

namespace PinExit {
enum : Flags { North = 1, East = 2, South = 4, West = 8, All = 15 };
}

/// Those from `Triangle` on cannot be photo-plotted.
enum class PadShape : std::int32_t {
    Finger = 0,
    Round,
    Square,
    Annulus,
    Diamond,
    Octagon,
    Rectangle,
    Bullet,
    Triangle,
    Pointer,
    Plus,
    Box,
    Cross,
    Star,
};

inline constexpr int padShapeCount = 14;

/// A power plane's net is the net of the same name.
enum class LayerType : std::int32_t { None = 0, Electrical = 1, Documentation = 2, PowerPlane = 3, NonElectrical = 4 };

namespace PseudoLayer {
enum : Layer {
    All = -2, ///< For a code or rule: its own definition.
    AllElectrical = -3,
    AllDocumentation = -4,
    DefaultEntry = -5, ///< Of the display settings.
    None = -6,
};
}

/// The layers that a list offers.
namespace LayerSet {
enum : Flags {
    NoLayers = 0,
    NonElectrical = 1,
    Planes = 2,
    DocAndNonElectrical = 4,
    Electrical = 8,
    WithAll = 0x1000,
    WithDefault = 0x2000,
    WithNone = 0x4000,
};
}

enum class RouteBias : std::int32_t { Unbiased = 0, X = 1, Y = 2, AntiTrack = 3, Obstacle = 4 };

enum class AssignmentKind : std::int32_t {
    Pad = 45,
    Route = 46,
    Spacing = 47,
    LineWidth = 48,
    Text = 49,
    LayerPair = 50,
    Via = 51,
    Crosshatch = 52,
    Copper = 54,
};

enum class Units : std::int32_t { Thou = 0, Inch = 1, TenthMm = 2, Mm = 3, Cm = 4, Metre = 5 };

/// The user's named grids count from 0.
namespace GridId {
enum : Handle { Working = -2, Screen = -3 };
}

enum class GridDirection : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

enum class Highlight : std::int32_t { FirstPad = 0, GridDots, Net, Teardrop, Selection, PositionLine, Owner };

/// Those up to `HoleHole` are the spacing rules.
namespace SpacingCode {
enum : Code {
    RouteRoute = 0,
    RoutePad,
    RouteVia,
    RouteCopper,
    RouteBoard,
    PadPad,
    PadVia,
    PadCopper,
    PadBoard,
    ViaVia,
    ViaCopper,
    ViaBoard,
    CopperCopper,
    CopperBoard,
    HoleHole,
    MinNeckedLength,
    MinUnneckedLength,
    MinMitre,
    MinFillet,
    MinRouteWidth,
    MaxMitre,
};
}

inline constexpr int spacingCodeCount = 32;
/// The line width and the layer pair that every design has.
inline constexpr Code thinLineWidth = 0;
inline constexpr Code throughLayerPair = 0;

/// Cc is component copper, Td a teardrop, Boa the board and Pp a power plane.
enum class ErrorRule : std::int32_t {
    CcToCc = 0,
    CcToCop,
    CcToPad,
    CcToRou,
    CcToVia,
    CopToCop,
    DrillHole,
    IsolatedCop,
    PadToCop,
    PadToPad,
    PadToVia,
    RouOffset,
    RouToCop,
    RouToPad,
    RouToRou,
    RouToVia,
    ShortSegment,
    TdToCc,
    TdToCop,
    TdToPad,
    TdToTd,
    TdToTxt,
    TdToRou,
    TdToVia,
    TxtToCc,
    TxtToCop,
    TxtToPad,
    TxtToVia,
    TxtToRou,
    ViaToCop,
    ViaToVia,
    ViaUnderCom,
    BoaToCc,
    BoaToCop,
    BoaToPad,
    BoaToTd,
    BoaToTxt,
    BoaToRou,
    BoaToVia,
    ThinSegment,
    TxtToTxt,
    UnconPpVia,
    UnconPpPad,
};

inline constexpr int errorRuleCount = 43;

inline constexpr int databaseModule = 30;

namespace DatabaseError {
enum : ErrorCode {
    BoardRefused = moduleError(databaseModule, 0x01),
    ConnectionRefused = moduleError(databaseModule, 0x02),
    ComponentRefused = moduleError(databaseModule, 0x03),
    TestPointRefused = moduleError(databaseModule, 0x04),
    NetRefused = moduleError(databaseModule, 0x05),
    BadClass = moduleError(databaseModule, 0x06),
    WrongDesignType = moduleError(databaseModule, 0x07),
    TooManyLayers = moduleError(databaseModule, 0x0C),
    SymbolRefused = moduleError(databaseModule, 0x17),
    OldComponentLibrary = moduleError(databaseModule, 0x26),
    OldSymbolLibrary = moduleError(databaseModule, 0x27),
    OldDocSymbolLibrary = moduleError(databaseModule, 0x28),
    NoDesign = moduleError(databaseModule, 0x30),
    TooManyDesigns,
    NoSuchItem, ///< Also a net, definition, part, group, net class, grid or view.
    NoSuchLayer,
    NoSuchCode,
    BadValue,
    BadName, ///< Empty or too long.
    NameInUse,
    StillInUse,
    Predefined,
    TableFull,
    NoDefault,
    BadNumber,
    BadAngle,
    BadShape,
    BadPinNumbering,
    ForeignFile,
    DamagedFile,
    NewerFile,
    NoLibraryOpen,
    LibraryReadOnly,
    NotInLibrary,
};
}

} // namespace torvane::inline stromel
