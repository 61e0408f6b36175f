// The tables of a new design, and the rules that all tables keep.
#include "database/stromel/tables/slots.hpp"

namespace torvane::inline stromel::store {
namespace {

// Makes the tables of a new design and holds the rules that stored values must keep. The `isValid`
// overloads judge one value by its own ranges, and the puts use them too. `areTablesValid` runs
// them over whole tables and adds what ties tables together, such as that a layer with its own
// definition exists. It looks things up in the tables passed in, which need not be the current
// design's.
constexpr int mostDecimals = 9;

Grid squareGrid(Length step)
{
    return {.length = step, .xStep = step, .yStep = step};
}

// The limit counts gaps as well as entries. The last slot must be filled, as `freeSlot` leaves it:
// {A, gap, B} passes and {A, gap} fails. Free slots at the end would make tables with the same
// entries compare unequal.
template <class Entry>
bool allEntries(const Slots<Entry>& slots, std::size_t limit, auto holds)
{
    return slots.size() <= limit && (slots.empty() || slots.back()) &&
           std::ranges::all_of(slots, [&](const auto& slot) { return !slot || holds(*slot); });
}

template <class Value>
bool areDefinitionsValid(const Tables& all, const Value& own, const std::map<Layer, Value>& byLayer)
{
    return isValid(own) && std::ranges::all_of(byLayer, [&](const auto& definition) {
               return entryAt(all.layers, definition.first) && isValid(definition.second);
           });
}

bool areCodesValid(const Tables& all)
{
    const auto valid = [&](const auto& table, std::size_t limit = maxCodes) {
        return allEntries(table, limit,
                          [&](const auto& code) { return areDefinitionsValid(all, code.own, code.byLayer); });
    };
    const Codes& codes = all.codes;
    // Spacing codes up to `MaxMitre` must be there without gaps, though other tables may have
    // them.
    for (Code code = 0; code <= SpacingCode::MaxMitre; ++code)
        if (!entryAt(codes.spacing, code))
            return false;
    return entryAt(codes.lineWidth, thinLineWidth) && entryAt(codes.layerPair, throughLayerPair) && valid(codes.pad) &&
           valid(codes.via) && valid(codes.route) && valid(codes.copper) && valid(codes.spacing, spacingCodeCount) &&
           valid(codes.lineWidth) && valid(codes.text) && valid(codes.layerPair) && valid(codes.crosshatch);
}

bool areNetRulesValid(const Tables& all)
{
    // `none` is the open side of a rule, so it passes although no class has that number.
    const auto isClass = [&](Handle netClass) { return netClass == none || entryAt(all.netClasses, netClass); };
    return allEntries(all.netClasses, SIZE_MAX, [](const std::string& name) { return !name.empty(); }) &&
           allEntries(all.netSpacings, SIZE_MAX, [&](const NetSpaceRule& rule) {
               return isClass(rule.classA) && isClass(rule.classB) &&
                      areDefinitionsValid(all, rule.spacing, rule.byLayer);
           });
}

} // namespace

// Zero sizes are valid and negative ones are not. The angle must already be as `normalAngle` gives
// it, so that one direction has one stored form.
bool isValid(const PadCode& pad)
{
    return isValidPadShape(pad.shape) && isSize(pad.width) && isSize(pad.drill) && isSize(pad.firstLength) &&
           isSize(pad.secondLength) && pad.angle == normalAngle(pad.angle);
}

bool isValid(const RouteCode& route)
{
    return isSize(route.width) && isSize(route.neckWidth);
}

bool isValid(const CopperCode& copper)
{
    return isSize(copper.width);
}

bool isValid(const SpacingValue& value)
{
    return isSize(value.spacing);
}

// Serves for net spacings as well as line widths, since `areDefinitionsValid` picks it for a
// `Length`.
bool isValid(Length lineWidth)
{
    return isSize(lineWidth);
}

bool isValid(const TextCode& text)
{
    return isSize(text.width) && isSize(text.height) && isSize(text.lineWidth);
}

// The pair runs downwards: (1, 2) and (2, 2) pass but (2, 1) fails, as `reaches` would find no
// physical layer within a reversed span.
bool isValid(const LayerPair& pair)
{
    return isBetween(pair.first, 1, pair.second) && pair.second <= maxPhysicalLayers &&
           isBetween(pair.viaCode, none, maxCodes - 1);
}

bool isValid(const Crosshatch& hatch)
{
    return isSize(hatch.step1) && isSize(hatch.width1) && isSize(hatch.step2) && isSize(hatch.width2);
}

// A fractional grid needs a length no smaller than its divisor, so that the quotient is at least
// 1: 25 with a divisor of 4 passes, 3 with 4 fails.
bool isValid(const Grid& grid)
{
    return grid.divisor > 0 && isBetween(grid.xStep, 1, maxCoordinate) && isBetween(grid.yStep, 1, maxCoordinate) &&
           (!grid.fractional || isBetween(grid.length, grid.divisor, maxCoordinate));
}

bool isValid(const ViewRecord& view)
{
    return view.scaleMul > 0 && view.scaleDiv > 0 && std::ssize(view.name) <= NameLimit::view;
}

bool isValid(const DisplayEntry& entry)
{
    return isBetween(entry.colour, 0, paletteSize - 1);
}

// The swap layer is not judged here, since that needs the table of layers; `putLayerSwapLayer` and
// `areTablesValid` check it.
bool isValid(const LayerEntry& layer)
{
    return isBetween(layer.type, LayerType::Electrical, LayerType::NonElectrical) &&
           isBetween(layer.bias, RouteBias::Unbiased, RouteBias::Obstacle) &&
           (layer.physical == PseudoLayer::None || isBetween(layer.physical, 1, maxPhysicalLayers)) &&
           std::ssize(layer.description) <= NameLimit::layerDescription;
}

bool isValid(const Defaults& defaults)
{
    constexpr int wholeHeight = 100;
    const auto isClassValid = [](const auto& entry) {
        const ClassDefaults& own = entry.second;
        return isBetween(own.code, none, maxCodes - 1) && isBetween(own.crosshatch, none, maxCodes - 1) &&
               isBetween(own.layer, PseudoLayer::None, maxLayers - 1) &&
               isBetween(own.fill, Fill::Hatched, Fill::Clear);
    };
    return std::ranges::all_of(defaults.byClass, isClassValid) && isBetween(defaults.layerPair, 0, maxCodes - 1) &&
           isBetween(defaults.teardropAngle, 1, quarterTurn - 1) && isSize(defaults.filletRadius) &&
           isBetween(defaults.padSide, PadSide::Through, PadSide::Bottom) &&
           isBetween(defaults.barOffset, 0, wholeHeight) && isBetween(defaults.interLineSpace, 0, wholeHeight);
}

Tables makeTables(DesignType type)
{
    Tables made;
    made.codes = predefinedCodes();
    made.workingGrid = squareGrid(25_thou);
    made.screenGrid = squareGrid(100_thou);
    made.display = initialDisplay();
    // Pushed directly, because `addSlot` would call `noteChange` and set the modified marks. The
    // sheet takes slot 0, where `currentSheet` starts.
    if (type == DesignType::Schematic)
        made.layers.push_back(LayerEntry{.name = "Sheet 1"});
    if (isBetween(type, DesignType::Component, DesignType::DocSymbolLibrary))
        made.defaults.shapeType = ItemClass::SymbolOutline;
    return made;
}

bool areTablesValid(const Tables& all)
{
    const Technology& technology = all.technology;
    const auto isLayerValid = [&](const LayerEntry& layer) {
        return isValid(layer) && (layer.swapLayer == none || entryAt(all.layers, layer.swapLayer));
    };
    // The current sheet needs a number in range but no layer there, as a design may have no
    // layers. The default layer pair must exist as well as be in range. `reach` is not looked at,
    // since it is rebuilt from the layers.
    return isBetween(technology.units, Units::Thou, Units::Metre) && isBetween(technology.precision, 0, mostDecimals) &&
           isBetween(technology.maxPhysicalLayer, 1, maxPhysicalLayers) &&
           isBetween(all.currentSheet, 0, maxLayers - 1) && allEntries(all.layers, maxLayers, isLayerValid) &&
           areCodesValid(all) && areNetRulesValid(all) && isValid(all.defaults) &&
           entryAt(all.codes.layerPair, all.defaults.layerPair) && isValid(all.workingGrid) &&
           isValid(all.screenGrid) &&
           allEntries(all.userGrids, SIZE_MAX, [](const Grid& grid) { return isValid(grid); }) &&
           isDisplayValid(all.display);
}

} // namespace torvane::inline stromel::store
