// The display settings. A layer, route code or attribute name that stands for none is one that the design lacks.
#include "reader.hpp"

#include "common/tollam/lists.hpp"

namespace torvane::qpxpcb {
namespace {

using Palette = Names<int>;

// Maps the archive's colour names to colour numbers, and sets the design's colours on the way. The
// other display readers resolve their colours through the result.
Palette readPalette(VosEntity colours)
{
    Palette palette;
    for (const VosEntity form : items(colours)) {
        const int index = getInteger(form, kw::ID);
        // Levels outside the range are drawn to its ends: 300 becomes 255 and -5 becomes 0.
        const auto level = [&](Word item) { return std::clamp(getInteger(get(form, kw::RGB), item), 0, 255); };
        // The first fixedColours numbers keep the colours they have, yet their names are still
        // defined below so that entries can refer to them. A negative number does go to putColour,
        // so that its result is checked.
        if (index < 0 || index >= fixedColours)
            require(putColour(index, paletteColour(level(word::RED), level(word::GREEN), level(word::BLUE))), form);
        palette.define(form, index);
    }
    return palette;
}

DisplayEntry entryOf(const Reader& in, const Palette& palette, VosEntity form)
{
    return {resolve(in, palette, form, get(form, word::COLOURID)), !has(form, kw::INVISIBLE)};
}

/// `kind` is none for free items.
void readSwitches(VosEntity form, Keyword hidden, SymbolKind kind, ItemClass itemClass)
{
    setDisSymbolVisible(kind, itemClass, !has(form, hidden));
    setDisSymbolTruesize(kind, itemClass, !has(form, kw::CENTERLINE));
}

// Three of the exceptions stand for a whole set of layers and become pseudo layers; any other
// names a single layer.
Layer exceptedLayer(const Reader& in, VosEntity exception)
{
    switch (idOf(exception)) {
    case kw::ALLLAYEREXC: return PseudoLayer::All;
    case kw::ELECLAYEREXC: return PseudoLayer::AllElectrical;
    case kw::DOCLAYEREXC: return PseudoLayer::AllDocumentation;
    default: return layerOf(in, exception);
    }
}

void readCategory(const Reader& in, const Palette& palette, VosEntity form, SymbolKind kind, ItemClass itemClass)
{
    const VosEntity settings = get(form, kw::DFLTSETTINGS);
    const DisplayEntry usual = entryOf(in, palette, settings);
    readSwitches(settings, kw::ALLINVIS, kind, itemClass);
    // The default has to be in place before the layers are compared with it at the end, since that
    // loop reads the design's present entries back.
    putDisSymbolByLayer(kind, itemClass, PseudoLayer::DefaultEntry, usual);

    std::map<Layer, DisplayEntry> wanted;
    // Every layer starts with the default because the design may hold older entries. If layer 3
    // was blue, the default is red and the archive has no exception for layer 3, red is wanted
    // there and replaces the blue.
    for (const Layer layer : getListOfLayers(getLayersForItemType(kind, itemClass)))
        wanted[layer] = usual;
    // Exceptions overwrite the default, and if two name the same layer the later one counts.
    for (const VosEntity exception : itemsAfterRequired(getQPXdataModel(), form))
        wanted[exceptedLayer(in, exception)] = entryOf(in, palette, exception);
    // A layer gets an entry of its own only where it needs one, so that the others go on following the default.
    for (const auto& [layer, entry] : wanted)
        if (layer != none && getDisSymbolByLayer(kind, itemClass, layer) != entry)
            putDisSymbolByLayer(kind, itemClass, layer, entry);
}

void readCategories(const Reader& in, const Palette& palette, VosEntity owner, SymbolKind kind,
                    std::span<const ColourCategory> categories)
{
    // Without colours for this kind of design its present settings stay.
    if (!owner)
        return;
    for (const ColourCategory& category : categories) {
        const VosEntity form = get(owner, category.form);
        // A symbol kind has switches of its own and a form that holds its pieces. The switches are
        // set first, then the function calls itself with the symbol as the kind and the piece
        // categories as the list.
        if (const ItemClass symbols = category.itemClass; isSymbolKind(symbols)) {
            readSwitches(form, kw::ALLINVIS, ItemClass::None, symbols);
            readCategories(in, palette, form, symbols, pieceColours(symbols));
        } else {
            readCategory(in, palette, form, kind, category.itemClass);
        }
    }
}

void readVisibility(const Reader& in, const Palette& palette, VosEntity display)
{
    // The archive lists only the colours that can be picked, so all are switched off first and the
    // listed ones back on. Layers are treated the same way below: with four layers and two listed,
    // the other two end up hidden.
    for (int index = 0; index < paletteSize; ++index)
        setDisColourPickable(index, false);
    const VosEntity pickable = get(display, kw::PICKABLECOLORS);
    for (const VosEntity id : items(pickable))
        setDisColourPickable(resolve(in, palette, pickable, id), true);

    for (const Layer layer : each(nextLayerItem))
        setDisLayerVisible(layer, false);
    const VosEntity visible = get(display, kw::VISIBLELAYERS);
    // Only layer numbers from 0 up are switched on; an id that resolves to a negative number is
    // passed over.
    for (const VosEntity id : items(visible))
        if (const Layer layer = resolve(in, in.layers, visible, id); layer >= 0)
            setDisLayerVisible(layer, true);
}

void readAttributeColours(const Reader& in, const Palette& palette, VosEntity colours)
{
    readSwitches(colours, kw::INVISIBLE, ItemClass::None, ItemClass::AttributeCategory);
    for (const VosEntity form : items(colours, kw::ATTRCOL)) {
        const DisplayEntry entry = entryOf(in, palette, form);
        // An attribute name that resolves to None is skipped, and the remaining colours are still
        // read.
        if (const ItemClass nameId = resolve(in, in.attributeNames, form, get(form, word::ATNAMID));
            nameId != ItemClass::None)
            putDisUda(nameId, entry);
    }
}

void readConnectionColours(Reader& in, const Palette& palette, VosEntity colours)
{
    readSwitches(colours, kw::INVISIBLE, ItemClass::None, ItemClass::Connection);
    for (const VosEntity form : items(colours, kw::CODECOL)) {
        const DisplayEntry entry = entryOf(in, palette, form);
        // The colour is kept by route code, so an entry without a code in this design has nowhere
        // to go and is dropped.
        if (const Code code = codeOf(in, form, AssignmentKind::Route); code != none)
            putDisConnectionByWidth(code, entry);
    }
}

} // namespace

void readDisplay(Reader& in)
{
    const VosEntity display = get(in.root, kw::DISPLAY);
    if (!display)
        return;
    // The palette comes first, as all entries below name their colours through it.
    const Palette palette = readPalette(get(display, kw::COLORS));
    readVisibility(in, palette, display);
    putDisBackgroundColour(entryOf(in, palette, get(display, kw::BACKGROUND)).colour);
    for (const VosEntity form : items(get(display, kw::HILITECOLORS)))
        putDisHighlight(meaningOf<Highlight>(highlightForms, form), entryOf(in, palette, form));
    readAttributeColours(in, palette, get(display, kw::ATTRCOLORS));
    // The three sets belong to different kinds of design. Each is read if the archive has it, and
    // an absent one is passed over.
    readCategories(in, palette, get(display, kw::PCBITEMCOLORS), ItemClass::None, boardColours);
    readCategories(in, palette, get(display, kw::CMPITEMCOLORS), ItemClass::None, componentDesignColours);
    readCategories(in, palette, get(display, kw::DSYMITEMCOLORS), ItemClass::None, docSymbolColours);
    if (const VosEntity connections = get(display, kw::CONNCOLORS))
        readConnectionColours(in, palette, connections);
}

void readViews(const Reader& in)
{
    for (int slot = 0; const VosEntity form : items(get(get(in.root, kw::DISPLAY), kw::VIEWS))) {
        const VosEntity scale = get(form, kw::SCALE);
        const ViewRecord view{pointOf(in, form, Reach::item, word::WINCENTR), getInteger(scale, word::MULTIPLR),
                              getInteger(scale, word::DIVISOR), std::string{getText(form, word::NAME)}};
        // The slot number advances for user views only. The order current, user, previous, user
        // fills slots 0 and 1.
        require(is(form, kw::CURRENT)    ? putDisCurrentView(view)
                : is(form, kw::PREVIOUS) ? putDisPreviousView(view)
                                         : putDisUserView(slot++, view),
                form);
    }
}

} // namespace torvane::qpxpcb
