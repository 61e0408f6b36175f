// The definitions of codes, spacings, attribute names and net classes.
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

/// A code, with the identifier and name that its form begins with.
struct Chosen {
    Code code;
    std::string id;
    // In a library, the number of the code as text, since no name is asked of the design.
    std::string name;
};

// Lists the codes of one kind in ascending order. A code is wanted if all are selected, if
// something has referred to it, or if the extra table names it; the empty default table adds
// nothing.
std::vector<Chosen> chosenCodes(Writer& out, AssignmentKind kind, const UsedCodeTable& alsoWanted = {})
{
    std::vector<Chosen> chosen;
    for (Code code = 0; code < maxCodes; ++code) {
        const bool wanted = out.selection.definitions == Definitions::all || out.usedCodes[kind][code] ||
                            isCodeUsed(alsoWanted, kind, code);
        // A design must also define the code. A library skips that test, so a wanted code 12 is
        // listed under the name "12" whether or not a definition exists.
        if (wanted && (out.library || isAssDefined(kind, code)))
            chosen.push_back({code, codeId(kind, code), out.library ? std::to_string(code) : getAssName(kind, code)});
    }
    return chosen;
}

/// Hands over the reference and the value of each layer on which a code or rule has a definition of its own.
template <class Record>
void forEachReassignment(Writer& out, Record (*read)(Code, Layer), Code code, auto write)
{
    // Layers that merely follow the general value are passed over before layerRef is called, so
    // they are not referred to on account of this code. The record has to offer definedOnLayer.
    for (const Layer layer : each(nextLayerItem))
        if (const Record value = read(code, layer); value.definedOnLayer)
            write(layerRef(out, layer), value);
}

// The shape decides which lengths are written. With width 10 and lengths 20 and 30, a rectangle
// gives 10, 20, 30, a triangle 10 and 30, a square just 10, and a shape not listed 10 and 20.
VosEntity makeUnturnedPad(const PadCode& pad)
{
    using enum PadShape;
    const Keyword keyword = spelling(padShapeForms, pad.shape);
    switch (pad.shape) {
    case Finger:
    case Rectangle:
    case Bullet:
    case Pointer: return makeForm(keyword, pad.width, pad.firstLength, pad.secondLength);
    case Triangle: return makeForm(keyword, pad.width, pad.secondLength);
    case Round:
    case Square:
    case Diamond:
    case Octagon: return makeForm(keyword, pad.width);
    default: return makeForm(keyword, pad.width, pad.firstLength);
    }
}

Root makePadShape(const PadCode& pad)
{
    Root shape{makeUnturnedPad(pad)};
    // Circles and rings look the same at any angle, so they get no orientation.
    if (pad.shape != PadShape::Round && pad.shape != PadShape::Annulus)
        addOrient(shape, pad.angle);
    return shape;
}

// Serves pads and vias alike; the two keywords and the reader passed in make the difference.
void addPadCode(Writer& out, VosEntity codes, const Chosen& chosen, Keyword keyword, Keyword reassign,
                PadCode (*read)(Code, Layer))
{
    // Reading on PseudoLayer::All gives the general definition. Layers that depart from it follow
    // as reassignments, each with a complete shape.
    const PadCode pad = read(chosen.code, PseudoLayer::All);
    const VosEntity form = addForm(codes, keyword, chosen.id, chosen.name, makePadShape(pad));
    forEachReassignment(out, read, chosen.code, [&](const std::string& layer, const PadCode& value) {
        addForm(form, reassign, layer, makePadShape(value));
    });
    // The hole belongs to the code as a whole, so the general definition supplies it and the
    // reassignments carry no drill. Plating is mentioned only where there is a hole.
    if (pad.drill != 0)
        addFlag(addForm(form, kw::DRILL, pad.drill), kw::NONPLATED, !pad.plated);
}

