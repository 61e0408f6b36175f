// The nine tables of technology codes.
#include "database/stromel/figures/figures.hpp"
#include "database/stromel/layers.hpp"
#include "database/stromel/tables/slots.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// Calls a routine with the table of a kind; an unknown kind has an empty one.
auto withTable(AssignmentKind kind, auto routine)
{
    // Every branch instantiates the routine for another type of value, so the routine must return
    // the same type for all of them.
    Codes& codes = tables().codes;
    switch (kind) {
    case AssignmentKind::Pad: return routine(codes.pad);
    case AssignmentKind::Route: return routine(codes.route);
    case AssignmentKind::Spacing: return routine(codes.spacing);
    case AssignmentKind::LineWidth: return routine(codes.lineWidth);
    case AssignmentKind::Text: return routine(codes.text);
    case AssignmentKind::LayerPair: return routine(codes.layerPair);
    case AssignmentKind::Via: return routine(codes.via);
    case AssignmentKind::Crosshatch: return routine(codes.crosshatch);
    case AssignmentKind::Copper: return routine(codes.copper);
    }
    // The type of value is arbitrary, as lookups find nothing in it anyway. The table ends with
    // this call, so a routine must not return anything that points into it.
    CodeTable<Length> empty;
    return routine(empty);
}

// Picks out the values that carry layer information by the presence of that field.
template <class Value>
concept Layered = requires(Value value)
{
    value.definedOnLayer;
};

/// Clears what a pad's shape has no use for, since apertures are matched on all of its fields.
void tidy(PadCode& pad)
{
    using enum PadShape;
    const bool isBar = isBarShape(pad.shape);
    // A round or annular pad looks the same at every angle, so 0 is stored; two equal pads would
    // otherwise count as different apertures.
    pad.angle = pad.shape == Round || pad.shape == Annulus ? 0 : normalAngle(pad.angle);
    // The order of PadShape matters: shapes from Plus onwards keep their first length, as do bars
    // and the annulus.
    if (!isBar && pad.shape != Annulus && pad.shape < Plus)
        pad.firstLength = 0;
    if (!isBar && pad.shape != Triangle)
        pad.secondLength = 0;
}

void tidy(LayerPair& pair)
{
    // Readers such as bestFitLpc rely on first not being above second; a pair of 4 and 2 is stored
    // as 2 and 4.
    if (pair.first > pair.second)
        std::swap(pair.first, pair.second);
}

void tidy(Crosshatch& hatch)
{
    hatch.angle1 = normalAngle(hatch.angle1);
    hatch.angle2 = normalAngle(hatch.angle2);
}

/// Brings a value into the form in which it is stored; false when it cannot be.
template <class Value>
bool prepare(Value& value)
{
    // Both flags tell where a value was read from, and getValue works them out anew each time.
    // Kept from a caller's value, they would be stale.
    if constexpr (Layered<Value>)
        value.definedOnLayer = value.hasLayerDefinitions = false;
    // Tidied before it is judged, so that isValid sees the value as it would be stored. Types
    // without an overload of tidy pass through unchanged.
    if constexpr (requires { tidy(value); })
        tidy(value);
    return isValid(value) || fail(DatabaseError::BadValue);
}

/// Gives a layer's definition what belongs to the code as a whole.
template <class Value>
void inherit(Value& definition, const Value& own)
{
    // A hole has one drill and one plating through the whole board, so layers can't differ in
    // them. Other types have nothing to share and are left alone.
    if constexpr (std::is_same_v<Value, PadCode>) {
        definition.drill = own.drill;
        definition.plated = own.plated;
    }
}

template <class Value>
Value getValue(const CodeTable<Value>& table, Code code, Layer layer = PseudoLayer::All)
{
    const CodeEntry<Value>* entry = entryAt(table, code);
    // An unknown code reads as an empty value and not as an error.
    if (!entry)
        return {};
    // Must stay a reference: the test for definedOnLayer compares addresses, which tells a layer's
    // definition from the fallback to the code's own value even when the two are equal.
    const Value& stored = valueOnLayer(entry->byLayer, layer, entry->own);
    Value value = stored;
    if constexpr (Layered<Value>) {
        value.definedOnLayer = &stored != &entry->own;
        value.hasLayerDefinitions = !entry->byLayer.empty();
    }
    return value;
}

