// The display settings, which alone make a colour file.
#include "writer.hpp"

#include "common/tollam/lists.hpp"

namespace torvane::pcbqpx {
namespace {

// The same id serves the palette and each later mention, so index 4 is "Col4" in both. makePalette
// defines ids for 0 to paletteSize - 1, so an index outside that range would name a colour with no
// definition.
std::string colourId(int index)
{
    return identifier("Col", index);
}

/// A form that ends with a colour and may be invisible.
VosEntity makeEntry(Keyword keyword, const DisplayEntry& entry, const auto&... leading)
{
    // The colour id goes after the leading values, so a layer exception reads as layer, colour,
    // then the flag.
    Root form{makeForm(keyword, leading..., colourId(entry.colour))};
    addFlag(form, kw::INVISIBLE, !entry.visible);
    // The caller gets an entity that no Root holds and must put it in a form at once.
    return form.release();
}

/// `kind` is none for free items.
void addSwitches(VosEntity form, Keyword hidden, SymbolKind kind, ItemClass itemClass)
{
    // Both flags state the negative: items that are visible and shown at true size add nothing.
    // The caller picks the keyword for hidden, since some forms take INVISIBLE and others
    // ALLINVIS.
    addFlag(form, hidden, !isDisSymbolVisible(kind, itemClass));
    addFlag(form, kw::CENTERLINE, !isDisSymbolTruesize(kind, itemClass));
}

// Writes every palette slot, used or not, because the other display forms refer to colours by id
// alone.
Root makePalette()
{
    Root palette{makeForm(kw::COLORS)};
    for (int index = 0; index < paletteSize; ++index) {
        const PaletteColour colour = getColour(index);
        addForm(palette, kw::COLOR, colourId(index), makeForm(kw::ID, index),
                makeForm(kw::RGB, redOf(colour), greenOf(colour), blueOf(colour)));
    }
    return palette;
}

Root makePickableColours()
{
    Root pickable{makeForm(kw::PICKABLECOLORS)};
    for (int index = 0; index < paletteSize; ++index)
        if (isDisColourPickable(index))
            put(pickable, word::COLOURID, colourId(index));
    return pickable;
}

// layerRef also marks each visible layer as used, so an archive that defines only what it
// references still defines these.
Root makeVisibleLayers(Writer& out)
{
    Root visible{makeForm(kw::VISIBLELAYERS)};
    for (const Layer layer : each(nextLayerItem))
        if (isDisLayerVisible(layer))
            put(visible, word::LAYERID, layerRef(out, layer));
    return visible;
}

Root makeHighlights()
{
    using enum Highlight;
    // The keyword comes from the highlightForms table and the colour from the database, both
    // looked up by the same kind.
    const auto of = [](Highlight kind) { return makeEntry(spelling(highlightForms, kind), getDisHighlight(kind)); };
    Root highlights{
        makeForm(kw::HILITECOLORS, of(GridDots), of(Selection), of(Net), of(Teardrop), of(FirstPad), of(PositionLine))};
    // The owner's colour is put under its own keyword, while the other six go in with the form in
    // a fixed order.
    put(highlights, kw::OWNERCOL, of(Owner));
    return highlights;
}

Root makeAttributeColours(Writer& out)
{
    Root colours{makeForm(kw::ATTRCOLORS)};
    addSwitches(colours, kw::INVISIBLE, ItemClass::None, ItemClass::AttributeCategory);
    // The slots may have gaps. A slot with an empty name is skipped, not taken as the end, so with
    // names in slots 0 and 2 only, both are written.
    for (int slot = 0; slot < maxAttributeNames; ++slot)
        if (const ItemClass nameId = getUdaArray(slot); !getUdaName(nameId).empty())
            put(colours, kw::ATTRCOL, makeEntry(kw::ATTRCOL, getDisUda(nameId), attributeRef(out, nameId)));
    return colours;
}

// Writes the default entry of one kind of item, then just the layers that differ from it. If the
// default is colour 3 and visible, a layer with colour 5 gets an exception and a layer with colour
// 3, also visible, gets none.
Root makeCategory(Writer& out, SymbolKind kind, const ColourCategory& category)
{
    const DisplayEntry usual = getDisSymbolByLayer(kind, category.itemClass, PseudoLayer::DefaultEntry);
    const VosEntity settings = makeEntry(kw::DFLTSETTINGS, usual);
    Root form{makeForm(category.form, settings)};
    // The settings already belong to the form here. The handle still reaches them, so the flags
    // land inside DFLTSETTINGS and not beside it.
    addSwitches(settings, kw::ALLINVIS, kind, category.itemClass);
    if (category.byLayer)
        for (const Layer layer : getListOfLayers(getLayersForItemType(kind, category.itemClass)))
            if (const DisplayEntry entry = getDisSymbolByLayer(kind, category.itemClass, layer); entry != usual)
                put(form, kw::LAYEREXC, makeEntry(kw::LAYEREXC, entry, layerRef(out, layer)));
    return form;
}

// Builds one form per table row, in table order. A row whose class is a kind of symbol calls this
// function again with that symbol's own table, and its pieces are then looked up under that kind
// instead of the outer one.
Root makeCategories(Writer& out, Keyword keyword, SymbolKind kind, std::span<const ColourCategory> categories)
{
    // The owners keep the finished forms while later ones are built; members lists the same forms,
    // in the same order, for makeFormOf.
    std::vector<Root> owners;
    std::vector<Value> members;
    for (const ColourCategory& category : categories) {
        if (const ItemClass symbols = category.itemClass; isSymbolKind(symbols)) {
            owners.push_back(makeCategories(out, category.form, symbols, pieceColours(symbols)));
            addSwitches(owners.back(), kw::ALLINVIS, ItemClass::None, symbols);
        } else {
            owners.push_back(makeCategory(out, kind, category));
        }
        members.emplace_back(owners.back().get());
    }
    return Root{makeFormOf(keyword, members)};
}

Root makeItemColours(Writer& out)
{
    // Each design type has its own table and keyword. The default serves documentation symbols and
    // also a component library, which categoryOf lets through.
    switch (out.type) {
    case DesignType::Pcb: return makeCategories(out, kw::PCBITEMCOLORS, ItemClass::None, boardColours);
    case DesignType::Component: return makeCategories(out, kw::CMPITEMCOLORS, ItemClass::None, componentDesignColours);
    default: return makeCategories(out, kw::DSYMITEMCOLORS, ItemClass::None, docSymbolColours);
    }
}

// Writes the current and previous views, then each user view in slot order, with no test of
// whether a slot has been set.
void addViews(VosEntity display)
{
    const auto makeView = [](Keyword keyword, const ViewRecord& view) {
        // The scale stays a pair of integers, multiplier and divisor, so a ratio such as 1 to 3 is
        // not rounded.
        return makeForm(keyword, view.name, view.centre, makeForm(kw::SCALE, view.scaleMul, view.scaleDiv));
    };
    const VosEntity views = addForm(display, kw::VIEWS, makeView(kw::CURRENT, getDisCurrentView()),
                                    makeView(kw::PREVIOUS, getDisPreviousView()));
    for (int slot = 0; slot < maxUserViews; ++slot)
        put(views, kw::PREDEFINED, makeView(kw::PREDEFINED, getDisUserView(slot)));
}

void addConnectionColours(Writer& out, VosEntity display)
{
    const VosEntity colours = addForm(display, kw::CONNCOLORS);
    addSwitches(colours, kw::INVISIBLE, ItemClass::None, ItemClass::Connection);
    // Walks the route codes, not the connections. codeRef marks each one as used, so their
    // definitions follow even in an archive without nets.
    for (const Code code : each(nextAssCode, AssignmentKind::Route))
        put(colours, kw::CODECOL,
            makeEntry(kw::CODECOL, getDisConnectionByWidth(code), codeRef(out, AssignmentKind::Route, code)));
}

} // namespace

void addDisplay(Writer& out, VosEntity root)
{
    // C++ does not fix the order in which these arguments are built. That does no harm here, as
    // each maker fills its own form and otherwise only sets marks in the writer; the order in the
    // archive is that of the argument list.
    const VosEntity display = addForm(root, kw::DISPLAY, makePalette(), makePickableColours(), makeVisibleLayers(out),
                                      Root{makeForm(kw::BACKGROUND, colourId(getDisBackgroundColour()))},
                                      makeHighlights(), makeAttributeColours(out), makeItemColours(out));
    addViews(display);
    if (out.type == DesignType::Pcb)
        addConnectionColours(out, display);
}

} // namespace torvane::pcbqpx
