// The dialogs of the output commands.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::morvik {
namespace {

using namespace templates;

// Shared by the fields for file, port and machine names, so that they come out equally wide.
constexpr int nameWidth = 36;

// The caption changes only the wording, as in \"Send\" or \"Print\"; the button is still the OK
// button to the handlers.
Node foot(std::string_view okCaption = "OK")
{
    return buttons(ok(okCaption), cancel(), helpButton(common::help));
}

// The ids are the same wherever this row is used, so handlers for the device name and its button
// can be alike. A dialog can hold the row only once.
Node deviceRow()
{
    return labelled("Device:", row(field(common::deviceName, 24), button(common::setUp, "Set Up...")));
}

// The label gets an id so that code can reach it as well as the field. This row only displays the
// port; portList lets the user choose one.
Node portRow()
{
    return labelled("Port:", field(launch::port, nameWidth)).numbered(launch::portLabel);
}

// The names given here are the ones passed to ask, such as MORVIK_PRINT, and must match them
// exactly.
const Contribution runs{[] {
    dialog("MORVIK_MORVIK", "Post Process",
           column(deviceRow(), labelled("File:", field(launch::file, nameWidth)).numbered(launch::fileLabel), portRow(),
                  row(button(common::options, "Options..."), button(launch::placement, "Scale and Position..."),
                      button(launch::report, "Report...")),
                  foot()));

    // The button beside the file reuses the id common::options under another caption, so here its
    // handler has to choose a file.
    dialog("MORVIK_OUTPUT_SPOOL", "Output File",
           column(deviceRow(),
                  labelled("File:", row(field(launch::spoolFile, 24), button(common::options, "Choose..."))), portRow(),
                  foot("Send")));

    // The fixed pitch keeps text that is aligned by spaces in its columns. This dialog has no Help
    // button and therefore does not use foot.
    dialog("MORVIK_CHECK_CONTINUE", "Check Before Output",
           column(list(checking::lines, 82, 20).with(Style::fixedPitch), buttons(ok("Continue"), cancel())));

    // printDesign checks the first radio button on opening and reads only the second at the end,
    // so these two must remain the only choices or that code must change too.
    dialog("MORVIK_PRINT", "Print",
           column(labelled("Printer:", row(field(printing::printer, 24), button(common::setUp, "Set Up..."))),
                  group("Print, at the scale of the view", radio(printing::wholeDesign, "The whole design"),
                        radio(printing::windowArea, "What the window shows")),
                  row(button(common::options, "Options..."), stretch()), foot("Print")));

    dialog("MORVIK_DESIGN_REF", "Design Reference",
           column(text("The point by which a plot can be positioned."), labelled("X:", edit(reference::x)),
                  labelled("Y:", edit(reference::y)), foot()));

    using namespace placing;
    // The labels of the scale and page fields are numbered because open hides them together with
    // their fields. Width and height are plain fields, written by showPlot and not typed. The
    // preview is an area that drawPreview paints, and the message has a set width because its text
    // arrives only while the dialog is open.
    dialog("MORVIK_SCALE_AND_POSITION", "Scale and Position",
           column(row(column(group("Size", labelled("Scale:", edit(scale)).numbered(scaleLabel),
                                   checkBox(autoScale, "Scale to fit"), labelled("Rotation:", combo(rotation, 12)),
                                   checkBox(mirrored, "Mirrored"),
                                   labelled("Pages across:", edit(across, 4)).numbered(acrossLabel),
                                   labelled("Pages down:", edit(down, 4)).numbered(downLabel),
                                   labelled("Plot width:", field(width)), labelled("Plot height:", field(height))),
                             group("Position", checkBox(autoPosition, "Centre on the device"),
                                   labelled("Position of:", combo(type)), labelled("X:", edit(x)),
                                   labelled("Y:", edit(y)))),
                      paintedArea(preview, 48, 22)),
                  text(message).sized(48), foot()));
}};

// Uses the id common::deviceName for the machine, as deviceRow does, so the two cannot stand in
// one dialog.
Node descriptionGroup()
{
    return group(
        "Device description", labelled("Machine:", field(common::deviceName, nameWidth)),
        labelled("File:", row(field(setup::description, nameWidth), button(setup::chooseDescription, "Choose..."))));
}

Node portList()
{
    return labelled("Port:", combo(setup::ports, 12));
}

// Already contains portList, so a dialog takes either this group or portList alone.
Node outputGroup()
{
    return group("Send the output to", radio(setup::toFile, "A file"), radio(setup::toPort, "A port"),
                 radio(setup::toBoth, "A port and a file"), portList());
}

// Each kind of plotter has two dialogs with the same title. The one ending in SETUP offers a file,
// a port or both; the one ending in SPOOL asks only for the port, as its output goes nowhere else.
const Contribution deviceSetups{[] {
    dialog("MORVIK_DEVICE_SETUP", "Device Setup",
           column(group("Kind of device", radio(devices::penPlotter, "Pen plotter"),
                        radio(devices::photoPlotter, "Photo plotter"), radio(devices::printer, "Printer"),
                        radio(devices::ncDrill, "NC drill"), radio(devices::dxf, "DXF file")),
                  deviceRow(), row(button(common::options, "Options..."), stretch()), foot()));

    // The speed field belongs to the second radio button, which says that the speed is given here.
    dialog("MORVIK_PEN_PLOTTER_SETUP", "Pen Plotter Setup",
           column(descriptionGroup(),
                  row(outputGroup(), group("Pen speed", radio(setup::ownVelocity, "The plotter's own"),
                                           radio(setup::givenVelocity, "As given here"),
                                           labelled("Speed:", edit(setup::velocity, 5)), stretch())),
                  checkBox(setup::lastPlot, "Last plot on this sheet"), foot()));
    dialog("MORVIK_PEN_PLOTTER_SPOOL", "Pen Plotter Setup", column(descriptionGroup(), portList(), foot()));
    dialog("MORVIK_PHOTO_PLOTTER_SETUP", "Photo Plotter Setup", column(descriptionGroup(), outputGroup(), foot()));
    dialog("MORVIK_PHOTO_PLOTTER_SPOOL", "Photo Plotter Setup", column(descriptionGroup(), portList(), foot()));
    dialog("MORVIK_NCDRILL_SETUP", "NC Drill Setup", column(descriptionGroup(), foot()));
    dialog("MORVIK_DXF_SETUP", "DXF Setup",
           column(descriptionGroup(), row(button(setup::chooseHeader, "Header File..."), stretch()), foot()));

    // Has the same ids as the print options below, so the same code can fill and read both. Here
    // the check plot box is visible but disabled.
    dialog("MORVIK_WINDOWS_OPTIONS", "Device Options",
           column(checkBox(printing::checkPlot, "Check plot").with(Style::disabled),
                  checkBox(printing::oneColour, "Plot in one colour"), foot()));
    dialog("MORVIK_PRINT_OPTIONS", "Print Options",
           column(checkBox(printing::checkPlot, "Check plot, in thin lines"),
                  checkBox(printing::oneColour, "Print in black"), foot()));
}};

// Names its ids with option:: in full, because the using directives stand inside the lambdas
// further down and do not reach here.
Node namesGroup()
{
    return group("Component names",
                 row(checkBox(option::excludeNames, "Leave out those that begin with:"), edit(option::initials, 10)),
                 checkBox(option::mirrorNames, "Mirror"));
}

Node adjustmentRow()
{
    return labelled("Add to pad sizes:", edit(option::padAdjustment));
}

// Any further nodes are added below the two common rows. The drill drawing passes none, while the
// NC drill dialog passes its box for plated holes. They are taken by value and moved on, since
// each is used just once.
template <class... Nodes>
Node holesGroup(Nodes... more)
{
    return group("Holes", labelled("Layer pair:", combo(option::layerPair)),
                 checkBox(option::equivalentPairs, "Also other pairs of the same layers"), std::move(more)...);
}

// Artwork and check plot share the names group and the pad adjustment; drill drawing and NC drill
// share the holes group. A change to one of those helpers shows in both dialogs of its pair.
const Contribution runOptions{[] {
    using namespace option;
    dialog("MORVIK_ARTWORK_OPTIONS", "Artwork Options", column(namesGroup(), adjustmentRow(), foot()));
    dialog("MORVIK_CHECK_PLOT_OPTIONS", "Check Plot Options",
           column(namesGroup(), adjustmentRow(), checkBox(trueShapePads, "Draw pads in their true shapes"), foot()));
    dialog("MORVIK_DRILL_DRAWING_OPTIONS", "Drill Drawing Options",
           column(holesGroup(), labelled("Ring diameter:", row(edit(drillSymbol), button(letters, "Drill Letters..."))),
                  foot()));
    // The polarity is a list filled at run time; the strings Positive and Negative are in the
    // string table.
    dialog("MORVIK_POWER_PLANE_OPTIONS", "Power Plane Options",
           column(labelled("Plot:", combo(polarity, 12)), labelled("Isolation gap:", edit(isolationGap)),
                  labelled("Thermal relief width:", edit(thermalRelief)), checkBox(fillIsolated, "Fill isolated pads"),
                  foot()));
    // The grid has two columns, so its four nodes form two rows, each with a check box beside the
    // button that chooses its file. One box covers both kinds of hole: checked for plated, clear
    // for unplated.
    dialog(
        "MORVIK_NCDRILL_OPTIONS", "NC Drill Options",
        column(holesGroup(checkBox(plated, "Plated holes (clear for unplated)")),
               group("Added files", grid(2, checkBox(preDrill, "Before the tape"), button(choosePreDrill, "Choose..."),
                                         checkBox(postDrill, "After the tape"), button(choosePostDrill, "Choose..."))),
               group("Panel", row(checkBox(stepAndRepeat, "Step and repeat"), checkBox(eachTool, "For each tool")),
                     row(column(labelled("Columns:", edit(columns, 5)), labelled("Rows:", edit(rows, 5))),
                         column(labelled("X step:", edit(xStep)), labelled("Y step:", edit(yStep))))),
               foot()));
}};

// Two dialogs that work together: the first lists all letters with their sizes, and its Change
// button leads to the second, which handles one entry.
const Contribution drillLetters{[] {
    using namespace lettering;
    // The fixed pitch lets letters and sizes line up as columns within each line of the list.
    dialog("MORVIK_DRILL_LETTERS", "Drill Letters",
           column(row(column(labelled("Letters and drill sizes:", list(sizes, 20, 12).with(Style::fixedPitch)),
                             button(change, "Change...")),
                      group("Lettering", labelled("Direction:", edit(angle)), labelled("Distance:", edit(offset)),
                            labelled("Height:", edit(height)), labelled("Width:", edit(width)),
                            labelled("Line width:", edit(lineWidth)), checkBox(mirrored, "Mirrored"), stretch())),
                  foot()));
    // The letter is only displayed, to show which entry is meant; the drill size is what can be
    // typed.
    dialog("MORVIK_CHANGE_DRILL_LETTER", "Change Drill Letter",
           column(labelled("Letter:", field(letter, 4)), labelled("Drill size:", edit(size)), foot()));
}};

} // namespace
} // namespace torvane::morvik