template <class Value>
bool putValue(CodeTable<Value>& table, Code code, Layer layer, Value value)
{
    CodeEntry<Value>* entry = entryAt(table, code);
    if (!entry)
        return fail(DatabaseError::NoSuchCode);
    if (layer != PseudoLayer::All && !isLayerDefined(layer))
        return fail(DatabaseError::NoSuchLayer);
    if (!prepare(value))
        return false;

    // The edit is made on a copy, so the stored entry stays whole until changeSize takes over the
    // finished one.
    CodeEntry<Value> changed = *entry;
    (layer == PseudoLayer::All ? changed.own : changed.byLayer[layer]) = value;
    // Runs after the write and over all layers, so a new drill of the code reaches each layer's
    // definition. It also overrides what was just put: with a drill of 30 on the code, a layer's
    // pad put with 40 is stored with 30.
    for (auto& [definedLayer, definition] : changed.byLayer)
        inherit(definition, changed.own);
    // Putting the code's own value on a layer removes that layer's definition, which is how a
    // layer goes back to following the code. For All there is no such key and nothing is erased.
    // Definitions on other layers stay, even if they now equal the code's own value.
    if (valueOnLayer(changed.byLayer, layer, changed.own) == changed.own)
        changed.byLayer.erase(layer);
    return changeSize(*entry, changed);
}

template <class Value>
Code addValue(AssignmentKind kind, CodeTable<Value>& table, std::string_view name, Value value)
{
    const Code holder = findNamedSlot(table, name);
    // Adding under the name of a predefined code changes that code's value and returns it, where
    // another name already taken is left to isNameFree.
    if (isAssPredefined(kind, holder))
        return putValue(table, holder, PseudoLayer::All, value) ? holder : none;
    if (!isNameFree(name, NameLimit::code, holder) || !prepare(value))
        return none;
    // Spacings have a limit of their own in place of maxCodes.
    return addSlot(table, {std::string{name}, value}, kind == AssignmentKind::Spacing ? spacingCodeCount : maxCodes);
}

} // namespace

Codes store::predefinedCodes()
{
    // The position in this list becomes the code, so the order has to match SpacingCode;
    // isAssPredefined counts everything from 0 up to MaxMitre, the last row.
    constexpr std::pair<const char*, Length> spacings[] = {
        {"Route to Route", 10_thou},   {"Route to Pad", 10_thou},       {"Route to Via", 10_thou},
        {"Route to Copper", 10_thou},  {"Route to Board", 20_thou},     {"Pad to Pad", 10_thou},
        {"Pad to Via", 10_thou},       {"Pad to Copper", 10_thou},      {"Pad to Board", 20_thou},
        {"Via to Via", 10_thou},       {"Via to Copper", 10_thou},      {"Via to Board", 20_thou},
        {"Copper to Copper", 10_thou}, {"Copper to Board", 20_thou},    {"Hole to Hole", 10_thou},
        {"Minimum Necked Length", 0},  {"Minimum Unnecked Length", 0},  {"Minimum Mitre", 10_thou},
        {"Minimum Fillet", 10_thou},   {"Minimum Route Width", 4_thou}, {"Maximum Mitre", 100_thou},
    };
    Codes codes;
    for (const auto& [name, spacing] : spacings)
        codes.spacing.push_back({{name, {spacing}}});
    codes.lineWidth.push_back({{"(Thin Line)", 1_thou}});
    // The second layer stored here is not what readers see, as getAssLpc puts in the highest
    // physical layer. This entry, like the thin line, is the first in its table, and
    // throughLayerPair has to name it.
    codes.layerPair.push_back({{"(Through Hole)", {1, 2}}});
    return codes;
}

