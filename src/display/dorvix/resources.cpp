// The strings and dialogs of the display options and the named views.

#include "ids.hpp"

#include "database/stromel/numbers.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::dorvix {
namespace {

using namespace templates;

// Registers the display strings and the dialog templates through two Contribution constants, each
// built from a lambda. The small functions before them return Nodes that the templates nest, so a
// list, an On/Off pair or a palette is laid out the same way wherever it is used. Code and
// template meet only by the template's name and the control ids: chooseLayers, for instance, runs
// "DORVIX_LAYERS" and listens for the ids placed here. A name or id changed on one side has to be
// changed on the other.
Node switchList(ControlId id, int characters, int lines)
{
    // Multiple selection lets one press of On or Off switch several rows, since the handlers go
    // through all selected rows. Swatches give room for the colour that a row's label can carry.
    return list(id, characters, lines).with(Style::swatches | Style::multiple);
}

// The captions are fixed but the ids come from the caller, because one dialog can hold two such
// pairs: "DORVIX_MAIN" has one for Visible and one for True size.
Node switches(std::string_view caption, ControlId on, ControlId off)
{
    return group(caption, row(button(on, "On"), button(off, "Off")));
}

// The buttons take consecutive ids, so a button's id less first is its place in this palette. With
// five colours the ids run from first to first + 4, and no other control of the dialog may use one
// of them.
Node palette(ControlId first, int colours)
{
    constexpr int coloursInRow = 8;
    std::vector<Node> swatches;
    for (int colour = 0; colour < colours; ++colour)
        swatches.push_back(swatchButton(first + colour));
    return arrangement(Kind::grid, {}, std::move(swatches)).sized(coloursInRow);
}

// The same index is added to firstBar and firstValue, so a bar and its number field stay paired by
// their offset. Index 2 gives firstBar + 2 and firstValue + 2.
Node primary(std::string_view name, int index)
{
    // The stretches on both sides share the spare width and keep the narrow bar in the middle.
    return group(name, row(stretch(), scrollBar(defining::firstBar + index).sized(0, 9), stretch()),
                 field(defining::firstValue + index, 4));
}

// Ends each dialog of this catalogue, so the three buttons keep one order and Help has the same id
// throughout.
Node usualButtons()
{
    return buttons(ok(), cancel(), helpButton(helpControl));
}

const Contribution texts{[] {
    // Strings with placeholders are filled by position, so a new wording must keep their number,
    // order and kind: colourNumber is given an int for its %d. The limit in tooManyViews is
    // written out as a word and does not follow maxUserViews, so the two have to be changed
    // together.
    strings({
        {str::board, "Board outline"},
        {str::components, "Components"},
        {str::names, "Names"},
        {str::outlines, "Outlines"},
        {str::areas, "Areas"},
        {str::pads, "Pads"},
        {str::connections, "Connections"},
        {str::docSymbols, "Documentation symbols"},
        {str::teardrops, "Teardrops"},
        {str::errors, "Error markers"},
        {str::figures, "Figures"},
        {str::routes, "Routes"},
        {str::vias, "Vias"},
        {str::testPoints, "Test points"},
        {str::blocks, "Blocks"},
        {str::buses, "Buses"},
        {str::blockOutlines, "Block outlines"},
        {str::blockTerminals, "Block terminals"},
        {str::texts, "Texts"},
        {str::coloursCaption, "Colours"},
        {str::symbols, "Symbols"},
        {str::on, "On"},
        {str::off, "Off"},
        {str::terminalNumbers, "Terminal numbers"},
        {str::details, "Details"},
        {str::pinNames, "Pin names"},
        {str::copper, "Copper"},
        {str::attributes, "Attributes"},
        {str::highlights, "Highlights"},
        {str::origins, "Origins"},
        {str::gridDots, "Grid dots"},
        {str::selection, "Selected items"},
        {str::highlightedNets, "Highlighted nets"},
        {str::firstPads, "First pads and vias"},
        {str::background, "Background"},
        {str::padNumbers, "Pad numbers"},
        {str::terminals, "Terminals"},
        {str::colourFiles, "Colour files"},
        {str::junctions, "Junctions"},
        {str::danglers, "Danglers"},
        {str::byWidth, "By route code:"},
        {str::byLayer, "By layer:"},
        {str::positionLines, "Attribute and error lines"},
        {str::partNames, "Part names"},
        {str::saveColours, "Save Colours"},
        {str::loadColours, "Load Colours"},
        {str::newViewPrompt, "Name of the new view:"},
        {str::deleteView, "Delete the view"},
        {str::tooManyViews, "A design can keep ten named views. Delete one to make room for another."},
        {str::symbolOutlines, "Component outlines"},
        {str::symbolDetails, "Component copper and details"},
        {str::symbolNames, "Component names"},
        {str::symbolTexts, "Component texts"},
        {str::symbolPins, "Component pins"},
        {str::symbolOrigins, "Component origins"},
        {str::symbolPartNames, "Component part names"},
        {str::docOutlines, "Documentation symbol outlines"},
        {str::docTexts, "Documentation symbol texts"},
        {str::docOrigins, "Documentation symbol origins"},
        {str::testOutlines, "Test point outlines"},
        {str::testDetails, "Test point copper and details"},
        {str::testNames, "Test point names"},
        {str::testTexts, "Test point texts"},
        {str::testPins, "Test point pins"},
        {str::testOrigins, "Test point origins"},
        {str::testPartNames, "Test point part names"},
        {str::labelOrigins, "Origins and label positions"},
        {str::applyFirst, "Some categories have been switched on or off.\nDo you want to apply these changes and save "
                          "them in the file?"},
        {str::attributeOwners, "Attribute owners"},
        {str::categoryHeading, "Category"},
        {str::trueSizeHeading, "True size"},
        {str::visibleHeading, "Visible"},
        {str::itemHeading, "Item"},
        {str::colourHeading, "Colour"},
        {str::layerHeading, "Layer"},
        {str::pickableHeading, "Pickable"},
        {str::colourNumber, "Colour %d"},
        {str::cannotSave, "The colours could not be saved in %s.\n%s"},
        {str::cannotLoad, "No colours could be loaded from %s.\n%s"},
        {str::untitled, "Untitled"},
    });
}};

// An ampersand marks the letter that works as a control's access key. Letters should differ within
// a dialog: in the first one &Layers has taken L, so Loa&d uses D.
const Contribution dialogs{[] {
    // The Visible pair uses the ids shared with the layer and colour dialogs. True size needs a
    // pair of its own, as both stand in the same dialog.
    dialog("DORVIX_MAIN", "Display Options",
           column(labelled("Settings of:", field(options::source, 40)),
                  row(labelled("Categories:", switchList(options::categories, 46, 22)),
                      column(switches("Visible", visibleOn, visibleOff),
                             switches("True size", options::trueSizeOn, options::trueSizeOff),
                             button(options::colours, "&Colours..."), button(options::layers, "&Layers..."),
                             button(options::pickable, "&Pickable Colours..."), stretch(),
                             group("Colour file",
                                   row(button(options::save, "&Save..."), button(options::load, "Loa&d..."))))),
                  usualButtons()));

    // The two palettes divide paletteSize between them, so a change of fixedColours moves buttons
    // from one to the other and keeps the total. The subtitle gets an id but no wording here, so
    // its text has to be set while the dialog runs.
    dialog("DORVIX_SELECT_COLOURS", "Colours",
           column(row(column(text(selecting::subtitle), switchList(selecting::entries, 42, 14),
                             row(button(selecting::selectAll, "Select &All"), button(visibleOn, "&Show"),
                                 button(visibleOff, "H&ide"))),
                      column(group("Standard colours", palette(selecting::firstFixed, fixedColours)),
                             group("Your colours", palette(selecting::firstFree, paletteSize - fixedColours),
                                   button(selecting::define, "&Define Colour...")),
                             stretch())),
                  usualButtons()));

    // The indexes decide which ids belong to which primary. Swapping two of them would exchange
    // the channels while the captions stayed as they were.
    dialog("DORVIX_DEFINE_COLOUR", "Define Colour",
           column(row(primary("Red", 0), primary("Green", 1), primary("Blue", 2),
                      group("Sample", paintedArea(defining::sample, 14, 9))),
                  usualButtons()));

    // The list and the pair have ids of their own, which choosePickableColours puts in its
    // SwitchList.
    dialog("DORVIX_PICKABLE_COLOURS", "Pickable Colours",
           column(row(labelled("Items can be picked in these colours:", switchList(pickable::colours, 32, 16)),
                      column(switches("Pickable", pickable::on, pickable::off), stretch())),
                  usualButtons()));

    // The pair must stay visibleOn and visibleOff, the ids that chooseLayers hands to its handler.
    dialog("DORVIX_LAYERS", "Visible Layers",
           column(row(labelled("Layers:", switchList(layers::names, 36, 14)),
                      column(switches("Visible", visibleOn, visibleOff),
                             button(layers::applyToCategories, "&Apply to Categories"), stretch())),
                  usualButtons()));

    // The three edits hold the view that Update, New and OK read. The combo's rows carry slot
    // numbers, and Rename, Update and Delete are enabled only while one is chosen.
    dialog("DORVIX_VIEW_INFO", "Views",
           column(group("View", labelled("Centre &X:", edit(views::x)), labelled("Centre &Y:", edit(views::y)),
                        labelled("&Scale:", edit(views::scale))),
                  group("Named views", labelled("N&ame:", combo(views::names, 32)),
                        row(button(views::create, "&New..."), button(views::rename, "&Rename..."),
                            button(views::update, "&Update"), button(views::remove, "&Delete"))),
                  usualButtons()));
}};

} // namespace
} // namespace torvane::dorvix
