// From a kind of code to the database's calls for it.

#include "code_values.hpp"

#include "ids.hpp"

#include "platform/catalogue/catalogue.hpp"

namespace torvane::assigns {

using Kind = AssignmentKind;

// Maps a kind of code to the matching database call for reading, storing or adding, with the value
// carried in one variant. Callers pass the kind and the value separately, so both must agree: a
// value read for one kind may go back only to a kind with the same record type. Pads and vias
// share `PadCode`. The remaining helpers answer questions about a value that don't need its kind.
CodeValue getCode(AssignmentKind kind, Code code, Layer layer)
{
    switch (kind) {
    case Kind::Pad: return getAssPad(code, layer);
    case Kind::Via: return getAssVia(code, layer);
    case Kind::Route: return getAssRou(code, layer);
    case Kind::Copper: return getAssCop(code, layer);
    case Kind::Spacing: return getAssSpc(code, layer);
    case Kind::Text: return getAssTex(code);
    case Kind::LineWidth: return getAssLwid(code);
    case Kind::LayerPair: return getAssLpc(code);
    case Kind::Crosshatch: return getAssCh(code);
    }
    // Reached only by a value outside the enumeration; the variant then holds an empty `PadCode`,
    // its first alternative.
    return {};
}

// `std::get` throws `std::bad_variant_access` if the value holds another kind's record, for
// example a `TextCode` passed with `Kind::Route`.
bool putCode(AssignmentKind kind, Code code, Layer layer, const CodeValue& value)
{
    switch (kind) {
    case Kind::Pad: return putAssPad(code, layer, std::get<PadCode>(value));
    case Kind::Via: return putAssVia(code, layer, std::get<PadCode>(value));
    case Kind::Route: return putAssRou(code, layer, std::get<RouteCode>(value));
    case Kind::Copper: return putAssCop(code, layer, std::get<CopperCode>(value));
    case Kind::Spacing: return putAssSpc(code, layer, std::get<SpacingValue>(value));
    case Kind::Text: return putAssTex(code, std::get<TextCode>(value));
    case Kind::LineWidth: return putAssLwid(code, std::get<Length>(value));
    case Kind::LayerPair: return putAssLpc(code, std::get<LayerPair>(value));
    case Kind::Crosshatch: return putAssCh(code, std::get<Crosshatch>(value));
    }
    return false;
}

// Takes no layer: layer definitions are stored afterwards through `putCode`. A result of none
// means that nothing was added.
Code addCode(AssignmentKind kind, std::string_view name, const CodeValue& value)
{
    switch (kind) {
    case Kind::Pad: return addAssPad(name, std::get<PadCode>(value));
    case Kind::Via: return addAssVia(name, std::get<PadCode>(value));
    case Kind::Route: return addAssRou(name, std::get<RouteCode>(value));
    case Kind::Copper: return addAssCop(name, std::get<CopperCode>(value));
    case Kind::Spacing: return addAssSpc(name, std::get<SpacingValue>(value));
    case Kind::Text: return addAssTex(name, std::get<TextCode>(value));
    case Kind::LineWidth: return addAssLwid(name, std::get<Length>(value));
    case Kind::LayerPair: return addAssLpc(name, std::get<LayerPair>(value));
    case Kind::Crosshatch: return addAssCh(name, std::get<Crosshatch>(value));
    }
    return none;
}

bool isDefinedOnLayer(const CodeValue& value)
{
    return std::visit(
        [](const auto& record) {
            // Decided for each record type at compile time, so a record without the member, or a
            // bare length, gives false without a case of its own.
            if constexpr (requires { record.definedOnLayer; })
                return record.definedOnLayer;
            else
                return false;
        },
        value);
}

PadFields fieldsOf(PadShape shape)
{
    using enum PadShape;
    // Shapes with a length on both sides. A triangle has only the right one, so it gets
    // orientation and right length, while an annulus gets the inner size alone.
    const bool elongated = shape == Finger || shape == Rectangle || shape == Bullet || shape == Pointer;
    // The inner size depends on the order of `PadShape`: `Plus` and each shape after it use one,
    // so a shape's place in the enumeration matters.
    return {.orientation = shape != Round && shape != Annulus,
            .rightLength = elongated || shape == Triangle,
            .leftLength = elongated,
            .innerSize = shape == Annulus || shape >= Plus};
}

std::string yesOrNo(bool value)
{
    return loadString(value ? str::yes : str::no);
}

} // namespace torvane::assigns