void store::forgetLayerInCodes(Layer layer)
{
    using Kind = AssignmentKind;
    // These are the kinds whose values can be put for a single layer. Without its definition for
    // the layer, a code falls back to its own value there.
    for (const Kind kind : {Kind::Pad, Kind::Via, Kind::Route, Kind::Copper, Kind::Spacing})
        withTable(kind, [&](auto& table) {
            // Slots can be empty, hence the test before the entry is touched.
            for (auto& code : table)
                if (code)
                    code->byLayer.erase(layer);
        });
}

Code nextAssCode(AssignmentKind kind, Code previous)
{
    return withTable(kind, [&](const auto& table) { return nextSlot(table, previous); });
}

bool isAssDefined(AssignmentKind kind, Code code)
{
    return withTable(kind, [&](const auto& table) { return entryAt(table, code) != nullptr; });
}

// The thin line exists as a code and can be read, but is not offered for assignment.
bool isAssAssignable(AssignmentKind kind, Code code)
{
    return isAssDefined(kind, code) && !(kind == AssignmentKind::LineWidth && code == thinLineWidth);
}

// These codes can't be deleted by delAss, though their values can still be put.
bool isAssPredefined(AssignmentKind kind, Code code)
{
    return (kind == AssignmentKind::LineWidth && code == thinLineWidth) ||
           (kind == AssignmentKind::LayerPair && code == throughLayerPair) ||
           (kind == AssignmentKind::Spacing && isBetween(code, 0, SpacingCode::MaxMitre));
}

std::string getAssName(AssignmentKind kind, Code code)
{
    return withTable(kind, [&](const auto& table) {
        const auto* entry = entryAt(table, code);
        return entry ? entry->name : std::string{};
    });
}

bool putAssName(AssignmentKind kind, Code code, std::string_view name)
{
    return withTable(kind, [&](auto& table) {
        auto* entry = entryAt(table, code);
        if (!entry)
            return fail(DatabaseError::NoSuchCode);
        // The code is passed along with the holder of the name, so that the check can tell a
        // code's own name from that of another.
        return isNameFree(name, NameLimit::code, findNamedSlot(table, name), code) && change(entry->name, name);
    });
}

bool delAss(AssignmentKind kind, Code code)
{
    // The tests run before any write, so a refused deletion leaves both the table and the defaults
    // as they were.
    if (!isAssDefined(kind, code))
        return fail(DatabaseError::NoSuchCode);
    if (isAssPredefined(kind, code))
        return fail(DatabaseError::Predefined);
    // Spacings skip this test, since isCodeUsed reports every one of them as used and none could
    // ever be deleted.
    if (kind != AssignmentKind::Spacing && isCodeUsed(findUsedAss(), kind, code))
        return fail(DatabaseError::StillInUse);
    // Labels without a default text code use the first one defined. With codes 0 and 1 and no
    // default, deleting 0 switches them to 1, so the code is read before and after and a
    // difference is reported as a change of sizes.
    const Code labels = getLabelTextCode();
    // Defaults let go of the code before its slot is freed, so none is left naming an empty slot.
    forgetDefaultCode(kind, code);
    withTable(kind, [&](auto& table) { freeSlot(table, code); });
    if (getLabelTextCode() != labels)
        noteSizesChanged();
    return true;
}

Code findAssName(AssignmentKind kind, std::string_view name)
{
    return withTable(kind, [&](const auto& table) { return findNamedSlot(table, name); });
}

int getAssNumberCodes(AssignmentKind kind)
{
    // Counts slots, and some may be empty. It serves as an upper bound for codes, not as the
    // number of those defined.
    return withTable(kind, [](const auto& table) { return static_cast<int>(table.size()); });
}

PadCode getAssPad(Code code, Layer layer)
{
    // A layer without a definition of its own gets the code's value; the flags in the result tell
    // the two cases apart.
    return getValue(tables().codes.pad, code, layer);
}

bool putAssPad(Code code, Layer layer, const PadCode& value)
{
    return putValue(tables().codes.pad, code, layer, value);
}

Code addAssPad(std::string_view name, const PadCode& value)
{
    return addValue(AssignmentKind::Pad, tables().codes.pad, name, value);
}

