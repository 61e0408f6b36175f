// Symbol definitions and parts, and the sides of the board on which pads lie.
#include "conversion.hpp"

#include <algorithm>

namespace torvane::keldqpx {
namespace {

// Builds definitions and parts from the store, then settles the side on which pads lie.
// `buildLibrary` keeps each definition's form, pad side and name distance in `work.definitions`
// under the item's offset, and the later steps read them there. `setSurfacePads` gives the
// definition's side to pads whose code has no drill; `addPadExceptions` must follow it, as it
// compares each component with what was written.
ds::Side sideOfUnusedItem(const ds::LibItem& item)
{
    const auto isDrilled = [](const ds::PadItem& pad) {
        return ds::getPadCode(ds::CodeKind::pad, pad.code).drill != 0;
    };
    // With no component to go by, a single drilled pad decides for the whole item. An item without
    // pads counts as top.
    return std::ranges::any_of(item.pads, isDrilled) ? ds::Side::neither : ds::Side::top;
}

void addPieces(Conversion& work, VosEntity symdef, const ds::LibItem& item)
{
    const std::string silk = work.layer(LayerNumber::topSilk);
    // Outline, copper and text codes of an item are shifted by `ds::itemCodes`, so that code 0
    // here is not the layout's code 0. Pad codes are not shifted.
    for (int count = 0; const ds::ShapeItem& shape : item.outlines)
        addForm(symdef, kw::FIGURE, numbered("SF", count++), work.code(lineCodes, shape.code + ds::itemCodes), silk,
                shapeForm(shape).get());
    for (const ds::ShapeItem& shape : item.copper)
        addForm(symdef, kw::COMPCOPPER, work.code(copperCodes, shape.code + ds::itemCodes), work.layer(shape.layer),
                shapeForm(shape).get());
    for (int count = 0; const ds::TextItem& text : item.texts)
        addText(work, symdef, numbered("ST", count++), text, text.code + ds::itemCodes, LayerNumber::topSilk);
    // Pads are numbered from 1 in stored order and start as going through, which stays true of the
    // drilled ones.
    for (int number = 0; const ds::PadItem& pad : item.pads)
        addForm(symdef, kw::PAD, ++number, pad.position, work.code(padCodes, pad.code), sym::THRU);
    for (const qem::Symbol label : {sym::COMP_NAME, sym::PART_NAME})
        addForm(symdef, kw::TEXTLOC, label, work.code(textCodes, 0), silk, item.namePoint);
}

/// Pads cannot lie on both sides without going through, which the user is told.
qem::Symbol sideName(ds::Side side, std::string_view owner)
{
    if (side == ds::Side::both)
        OXUoutputMessage(str::padsOnBothSides, Severity::warning, owner);
    return side == ds::Side::top ? sym::TOP : side == ds::Side::bottom ? sym::BOTTOM : sym::THRU;
}

} // namespace

void buildLibrary(Conversion& work)
{
    std::map<int, ds::Side> sideOfFirstUse;
    for (int index = 0; index < ds::getNumberComs(); ++index) {
        const ds::ComItem component = ds::getComItem(index);
        // `emplace` keeps the first entry, so the first component that uses an item sets its side.
        sideOfFirstUse.emplace(component.libItem, component.padSide);
    }
    const VosEntity library = addForm(work.root, kw::LIBRARY);
    for (const int offset : ds::recordOffsets(ds::Array::libraryItems)) {
        const ds::LibItem item = ds::getLibItem(offset);
        const VosEntity symdef =
            addForm(library, kw::SYMDEF, libraryName(offset), libraryName(item.number), "", item.origin);
        const auto use = sideOfFirstUse.find(offset);
        // Entered for stubs too, since `addComponent` requires an entry for each library item that
        // a component names.
        work.definitions[offset] = {symdef, use != sideOfFirstUse.end() ? use->second : sideOfUnusedItem(item),
                                    item.namePoint - item.origin};
        work.hasStubItems |= item.stub;
        if (item.stub)
            work.makeStub(symdef);
        else
            addPieces(work, symdef, item);
    }
}

void buildParts(Conversion& work)
{
    const VosEntity parts = addForm(work.root, kw::PARTS);
    for (const int offset : ds::recordOffsets(ds::Array::parts)) {
        const ds::ParItem part = ds::getParItem(offset);
        const VosEntity form = addForm(parts, kw::PART, partId(offset), part.name);
        const ds::PnamItem pins = part.pinNames == none ? ds::PnamItem{} : ds::getPnamItem(part.pinNames);
        // Unnamed pins still count: with first pin 1 and the names A, empty and C, forms are made
        // for pins 1 and 3.
        for (std::size_t entry = 0; entry < pins.names.size(); ++entry)
            if (!pins.names[entry].empty())
                addForm(form, kw::PINNAME, pins.firstPin + entry, pins.names[entry]);
    }
}

void setSurfacePads(const Conversion& work)
{
    for (const auto& [offset, definition] : work.definitions) {
        const qem::Symbol side = sideName(definition.side, getText(definition.form, word::PACKNAME));
        for (const VosEntity pad : items(definition.form, kw::PAD))
            if (!has(findNamed(work.codes(), kw::PADCODE, get(pad, word::PADCODID)), kw::DRILL))
                put(pad, word::PADSIDE, side);
    }
}

void addPadExceptions(const Conversion& work)
{
    for (int index = 0; const VosEntity form : items(get(work.root, kw::LAYOUT), kw::COMP)) {
        // The index must rise with each form, also those skipped below, to stay in step with the
        // store.
        const ds::ComItem component = ds::getComItem(index++);
        const auto definition = work.definitions.find(component.libItem);
        if (definition == work.definitions.end() || definition->second.side == component.padSide)
            continue;
        const qem::Symbol side = sideName(component.padSide, component.name);
        // Sides are compared as written. `both` and `neither` each become THRU, so a component
        // that differs from its definition only in that gets no exception.
        for (const VosEntity pad : items(definition->second.form, kw::PAD))
            if (!is(get(pad, word::PADSIDE), side))
                addForm(addForm(form, kw::PADEXCEPTION, get(pad, word::PINNO)), kw::SIDE, side);
    }
}

} // namespace torvane::keldqpx
