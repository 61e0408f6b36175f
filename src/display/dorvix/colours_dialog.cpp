// Choosing a category's colours from the palette.

#include "categories.hpp"

#include <algorithm>

namespace torvane::dorvix {
namespace {

/// A row of the list.
struct Entry {
    std::string label;
    // A working copy. The dialog changes it freely, and it reaches the database only through
    // `put`, once the dialog is accepted.
    DisplayEntry value;
    // Already bound to the place that the value came from, so storing a row needs no knowledge of
    // the kind of category.
    std::function<void(const DisplayEntry&)> put;
    // When false, the visible cell stays blank and flipSelected passes over the row. Only the
    // colour can then be changed.
    bool switchable = true;
};
using Entries = std::vector<Entry>;

Entry layerEntry(const Category& category, Layer layer, std::string label, bool switchable)
{
    // The category and the layer are captured by value, because the function is called long after
    // this one has returned.
    return {std::move(label), getEntry(category, layer),
            [category, layer](const DisplayEntry& value) { putEntry(category, layer, value); }, switchable};
}

Entries highlightEntries()
{
    Entries entries;
    const auto add = [&](StringId label, Highlight highlight, bool switchable) {
        entries.push_back(
            {loadString(label), getDisHighlight(highlight), std::bind_front(putDisHighlight, highlight), switchable});
    };
    // The rows depend on the type of design: a board gets all seven, a schematic four, a component
    // three and a symbol two.
    const DesignType type = getDesignType();
    add(str::selection, Highlight::Selection, false);
    add(str::gridDots, Highlight::GridDots, true);
    if (type == DesignType::Pcb) {
        add(str::teardrops, Highlight::Teardrop, true);
        add(str::positionLines, Highlight::PositionLine, true);
    }
    if (type == DesignType::Pcb || type == DesignType::Schematic) {
        add(str::highlightedNets, Highlight::Net, false);
        add(str::attributeOwners, Highlight::Owner, false);
    }
    if (type == DesignType::Pcb || type == DesignType::Component)
        add(str::firstPads, Highlight::FirstPad, true);
    return entries;
}

Entries entriesOf(const Category& category)
{
    Entries entries;
    switch (category.colouring) {
    // A heading has no colours, so its list is empty.
    case Colouring::heading: break;
    case Colouring::highlights: return highlightEntries();
    case Colouring::single: return {layerEntry(category, 0, loadString(category.title), false)};
    case Colouring::background:
        // Only the colour counts for the background, and only the colour is written back.
        return {{loadString(category.title),
                 {getDisBackgroundColour()},
                 [](const DisplayEntry& value) { putDisBackgroundColour(value.colour); },
                 false}};
    case Colouring::byWidth:
        for (const Code code : getSortedAssignments(AssignmentKind::Route, CodeSet::defined))
            entries.push_back(
                {getAssRouName(code), getDisConnectionByWidth(code), std::bind_front(putDisConnectionByWidth, code)});
        break;
    case Colouring::byAttribute:
        // Slots without a name are passed over. The row is bound to the name's id and not to the
        // slot.
        for (int slot = 0; slot < maxAttributeNames; ++slot)
            if (const ItemClass nameId = getUdaArray(slot); !getUdaName(nameId).empty())
                entries.push_back({getUdaName(nameId), getDisUda(nameId), std::bind_front(putDisUda, nameId)});
        break;
    case Colouring::byLayer:
        // The default is added to the layers that the item type can lie on, so it gets a row of
        // its own.
        for (const Layer layer :
             getSortedLayers(getLayersForItemType(category.kind, category.itemClass) | LayerSet::WithDefault))
            entries.push_back(layerEntry(category, layer, getLayerName(layer), true));
        break;
    }
    return entries;
}

std::string subtitleOf(const Category& category)
{
    if (category.colouring == Colouring::byWidth)
        return loadString(str::byWidth);
    return category.colouring == Colouring::byLayer && isDesignClassPcb() ? loadString(str::byLayer) : "";
}

ControlId buttonOf(int colour)
{
    // The buttons lie in two runs of numbers. Colour 0 is control 200, and the first colour after
    // the fixed ones is control 300.
    return colour < fixedColours ? selecting::firstFixed + colour : selecting::firstFree + colour - fixedColours;
}

struct Choice {
    Entries entries;
    int current = none; ///< The colour that is framed.
    // Kept apart from the entries, because a redefined colour enters the palette at once and stays
    // there when this dialog is cancelled.
    bool paletteChanged = false;
};

void show(Dialog dialog, const Choice& choice)
{
    // All rows and swatches are set again each time, since redefining one colour can change the
    // look of several rows.
    for (int row = 0; const Entry& entry : choice.entries)
        setRowCells(dialog, selecting::entries, row++,
                    {{entry.label},
                     entry.switchable ? switchCell(entry.value.visible) : Cell{},
                     {.colour = getColourRgb(entry.value.colour)}});
    for (int colour = 0; colour < paletteSize; ++colour)
        setSwatch(dialog, buttonOf(colour), getColourRgb(colour), colour == choice.current);
    // Only colours beyond the fixed ones can be redefined.
    enableControl(dialog, selecting::define, choice.current >= fixedColours);
}

void followSelection(Dialog dialog, Choice& choice)
{
    // With no row selected, the frame stays on the colour it was on.
    if (const int row = getSelectedRow(dialog, selecting::entries); row != none)
        choice.current = choice.entries[row].value.colour;
    show(dialog, choice);
}

void open(Dialog dialog, const Category& category, Choice& choice)
{
    setCaption(dialog, tsprintfNT("%s - %s", loadString(str::coloursCaption), loadString(category.title)));
    setText(dialog, selecting::subtitle, subtitleOf(category));
    setColumnHeadings(dialog, selecting::entries,
                      {loadString(str::itemHeading), loadString(str::visibleHeading), loadString(str::colourHeading)});
    for (const Entry& entry : choice.entries)
        addRow(dialog, selecting::entries, entry.label);
    // Without a switchable row, as for a single colour or the background, the two buttons would do
    // nothing.
    enableControls(dialog, {visibleOn, visibleOff}, std::ranges::any_of(choice.entries, &Entry::switchable));
    // The only row is selected at once, so that a click on a colour takes effect straight away.
    if (choice.entries.size() == 1)
        selectRow(dialog, selecting::entries, 0);
    // This comes last: it takes the frame from the selection made above and fills the cells of
    // rows that must already exist.
    followSelection(dialog, choice);
}

void flipSelected(Dialog dialog, Choice& choice, Flip how)
{
    for (const int row : getSelectedRows(dialog, selecting::entries))
        if (Entry& entry = choice.entries[row]; entry.switchable)
            flip(entry.value.visible, how);
    show(dialog, choice);
}

void giveColour(Dialog dialog, Choice& choice, int colour)
{
    // The colour is framed even when no row is selected, so a colour can be picked just to
    // redefine it.
    choice.current = colour;
    for (const int row : getSelectedRows(dialog, selecting::entries))
        choice.entries[row].value.colour = colour;
    show(dialog, choice);
}

void redefine(Dialog dialog, Choice& choice, int colour)
{
    // `|=` still runs the dialog when an earlier change has already set the flag.
    choice.paletteChanged |= defineColour(dialog, colour);
    show(dialog, choice);
}

} // namespace

bool selectColours(Window owner, const Category& category)
{
    const HelpScope help{HelpTopic::selectColours};
    Choice choice{entriesOf(category)};
    const auto flipping = [&](Flip how) {
        // `how` is copied, as it ends with the outer call. `choice` can be a reference, because it
        // lives until the dialog is done.
        return [&choice, how](Dialog dialog) { flipSelected(dialog, choice, how); };
    };
    DialogHandler handler{
        .opened = [&](Dialog dialog) { open(dialog, category, choice); },
        .on = {selected(selecting::entries, [&](Dialog dialog) { followSelection(dialog, choice); }),
               doubleClicked(selecting::entries, flipping(Flip::over)), clicked(visibleOn, flipping(Flip::on)),
               clicked(visibleOff, flipping(Flip::off)),
               clicked(selecting::selectAll, [](Dialog dialog) { selectAllRows(dialog, selecting::entries, true); }),
               clicked(selecting::define, [&](Dialog dialog) { redefine(dialog, choice, choice.current); })}};
    // Each handler copies its colour, since the loop variable is gone by the time of a click.
    for (int colour = 0; colour < paletteSize; ++colour) {
        handler.on.push_back(
            clicked(buttonOf(colour), [&, colour](Dialog dialog) { giveColour(dialog, choice, colour); }));
        if (colour >= fixedColours)
            handler.on.push_back(
                doubleClicked(buttonOf(colour), [&, colour](Dialog dialog) { redefine(dialog, choice, colour); }));
    }

    // The edited entries are dropped here, but a redefined palette colour stays, and the caller
    // must still hear of it.
    if (runDialog("DORVIX_SELECT_COLOURS", owner, handler) != 1)
        return choice.paletteChanged;
    // All rows are written, changed or not, so accepting the dialog counts as a change.
    for (const Entry& entry : choice.entries)
        entry.put(entry.value);
    return true;
}

} // namespace torvane::dorvix
