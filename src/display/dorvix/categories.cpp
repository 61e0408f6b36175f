// The categories of each type of design, and their settings in the database.

#include "categories.hpp"

namespace torvane::dorvix {
namespace {

using enum ItemClass;
using enum Colouring;
using Categories = std::vector<Category>;

// Builds the ordered list of categories for a type of design, and moves their settings to and from
// the display database. categoriesOf picks one builder, and the order in which that builder
// appends is the order of the rows. Symbol parts go in through addParts, under a heading when
// addKind is used; other categories are inserted directly. Each category carries an item class and
// a symbol kind, and the functions at the end choose between the category calls and the symbol
// calls by whether that kind is None.
struct SymbolRow {
    StringId label;
    ItemClass itemClass;
    StringId title = label;
};

/// Origins and pin numbers have no layer of their own.
void addParts(Categories& all, SymbolKind kind, Colouring colouring, bool indented,
              std::initializer_list<SymbolRow> parts)
{
    for (const auto& [label, itemClass, title] : parts) {
        // The colouring passed in is for the group as a whole. With byLayer, pins get a colour for
        // each layer, while origins and pin numbers still get one colour.
        const bool layerless = itemClass == ItemClass::Origin || itemClass == PinNumber;
        all.push_back({label, itemClass, layerless ? single : colouring, kind, title, indented});
    }
}

void addKind(Categories& all, StringId label, SymbolKind kind, Colouring colouring,
             std::initializer_list<SymbolRow> parts)
{
    // A heading holds the symbol kind as its item class and leaves its own kind at None. Its
    // switches are therefore read and written by the category calls, for the symbol kind as a
    // whole, and not by the symbol calls that its parts use.
    all.push_back({label, kind, heading});
    addParts(all, kind, colouring, true, parts);
}

// clang-format off
void addBoardCategories(Categories& all)
{
    // The label only has to be clear under its heading, as outlines occur under all three. The
    // title tells them apart where a category is named on its own, as in the caption of the
    // colours dialog.
    addKind(all, str::components, Component, byLayer,
            {{str::outlines,  SymbolOutline,     str::symbolOutlines},
             {str::copper,    SymbolDetail,      str::symbolDetails},
             {str::names,     SymbolName,        str::symbolNames},
             {str::texts,     SymbolText,        str::symbolTexts},
             {str::pads,      ItemClass::Pin,    str::symbolPins},
             {str::origins,   ItemClass::Origin, str::symbolOrigins},
             {str::partNames, PartName,          str::symbolPartNames}});
    addKind(all, str::testPoints, TestPoint, byLayer,
            {{str::outlines,  SymbolOutline,     str::testOutlines},
             {str::copper,    SymbolDetail,      str::testDetails},
             {str::names,     SymbolName,        str::testNames},
             {str::texts,     SymbolText,        str::testTexts},
             {str::pads,      ItemClass::Pin,    str::testPins},
             {str::origins,   ItemClass::Origin, str::testOrigins},
             {str::partNames, PartName,          str::testPartNames}});
    addKind(all, str::docSymbols, DocSymbol, byLayer,
            {{str::outlines,  SymbolOutline,     str::docOutlines},
             {str::texts,     SymbolText,        str::docTexts},
             {str::origins,   ItemClass::Origin, str::docOrigins}});
    // These have no symbol kind, so the item class alone finds their settings. Connections take
    // their colours by width and attributes by name.
    all.insert(all.end(),
               {{str::areas,       AreaShape,              byLayer},
                {str::figures,     Figure,                 byLayer},
                {str::connections, ItemClass::Connection,  byWidth},
                {str::routes,      Route,                  byLayer},
                {str::copper,      CopperShape,            byLayer},
                {str::vias,        ItemClass::Via,         byLayer},
                {str::board,       Board,                  single},
                {str::errors,      ItemClass::ErrorMarker, byLayer},
                {str::texts,       ItemClass::Text,        byLayer},
                {str::attributes,  Attribute,              byAttribute}});
}

void addSchematicCategories(Categories& all)
{
    // Symbol parts in a schematic have one colour each, whatever the layer.
    addKind(all, str::symbols, Component, single,
            {{str::outlines,  SymbolOutline,     str::symbolOutlines},
             {str::details,   SymbolDetail,      str::symbolDetails},
             {str::names,     SymbolName,        str::symbolNames},
             {str::texts,     SymbolText,        str::symbolTexts},
             {str::terminals, ItemClass::Pin,    str::symbolPins},
             {str::pinNames,  PinNumber,         str::symbolPins},
             {str::origins,   ItemClass::Origin, str::symbolOrigins},
             {str::partNames, PartName,          str::symbolPartNames}});
    addKind(all, str::testPoints, TestPoint, single,
            {{str::outlines,  SymbolOutline,     str::testOutlines},
             {str::details,   SymbolDetail,      str::testDetails},
             {str::names,     SymbolName,        str::testNames},
             {str::texts,     SymbolText,        str::testTexts},
             {str::terminals, ItemClass::Pin,    str::testPins},
             {str::partNames, PartName,          str::testPartNames}});
    addKind(all, str::docSymbols, DocSymbol, single,
            {{str::outlines,  SymbolOutline,     str::docOutlines},
             {str::texts,     SymbolText,        str::docTexts}});
    // The heading for blocks is put in by hand and comes last here, because the parts added next
    // must stand right below it.
    all.insert(all.end(),
               {{str::figures,     Figure,                single},
                {str::buses,       BusShape,              single},
                {str::blocks,      Block,                 heading}});
    // Block parts belong to no symbol, so None sends them to the category calls. They name no
    // title, which makes the title the same as the label.
    addParts(all, None, single, true,
             {{str::blockOutlines,  BlockShape},
              {str::names,          BlockName},
              {str::blockTerminals, BlockTerminal}});
    all.insert(all.end(),
               {{str::connections, ItemClass::Connection, byWidth},
                {str::junctions,   ItemClass::Junction,   single},
                {str::danglers,    Dangler,               single},
                {str::texts,       ItemClass::Text,       single},
                {str::attributes,  Attribute,             byAttribute}});
}

void addComponentCategories(Categories& all)
{
    // No heading precedes these parts, so they are not indented. They still carry a kind, and so
    // use the symbol calls. Pin numbers and origins get a single colour despite byLayer.
    addParts(all, Component, byLayer, false,
             {{str::outlines,     SymbolOutline},
              {str::copper,       SymbolDetail},
              {str::texts,        SymbolText},
              {str::pads,         ItemClass::Pin},
              {str::padNumbers,   PinNumber},
              {str::labelOrigins, ItemClass::Origin}});
}

void addSymbolCategories(Categories& all)
{
    addParts(all, Component, single, false,
             {{str::outlines,        SymbolOutline},
              {str::details,         SymbolDetail},
              {str::texts,           SymbolText},
              {str::terminals,       ItemClass::Pin},
              {str::terminalNumbers, PinNumber},
              {str::labelOrigins,    ItemClass::Origin}});
}

void addDocSymbolCategories(Categories& all)
{
    // The kind is Component here too, as for the other designs without headings, so the settings
    // are looked up under Component and not under DocSymbol.
    addParts(all, Component, single, false,
             {{str::outlines,     SymbolOutline},
              {str::texts,        SymbolText},
              {str::labelOrigins, ItemClass::Origin}});
}
// clang-format on

} // namespace

std::vector<Category> categoriesOf(DesignType type)
{
    Categories all;
    switch (type) {
    case DesignType::Pcb: addBoardCategories(all); break;
    case DesignType::Schematic: addSchematicCategories(all); break;
    case DesignType::Component: addComponentCategories(all); break;
    case DesignType::Symbol: addSymbolCategories(all); break;
    case DesignType::DocSymbol: addDocSymbolCategories(all); break;
    // Any other type gets an empty list, without even the highlights and the background.
    default: return {};
    }
    // Both have None as item class, which means that they have no switches. Their colours do not
    // come from getEntry either: the colours dialog has a branch of its own for each.
    all.insert(all.end(), {{str::highlights, None, highlights}, {str::background, None, background}});
    return all;
}

std::optional<Switches> getSwitches(const Category& category)
{
    // This test must come first. The highlights and the background also have None as kind, and
    // would otherwise be looked up as a category of class None.
    if (category.itemClass == None)
        return {};
    // This covers plain categories and headings alike.
    if (category.kind == None)
        return Switches{isDisCategoryVisible(category.itemClass), isDisCategoryTruesize(category.itemClass)};
    return Switches{isDisSymbolVisible(category.kind, category.itemClass),
                    isDisSymbolTruesize(category.kind, category.itemClass)};
}

void putSwitches(const Category& category, Switches switches)
{
    // The class is not checked here, so call this only for a category to which getSwitches gives a
    // value. The choice of calls matches the one made there, so that values return to where they
    // were read.
    if (category.kind == None) {
        setDisCategoryVisible(category.itemClass, switches.visible);
        setDisCategoryTruesize(category.itemClass, switches.trueSize);
    } else {
        setDisSymbolVisible(category.kind, category.itemClass, switches.visible);
        setDisSymbolTruesize(category.kind, category.itemClass, switches.trueSize);
    }
}

DisplayEntry getEntry(const Category& category, stromel::Layer layer)
{
    // A category with a single colour is asked for with layer 0, one coloured by layer with each
    // of its layers in turn.
    return category.kind == None ? getDisCategoryByLayer(category.itemClass, layer)
                                 : getDisSymbolByLayer(category.kind, category.itemClass, layer);
}

void putEntry(const Category& category, stromel::Layer layer, const DisplayEntry& entry)
{
    // This must make the same choice as getEntry, or an edited entry would be stored away from
    // where it was read.
    if (category.kind == None)
        putDisCategoryByLayer(category.itemClass, layer, entry);
    else
        putDisSymbolByLayer(category.kind, category.itemClass, layer, entry);
}

} // namespace torvane::dorvix
