// All of a design that is not an item: layers, codes, net classes, defaults, grids and display settings.
#pragma once

#include "database/stromel/codes.hpp"
#include "database/stromel/defaults.hpp"
#include "database/stromel/designs.hpp"
#include "database/stromel/display.hpp"
#include "database/stromel/units.hpp"

#include <map>
#include <optional>
#include <vector>

namespace torvane::inline stromel::store {

/// Entries by number, with gaps; the last slot is never free.
template <class Entry>
using Slots = std::vector<std::optional<Entry>>;

struct LayerEntry {
    std::string name;
    std::string description;
    LayerType type = LayerType::Electrical;
    RouteBias bias = RouteBias::Unbiased;
    int physical = PseudoLayer::None;
    Layer swapLayer = none;

    bool operator==(const LayerEntry&) const = default;
};

struct AttributeName {
    std::string name;
    ItemClass ownerType = ItemClass::Any;

    bool operator==(const AttributeName&) const = default;
};

template <class Value>
struct CodeEntry {
    std::string name;
    Value own{};
    std::map<Layer, Value> byLayer;

    bool operator==(const CodeEntry&) const = default;
};

template <class Value>
using CodeTable = Slots<CodeEntry<Value>>;

struct Codes {
    CodeTable<PadCode> pad, via;
    CodeTable<RouteCode> route;
    CodeTable<CopperCode> copper;
    CodeTable<SpacingValue> spacing;
    CodeTable<Length> lineWidth;
    CodeTable<TextCode> text;
    CodeTable<LayerPair> layerPair;
    CodeTable<Crosshatch> crosshatch;

    bool operator==(const Codes&) const = default;
};

struct NetSpaceRule {
    Handle classA = none;
    Handle classB = none;
    Length spacing = 0;
    std::map<Layer, Length> byLayer;

    bool operator==(const NetSpaceRule&) const = default;
};

struct ClassDefaults {
    Code code = none;
    Layer layer = none;
    Fill fill = Fill::Clear;
    Code crosshatch = none;
    bool closed = true;

    bool operator==(const ClassDefaults&) const = default;
};

struct Defaults {
    std::map<ItemClass, ClassDefaults> byClass;
    Code layerPair = throughLayerPair;
    ItemClass shapeType = ItemClass::Figure;
    Flags areaType = AreaType::Routing;
    Layer firstRoutingLayer = PseudoLayer::None;
    Layer secondRoutingLayer = PseudoLayer::None;
    bool routeNeck = false;
    Angle teardropAngle = 300;
    Length filletRadius = 50_thou;
    PadSide padSide = PadSide::Through;
    bool textMirror = false;
    bool symbolMirror = false;
    Angle pinNameAngle = 0;
    Length pinNameOffset = 0;
    bool barredTextAllowed = true;
    int barOffset = 20;
    int interLineSpace = 50;

    bool operator==(const Defaults&) const = default;
};

/// How one class is shown, free or within symbols of one kind.
struct Category {
    bool visible = true;
    bool trueSize = true;
    std::map<Layer, DisplayEntry> byLayer;

    bool operator==(const Category&) const = default;
};

struct DisplaySettings {
    std::vector<Category> categories;
    std::map<Code, DisplayEntry> connections;
    std::array<DisplayEntry, maxAttributeNames> attributes;
    std::array<DisplayEntry, static_cast<int>(Highlight::Owner) + 1> highlights;
    std::array<bool, maxLayers> layerHidden{};
    std::array<PaletteColour, paletteSize> palette{};
    std::array<bool, paletteSize> unpickable{};
    int background = 0;
    ViewRecord currentView, previousView;
    std::array<ViewRecord, maxUserViews> userViews;

    bool operator==(const DisplaySettings&) const = default;
};

/// The layers that pads reach, by their span of physical layers. It is derived, so neither saved nor compared.
struct LayerReach {
    std::map<std::pair<int, int>, std::vector<Layer>> bySpan;

    bool operator==(const LayerReach&) const { return true; }
};

struct Tables {
    Technology technology;
    Slots<LayerEntry> layers;
    Layer currentSheet = 0;
    std::array<AttributeName, maxAttributeNames> attributeNames;
    Codes codes;
    Slots<std::string> netClasses;
    Slots<NetSpaceRule> netSpacings;
    Defaults defaults;
    Grid workingGrid, screenGrid;
    Slots<Grid> userGrids;
    DisplaySettings display;
    LayerReach reach;

    bool operator==(const Tables&) const = default;
};

/// The tables of a new design, which is safe to paint, edit and archive.
Tables makeTables(DesignType type);
/// Whether tables that were read keep every rule that the puts enforce.
bool areTablesValid(const Tables& tables);

// What the tables need of the design that holds them.

/// The current design's; those of an empty stand-in while there is none.
Tables& tables();
/// Sets the modified marks.
void noteChange();
/// The bounds that are kept for items are stale.
void noteSizesChanged();

} // namespace torvane::inline stromel::store
