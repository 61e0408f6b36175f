// Identifiers, the marks that references leave, and the stubs that keep a partial archive's references whole.
#include "ids.hpp"
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

// Keeps the walk's order. idOf searches the list by halves, so the walk must give handles in
// rising order.
Numbering numberingOf(std::string_view prefix, const auto& walk)
{
    Numbering numbering{prefix};
    for (const Handle item : walk)
        numbering.handles.push_back(item);
    return numbering;
}

// The prefixes differ for each kind, so code 3 is VC3 as a via and TC3 as a text. Layer pairs take
// the default.
std::string_view prefixOf(AssignmentKind kind)
{
    switch (kind) {
    case AssignmentKind::Pad: return "PC";
    case AssignmentKind::Via: return "VC";
    case AssignmentKind::Route: return "W";
    case AssignmentKind::Copper: return "CC";
    case AssignmentKind::LineWidth: return "LC";
    case AssignmentKind::Text: return "TC";
    case AssignmentKind::Crosshatch: return "HC";
    default: return "LP";
    }
}

// Items of a chosen category need no stub, as their own section writes them in full. For the
// others the first reference adds the stub, and later ones find it by its id, so it is not added
// twice.
bool needsStub(const Writer& out, ItemClass category, VosEntity section, Keyword keyword, const std::string& id)
{
    return !isQPXcategoryOn(out, category) && !findNamed(section, keyword, id);
}

// Any kind other than TestPoint is looked up among the components.
std::string symbolId(const Writer& out, SymbolKind kind, Handle symbol)
{
    return (kind == ItemClass::TestPoint ? out.testPoints : out.components).idOf(symbol);
}

std::string partRef(Writer& out, Handle part)
{
    // A symbol without a part still gets a word here, so that the values after it keep their
    // places.
    if (part == none)
        return std::string{noPart};
    std::string id = out.parts.idOf(part);
    if (needsStub(out, ItemClass::Part, out.partsSection, kw::PART, id))
        addForm(addBarePart(out, part), kw::STUB);
    return id;
}

} // namespace

// Turns a handle into its position in the list: with handles 12, 30 and 31 and prefix N, handle 30
// is N1. A handle that is not in the list is reported as an unknown item.
std::string Numbering::idOf(Handle item) const
{
    const auto found = std::ranges::lower_bound(handles, item);
    if (found == handles.end() || *found != item)
        reportUnknownItem();
    return identifier(prefix, found - handles.begin());
}

// Walks each list once, before anything is written, which fixes the ids for the whole run. An item
// added to the design after this has no number.
Writer::Writer(const Selection& chosen, bool forLibrary)
    : selection(chosen), library(forLibrary), groups(numberingOf("G", each(nextGroupItem))),
      symdefs(numberingOf("L", each(nextSymdefItem))), parts(numberingOf("PAR", each(nextPartItem))),
      components(numberingOf("CMP", each(nextSymbolItem, ItemClass::Component))),
      testPoints(numberingOf("TP", each(nextSymbolItem, ItemClass::TestPoint))),
      nets(numberingOf("N", each(nextNetItem))), coppers(numberingOf("COP", each(nextCopperItem)))
{
}

bool isQPXcategoryOn(const Writer& out, ItemClass itemClass)
{
    // A full archive includes everything, so the default below counts only for a partial one.
    if (out.selection.all)
        return true;
    const Categories& chosen = out.selection.categories;
    switch (itemClass) {
    case ItemClass::Symdef: return chosen.symdefs;
    case ItemClass::Part: return chosen.parts;
    case ItemClass::Component: return chosen.components;
    case ItemClass::TestPoint: return chosen.testPoints;
    case ItemClass::Connection: return chosen.nets;
    case ItemClass::Route: return chosen.routes;
    case ItemClass::Copper: return chosen.copper;
    case ItemClass::Display: return chosen.display;
    case ItemClass::Board: return chosen.board;
    case ItemClass::Area: return chosen.areas;
    case ItemClass::Figure: return chosen.figures;
    case ItemClass::Text: return chosen.texts;
    case ItemClass::DocSymbol: return chosen.docSymbols;
    case ItemClass::ErrorMarker: return chosen.errorMarkers;
    default: return false;
    }
}

std::string identifier(std::string_view prefix, std::size_t number)
{
    return std::string{prefix}.append(std::to_string(number));
}

void reportUnknownItem()
{
    outputQPXmessage(str::unknownItem, Severity::fatal);
}

