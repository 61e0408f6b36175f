// Codes, spacings, attribute names and net classes.
#include "reader.hpp"

namespace torvane::qpxpcb {
namespace {

// Turns the archive's code definitions into codes of the open design and records which design item
// each archive name stands for. readCodes passes kind after kind to readKind, along with a
// function that builds the record, one that adds it and one that finishes a new code with its
// values for single layers. What it finds or adds ends up in the reader's codes, attributeNames
// and netClasses, where later references are resolved. readSpacings relies on this: its net class
// rules look their classes up in netClasses, so readCodes must run first.
VosEntity codeDefinitions(const Reader& in)
{
    return get(get(in.root, kw::ASSIGNMENTS), kw::CODEDEFS);
}

/// Each of these reads a code's form, or that of one of its layers.
PadCode padOf(const Reader& in, VosEntity form)
{
    const VosEntity shape = get(form, word::PADSHAPE);
    PadCode pad{.width = lengthOf(in, shape, word::WIDTH),
                .shape = meaningOf<PadShape>(padShapeForms, shape),
                .angle = getInteger(shape, kw::ORIENT),
                .filled = !has(form, kw::UNFILLED)};
    // Asks the data model whether this kind of shape has such an item at all, not whether this one
    // shape gives it a value. The lengths to read thus follow from the shape's form.
    const auto holds = [&](Word item) { return findItem(*rowOf(getQPXdataModel(), shape), item) != nullptr; };
    if (pad.shape == PadShape::Triangle) {
        // The height takes the place of the width, which moves to the second length: WIDTH 60 and
        // HEIGHT 40 give a width of 40 and a second length of 60.
        pad.secondLength = std::exchange(pad.width, lengthOf(in, shape, word::HEIGHT));
    } else if (holds(word::INNER)) {
        pad.firstLength = lengthOf(in, shape, word::INNER);
    } else if (holds(word::LEFTLEN)) {
        pad.firstLength = lengthOf(in, shape, word::LEFTLEN);
        pad.secondLength = lengthOf(in, shape, word::RIGHTLEN);
    }
    // The drill belongs to the code as a whole. A reassignment for one layer therefore takes drill
    // and plating from the code that owns it, so that all layers of a code agree on them.
    const bool isCode = is(form, kw::PADCODE) || is(form, kw::VIACODE);
    const VosEntity code = isCode ? form : QEMformGetOwner(form);
    pad.drill = lengthOf(in, code, kw::DRILL);
    pad.plated = !has(get(code, kw::DRILL), kw::NONPLATED);
    return pad;
}

RouteCode routeOf(const Reader& in, VosEntity form)
{
    const Length width = lengthOf(in, form, word::WIDTH);
    // Without a neck width of its own the route necks to its full width: WIDTH 10 alone gives 10
    // and 10.
    return {width, has(form, kw::NECKWIDTH) ? lengthOf(in, form, kw::NECKWIDTH) : width};
}

template <class Record>
Record widthOf(const Reader& in, VosEntity form)
{
    return {lengthOf(in, form, word::WIDTH)};
}

TextCode textSizeOf(const Reader& in, VosEntity form)
{
    return {lengthOf(in, form, word::WIDTH), lengthOf(in, form, word::HEIGHT), lengthOf(in, form, word::LINEWDTH)};
}

Crosshatch hatchOf(const Reader& in, VosEntity form)
{
    const VosEntity first = get(form, kw::HATCH);
    const VosEntity second = get(form, word::SECONDHATCH);
    return {bool{second},
            lengthOf(in, first, word::HCHSTEP),
            lengthOf(in, first, word::WIDTH),
            getInteger(first, kw::ORIENT),
            lengthOf(in, second, word::HCHSTEP),
            lengthOf(in, second, word::WIDTH),
            getInteger(second, kw::ORIENT)};
}

LayerPair layerPairOf(Reader& in, VosEntity form)
{
    // Only via codes that are already defined can be found here. If there is no match the pointer
    // is null and the pair is made without a via.
    const Code* via = in.codes[AssignmentKind::Via].find(get(get(form, kw::VIACODEREF), word::VIACODID));
    return {getInteger(form, word::PHYSICLA), getInteger(form, word::PHYSICLB), has(form, kw::MANUAL),
            via ? *via : none};
}

/// A code of that name that exists keeps its values, unless it is one of those that every new design has.
void readKind(Reader& in, AssignmentKind kind, Keyword keyword, auto valueOf, auto add,
              Callback<void(VosEntity, Code)> finish)
{
    for (const VosEntity form : items(codeDefinitions(in), keyword)) {
        const std::string_view name = getText(form, word::NAME);
        Code code = findAssName(kind, name);
        // With in.adding unset, a predefined code is put through add again with the archive's
        // values. With it set, any code that exists stays as it is, predefined or not, and finish
        // is not called, so its layer values stay too.
        if (code == none || (isAssPredefined(kind, code) && !in.adding)) {
            code = added(add(name, valueOf(in, form)), form);
            finish(form, code);
        }
        // A code that was kept is defined as well, so references in the archive reach the design's
        // code of that name.
        in.codes[kind].define(form, code);
    }
}

// Builds the finish step for kinds whose values can differ by layer: each reassignment is read
// like the code itself and stored for its own layer. The result refers to the reader and must not
// outlive it.
auto reassigning(const Reader& in, Keyword keyword, auto valueOf, auto store)
{
    return [=, &in](VosEntity form, Code code) {
        for (const VosEntity each : items(form, keyword))
            require(store(code, layerOf(in, each), valueOf(in, each)), each);
    };
}

ItemClass readAttributeName(VosEntity form)
{
    const std::string_view name = getText(form, word::NAME);
    // An empty name is kept out of this match because the empty name is what finds a free entry
    // below.
    if (const ItemClass existing = findUdaName(name); existing != ItemClass::None && !name.empty())
        return existing;
    const ItemClass nameId = findUdaName({});
    // Both checks come before the first write, so a full table or an empty name leaves the entry
    // unchanged.
    require((nameId != ItemClass::None || fail(DatabaseError::TableFull)) &&
                (!name.empty() || fail(DatabaseError::BadName)) && putUdaName(nameId, name) &&
                putUdaOwnerType(nameId, ItemClass::Any),
            form);
    return nameId;
}

void readNetClassSpacing(const Reader& in, VosEntity form)
{
    // A class may be given as a form instead of a name. That side of the rule then gets none as
    // its class.
    const auto classOf = [&](Word item) {
        const VosEntity id = get(form, item);
        return isForm(id) ? none : resolve(in, in.netClasses, form, id);
    };
    const Handle classA = classOf(word::CLASSA);
    const Handle classB = classOf(word::CLASSB);
    const Length spacing = lengthOf(in, form, word::WIDTH);
    // Several forms may name the same two classes, one for each layer. If the first gives 8 on one
    // layer and the second 12 on another, the first creates the rule with 8 and the second only
    // stores 12 for its layer.
    Handle rule = findNetSpaceItem(classA, classB);
    if (rule == none)
        rule = added(addNetSpaceItem(classA, classB, spacing), form);
    require(putNetSpaceReass(rule, layerOf(in, form), spacing), form);
}

} // namespace

void readCodes(Reader& in)
{
    using Kind = AssignmentKind;
    const auto unlayered = [](VosEntity, Code) {};
    readKind(in, Kind::LineWidth, kw::LINECODE, widthOf<Length>, addAssLwid, unlayered);
    readKind(in, Kind::Crosshatch, kw::HATCHCODE, hatchOf, addAssCh, unlayered);
    readKind(in, Kind::Text, kw::TEXTCODE, textSizeOf, addAssTex, unlayered);
    readKind(in, Kind::Route, kw::ROUTECODE, routeOf, addAssRou,
             reassigning(in, kw::ROUTEREASSIGN, routeOf, putAssRou));
    readKind(in, Kind::Copper, kw::COPPERCODE, widthOf<CopperCode>, addAssCop,
             reassigning(in, kw::COPREASSIGN, widthOf<CopperCode>, putAssCop));
    readKind(in, Kind::Pad, kw::PADCODE, padOf, addAssPad, reassigning(in, kw::PADREASSIGN, padOf, putAssPad));
    readKind(in, Kind::Via, kw::VIACODE, padOf, addAssVia, reassigning(in, kw::VIAREASSIGN, padOf, putAssVia));
    // Layer pairs come after the via codes because layerPairOf looks its via up among those
    // already read.
    readKind(in, Kind::LayerPair, kw::LAYERPAIR, layerPairOf, addAssLpc, unlayered);

    for (const VosEntity form : items(codeDefinitions(in), kw::ATTRNAME))
        in.attributeNames.define(form, readAttributeName(form));
    for (const VosEntity form : items(codeDefinitions(in), kw::NETCLASSNAME)) {
        const std::string_view name = getText(form, word::NAME);
        const Handle existing = findNetClassItem(name);
        in.netClasses.define(form, existing != none ? existing : added(addNetClassItem(name), form));
    }
}

void readSpacings(const Reader& in)
{
    for (const VosEntity form : items(codeDefinitions(in), kw::SPACINGCODE)) {
        // Spacing codes are a fixed set, picked by name, so none is added. The value for all
        // layers is stored first and the exceptions for single layers follow.
        const auto code = meaningOf<Code>(spacingNames, get(form, word::SPACTYPE));
        require(putAssSpc(code, PseudoLayer::All, widthOf<SpacingValue>(in, form)), form);
        reassigning(in, kw::SPACEREASSIGN, widthOf<SpacingValue>, putAssSpc)(form, code);
    }
    for (const VosEntity form : items(codeDefinitions(in), kw::NETCLASSSPACE))
        readNetClassSpacing(in, form);
}

} // namespace torvane::qpxpcb
