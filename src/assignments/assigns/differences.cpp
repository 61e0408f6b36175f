// Compares codes by name, and layers by their physical number.

#include "differences.hpp"

#include "ids.hpp"

#include <algorithm>
#include <map>

namespace torvane::assigns {
namespace {

using Kind = AssignmentKind;

// Finds which codes and layer names of the current design differ from a library's. The code
// comparison goes kind by kind: the library's codes are copied out while the library is current,
// then matched by name against the design's codes. Each matched pair is compared first on its own
// values and then layer by layer, with a Comparison collecting one row per differing field. Layer
// names take a separate path that matches layers by physical number.
struct Comparison {
    std::vector<FieldDifference> fields;

    /// True when the two differ.
    template <class T, class Show>
    bool field(StringId label, T ours, T theirs, Show show)
    {
        if (ours != theirs)
            fields.push_back({label, show(ours), show(theirs)});
        // compareHatches uses this result to decide whether going on makes sense.
        return ours != theirs;
    }
    void length(StringId label, Length ours, Length theirs) { field(label, ours, theirs, dsuToUserUnitString); }
    void angle(StringId label, Angle ours, Angle theirs) { field(label, ours, theirs, angleToAngleString); }
};

void comparePads(Comparison& compare, const PadCode& ours, const PadCode& theirs, Layer layer)
{
    compare.length(str::padWidth, ours.width, theirs.width);
    compare.field(str::shape, ours.shape, theirs.shape, getPadShapeName);
    compare.angle(str::orientation, ours.angle, theirs.angle);
    // Only the code's own definition compares the drill, so two layer definitions with different
    // drills give no row for it.
    if (layer == PseudoLayer::All)
        compare.length(str::drill, ours.drill, theirs.drill);
    // Must be taken before the lengths add rows. The Comparison arrives empty, so this means that
    // width, shape, angle and, for own values, drill all agreed.
    const bool alikeSoFar = compare.fields.empty();
    if (alikeSoFar && fieldsOf(ours.shape).leftLength) {
        compare.length(str::leftLength, ours.firstLength, theirs.firstLength);
        compare.length(str::rightLength, ours.secondLength, theirs.secondLength);
    } else if (fieldsOf(ours.shape).innerSize && (alikeSoFar || ours.shape != PadShape::Annulus)) {
        // The inner size is held in firstLength, the same member that serves as left length for
        // other shapes. An annulus gets this row only if nothing above differed; other shapes with
        // an inner size get it regardless.
        compare.length(str::innerSize, ours.firstLength, theirs.firstLength);
    }
}

void compareHatches(Comparison& compare, const Crosshatch& ours, const Crosshatch& theirs)
{
    compare.length(str::firstStep, ours.step1, theirs.step1);
    compare.angle(str::firstAngle, ours.angle1, theirs.angle1);
    compare.length(str::firstWidth, ours.width1, theirs.width1);
    // The call stands first so that its row is recorded. The second set of lines is compared only
    // if both are crossed: crossed against uncrossed gives that one row and stops, and two
    // uncrossed ones stop without a row.
    if (compare.field(str::crossed, ours.crossed, theirs.crossed, yesOrNo) || !ours.crossed)
        return;
    compare.length(str::secondStep, ours.step2, theirs.step2);
    compare.angle(str::secondAngle, ours.angle2, theirs.angle2);
    compare.length(str::secondWidth, ours.width2, theirs.width2);
}

std::vector<FieldDifference> compareValues(const CodeValue& ours, const CodeValue& theirs, Layer layer)
{
    Comparison compare;
    // The alternative held by ours picks the branch, and std::get throws if theirs holds another.
    // Both must therefore come from the same kind of code.
    if (const auto* pad = std::get_if<PadCode>(&ours)) {
        comparePads(compare, *pad, std::get<PadCode>(theirs), layer);
    } else if (const auto* hatch = std::get_if<Crosshatch>(&ours)) {
        compareHatches(compare, *hatch, std::get<Crosshatch>(theirs));
    } else if (const auto* text = std::get_if<TextCode>(&ours)) {
        const auto& other = std::get<TextCode>(theirs);
        compare.length(str::height, text->height, other.height);
        compare.length(str::width, text->width, other.width);
        compare.length(str::lineWidth, text->lineWidth, other.lineWidth);
    } else if (const auto* copper = std::get_if<CopperCode>(&ours)) {
        compare.length(str::width, copper->width, std::get<CopperCode>(theirs).width);
    } else {
        compare.length(str::width, std::get<Length>(ours), std::get<Length>(theirs));
    }
    return compare.fields;
}

/// A code of the library, with its value on each of the library's layers by name.
struct LibraryCode {
    std::string name;
    CodeValue own;
    std::map<std::string, CodeValue> onLayers;
};

std::vector<LibraryCode> readCodes(DesignHandle library, Kind kind)
{
    // The calls below name no design and read the current one. The scope makes that the library,
    // so everything needed later is copied into the result before it ends.
    const DesignScope current{library};
    std::vector<LibraryCode> codes;
    for (const Code code : each(nextAssCode, kind)) {
        codes.push_back({getAssName(kind, code), getCode(kind, code)});
        // If two library layers share a name, emplace keeps the value of the first.
        for (const Layer layer : each(nextLayerItem))
            codes.back().onLayers.emplace(getLayerName(layer), getCode(kind, code, layer));
    }
    return codes;
}

void compareCode(KindDifferences& found, Code code, const LibraryCode& theirs)
{
    auto ownFields = compareValues(getCode(found.kind, code), theirs.own, PseudoLayer::All);
    // Noted before the fields are moved away, because the layers below still depend on it.
    const bool ownChanges = !ownFields.empty();
    if (ownChanges)
        found.codes.push_back({code, PseudoLayer::All, theirs.own, std::move(ownFields)});

    for (const Layer layer : each(nextLayerItem)) {
        const auto namesake = theirs.onLayers.find(getLayerName(layer));
        if (namesake == theirs.onLayers.end() || (found.kind == Kind::Pad && !padOnLayer(PadSide::Through, layer)))
            continue;
        const CodeValue ours = getCode(found.kind, code, layer);
        const CodeValue& value = namesake->second;
        // Both layers merely follow their codes' own values, which the entry above already covers.
        if (!isDefinedOnLayer(value) && !isDefinedOnLayer(ours))
            continue;
        // A layer that agrees only by following the code's own values needs a definition once those change.
        if (auto fields = compareValues(ours, value, layer); !fields.empty() || (ownChanges && !isDefinedOnLayer(ours)))
            found.codes.push_back({code, layer, value, std::move(fields)});
    }
}

KindDifferences compareKind(DesignHandle library, Kind kind)
{
    KindDifferences found{kind};
    // Once this returns, the lookups below refer to the design again. Library codes without a
    // namesake in the design are passed over.
    const std::vector<LibraryCode> theirs = readCodes(library, kind);
    for (const LibraryCode& their : theirs)
        if (const Code code = findAssName(kind, their.name); code != none)
            compareCode(found, code, their);
    for (const Code code : each(nextAssCode, kind))
        if (const std::string name = getAssName(kind, code); std::ranges::count(theirs, name, &LibraryCode::name) == 0)
            found.notInLibrary.push_back(name);
    return found;
}

std::map<int, std::string> copperLayerNames(DesignHandle library)
{
    const DesignScope current{library};
    std::map<int, std::string> names;
    // Where several layers give the same physical number, only the one that the reverse lookup
    // returns supplies the name.
    for (const Layer layer : each(nextLayerItem))
        if (const int physical = getLayerPhysicalLayer(layer); findElecLayerForPhysicalLayer(physical) == layer)
            names[physical] = getLayerName(layer);
    return names;
}

} // namespace

std::vector<KindDifferences> findCodeDifferences(DesignHandle library)
{
    std::vector<KindDifferences> kinds;
    // Outside a PCB design, pads and copper are left out.
    for (const Kind kind : {Kind::Pad, Kind::Copper, Kind::Text, Kind::LineWidth, Kind::Crosshatch})
        if (isDesignClassPcb() || (kind != Kind::Pad && kind != Kind::Copper))
            kinds.push_back(compareKind(library, kind));
    return kinds;
}

std::vector<LayerRename> findLayerRenames(DesignHandle library)
{
    std::vector<LayerRename> renames;
    // The names are read before the loop body runs, so the layer is looked up in the design. If
    // physical layer 2 is "GND" here and "Inner" in the library, the result holds this design's
    // layer with "Inner".
    for (const auto& [physical, name] : copperLayerNames(library))
        if (const Layer layer = findElecLayerForPhysicalLayer(physical); layer != none && getLayerName(layer) != name)
            renames.push_back({layer, name});
    return renames;
}

} // namespace torvane::assigns