// Pseudo layers are negative and take their positions in the table; real layers follow on. If the
// table had four entries, layer 0 would be 4 and layer 2 would be 6.
int layerNumber(Layer layer)
{
    constexpr int pseudoLayers = std::size(pseudoLayerForms);
    if (layer >= 0)
        return layer + pseudoLayers;
    int number = 0;
    // The search stops at the last entry, so a negative layer that is not in the table gets the
    // last number and not one that belongs to a real layer.
    while (number + 1 < pseudoLayers && pseudoLayerForms[number].first != layer)
        ++number;
    return number;
}

std::string layerId(Layer layer)
{
    return identifier("LAY", layerNumber(layer));
}

// The database lets an item go without a layer or a code. Its reference must not dangle, or nothing could be read back.

std::string layerRef(Writer& out, Layer layer)
{
    // A real layer that the design does not define becomes the pseudo layer None. A library
    // archive skips this test and keeps the number.
    if (layer >= 0 && !out.library && !isLayerDefined(layer))
        layer = PseudoLayer::None;
    // The mark is set after the replacement, so the layer that gets marked is the one whose id is
    // returned.
    out.usedLayers.set(layerNumber(layer));
    return layerId(layer);
}

// Uses the code itself as the number, unlike items, whose handles are turned into positions.
std::string codeId(AssignmentKind kind, Code code)
{
    return identifier(prefixOf(kind), code);
}

std::string codeRef(Writer& out, AssignmentKind kind, Code code)
{
    if (out.library ? code == none : !isAssDefined(kind, code))
        return std::string{noCode};
    out.usedCodes[kind].set(code);
    return codeId(kind, code);
}

std::string attributeId(ItemClass nameId)
{
    return identifier("AT", getUdaSequenceNumber(nameId));
}

// Use this one wherever an item names an attribute; attributeId gives the same id but leaves no
// mark.
std::string attributeRef(Writer& out, ItemClass nameId)
{
    out.usedAttributeNames.set(getUdaSequenceNumber(nameId));
    return attributeId(nameId);
}

std::string netClassId(Handle netClass)
{
    return identifier("NC", netClass);
}

// Gives the symdef's id and, if symdefs were not chosen, makes sure that a stub with that id
// exists.
std::string symdefRef(Writer& out, Handle symdef)
{
    std::string id = out.symdefs.idOf(symdef);
    if (needsStub(out, ItemClass::Symdef, out.librarySection, kw::SYMDEF, id)) {
        Symdef record;
        // The record is read only for its origin, which even a stub must have.
        getSymdefItem(symdef, record);
        addForm(addBareSymdef(out, symdef, record.origin), kw::STUB);
    }
    return id;
}

std::string symbolRef(Writer& out, SymbolKind kind, Handle symbol)
{
    std::string id = symbolId(out, kind, symbol);
    // Components and test points are chosen separately but are both written as COMP, so each is
    // tested under its own kind and looked for under the one keyword.
    if (needsStub(out, kind, out.layoutSection, kw::COMP, id)) {
        Symbol record;
        getSymbolPlacement(kind, symbol, record);
        // The bare component names a part and a symdef, so this stub can bring stubs for those
        // with it.
        addForm(addBareComponent(out, record), kw::STUB);
    }
    return id;
}

std::string netRef(Writer& out, Handle net)
{
    std::string id = out.nets.idOf(net);
    if (needsStub(out, ItemClass::Connection, out.layoutSection, kw::NET, id))
        addForm(addBareNet(out, net), kw::STUB);
    return id;
}

VosEntity addBareSymdef(Writer& out, Handle symdef, DsPoint origin)
{
    return addForm(out.librarySection, kw::SYMDEF, out.symdefs.idOf(symdef), getSymdefReferenceName(symdef),
                   getSymdefAlternate(symdef), origin);
}

VosEntity addBarePart(Writer& out, Handle part)
{
    return addForm(out.partsSection, kw::PART, out.parts.idOf(part), getPartName(part));
}

// Writes what a full component and a stub have in common. A symbol without a name gets an empty
// string, which keeps the later values in their places.
VosEntity addBareComponent(Writer& out, const Symbol& symbol)
{
    const VosEntity form = addForm(out.layoutSection, kw::COMP, symbolId(out, symbol.itemClass, symbol.handle),
                                   symbol.name ? symbol.name->text : "", partRef(out, symbol.part),
                                   symdefRef(out, symbol.symdef), symbol.position);
    addFlag(form, kw::TESTPOINT, symbol.itemClass == ItemClass::TestPoint);
    return form;
}

// addNet builds a full net on this form, and netRef adds just the stub mark, so both begin with
// the same id and name.
VosEntity addBareNet(Writer& out, Handle net)
{
    const VosEntity form = addForm(out.layoutSection, kw::NET, out.nets.idOf(net));
    addForm(form, kw::SIGNAME, getNetName(net));
    return form;
}

} // namespace torvane::pcbqpx
