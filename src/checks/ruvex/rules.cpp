// The rule tables and the spacing lookup.

#include "rules.hpp"

#include "common/tollam/lists.hpp"
#include "database/stromel/stromel.hpp"
#include "geometry/geometry/geometry.hpp"

namespace torvane::ruvex {
namespace {

using enum ErrorRule;
using namespace SpacingCode;

// The order of the two types does not matter, as rowsByTypes enters each row both ways round.
// `spacing` is the code of the least distance and `rule` is what a marker reports.
struct PairRule {
    ItemClass a;
    ItemClass b;
    ErrorRule rule;
    Code spacing;
};

constexpr ItemClass board = ItemClass::Board, copper = ItemClass::CopperShape, symbolCopper = ItemClass::SymbolCopper,
                    pad = ItemClass::Pin, via = ItemClass::Via, route = ItemClass::Route,
                    teardrop = ItemClass::Teardrop, text = ItemClass::Text, padHole = ItemClass::PadHole,
                    viaHole = ItemClass::ViaHole;
// A type's place here is its row and column in rowsByTypes. A type that is not listed would get
// place 10, one past the end, so a new type must be added here before it appears in a rule.
constexpr std::array itemTypes{route, pad, via, padHole, viaHole, copper, symbolCopper, teardrop, text, board};

// clang-format off
constexpr PairRule pairRules[] = {
    {board,        symbolCopper, BoaToCc,  CopperBoard},
    {board,        copper,       BoaToCop, CopperBoard},
    {board,        pad,          BoaToPad, PadBoard},
    {board,        text,         BoaToTxt, CopperBoard},
    {board,        route,        BoaToRou, RouteBoard},
    {board,        via,          BoaToVia, ViaBoard},
    {board,        teardrop,     BoaToTd,  RouteBoard},
    {symbolCopper, symbolCopper, CcToCc,   CopperCopper},
    {symbolCopper, copper,       CcToCop,  CopperCopper},
    {symbolCopper, pad,          CcToPad,  PadCopper},
    {symbolCopper, route,        CcToRou,  RouteCopper},
    {symbolCopper, via,          CcToVia,  ViaCopper},
    {copper,       copper,       CopToCop, CopperCopper},
    {pad,          copper,       PadToCop, PadCopper},
    {pad,          pad,          PadToPad, PadPad},
    {pad,          via,          PadToVia, PadVia},
    {route,        copper,       RouToCop, RouteCopper},
    {route,        pad,          RouToPad, RoutePad},
    {route,        route,        RouToRou, RouteRoute},
    {route,        via,          RouToVia, RouteVia},
    {teardrop,     symbolCopper, TdToCc,   RouteCopper},
    {teardrop,     copper,       TdToCop,  RouteCopper},
    {teardrop,     pad,          TdToPad,  RoutePad},
    {teardrop,     teardrop,     TdToTd,   RouteRoute},
    {teardrop,     text,         TdToTxt,  RouteCopper},
    {teardrop,     route,        TdToRou,  RouteRoute},
    {teardrop,     via,          TdToVia,  RouteVia},
    {text,         symbolCopper, TxtToCc,  CopperCopper},
    {text,         copper,       TxtToCop, CopperCopper},
    {text,         pad,          TxtToPad, PadCopper},
    {text,         via,          TxtToVia, ViaCopper},
    {text,         route,        TxtToRou, RouteCopper},
    {text,         text,         TxtToTxt, CopperCopper},
    {via,          copper,       ViaToCop, ViaCopper},
    {via,          via,          ViaToVia, ViaVia},
    {padHole,      padHole,      PadToPad, HoleHole},
    {padHole,      viaHole,      PadToVia, HoleHole},
    {viaHole,      viaHole,      ViaToVia, HoleHole},
};
// clang-format on

constexpr std::size_t placeOf(ItemClass type)
{
    return std::ranges::find(itemTypes, type) - itemTypes.begin();
}

// Worked out at compile time, so finding a pair takes two index steps instead of a search through
// pairRules. Pairs without a rule, such as board with board, stay null, and two rows for the same
// pair would leave only the later one.
constexpr auto rowsByTypes = [] {
    std::array<std::array<const PairRule*, itemTypes.size()>, itemTypes.size()> rows{};
    for (const PairRule& row : pairRules)
        rows[placeOf(row.a)][placeOf(row.b)] = rows[placeOf(row.b)][placeOf(row.a)] = &row;
    return rows;
}();

const PairRule* findRow(ItemClass a, ItemClass b)
{
    return rowsByTypes[placeOf(a)][placeOf(b)];
}

// Lets a hole stand under the rules of its pad or via; other types come back unchanged.
ItemClass ownerOfHole(ItemClass type)
{
    return type == padHole ? pad : type == viaHole ? via : type;
}

// Gives the extent that the width alone may not cover. The default of 0 is harmless, because
// countPad counts the width as well.
Length sizeOfPad(const PadCode& code)
{
    using enum PadShape;
    // The distance across an octagon's corners over that across its flats, 1 / cos 22.5°; a width
    // of 1000 gives 1082.
    constexpr double octagonDiagonal = 1.0823922;
    // Added in 64 bits, as two large lengths could overflow a Length; clampedLength brings the
    // result back into range.
    const std::int64_t lengths = std::int64_t{code.firstLength} + code.secondLength;
    switch (code.shape) {
    case Bullet:
    case Pointer: return clampedLength((lengths + code.width + 1) / 2);
    case Rectangle:
    case Plus:
    case Cross:
    case Star: return clampedLength(lengths);
    case Finger: return clampedLength(lengths + code.width);
    case Octagon: return rounded(code.width * octagonDiagonal);
    case Triangle: return code.secondLength;
    default: return 0;
    }
}

// Goes through the assigned codes, not the items, so a code that nothing uses can raise the result
// too. That only makes grownCheckRect let in more than it needs.
Length findLargestSize(Layer layer)
{
    Length largest = 0;
    const auto count = [&](auto... sizes) { largest = std::max({largest, sizes...}); };
    const auto countPad = [&](const PadCode& code) { count(code.width, sizeOfPad(code)); };
    for (const Code code : each(nextAssCode, AssignmentKind::Copper))
        count(getAssCop(code, layer).width);
    for (const Code code : each(nextAssCode, AssignmentKind::Route))
        count(getAssRou(code, layer).width, getAssRou(code, layer).neckWidth);
    for (const Code code : each(nextAssCode, AssignmentKind::Text)) {
        const TextCode size = getAssTex(code);
        // Text 40 wide and 60 high with a line width of 8 counts as 68.
        count(clampedLength(std::int64_t{std::max(size.width, size.height)} + size.lineWidth));
    }
    for (const Code code : each(nextAssCode, AssignmentKind::Pad))
        countPad(getAssPad(code, layer));
    for (const Code code : each(nextAssCode, AssignmentKind::Via))
        countPad(getAssVia(code, layer));
    return largest;
}

} // namespace

// These rules have no row in pairRules, so spacingRules cannot find them. DrillHole also covers
// pairs of holes, which isPairChecked handles apart.
RuleSet singleItemRules()
{
    RuleSet rules;
    for (const ErrorRule rule : {DrillHole, IsolatedCop, RouOffset, ShortSegment, ThinSegment, UnconPpVia, UnconPpPad})
        rules.set(static_cast<std::size_t>(rule));
    return rules;
}

// Holes have rows of their own: for padHole this gives PadToPad and PadToVia.
RuleSet rulesOfType(ItemClass type)
{
    RuleSet rules;
    for (const PairRule& row : pairRules)
        if (row.a == type || row.b == type)
            rules.set(static_cast<std::size_t>(row.rule));
    return rules;
}

RuleSet spacingRules()
{
    // Most rows are met twice, once for each of their types, which makes no difference to a set.
    RuleSet rules;
    for (const ItemClass type : itemTypes)
        rules |= rulesOfType(type);
    return rules;
}

RuleSet selectedRules(const CheckOptions& options)
{
    const RuleSet all = spacingRules() | singleItemRules();
    switch (options.what) {
    case CheckWhat::spacingRules: return spacingRules();
    case CheckWhat::singleItemRules: return singleItemRules();
    // The mask drops chosen bits that stand for no known rule.
    case CheckWhat::chosenRules: return all & options.chosenRules;
    default: return all;
    }
}

// A hole is reported under its owner's rule, so a pad hole against a route yields RouToPad.
// spacingCodeForItemPair does not replace the hole and finds no code for that pair.
std::optional<ErrorRule> ruleForItemPair(ItemClass a, ItemClass b)
{
    const PairRule* row = findRow(ownerOfHole(a), ownerOfHole(b));
    return row ? std::optional{row->rule} : std::nullopt;
}

bool isPairChecked(const RuleSet& rules, ItemClass a, ItemClass b)
{
    const auto rule = ruleForItemPair(a, b);
    // Two holes are also checked when only DrillHole is selected, even if the rule for their pads
    // or vias is not.
    return (rule && isRuleSelected(rules, *rule)) || (isHole(a) && isHole(b) && isRuleSelected(rules, DrillHole));
}

Code spacingCodeForItemPair(ItemClass a, ItemClass b)
{
    const PairRule* row = findRow(a, b);
    return row ? row->spacing : none;
}

// The codes must be read before the pair rules, which look their spacings up in byCode.
LayerSpacings readLayerSpacings(const RuleSet& rules, Layer layer)
{
    LayerSpacings spacings{.layer = layer, .largestSize = findLargestSize(layer)};
    for (const Code code : each(nextAssCode, AssignmentKind::Spacing))
        if (code < spacingCodeCount)
            spacings.byCode[code] = getAssSpc(code, layer).spacing;
    // Only pairs that are checked count, so unselected rules do not widen the search. With only
    // CcToCc selected, a CopperCopper of 8 counts and a RouteRoute of 12 does not.
    for (const PairRule& row : pairRules)
        if (isPairChecked(rules, row.a, row.b))
            spacings.largestSpacing = std::max(spacings.largestSpacing, spacings.byCode[row.spacing]);
    // Spacings between net classes count whatever rules are selected, because requiredSpacing may
    // put them in place of a pair's own.
    for (const Handle rule : each(nextNetSpaceItem)) {
        spacings.hasClassSpacings = true;
        spacings.largestSpacing = std::max(spacings.largestSpacing, getNetSpaceReass(rule, layer).spacing);
    }
    return spacings;
}

Length requiredSpacing(const LayerSpacings& spacings, ItemClass typeA, Handle netA, ItemClass typeB, Handle netB)
{
    // Class spacings need two different, existing nets. If one is set, it wins even when it is
    // smaller: a class spacing of 6 replaces a pair spacing of 8. Without one, the item types
    // decide.
    if (spacings.hasClassSpacings && netA >= 0 && netB >= 0 && netA != netB) {
        const Length spacing = getNetSpaceSpacing(getNetNetClass(netA), getNetNetClass(netB), spacings.layer);
        if (spacing != noValue)
            return spacing;
    }
    const Code code = spacingCodeForItemPair(typeA, typeB);
    // A pair without a row needs no distance, so 0 comes back instead of a read with `none` as the
    // index.
    return code == none ? 0 : spacings.byCode[code];
}

std::vector<Layer> checkingLayers(const CheckOptions& options)
{
    if (options.whichLayer == CheckWhichLayer::allElectrical)
        return getListOfLayers(LayerSet::Electrical);

    // A chosen layer that the design does not have is dropped without a message, so the list can
    // end up empty. The layers keep the order of the choices, not that of `present`.
    const std::vector<Layer> present = getListOfLayers(checkableLayers);
    std::vector<Layer> layers;
    const auto take = [&](Layer layer) {
        if (std::ranges::count(present, layer) > 0)
            layers.push_back(layer);
    };
    if (options.whichLayer == CheckWhichLayer::one)
        take(options.layer);
    else
        for (const LayerChoice& choice : options.layerChoices)
            if (choice.chosen)
                take(choice.layer);
    return layers;
}

} // namespace torvane::ruvex
