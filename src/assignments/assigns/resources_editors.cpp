// The dialogs of the assignments editor and of each kind of code.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::assigns {
namespace {

using namespace templates;

// For dialogs that are finished with one OK. Those in which several codes can be edited in turn
// use `editorButtons`.
Node usualButtons()
{
    return buttons(ok(), cancel(), helpButton(helpControl));
}

// Apply has an ordinary id, apart from OK, so that it can be handled without closing the dialog.
Node editorButtons()
{
    return buttons(ok(), button(editor::apply, "&Apply"), cancel(), helpButton(helpControl));
}

// Read-only because being in use follows from the design: the box shows it, and the user cannot
// set it.
Node usedBox()
{
    return checkBox(editor::used, "In use").with(Style::readOnly);
}

// The ids are the same in each editor, whatever kind of code it edits. The label is numbered too,
// so that it can be reached by id like the controls.
Node codeChooser(std::string_view label)
{
    return column(labelled(label, row(combo(editor::codes, 26), usedBox())).numbered(editor::codesLabel),
                  row(button(editor::add, "&New..."), button(editor::rename, "&Rename..."),
                      button(editor::remove, "&Delete"), stretch()));
}

// The list and its two buttons belong to the second radio button, which gives a code a definition
// for a single layer beside the general one.
Node layerChooser()
{
    return group("Definition for", radio(editor::ownDefinition, "All layers"),
                 radio(editor::layerDefinition, "Only this layer:"), list(editor::layers, 22, 4),
                 row(button(editor::addLayer, "Add Layer..."), button(editor::removeLayer, "Remove")));
}

// Puts the chooser on top, the values of the kind in the middle and the buttons with Apply below.
// An editor without a chooser of this form, such as the one for spacings, calls `dialog` itself.
void codeEditor(std::string_view name, std::string_view caption, std::string_view label, Node values)
{
    dialog(name, caption, column(codeChooser(label), std::move(values), editorButtons()));
}

// Has a fixed id, so it may stand only once in a dialog. The crosshatch editor, with two widths,
// uses `hatchLines` instead.
Node width()
{
    return labelled("Width:", edit(editor::width));
}

// Shared by the editors for PCB routes and schematic connections, which differ in captions and in
// the layers.
Node routeSizes()
{
    return group("Size", width(), labelled("Neck width:", edit(route::neckWidth)));
}

// The rows given by the caller come before the check box, which stays last. They hold what pads
// and terminals do not have in common.
template <class... Nodes>
Node padSizes(Nodes... more)
{
    return group("Shape and size", labelled("Shape:", combo(pad::shape, 12)), width(),
                 labelled("Angle:", edit(pad::orientation)), labelled("Inner size:", edit(pad::innerSize)),
                 std::move(more)..., checkBox(pad::filled, "Filled in plots and prints"));
}

// Takes its ids from the caller, since the crosshatch editor shows two of these groups side by
// side.
Node hatchLines(std::string_view caption, ControlId angle, ControlId step, ControlId lineWidth)
{
    return group(caption, labelled("Angle:", edit(angle, 9)), labelled("Step:", edit(step, 9)),
                 labelled("Width:", edit(lineWidth, 9)));
}

void declareCodeEditors()
{
    // A pad has a length to either side, a drill and definitions by layer.
    codeEditor(
        "ASSIGNS_PADASS_PCB", "Pad Codes", "Pad code:",
        row(padSizes(labelled("Left length:", edit(pad::leftLength)), labelled("Right length:", edit(pad::rightLength)),
                     labelled("Drill:", edit(pad::drill)), checkBox(pad::plated, "Plated hole")),
            layerChooser()));
    // A terminal has one total length in place of left and right, and no drill or layers. It still
    // uses the pad ids for all it shares with the pad editor.
    codeEditor("ASSIGNS_PADASS_SCM", "Terminal Codes",
               "Terminal code:", padSizes(labelled("Length:", edit(pad::totalLength))));
    // Only the PCB form offers definitions by layer; a connection code has the two sizes and
    // nothing more.
    codeEditor("ASSIGNS_ROUASS_PCB", "Route Codes", "Route code:", row(routeSizes(), layerChooser()));
    codeEditor("ASSIGNS_ROUASS_SCM", "Connection Codes", "Connection code:", routeSizes());
    codeEditor("ASSIGNS_COPASS", "Copper Codes",
               "Copper code:", row(group("Outline and fill", width()), layerChooser()));
    // Two widths meet here: `editor::width` is that of the character and `lettering::lineWidth`
    // that of the line it is drawn with.
    codeEditor("ASSIGNS_TEXASS", "Text Codes", "Text code:",
               group("One character", labelled("Height:", edit(lettering::height)), width(),
                     labelled("Line width:", edit(lettering::lineWidth))));
    codeEditor("ASSIGNS_LWIDASS", "Line Width Codes", "Line width code:", group("Size", width()));
    // Physical layers are typed as numbers and not chosen from the design's layers. `followPair`
    // in the route defaults translates them into electrical layers.
    codeEditor("ASSIGNS_LPCASS", "Layer Pair Codes", "Layer pair:",
               group("Physical layers", labelled("First layer:", edit(layerpair::first, 6)),
                     labelled("Last layer:", edit(layerpair::second, 6)), labelled("Via code:", combo(layerpair::via)),
                     checkBox(layerpair::manual, "Chosen manually")));
    // Both sets of lines are declared whatever the check box says, each with its own angle, step
    // and width.
    codeEditor("ASSIGNS_CHASS", "Crosshatch Codes", "Crosshatch code:",
               column(checkBox(hatch::crossed, "Crossed by a second set of lines"),
                      row(hatchLines("First lines", hatch::angle1, hatch::step1, hatch::width1),
                          hatchLines("Second lines", hatch::angle2, hatch::step2, hatch::width2))));
    // Uses the same list id as `layerChooser`. The two stand in different dialogs, so they do not
    // clash.
    dialog("ASSIGNS_GET_LAYER", "Choose Layer",
           column(labelled("Layer:", list(editor::layers, 30, 8)), usualButtons()));
}

void declareSpacingEditors()
{
    // Called once for each dialog that needs it, as the nodes are moved into the dialog.
    const auto spacingAndLayers = [] {
        return row(group("Least gap", labelled("Spacing:", edit(spacing::value))), layerChooser());
    };
    // The two radio buttons share one combo with the usual id for codes. There are no buttons for
    // adding, renaming or deleting, so this dialog only changes the values of entries that exist.
    dialog("ASSIGNS_SPCASS", "Spacings",
           column(row(radio(spacing::rules, "Spacing rules"), radio(spacing::others, "Other limits"), stretch()),
                  labelled("Rule:", combo(editor::codes, 30)), spacingAndLayers(), editorButtons()));
    // The buttons and the box keep their editor ids, but the entries are in a list with an id of
    // its own. No values are edited here, hence no Apply.
    dialog("ASSIGNS_NET_CLASSES", "Net Classes",
           column(row(labelled("Net classes:", list(netclass::entries, 28, 8)),
                      column(button(editor::add, "&New..."), button(editor::rename, "&Rename..."),
                             button(editor::remove, "&Delete"), usedBox(), stretch())),
                  usualButtons()));
    // The entries are pairs of classes, under the id that stands for single classes in
    // "ASSIGNS_NET_CLASSES". They can be added or deleted, but not renamed.
    dialog("ASSIGNS_NETSPC", "Net Class Spacings",
           column(labelled("Between classes:", combo(netclass::entries, 30)),
                  row(button(editor::add, "&New..."), button(editor::remove, "&Delete"), stretch()), spacingAndLayers(),
                  editorButtons()));
    // Two separate combos, so that a new entry is put together from one class in each.
    dialog("ASSIGNS_ADD_NET_CLASS_SPACING", "New Net Class Spacing",
           column(labelled("Between class:", combo(netclass::firstClass)),
                  labelled("And class:", combo(netclass::secondClass)), usualButtons()));
}

void declareOverviews()
{
    // The caller's groups come first and Drawing always follows, with refresh and report beneath.
    // With no groups, as for document symbols, only the common part remains.
    const auto overviewDialog = [](std::string_view name, auto... groups) {
        dialog(name, "Assignments",
               column(row(std::move(groups)...,
                          group("Drawing", button(overview::texts, "Texts..."), button(overview::font, "Font..."),
                                button(overview::lineWidths, "Line Widths..."),
                                button(overview::crosshatches, "Crosshatches..."))),
                      row(button(overview::refresh, "Refresh from Library..."), button(overview::report, "Report..."),
                          stretch()),
                      usualButtons()));
    };
    // For components and symbols. The ids are those of the pin names in the schematic's defaults
    // dialog.
    const auto pinNames = [] {
        return group("Pin names", labelled("Angle:", edit(pinnames::angle, 8)),
                     labelled("Offset:", edit(pinnames::offset, 8)));
    };
    overviewDialog(
        "ASSIGNS_MAIN_PCB",
        group("Copper", button(overview::pads, "Pads..."), button(overview::vias, "Vias..."),
              button(overview::routes, "Routes..."), button(overview::copper, "Copper...")),
        group("Rules", button(overview::spacings, "Spacings..."), button(overview::netClasses, "Net Classes..."),
              button(overview::netSpacings, "Class Spacings..."), button(overview::layerPairs, "Layer Pairs...")));
    // Terminals and connections are the pads and routes of a schematic: other captions on the same
    // ids as in the PCB dialog.
    overviewDialog("ASSIGNS_MAIN_SCM",
                   group("Circuit", button(overview::pads, "Terminals..."), button(overview::routes, "Connections..."),
                         button(overview::netClasses, "Net Classes...")));
    overviewDialog("ASSIGNS_MAIN_COM",
                   group("Copper", button(overview::pads, "Pads..."), button(overview::copper, "Copper...")),
                   pinNames());
    overviewDialog("ASSIGNS_MAIN_SYM", group("Circuit", button(overview::pads, "Terminals...")), pinNames());
    overviewDialog("ASSIGNS_MAIN_DOC");

    // Both measures are percentages of the text height, so they stay in proportion when a text
    // code gets another height.
    dialog("ASSIGNS_FONT", "Font",
           column(checkBox(font::barred, "An apostrophe starts and ends a bar over text"),
                  labelled("Bar offset (% of height):", edit(font::barOffset, 5)),
                  labelled("Line spacing (% of height):", edit(font::lineSpacing, 5)), usualButtons()));
    // Refresh is the OK button with another caption, so it reaches the `accepted` handler of
    // `refreshFromLibrary`, while Preview has an id and a handler of its own. The path is a field
    // that the handler fills when the dialog opens.
    dialog("ASSIGNS_DOWNLOAD", "Refresh from Library",
           column(labelled("Library:", field(refresh::libraryPath, 48)),
                  text("Preview lists what differs. Refresh makes the design follow the library."),
                  buttons(button(refresh::preview, "&Preview..."), ok("Refresh"), cancel(), helpButton(helpControl))));
    // `chooseCodes` checks one of the two when the dialog opens and reads only `report::allCodes`
    // on OK.
    dialog(
        "ASSIGNS_REPORT_OPTIONS", "Report Options",
        column(group("Report", radio(report::allCodes, "All codes"), radio(report::usedCodes, "Only the codes in use")),
               usualButtons()));
}

// Runs the three functions through an object at namespace scope, as no other code names them. The
// unnamed namespace keeps it apart from the object of the same name for the defaults.
const Contribution contribution{[] {
    declareOverviews();
    declareCodeEditors();
    declareSpacingEditors();
}};

} // namespace
} // namespace torvane::assigns
