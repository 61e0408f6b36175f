// The standard technology. Sizes are whole thou, and drills are those of the shipped drill rack, so that all of it
// plots.

#include "technology.hpp"

#include "platform/modules/modules.hpp"
#include "platform/mollet/mollet.hpp"

#include <cstdio>

namespace torvane::technology {
namespace {

using Kind = AssignmentKind;

// Builds the common starting state of a new design from constant tables. newStandardDesign makes
// the design current, adds the drawing codes, and then branches by design class to add layers,
// further codes and defaults. The helpers all work on the current design and find layers and codes
// by name, so whatever a default refers to must have been added before it. A refusal that reaches
// require ends the program.
struct LayerPlan {
    std::string_view name;
    std::string_view description;
    LayerType type;
    // 0 leaves the physical layer unset, as for Documentation and the schematic sheet.
    int physical = 0;
    RouteBias bias = RouteBias::Unbiased;
    // Names another row of the same table; empty means that the layer has no counterpart.
    std::string_view swap;
};

// clang-format off
constexpr LayerPlan boardLayers[] = {
    {"Top Copper",    "Tracks on the component side",      LayerType::Electrical,    1, RouteBias::X, "Bottom Copper"},
    {"Bottom Copper", "Tracks on the solder side",         LayerType::Electrical,    2, RouteBias::Y, "Top Copper"},
    {"Top Silk",      "Lettering on the component side",   LayerType::NonElectrical, 1, {},           "Bottom Silk"},
    {"Bottom Silk",   "Lettering on the solder side",      LayerType::NonElectrical, 2, {},           "Top Silk"},
    {"Top Resist",    "Openings in the top solder resist", LayerType::NonElectrical, 1, {},           "Bottom Resist"},
    {"Bottom Resist", "Openings in the bottom resist",     LayerType::NonElectrical, 2, {},           "Top Resist"},
    {"Documentation", "Dimensions and notes",              LayerType::Documentation},
};

// Sizes are those on copper; addStandardPad derives the resist openings from them. Rows without a
// drill are surface pads.
constexpr std::pair<std::string_view, PadCode> pads[] = {
    {"Round 60/32",  {.width = 60_thou,  .shape = PadShape::Round,  .drill = 32_thou}},
    {"Square 60/32", {.width = 60_thou,  .shape = PadShape::Square, .drill = 32_thou}},
    {"Round 70/40",  {.width = 70_thou,  .shape = PadShape::Round,  .drill = 40_thou}},
    {"Square 70/40", {.width = 70_thou,  .shape = PadShape::Square, .drill = 40_thou}},
    {"Round 100/52", {.width = 100_thou, .shape = PadShape::Round,  .drill = 52_thou}},
    {"Round 40",     {.width = 40_thou,  .shape = PadShape::Round}},
    {"Square 50",    {.width = 50_thou,  .shape = PadShape::Square}},
    {"Oblong 24x60", {.width = 24_thou,  .shape = PadShape::Finger, .firstLength = 18_thou, .secondLength = 18_thou}},
};

constexpr std::pair<std::string_view, PadCode> vias[] = {
    {"Via 40/20", {.width = 40_thou, .drill = 20_thou}},
    {"Via 28/12", {.width = 28_thou, .drill = 12_thou}},
    {"Via 50/28", {.width = 50_thou, .drill = 28_thou}},
};

// "Signal" and "Power" are also the names of the net classes that setBoardDefaults adds, and the
// sample board looks up both by one word.
constexpr std::pair<std::string_view, RouteCode> routes[] = {
    {"Signal", {10_thou, 8_thou}},
    {"Fine",   {8_thou,  6_thou}},
    {"Power",  {20_thou, 12_thou}},
    {"Heavy",  {50_thou, 25_thou}},
};

constexpr std::pair<std::string_view, TextCode> texts[] = {
    {"Normal", {50_thou,  60_thou,  8_thou}},
    {"Small",  {34_thou,  40_thou,  6_thou}},
    {"Large",  {84_thou,  100_thou, 12_thou}},
};

constexpr std::pair<std::string_view, Length> lineWidths[] = {{"Normal", 8_thou}, {"Fine", 5_thou}, {"Bold", 15_thou}};
constexpr std::pair<std::string_view, Length> copperWidths[] = {{"Normal", 10_thou}, {"Bold", 20_thou}};

constexpr std::pair<std::string_view, Crosshatch> crosshatches[] = {
    {"Diagonal", {false, 40_thou, 10_thou, 450}},
    {"Lattice",  {true,  40_thou, 10_thou, 450, 40_thou, 10_thou, 1350}},
};

/// Every other spacing rule is `usualSpacing`.
constexpr Length usualSpacing = 8_thou;
// These are written after the usual spacing and override it, so a rule may stand here and also lie
// in the range that addBoardCodes fills.
constexpr std::pair<Code, Length> spacings[] = {
    {SpacingCode::RouteBoard,        20_thou},
    {SpacingCode::PadBoard,          20_thou},
    {SpacingCode::ViaBoard,          20_thou},
    {SpacingCode::CopperBoard,       20_thou},
    {SpacingCode::HoleHole,          16_thou},
    {SpacingCode::MinNeckedLength,   10_thou},
    {SpacingCode::MinUnneckedLength, 10_thou},
    {SpacingCode::MinMitre,          10_thou},
    {SpacingCode::MinFillet,         10_thou},
    {SpacingCode::MinRouteWidth,     6_thou},
    {SpacingCode::MaxMitre,          100_thou},
};

constexpr std::pair<std::string_view, Length> grids[] = {
    {"Coarse", 100_thou}, {"Medium", 25_thou}, {"Fine", 5_thou}, {"Millimetre", 1_mm}, {"Quarter mm", 0.25_mm},
};
// clang-format on

constexpr Length resistClearance = 4_thou;

// Chooses both the set-up branch and the coarser working grid in newStandardDesign.
bool isSchematicClass(DesignType type)
{
    return type == DesignType::Schematic || type == DesignType::Symbol || type == DesignType::SymbolLibrary;
}

// Reuses a layer that already has the name, so that a layer the new design brings along is
// completed and not doubled.
Layer addLayer(const LayerPlan& plan)
{
    const Layer present = findLayerName(plan.name);
    const Layer added = present != none ? present : addLayerItem(plan.type);
    require(putLayerName(added, plan.name) && putLayerDescription(added, plan.description) &&
                putLayerRouteBias(added, plan.bias) && (!plan.physical || putLayerPhysicalLayer(added, plan.physical)),
            plan.name);
    return added;
}

void addBoardLayers()
{
    for (const LayerPlan& plan : boardLayers)
        addLayer(plan);
    // A second pass is needed because a row may name a later one: Top Copper swaps with Bottom
    // Copper, which does not exist until the first pass is over.
    for (const LayerPlan& plan : boardLayers)
        require(plan.swap.empty() || putLayerSwapLayer(layer(plan.name), layer(plan.swap)), plan.swap);
    setDisLayerVisible(layer("Top Resist"), false);
    setDisLayerVisible(layer("Bottom Resist"), false);
}

/// Gives a pad or via its size on the layers that carry no copper.
void defineOnFilms(Code padCode, PadCode pad, Length resistWidth, bool (*put)(Code, Layer, const PadCode&))
{
    // A width of 0 keeps the silk screens clear. The resist layers get the width that the caller
    // worked out.
    for (const auto& [name, width] :
         {std::pair{"Top Silk", 0}, {"Bottom Silk", 0}, {"Top Resist", resistWidth}, {"Bottom Resist", resistWidth}}) {
        // The record is a copy, so only the width changes from film to film; shape, drill and
        // finger lengths stay as on copper.
        pad.width = width;
        // A design without one of these layers skips it, where layer() would stop the program.
        if (const Layer film = findLayerName(name); film != none)
            require(put(padCode, film, pad), name);
    }
}

// Needs no layers, so it serves every design type. The defaults look up "Normal" and "Bold" among
// these codes and must come later.
void addDrawingCodes()
{
    for (const auto& [name, size] : texts)
        require(addAssTex(name, size) != none, name);
    for (const auto& [name, width] : lineWidths)
        require(addAssLwid(name, width) != none, name);
    for (const auto& [name, hatch] : crosshatches)
        require(addAssCh(name, hatch) != none, name);
}

void addBoardCodes()
{
    for (const auto& [name, pad] : pads)
        addStandardPad(name, pad);
    for (const auto& [name, via] : vias)
        defineOnFilms(addAssVia(name, via), via, 0, putAssVia); // Vias are covered by the resist.
    for (const auto& [name, widths] : routes)
        require(addAssRou(name, widths) != none, name);
    for (const auto& [name, width] : copperWidths)
        require(addAssCop(name, {width}) != none, name);
    // The range includes HoleHole, which is first set to 8 thou here and then to 16 thou by the
    // table below. Swapping the two loops would wipe out the exceptions that lie in the range.
    for (Code rule = SpacingCode::RouteRoute; rule <= SpacingCode::HoleHole; ++rule)
        putAssSpc(rule, PseudoLayer::All, {usualSpacing});
    for (const auto& [rule, spacing] : spacings)
        putAssSpc(rule, PseudoLayer::All, {spacing});
}

// Without a layer, only the code is set and the layer default of the class stays as it was.
void setDefault(ItemClass itemClass, Code defaultCode, Layer defaultLayer = none)
{
    require((defaultLayer == none || putDefaultLayer(itemClass, defaultLayer)) &&
                putDefaultCode(itemClass, defaultCode),
            getItemClassName(itemClass));
}

// Lettering and drawing may be the same layer, as on a schematic sheet. On a board they are Top
// Silk and Documentation, which keeps notes and figures off the silk screen.
void setDrawingDefaults(Layer lettering, Layer drawing, ItemClass shapeType)
{
    const Code line = code(Kind::LineWidth, "Normal");
    for (const ItemClass itemClass : {ItemClass::Text, ItemClass::Origin})
        setDefault(itemClass, code(Kind::Text, "Normal"), lettering);
    setDefault(ItemClass::Figure, line, drawing);
    setDefault(ItemClass::SymbolOutline, line, lettering);
    putDefaultLayer(ItemClass::DocSymbol, drawing);
    putDefaultShapeType(shapeType);
}

// Runs after addBoardLayers and addBoardCodes, since each name looked up here must exist. The type
// matters only for the default shape: a board outline in a board design, a symbol outline in the
// other designs of this class.
void setBoardDefaults(DesignType type)
{
    const Layer top = layer("Top Copper");
    const Code line = code(Kind::LineWidth, "Normal");
    setDrawingDefaults(layer("Top Silk"), layer("Documentation"),
                       type == DesignType::Pcb ? ItemClass::Board : ItemClass::SymbolOutline);
    setDefault(ItemClass::Board, line);
    setDefault(ItemClass::AreaShape, line, PseudoLayer::AllElectrical);
    // Copper is drawn as closed, filled areas by default, on the top layer.
    for (const ItemClass itemClass : {ItemClass::CopperShape, ItemClass::SymbolCopper}) {
        setDefault(itemClass, code(Kind::Copper, "Normal"), top);
        putDefaultShapeFill(itemClass, Fill::Solid);
        putDefaultShapeClosed(itemClass, true);
    }
    setDefault(ItemClass::Pin, code(Kind::Pad, "Round 60/32"));
    setDefault(ItemClass::Via, code(Kind::Via, "Via 40/20"));
    setDefault(ItemClass::Route, code(Kind::Route, "Signal"));
    putDefaultRoutingLayers({top, layer("Bottom Copper")});
    putDefaultTeardropAngle(600);
    putDefaultFilletRadius(50_thou);
    putRouterGrid(25_thou);
    putRouterViaGrid(25_thou);
    for (const std::string_view name : {"Signal", "Power"})
        addNetClassItem(name);
}

void setUpSchematic(DesignType type)
{
    // If the design already has a first layer, it is renamed so that addLayer finds it as "Sheet
    // 1" and completes it. If there is none, addLayer creates the sheet.
    const Layer present = nextLayerItem(none);
    require(present == none || putLayerName(present, "Sheet 1"), "the first sheet");
    const Layer sheet = addLayer({.name = "Sheet 1", .type = LayerType::Electrical});
    putCurrentSheet(sheet);
    setDrawingDefaults(sheet, sheet, type == DesignType::Schematic ? ItemClass::Figure : ItemClass::SymbolOutline);
    // Schematic pins, junctions and free ends are shown by pad codes. They are added here and not
    // by addStandardPad, because a sheet has no resist or silk layers.
    setDefault(ItemClass::Pin, addAssPad("Terminal", {.width = 10_thou}));
    setDefault(ItemClass::Junction, addAssPad("Junction", {.width = 30_thou}));
    setDefault(ItemClass::Dangler, addAssPad("Free end", {.width = 20_thou, .shape = PadShape::Square}));
    setDefault(ItemClass::Route, addAssRou("Wire", {8_thou, 8_thou}));
    setDefault(ItemClass::BlockShape, code(Kind::LineWidth, "Normal"));
    setDefault(ItemClass::BusShape, code(Kind::LineWidth, "Bold"));
    setDefault(ItemClass::SymbolDetail, code(Kind::LineWidth, "Normal"));
    putDefaultPinNameOffset(30_thou);
}

// Only the working grid depends on the design type; the screen grid is fixed, and the named grids
// are offered in each design.
void setGrids(Length working)
{
    putDesignGrid(GridId::Working, {.xStep = working, .yStep = working});
    putDesignGrid(GridId::Screen, {.xStep = 100_thou, .yStep = 100_thou});
    for (const auto& [name, step] : grids)
        require(addDesignUserGrid({.xStep = step, .yStep = step, .name = std::string{name}}) != none, name);
}

// Designs for documentation symbols get only "Note", which any item may own. The other two names
// belong to components, which have no place in such designs.
void nameAttributes(DesignType type)
{
    const bool drawing = type == DesignType::DocSymbol || type == DesignType::DocSymbolLibrary;
    for (const std::string_view name : {"Value", "Manufacturer", "Note"})
        if (const ItemClass id = findUdaName({}); !drawing || name == "Note")
            require(putUdaName(id, name) && putUdaOwnerType(id, name == "Note" ? ItemClass::Any : ItemClass::Component),
                    name);
}

} // namespace

// The condition is worked out by the caller, so the work inside it is done even though this
// function only looks at the result. On failure the last database error is printed with the name
// of the step, and the program ends with status 1.
void require(bool done, std::string_view what)
{
    if (done)
        return;
    std::fputs(tsprintfNT("Cannot make the shipped data: %s failed with error 0x%X\n", what, getLastError()).c_str(),
               stderr);
    std::exit(1);
}

// Must succeed before any design is made; the data structures are not set up if the resource
// library fails to load.
void startDatabase()
{
    require(loadLibrary("RESOURCE.DLL") && initDataStructure(), "starting");
}

// Stops on an unknown name, so callers need not test for none. Use findLayerName where a layer may
// be absent.
Layer layer(std::string_view name)
{
    const Layer found = findLayerName(name);
    require(found != none, name);
    return found;
}

Code code(AssignmentKind kind, std::string_view name)
{
    const Code found = findAssName(kind, name);
    require(found != none, name);
    return found;
}

// The resist opening exceeds the pad by the clearance on both sides: a 60 thou pad gets 60 + 2 * 4
// = 68 thou.
Code addStandardPad(std::string_view name, const PadCode& pad)
{
    const Code added = addAssPad(name, pad);
    require(added != none, name);
    defineOnFilms(added, pad, pad.width + 2 * resistClearance, putAssPad);
    return added;
}

void newStandardDesign(DesignType type)
{
    // The limit of two physical layers matches the highest physical number in boardLayers; a board
    // with more layers needs both changed.
    require(newDesign(type) != none &&
                putDesignTechnology({.units = Units::Thou, .precision = 1, .maxPhysicalLayer = 2}),
            "a new design");
    // Comes first because all three branches set defaults that refer to these codes.
    addDrawingCodes();
    // Asks about the current design, which newDesign has just made, and not about the argument.
    if (isDesignClassPcb()) {
        addBoardLayers();
        addBoardCodes();
        setBoardDefaults(type);
    } else if (isSchematicClass(type)) {
        setUpSchematic(type);
    } else {
        // Takes the last row of the board table, so Documentation must stay last. Lettering and
        // drawing share this single layer.
        const Layer drawing = addLayer(std::end(boardLayers)[-1]);
        setDrawingDefaults(drawing, drawing, ItemClass::SymbolOutline);
    }
    setGrids(isSchematicClass(type) ? 50_thou : 25_thou);
    nameAttributes(type);
    putDisCurrentView({.centre = {5000_thou, 4000_thou}, .scaleMul = 2});
    // Gives the previous view the same place as the current one, so that going back from a new
    // design does not lead to an unset view.
    putDisPreviousView(getDisCurrentView());
}

} // namespace torvane::technology
