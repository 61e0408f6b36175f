// The strings and dialogs of the add tools.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::templates {
namespace {

using namespace fendal;

// What the tools ask of the user while they wait for the pointer, followed by the names of kinds
// of items. The code uses only the identifiers, so the wording can be changed here alone. The
// pins' prompt offers ROTATE but not MIRROR, because mirroring leaves a pin on the pointer as it
// is.
const Contribution prompts{[] {
    // The start and finish prompts of a shape go with the states of its tool: the first while it
    // waits for a point, the second once it has one. In cut-out mode pickShapeToCut comes before
    // either of them.
    strings({
        {str::startConnection, "Add connection: click the pin, via, route or copper where it starts"},
        {str::noStart, "A connection cannot start there: click a pin, a via, a straight route or copper"},
        {str::finishConnection, "Click where the connection ends; Esc abandons it"},
        {str::noFinish, "A connection cannot end there: click a pin, a via, a straight route or copper"},
        {str::pickShapeToCut, "Add cut-out: click the closed shape to cut"},
        {str::startPolygon, "Add polygon: click its first corner"},
        {str::finishPolygon, "Click each corner, and double-click the last"},
        {str::startRectangle, "Add rectangle: click one corner"},
        {str::finishRectangle, "Click the opposite corner"},
        {str::startCircle, "Add circle: click its centre"},
        {str::finishCircle, "Click a point on the circle"},
        {str::startDimension, "Add dimension: click the point to measure from"},
        {str::finishDimension, "Click the point to measure to"},
        {str::placeDimensionText, "Click to place the measurement"},
        {str::placeComponent, "Click to place the component; type ROTATE or MIRROR to turn it"},
        {str::placeSymbol, "Click to place the symbol; type ROTATE or MIRROR to turn it"},
        {str::placeAttribute, "Click to place the attribute; type ROTATE or MIRROR to turn it"},
        {str::placeText, "Click to place the text; type ROTATE or MIRROR to turn it"},
        {str::placePins, "Click to place the pins; type ROTATE to turn them"},
        {str::pickBoard, "Click the board outline that gets the attribute"},
        {str::pickBlock, "Click the block that gets the attribute"},
        {str::pickBlockTerminal, "Click the block terminal that gets the attribute"},
        {str::pickBus, "Click the bus that gets the attribute"},
        {str::pickConnection, "Click the connection that gets the attribute"},
        {str::pickCopper, "Click the copper that gets the attribute"},
        {str::pickDocSymbol, "Click the documentation symbol that gets the attribute"},
        {str::pickFigure, "Click the figure that gets the attribute"},
        {str::pickRoute, "Click the route that gets the attribute"},
        {str::pickSymbol, "Click the symbol that gets the attribute"},
        {str::pickTestPoint, "Click the test point that gets the attribute"},
        {str::pickComponent, "Click the component that gets the attribute"},
        {str::pickArea, "Click the area that gets the attribute"},
        {str::area, "Area"},
        {str::board, "Board outline"},
        {str::copper, "Copper"},
        {str::figure, "Figure"},
        {str::block, "Block"},
        {str::bus, "Bus"},
        {str::symbolOutline, "Outline"},
        {str::symbolDetail, "Detail"},
        {str::symbolCopper, "Component copper"},
        {str::cutout, "Cut-out"},
    });
}};

// List headings come in pairs, one for the design and one for the library, so a new kind of item
// needs both. The other entries are captions, some of which serve twice: addPin also goes to
// confirmAdded along with the message that the pins are in. An ampersand marks the access key of a
// control.
const Contribution captions{[] {
    strings({
        {str::designSymbols, "Symbols in the design:"},
        {str::librarySymbols, "Symbols in the library:"},
        {str::designParts, "Parts in the design:"},
        {str::libraryParts, "Parts in the library:"},
        {str::designTestPoints, "Test points in the design:"},
        {str::libraryTestPoints, "Test points in the library:"},
        {str::designEdgeConnectors, "Edge connectors in the design:"},
        {str::libraryEdgeConnectors, "Edge connectors in the library:"},
        {str::designComponents, "Components in the design:"},
        {str::libraryComponents, "Components in the library:"},
        {str::searchComponents, "Search for Components"},
        {str::searchSymbols, "Search for Symbols"},
        {str::searchTestPoints, "Search for Test Points"},
        {str::byComponent, "&Components"},
        {str::addComponent, "Add Component"},
        {str::addDocSymbol, "Add Documentation Symbol"},
        {str::addEdgeConnector, "Add Edge Connector"},
        {str::addOffPageConnector, "Add Off-Page Connector"},
        {str::addSymbol, "Add Symbol"},
        {str::addSignalConnector, "Add Signal Connector"},
        {str::addTestPoint, "Add Test Point"},
        {str::addText, "Add Text"},
        {str::addPin, "Add Pin"},
        {str::addOrigin, "Add Origin"},
        {str::newOriginName, "New Origin Name"},
        {str::renameOriginName, "Rename Origin"},
        {str::deleteOriginName, "Delete Origin Name"},
    });
}};

// Confirmations, questions and the texts of errors. badPinCount gives its limit in figures, while
// getRow compares with maxPinNames, so a change to one needs the same change to the other.
// pinBeyondLimit says that the last pins are missing, which holds because addPinRow goes from the
// first pin outwards and keeps what it has added.
const Contribution messages{[] {
    // Some texts quote a button by its caption: noOriginName tells the user to press New Name and
    // noAttributeName to press Names. If such a button is renamed in the dialogs below, its
    // message has to follow. The two library messages end in a space, so that more text can be
    // joined on.
    strings({
        {str::symbolAdded, "It has been added at the position that you typed."},
        {str::textAdded, "The text has been added."},
        {str::pinAdded, "The pin has been added."},
        {str::pinsAdded, "The row of pins has been added."},
        {str::originAdded, "The origin has been added."},
        {str::confirmDeleteName, "Delete the selected origin name?"},
        {str::cannotAdd, "The connection cannot be joined to what you picked. Pick its ends again."},
        {str::endsRefused, "A connection cannot be made between those two ends. Pick others."},
        {str::noText, "Enter the text to add."},
        {str::originNameExists, "There is already an origin name like that. Choose another."},
        {str::originNameInUse, "An origin has that name. Delete the origin first."},
        {str::attributeExists, "That item already has this attribute. Pick another item, or press Esc."},
        {str::componentExists, "There is already a component of that name. Choose another name."},
        {str::testPointExists, "There is already a test point of that name. Choose another name."},
        {str::badPinCount, "Enter a number of pins from 1 to 2000."},
        {str::pinBeyondLimit, "The row of pins runs beyond the largest coordinate that a design can hold, so its last "
                              "pins were not added. Use fewer pins or shorter steps."},
        {str::noLibrary, "This library cannot be opened: "},
        {str::noPartsLibrary, "The parts library cannot be opened. "},
        {str::componentAlternateNotInDesign, "The design has that component, but not that alternate. Choose another."},
        {str::componentAlternateNotInLibrary,
         "The library has that component, but not that alternate. Choose another."},
        {str::componentNotInDesign, "The design has no such component. Choose one from the list."},
        {str::componentNotInLibrary, "The library has no such component. Choose one from the list."},
        {str::symbolAlternateNotInDesign, "The design has that symbol, but not that alternate. Choose another."},
        {str::symbolAlternateNotInLibrary, "The library has that symbol, but not that alternate. Choose another."},
        {str::symbolNotInDesign, "The design has no such symbol. Choose one from the list."},
        {str::symbolNotInLibrary, "The library has no such symbol. Choose one from the list."},
        {str::noOriginName, "Every origin name is in use. Press New Name to make another."},
        {str::noLayer, "Choose a layer."},
        {str::noTextCode, "Choose a text code. If none is listed, add one under Settings, Assignments."},
        {str::noOwnerKind, "Choose the kind of item that the attribute belongs to."},
        {str::noAttributeName, "Choose an attribute name. If none is listed, press Names to make one."},
    });
}};

// Each dialog here ends with this row, so OK, Cancel and Help stand in the same place and in the
// same order throughout.
Node footer()
{
    return buttons(ok(), cancel(), helpButton(control::help));
}

/// X and Y, and what else says how the item lies.
template <class... Nodes>
Node position(Nodes... more)
{
    // The hint is a promise that the code behind the dialog has to keep: in acceptPin, for
    // instance, empty fields give no position, and the item goes to the pointer. Further nodes
    // follow the hint within the same group.
    return group("Position", labelled("&X:", edit(control::x)), labelled("&Y:", edit(control::y)),
                 text("Leave empty to place with the pointer."), std::move(more)...);
}

// Kept apart from position because not every item can be turned: the origin dialog goes without
// it, and the text dialogs put it under Appearance. The identifier is the same wherever it is
// used.
Node orientation()
{
    return labelled("&Orientation:", edit(control::orientation, 8));
}

// For items that have a mirrored side. Pins and origins have only the Fixed box, which their
// dialogs add themselves.
Node mirrorAndFix()
{
    return row(checkBox(control::mirror, "&Mirrored"), checkBox(control::fixed, "&Fixed"));
}

// Names are put into capitals as they are typed. The caller's label brings its own access key,
// which must not clash with another in the same dialog.
Node nameField(std::string_view label, ControlId id)
{
    return labelled(label, edit(id, 20).with(Style::upperCase));
}

Node scale()
{
    // The label gets an identifier of its own, so that code can reach it as well as the field.
    // showRow does so with the labels of the pin row, which it enables and disables along with
    // their fields.
    return labelled("S&cale:", edit(control::scale, 8)).numbered(control::scaleLabel);
}

// The common frame of the dialogs that pick from a list: the list with its search button on the
// left, reference and alternate on the right, then the fields that the caller adds, then the
// position. The nodes are taken by value, so a caller can pass the same node to several dialogs
// although it is moved from in here.
template <class... Nodes>
void symbolDialog(std::string_view name, std::string_view caption, Nodes... fields)
{
    dialog(name, caption,
           column(row(column(labelled("Edge connectors in the library:", list(control::choices, 30, 14))
                                 .numbered(control::choicesLabel),
                             checkBox(control::showAlternates, "Sho&w alternates"),
                             button(control::search, "&Search Options...")),
                      column(nameField("&Reference:", control::reference).numbered(control::referenceLabel),
                             nameField("&Alternate:", control::alternate).numbered(control::alternateLabel),
                             std::move(fields)..., position(orientation(), mirrorAndFix()), stretch())),
                  footer()));
}

const Contribution symbolDialogs{[] {
    // Part and name are built once and copied into each dialog that needs them, so label,
    // identifier and access key are the same in all of them.
    const Node part = nameField("&Part:", control::part).numbered(control::partLabel);
    const Node name = nameField("&Name:", control::componentName);
    symbolDialog("ADD_COMP_DIALOG", "Add Component", part, name);
    symbolDialog("ADD_SYMBOL_DIALOG", "Add Symbol", part, name);
    // The only one of these dialogs without a part field; it asks for a layer instead.
    symbolDialog("ADD_DOCSYM_DIALOG", "Add Documentation Symbol", labelled("&Layer:", combo(control::layer)), scale());
    // Access keys have to differ within a dialog. Part has P and Name has N, so Pin takes I; in
    // the same way Scale takes C, because S belongs to Search Options.
    symbolDialog("ADD_EDGE_CONN_DIALOG", "Add Edge Connector", part, name, nameField("P&in:", control::pinName));
    symbolDialog("ADD_SIG_CONN_DIALOG", "Add Signal Connector", part);
    symbolDialog("ADD_TESTPOINT_DIALOG", "Add Test Point", part, name, scale());
    symbolDialog("ADD_OFF_PAGE_DIALOG", "Add Off-Page Connector", part);

    // Two independent choices, what to list and where from, and a pattern each for references and
    // parts. With the range from the hint, R[1-8] takes R1 to R8 but not R9. The parts pattern has
    // A as its access key, since P already chooses the list of parts.
    dialog("ADD_SYM_SEARCH_DIALOG", "Search Options",
           column(row(group("List", radio(control::bySymbol, "&Symbols"), radio(control::byPart, "&Parts")),
                      group("From", radio(control::fromDesign, "This &design"),
                            radio(control::fromLibrary, "The &library"))),
                  labelled("&References like:", edit(control::symbolsFilter, 24)),
                  labelled("P&arts like:", edit(control::partsFilter, 24)),
                  text("* is any text, ? any character, [1-8] a range of numbers."), footer()));
}};

const Contribution textDialogs{[] {
    // The same field holds the words of a text in one dialog and the value of an attribute in the
    // other. A fixed pitch keeps characters in columns, so lines that are aligned with spaces look
    // aligned while they are typed.
    const Node words = multiLineEdit(control::words, 44, 4).with(Style::fixedPitch);
    // Shared by both dialogs, so a text and an attribute are given layer, text code, orientation
    // and position in the same way. Orientation and mirroring stand under Appearance here, which
    // leaves only X and Y in the position group.
    const Node looks = row(group("Appearance", labelled("&Layer:", combo(control::layer)).numbered(control::layerLabel),
                                 labelled("Text &code:", combo(control::textCode)), orientation(), mirrorAndFix()),
                           position(stretch()));
    dialog("ADD_TEXT_DIALOG", "Add Text", column(labelled("&Text:", words), looks, footer()));
    // The questions go from the kind of owner to the attribute's name and then its value. Names
    // opens the way to a new name when the list has none that fits.
    dialog("ADD_ATTRIB_DIALOG", "Add Attribute",
           column(labelled("&Belongs to:", combo(control::ownerKind)),
                  labelled("&Attribute:",
                           row(combo(control::attributeName), button(control::attributeNames, "&Names..."))),
                  labelled("&Value:", words), looks, footer()));
}};

// The controls for pad code, position and row are built once for both pin dialogs. That lets
// showPin, showRow and getRow work with the same identifiers whichever of the two is open.
const Contribution pinDialogs{[] {
    const Node code = labelled("&Pad code:", combo(control::padCode));
    // The labels and the hint of the row have identifiers because showRow switches them together
    // with their fields. The two step fields have no access key, as X and Y already lead to the
    // position.
    const Node placing = row(position(orientation(), checkBox(control::fixed, "&Fixed")),
                             group("Row", checkBox(control::pinRow, "Add a &row of pins"),
                                   labelled("&Count:", edit(control::count, 6)).numbered(control::countLabel),
                                   text(control::rowHint, "From one pin to the next:"),
                                   labelled("Step in X:", edit(control::stepX)).numbered(control::stepXLabel),
                                   labelled("Step in Y:", edit(control::stepY)).numbered(control::stepYLabel)));
    // runPinDialog opens this one or ADD_PIN by name, depending on the design class, so the names
    // here and there must match to the letter. A schematic pin is asked for neither side nor
    // exits.
    dialog("ADD_SCM_PIN", "Add Pin", column(code, placing, footer()));
    // The three side buttons and the four exit boxes are those in the tables sideButtons and
    // exitBoxes. One that is added here takes effect only when the table has it too. Through takes
    // U as its key because T belongs to Top.
    dialog("ADD_PIN", "Add Pin",
           column(code,
                  row(group("Side", radio(control::topSide, "&Top"), radio(control::through, "Thro&ugh"),
                            radio(control::bottomSide, "&Bottom")),
                      group("Routes may leave to the",
                            grid(2, checkBox(control::north, "&North"), checkBox(control::east, "&East"),
                                 checkBox(control::south, "&South"), checkBox(control::west, "&West")))),
                  placing, footer()));
}};

const Contribution otherDialogs{[] {
    // An origin has a name, a position and the Fixed box, but nothing to turn or mirror. The names
    // are managed from within the dialog, by the three buttons beside the list.
    dialog("ADD_ORIGIN", "Add Origin",
           column(row(labelled("&Origin:", list(control::originNames, 26, 6)),
                      column(stretch(), button(control::newName, "&New Name..."), button(control::rename, "&Rename..."),
                             button(control::deleteName, "&Delete Name"), stretch())),
                  position(checkBox(control::fixed, "&Fixed")), footer()));
    dialog("FENDAL_NEW_NAME", "New Name", column(labelled("&Name:", edit(control::name, 32)), footer()));
    // The new name has the same identifier as the name in FENDAL_NEW_NAME, so both can be read in
    // the same way. The old name is there for comparison.
    dialog("FENDAL_RENAME", "Rename",
           column(labelled("Old name:", field(control::oldName, 32)), labelled("&New name:", edit(control::name, 32)),
                  footer()));
    // Joining two named nets leaves one name, so the user picks which of the two remains.
    dialog("CHOOSE_NET_NAME", "Join Two Nets",
           column(text("This connection joins two named nets."),
                  group("Name of the joined net", radio(control::firstNet, "First net"),
                        radio(control::secondNet, "Second net")),
                  footer()));
}};

} // namespace
} // namespace torvane::templates