void addHatchCode(VosEntity codes, const Chosen& chosen)
{
    // A hatch nests its angle in an ORIENT form between step and width, and both directions are
    // built by this one function so that they agree.
    const auto lines = [](Length step, Angle angle, Length width) {
        return makeForm(kw::HATCH, step, makeForm(kw::ORIENT, angle), width);
    };
    // addPlaceholders comes here as well, so the hatch codes of a library carry these values and
    // not zeros.
    const Crosshatch hatch = getAssCh(chosen.code);
    const VosEntity form =
        addForm(codes, kw::HATCHCODE, chosen.id, chosen.name, lines(hatch.step1, hatch.angle1, hatch.width1));
    // The second direction counts only for a crossed hatch; its fields are ignored otherwise.
    if (hatch.crossed)
        put(form, word::SECONDHATCH, lines(hatch.step2, hatch.angle2, hatch.width2));
}

void addRouteCode(Writer& out, VosEntity codes, const Chosen& chosen)
{
    const auto addNeck = [](VosEntity form, const RouteCode& value) {
        // A neck as wide as the route is left out: width 12 with neck 12 writes nothing more,
        // while neck 8 adds NECKWIDTH 8.
        if (value.neckWidth != value.width)
            addForm(form, kw::NECKWIDTH, value.neckWidth);
    };
    const RouteCode route = getAssRou(chosen.code);
    const VosEntity form = addForm(codes, kw::ROUTECODE, chosen.id, chosen.name, route.width);
    addNeck(form, route);
    // On each layer the neck is compared with that layer's own width, not with the general one.
    forEachReassignment(out, getAssRou, chosen.code, [&](const std::string& layer, const RouteCode& value) {
        addNeck(addForm(form, kw::ROUTEREASSIGN, layer, value.width), value);
    });
}

void addCopperCode(Writer& out, VosEntity codes, const Chosen& chosen)
{
    const VosEntity form = addForm(codes, kw::COPPERCODE, chosen.id, chosen.name, getAssCop(chosen.code).width);
    // The same reader gives the general width above and, with a layer, the widths that differ from
    // it.
    forEachReassignment(out, getAssCop, chosen.code, [&](const std::string& layer, const CopperCode& value) {
        addForm(form, kw::COPREASSIGN, layer, value.width);
    });
}

void addLayerPair(Writer& out, VosEntity codes, const Chosen& chosen)
{
    const LayerPair pair = getAssLpc(chosen.code);
    const VosEntity form = addForm(codes, kw::LAYERPAIR, chosen.id, chosen.name, pair.first, pair.second);
    addFlag(form, kw::MANUAL, pair.manual);
    // A pair need not name a via, and codeRef is reached only when it does.
    if (pair.viaCode != none)
        addForm(form, kw::VIACODEREF, codeRef(out, AssignmentKind::Via, pair.viaCode));
}

// Not subject to the selection: each spacing is written. The index in spacingNames is the code
// itself, so the order of that table must follow the numbering of the codes.
void addSpacings(Writer& out, VosEntity codes)
{
    for (Code code = 0; code < std::ssize(spacingNames); ++code) {
        const VosEntity form = addForm(codes, kw::SPACINGCODE, spacingNames[code], getAssSpc(code).spacing);
        forEachReassignment(out, getAssSpc, code, [&](const std::string& layer, const SpacingValue& value) {
            addForm(form, kw::SPACEREASSIGN, layer, value.spacing);
        });
    }
}

void addAttributeNames(const Writer& out, VosEntity codes)
{
    // usedAttributeNames goes by slot, but the name and identifier go by what getUdaArray gives
    // for the slot, so the two must not be mixed up. Slots without a name are skipped.
    for (int slot = 0; slot < maxAttributeNames; ++slot) {
        const std::string name = getUdaName(getUdaArray(slot));
        if (!name.empty() && (out.selection.definitions != Definitions::referenced || out.usedAttributeNames[slot]))
            addForm(codes, kw::ATTRNAME, attributeId(getUdaArray(slot)), name);
    }
}

