// Symbol definitions, parts, components and test points.
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

// Writes the library and parts sections and the placed symbols of one kind. The section functions
// add their form and store it in the Writer before asking whether the category is on, so stubs
// have a place to go even when the items themselves are left out. For each item a bare form
// supplies the required items, and the optional ones are appended to it. The layer, code and
// attribute references made on the way are recorded in the Writer, so the assignments have to be
// written after all of this.
Value labelType(Writer& out, ItemClass nameId)
{
    // A class in the table gives a fixed symbol, so SymbolName becomes COMP_NAME; any other class
    // is taken for an attribute name and referred to by ATTRREF.
    for (const auto& [labelClass, name] : labelNames)
        if (labelClass == nameId)
            return name;
    return makeForm(kw::ATTRREF, attributeRef(out, nameId));
}

void addTextLocation(Writer& out, VosEntity form, const Text& label)
{
    addPose(addForm(form, kw::TEXTLOC, labelType(out, label.itemClass), codeRef(out, AssignmentKind::Text, label.code),
                    layerRef(out, label.layer), label.position),
            label);
}

void addSwapRule(VosEntity form, DrawRule rule)
{
    // BothSides is expressed by leaving the form out.
    if (rule != DrawRule::BothSides)
        addForm(form, kw::SWAPRULE, rule == DrawRule::NoSwap ? sym::NO_SWAP : sym::USE_SWAP_LAYER);
}

void addSymdef(Writer& out, Handle handle)
{
    Symdef symdef;
    getSymdefItem(handle, symdef);
    const VosEntity form = addBareSymdef(out, handle, symdef.origin);
    for (int number = 0; const Shape& outline : symdef.outlines)
        addSwapRule(addFigure(out, form, number++, outline), outline.drawRule);
    for (const Shape& detail : symdef.details) {
        const VosEntity copper = addForm(form, kw::COMPCOPPER, codeRef(out, AssignmentKind::Copper, detail.code),
                                         layerRef(out, detail.layer), makeShape(out, detail));
        addSwapRule(copper, detail.drawRule);
        // Pins count from 0 here and from 1 in the archive, so pin 0 is written as 1; none is
        // tested first because adding 1 would disguise it.
        if (detail.pin != none)
            addForm(copper, kw::ASSOCPIN, detail.pin + 1);
    }
    for (int number = 0; const Text& text : symdef.texts)
        addSwapRule(addText(out, form, number++, text), text.drawRule);
    for (const Pin& pin : symdef.pins) {
        const VosEntity pad = addForm(form, kw::PAD, pin.number, pin.position,
                                      codeRef(out, AssignmentKind::Pad, pin.padCode), spelling(padSideNames, pin.side));
        if (pin.exits != 0)
            put(pad, kw::EXITS, makeExits(pin.exits).release());
        addOrient(pad, pin.angle);
    }
    for (const Origin& origin : symdef.origins)
        addTextLocation(out, form, convSymOriginBufferIntoAttribute(origin));
    addAttributes(out, form, ItemClass::Symdef, handle);
}

bool isPlaced(Handle symdef)
{
    return std::ranges::any_of(symbolKinds,
                               [&](SymbolKind kind) { return nextSymdefSymbol(kind, symdef, none) != none; });
}

void addPinException(Writer& out, VosEntity component, const PinException& exception)
{
    const VosEntity form = addForm(component, kw::PADEXCEPTION, exception.pin + 1);
    if (exception.padCode)
        addForm(form, kw::PADCODEREF, codeRef(out, AssignmentKind::Pad, *exception.padCode));
    if (exception.side)
        addForm(form, kw::SIDE, spelling(padSideNames, *exception.side));
    // Written directly because addOrient drops an angle of 0, and an exception that turns a pad to
    // 0 would be lost.
    if (exception.angle)
        addForm(form, kw::ORIENT, *exception.angle);
    if (exception.exits)
        put(form, kw::EXITS, makeExits(*exception.exits).release());
}

} // namespace

void addLibrary(Writer& out, VosEntity root)
{
    out.librarySection = addForm(root, kw::LIBRARY);
    if (!isQPXcategoryOn(out, ItemClass::Symdef))
        return;
    // Only a Pcb design leaves out definitions that no symbol uses; other design types write them
    // all.
    for (const Handle symdef : out.symdefs.handles)
        if (out.type != DesignType::Pcb || isPlaced(symdef))
            addSymdef(out, symdef);
}

void addParts(Writer& out, VosEntity root)
{
    out.partsSection = addForm(root, kw::PARTS);
    if (!isQPXcategoryOn(out, ItemClass::Part))
        return;
    PinNames pins;
    for (const Handle part : out.parts.handles) {
        const VosEntity form = addBarePart(out, part);
        getPartPinnames(part, pins);
        // Empty names are skipped without renumbering the rest: "A", "", "C" gives PINNAME 1 and
        // 3.
        for (std::size_t index = 0; index < pins.names.size(); ++index)
            if (!pins.names[index].empty())
                addForm(form, kw::PINNAME, index + 1, pins.names[index]);
    }
}

void addComponents(Writer& out, SymbolKind kind)
{
    if (!isQPXcategoryOn(out, kind))
        return;
    Symbol symbol;
    for (const Handle handle : each(nextSymbolItem, kind)) {
        getSymbolPlacement(kind, handle, symbol);
        const VosEntity form = addBareComponent(out, symbol);
        if (symbol.name)
            addTextLocation(out, form, *symbol.name);
        if (symbol.part != none && symbol.partName)
            addTextLocation(out, form, *symbol.partName);
        addPose(form, symbol);
        addGroupRef(out, form, kind, handle);
        // The first number without an exception ends the loop, so this relies on exceptions being
        // numbered from 0 without gaps.
        for (int n = 0; const auto exception = getSymbolPinExceptions(kind, handle, n); ++n)
            addPinException(out, form, *exception);
        addAttributes(out, form, kind, handle);
    }
}

} // namespace torvane::pcbqpx