PadCode getAssVia(Code code, Layer layer)
{
    return getValue(tables().codes.via, code, layer);
}

bool putAssVia(Code code, Layer layer, const PadCode& value)
{
    return putValue(tables().codes.via, code, layer, value);
}

Code addAssVia(std::string_view name, const PadCode& value)
{
    return addValue(AssignmentKind::Via, tables().codes.via, name, value);
}

RouteCode getAssRou(Code code, Layer layer)
{
    // As with pads, the result is the layer's definition if there is one, else the route code's
    // own value.
    return getValue(tables().codes.route, code, layer);
}

bool putAssRou(Code code, Layer layer, const RouteCode& value)
{
    return putValue(tables().codes.route, code, layer, value);
}

Code addAssRou(std::string_view name, const RouteCode& value)
{
    return addValue(AssignmentKind::Route, tables().codes.route, name, value);
}

CopperCode getAssCop(Code code, Layer layer)
{
    return getValue(tables().codes.copper, code, layer);
}

bool putAssCop(Code code, Layer layer, const CopperCode& value)
{
    return putValue(tables().codes.copper, code, layer, value);
}

Code addAssCop(std::string_view name, const CopperCode& value)
{
    return addValue(AssignmentKind::Copper, tables().codes.copper, name, value);
}

SpacingValue getAssSpc(Code code, Layer layer)
{
    return getValue(tables().codes.spacing, code, layer);
}

bool putAssSpc(Code code, Layer layer, const SpacingValue& value)
{
    return putValue(tables().codes.spacing, code, layer, value);
}

Code addAssSpc(std::string_view name, const SpacingValue& value)
{
    return addValue(AssignmentKind::Spacing, tables().codes.spacing, name, value);
}

Length getAssLwid(Code code)
{
    // An unknown code gives a width of 0.
    return getValue(tables().codes.lineWidth, code);
}

bool putAssLwid(Code code, Length width)
{
    return putValue(tables().codes.lineWidth, code, PseudoLayer::All, width);
}

Code addAssLwid(std::string_view name, Length width)
{
    return addValue(AssignmentKind::LineWidth, tables().codes.lineWidth, name, width);
}

TextCode getAssTex(Code code)
{
    return getValue(tables().codes.text, code);
}

bool putAssTex(Code code, const TextCode& value)
{
    return putValue(tables().codes.text, code, PseudoLayer::All, value);
}

Code addAssTex(std::string_view name, const TextCode& value)
{
    // The first text code of a design without any gives its labels a size.
    const Code labels = getLabelTextCode();
    const Code added = addValue(AssignmentKind::Text, tables().codes.text, name, value);
    // When labels already had a code, adding another normally leaves it in place and no sizes have
    // to be noted.
    if (getLabelTextCode() != labels)
        noteSizesChanged();
    return added;
}

Crosshatch getAssCh(Code code)
{
    return getValue(tables().codes.crosshatch, code);
}

bool putAssCh(Code code, const Crosshatch& value)
{
    return putValue(tables().codes.crosshatch, code, PseudoLayer::All, value);
}

Code addAssCh(std::string_view name, const Crosshatch& value)
{
    return addValue(AssignmentKind::Crosshatch, tables().codes.crosshatch, name, value);
}

LayerPair getAssLpc(Code code)
{
    LayerPair pair = getValue(tables().codes.layerPair, code);
    // The through pair spans the board as it is now: with four physical layers it reads 1 to 4.
    // This is done after the lookup, so layers put for this code never show, while its via code
    // does.
    if (code == throughLayerPair) {
        pair.first = 1;
        pair.second = getMaxPhysicalLayer();
    }
    return pair;
}

bool putAssLpc(Code code, const LayerPair& value)
{
    return putValue(tables().codes.layerPair, code, PseudoLayer::All, value);
}

Code addAssLpc(std::string_view name, const LayerPair& value)
{
    return addValue(AssignmentKind::LayerPair, tables().codes.layerPair, name, value);
}

} // namespace torvane::inline stromel
