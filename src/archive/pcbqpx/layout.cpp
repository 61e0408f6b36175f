// The layout section, and its drawn items.
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

/// Hands over each item of a class with its number, when the class was chosen.
template <class Record>
void forEachChosen(const Writer& out, ItemClass itemClass, auto write)
{
    if (!isQPXcategoryOn(out, itemClass))
        return;
    // One record is refilled for every item, so a callback must copy whatever it wants to keep
    // after it returns.
    Record record;
    // Numbers start at 0 for each class and follow the order of the walk, so the first board is
    // BD0 and the first area A0.
    for (int number = 0; const Handle item : each(nextItem, itemClass)) {
        getItem(itemClass, item, record);
        write(record, number++);
    }
}

// Writes all groups without asking for a category. Items name their group through the same
// numbering, so those references hold in a partial archive too.
void addGroups(Writer& out)
{
    for (const Handle group : out.groups.handles)
        addCommonItems(out, addForm(out.layoutSection, kw::GROUP, out.groups.idOf(group), getGroupName(group)),
                       ItemClass::Group, group);
}

// Writes boards, figures and areas, each class under its own category. A board has no layer
// reference; an area also carries its name and its usage.
void addOutlines(Writer& out)
{
    const VosEntity layout = out.layoutSection;
    forEachChosen<Shape>(out, ItemClass::Board, [&](const Shape& board, int number) {
        const VosEntity form = addForm(layout, kw::BOARD, identifier("BD", number),
                                       codeRef(out, AssignmentKind::LineWidth, board.code), makeShape(out, board));
        addCommonItems(out, form, ItemClass::Board, board.handle);
    });
    forEachChosen<Shape>(out, ItemClass::Figure, [&](const Shape& figure, int number) {
        addCommonItems(out, addFigure(out, layout, number, figure), ItemClass::Figure, figure.handle);
    });
    forEachChosen<Shape>(out, ItemClass::Area, [&](const Shape& area, int number) {
        const VosEntity form =
            addForm(layout, kw::AREA, identifier("A", number), codeRef(out, AssignmentKind::LineWidth, area.code),
                    getAreaName(area.handle), makeUsage(getAreaType(area.handle)), layerRef(out, area.layer),
                    makeShape(out, area));
        addCommonItems(out, form, ItemClass::Area, area.handle);
    });
}

// Numbers the terminals of one copper from 1 in the order of the walk. The nets name a terminal by
// its place in that same walk, so a change to the order or the first number here must be made in
// both.
void addTerminals(VosEntity netRef, Handle copper)
{
    Junction terminal;
    for (int number = 1; const Handle handle : each(nextCopperTerminal, copper)) {
        getCopperTerminal(copper, handle, terminal);
        addFlag(addForm(netRef, kw::TERM, number++, terminal.position), kw::FIX, terminal.fixed);
    }
}

/// Copper that is part of a net is written with the nets too, since they end on its terminals.
void addCopper(Writer& out)
{
    Shape shape;
    for (const Handle copper : out.coppers.handles) {
        const Handle net = getCopperNet(copper);
        // With copper off and nets on, copper that belongs to a net is written and loose copper is
        // skipped. With both off, none is written; with copper on, all of it is.
        if (!isQPXcategoryOn(out, ItemClass::Copper) && (net == none || !isQPXcategoryOn(out, ItemClass::Connection)))
            continue;
        getCopperShape(copper, shape);
        const VosEntity form = addForm(out.layoutSection, kw::COPPER, out.coppers.idOf(copper),
                                       codeRef(out, AssignmentKind::Copper, shape.code), layerRef(out, shape.layer),
                                       makeShape(out, shape));
        // When nets were not chosen, netRef first adds a stub for the net, so that NETREF has
        // something to point at.
        if (net != none)
            addTerminals(addForm(form, kw::NETREF, netRef(out, net)), copper);
        addCommonItems(out, form, ItemClass::Copper, copper);
    }
}

// These items do not go through addCommonItems. Markers get attributes only, texts a group only
// and documentation symbols both; none of them gets the fixed flag.
void addAnnotations(Writer& out)
{
    const VosEntity layout = out.layoutSection;
    forEachChosen<ErrorMarker>(out, ItemClass::ErrorMarker, [&](const ErrorMarker& marker, int number) {
        const VosEntity form =
            addForm(layout, kw::ERRORMARK, identifier("E", number), spelling(errorNames, marker.rule),
                    layerRef(out, marker.layer), marker.from, marker.to);
        addAttributes(out, form, ItemClass::ErrorMarker, marker.handle);
    });
    forEachChosen<Text>(out, ItemClass::Text, [&](const Text& text, int number) {
        addGroupRef(out, addText(out, layout, number, text), ItemClass::Text, text.handle);
    });
    forEachChosen<Symbol>(out, ItemClass::DocSymbol, [&](const Symbol& symbol, int number) {
        const VosEntity form = addForm(layout, kw::DOCSYMBOL, identifier("DS", number), symdefRef(out, symbol.symdef),
                                       layerRef(out, symbol.layer), symbol.position);
        addPose(form, symbol);
        // A scale of 1 to 1 is left out. The two numbers are tested one by one, so 2 to 2 is still
        // written.
        if (symbol.scaleMul != 1 || symbol.scaleDiv != 1)
            addForm(form, kw::SCALE, symbol.scaleMul, symbol.scaleDiv);
        addGroupRef(out, form, ItemClass::DocSymbol, symbol.handle);
        addAttributes(out, form, ItemClass::DocSymbol, symbol.handle);
    });
}

} // namespace

void addLayout(Writer& out, VosEntity root)
{
    // This must come first: the sections below add their forms to it, and so do the stubs for nets
    // and symbols, which appear whenever a reference needs one.
    out.layoutSection = addForm(root, kw::LAYOUT);
    addGroups(out);
    addOutlines(out);
    addComponents(out, ItemClass::Component);
    addComponents(out, ItemClass::TestPoint);
    addNets(out);
    addCopper(out);
    addAnnotations(out);
}

} // namespace torvane::pcbqpx