void addNetClasses(Writer& out, VosEntity codes)
{
    // The classes are written before the rules, which refer to them by identifier.
    for (const Handle netClass : each(nextNetClassItem))
        addForm(codes, kw::NETCLASSNAME, netClassId(netClass), getNetClassItem(netClass));

    // A side of a rule without a class gets a form of its own, as there is no identifier to give.
    const auto classRef = [](Handle netClass) {
        return netClass == none ? makeForm(kw::NO_NET_CLASS) : makeWord(word::NETCLAID, netClassId(netClass));
    };
    // Takes a layer reference first so that it fits forEachReassignment, and the general rule can
    // use it too. A rule that differs on two layers thus gives three NETCLASSSPACE forms.
    const auto addRule = [&](const std::string& layer, const NetSpacing& rule) {
        addForm(codes, kw::NETCLASSSPACE, classRef(rule.classA), classRef(rule.classB), layer, rule.spacing);
    };
    for (const Handle rule : each(nextNetSpaceItem)) {
        addRule(layerRef(out, PseudoLayer::All), getNetSpaceReass(rule));
        forEachReassignment(out, getNetSpaceReass, rule, addRule);
    }
}

// In a library the codes matter for their identifiers, so lines, texts, coppers and pads get sizes
// of 0. Routes, vias, layer pairs, spacings, attribute names and net classes are left out.
void addPlaceholders(Writer& out, VosEntity codes)
{
    for (const Chosen& each : chosenCodes(out, AssignmentKind::LineWidth))
        addForm(codes, kw::LINECODE, each.id, each.name, 0);
    for (const Chosen& each : chosenCodes(out, AssignmentKind::Crosshatch))
        addHatchCode(codes, each);
    for (const Chosen& each : chosenCodes(out, AssignmentKind::Text))
        addForm(codes, kw::TEXTCODE, each.id, each.name, 0, 0, 0);
    for (const Chosen& each : chosenCodes(out, AssignmentKind::Copper))
        addForm(codes, kw::COPPERCODE, each.id, each.name, 0);
    for (const Chosen& each : chosenCodes(out, AssignmentKind::Pad))
        addForm(codes, kw::PADCODE, each.id, each.name, makeForm(kw::ROUND, 0));
}

} // namespace

void addCodeDefinitions(Writer& out, VosEntity assignments)
{
    const VosEntity codes = addForm(assignments, kw::CODEDEFS);
    if (out.library)
        return addPlaceholders(out, codes);

    // The table is filled only for the selection that includes defaults. For the others it stays
    // empty, and chosenCodes relies on the selection and the references alone.
    const UsedCodeTable used =
        out.selection.definitions == Definitions::usedAndDefault ? findUsedAndDefaultAss() : UsedCodeTable{};
    for (const Chosen& line : chosenCodes(out, AssignmentKind::LineWidth, used))
        addForm(codes, kw::LINECODE, line.id, line.name, getAssLwid(line.code));
    for (const Chosen& hatch : chosenCodes(out, AssignmentKind::Crosshatch, used))
        addHatchCode(codes, hatch);
    for (const Chosen& text : chosenCodes(out, AssignmentKind::Text, used)) {
        const TextCode size = getAssTex(text.code);
        addForm(codes, kw::TEXTCODE, text.id, text.name, size.lineWidth, size.height, size.width);
    }
    for (const Chosen& route : chosenCodes(out, AssignmentKind::Route, used))
        addRouteCode(out, codes, route);
    for (const Chosen& copper : chosenCodes(out, AssignmentKind::Copper, used))
        addCopperCode(out, codes, copper);
    addSpacings(out, codes);
    // Pads and vias have the same record type, so the reader passed here is what tells them apart.
    for (const Chosen& pad : chosenCodes(out, AssignmentKind::Pad, used))
        addPadCode(out, codes, pad, kw::PADCODE, kw::PADREASSIGN, getAssPad);
    for (const Chosen& via : chosenCodes(out, AssignmentKind::Via, used))
        addPadCode(out, codes, via, kw::VIACODE, kw::VIAREASSIGN, getAssVia);
    for (const Chosen& pair : chosenCodes(out, AssignmentKind::LayerPair, used))
        addLayerPair(out, codes, pair);
    addAttributeNames(out, codes);
    addNetClasses(out, codes);
}

} // namespace torvane::pcbqpx
