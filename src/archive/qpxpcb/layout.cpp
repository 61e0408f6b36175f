// The order in which a design is built, and the drawn items of its layout.
#include "reader.hpp"

namespace torvane::qpxpcb {
namespace {

// Builds a design from an archive in an order that lets each part refer to what was read before
// it. buildDesign first reads the settings, layers, codes, library and display, then, for a board
// design only, the parts and the layout. readLayout creates the groups, next the drawn items and
// components through readItem, and last the nets, whose nodes need the components and copper
// terminals recorded in the reader. The caller's filter can leave out items and nets, but not
// groups.
void readGroups(Reader& in, VosEntity layout)
{
    for (const VosEntity form : items(layout, kw::GROUP)) {
        const Handle group = added(addGroup(false), form);
        require(putGroupName(group, getText(form, word::NAME)), form);
        in.groups.define(form, group);
    }
    // A second pass, so that every group is defined before the common items of any are read. The
    // lookup cannot miss, because the first pass defined each of these forms.
    for (const VosEntity form : items(layout, kw::GROUP))
        readCommonItems(in, form, ItemClass::Group, *in.groups.find(QEMformGetNmId(form)));
}

// The common items are attached through the handle that the record has after addItem, so the item
// must be added first.
template <class Record>
void place(Reader& in, VosEntity form, ItemClass itemClass, Record record)
{
    require(addItem(itemClass, record), form);
    readCommonItems(in, form, itemClass, record.handle);
}

void readArea(Reader& in, VosEntity form)
{
    Shape shape = readShape(in, form, ItemClass::AreaShape);
    require(addAreaItem(shape, bitsOf(areaTypeNames, get(form, kw::USAGE)), getText(form, word::NAME)), form);
    // The shape is read as an AreaShape, but its common items are attached to it as an Area.
    readCommonItems(in, form, ItemClass::Area, shape.handle);
}

Text textOf(Reader& in, VosEntity form)
{
    Text text = readLettering(in, form);
    text.itemClass = ItemClass::Text;
    text.text = getText(form, word::TEXTSTR);
    return text;
}

ErrorMarker markerOf(const Reader& in, VosEntity form)
{
    auto marker = newRecord<ErrorMarker>(ItemClass::ErrorMarker);
    marker.rule = meaningOf<ErrorRule>(errorNames, get(form, word::ERRTYPE));
    marker.layer = layerOf(in, form);
    marker.from = pointOf(in, form, Reach::item, word::POINT1);
    marker.to = pointOf(in, form, Reach::item, word::POINT2);
    return marker;
}

void readItem(Reader& in, VosEntity form)
{
    switch (idOf(form)) {
    case kw::BOARD: return place(in, form, ItemClass::Board, readShape(in, form, ItemClass::Board));
    case kw::FIGURE: return place(in, form, ItemClass::Figure, readShape(in, form, ItemClass::Figure));
    case kw::TEXT: return place(in, form, ItemClass::Text, textOf(in, form));
    case kw::ERRORMARK: return place(in, form, ItemClass::ErrorMarker, markerOf(in, form));
    case kw::AREA: return readArea(in, form);
    case kw::COPPER: return readCopper(in, form);
    case kw::COMP: return readComponent(in, form);
    case kw::DOCSYMBOL: return readDocSymbol(in, form);
    // Groups and nets come through here too and are ignored, since readLayout deals with them
    // separately.
    default: return;
    }
}

} // namespace

void readCopper(Reader& in, VosEntity form)
{
    Shape shape = readShape(in, form, ItemClass::CopperShape);
    require(addCopperItem(shape), form);
    readCommonItems(in, form, ItemClass::Copper, shape.handle);

    // The copper joins its net through the connections that end on these.
    const VosEntity net = get(form, kw::NETREF);
    // Nets are read after the copper, so a reference to a net that the layout does not list is
    // refused here, by searching the archive rather than the design.
    if (net && !findNamed(QEMformGetOwner(form), kw::NET, get(net, word::NETID)))
        refuseUndefined(in, net, get(net, word::NETID));
    std::map<int, NodeRef> terminals;
    for (const VosEntity term : items(net, kw::TERM)) {
        // The node starts with only its owner and kind known. It goes into the map after
        // addCopperTerminal has had it, filed under the archive's terminal number, by which the
        // net's nodes look it up.
        NodeRef node{shape.handle, none, ItemClass::CopperTerminal};
        auto terminal = newRecord<Junction>(ItemClass::CopperTerminal);
        terminal.layer = shape.layer;
        terminal.position = pointOf(in, term, Reach::item);
        terminal.fixed = has(term, kw::FIX);
        require(addCopperTerminal(node, terminal), term);
        terminals[getInteger(term, word::TERMNO)] = node;
    }
    in.terminalsOfCopper.define(form, std::move(terminals));
}

void readLayout(Reader& in, LayoutFilter wanted)
{
    const VosEntity layout = get(in.root, kw::LAYOUT);
    readGroups(in, layout);
    for (const VosEntity form : items(layout))
        if (wanted(form))
            readItem(in, form);
    for (const VosEntity form : items(layout, kw::NET))
        if (wanted(form))
            readNet(in, form);
}

void buildDesign(Reader& in, std::span<const DesignHandle> lenders, LayoutFilter wanted)
{
    // Checked before anything is written, so a refusal at this point leaves the design unchanged.
    if (in.category == Category::layout && getDesignType() != DesignType::Pcb)
        refuse({}, loadString(str::needsBoard));
    putDesignTitle(getText(get(in.root, kw::HEADER), kw::JOBTITLE));
    readTechnology(in);
    readGrids(in);
    // Layers precede codes because reassignments name layers; the defaults and display settings
    // further down refer to both.
    readLayers(in);
    readCodes(in);
    readSpacings(in);
    readLibrary(in, lenders);
    readDefaults(in);
    readDisplay(in);
    readViews(in);
    if (getDesignType() == DesignType::Pcb) {
        readParts(in);
        readLayout(in, wanted);
    }
}

} // namespace torvane::qpxpcb
