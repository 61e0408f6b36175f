// The strings and dialogs of the settings.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::inline settings::ids {
namespace {

using namespace templates;

// Declares the texts and dialogs of the settings as trees of nodes and passes them to the
// catalogue through one object at the end. Small helpers build the parts that several dialogs
// share: the closing buttons, a table with its editing buttons, and a set of grid fields. The code
// that runs a dialog finds it by its name, as setupUnits does with "SETTINGS_UNITS", and its
// controls by their numbers, so a name changed on one side must be changed on the other.
Node closingButtons()
{
    return buttons(ok(), cancel(), helpButton(control::help));
}

/// A table with the buttons that edit it.
template <class... Nodes>
Node editedList(std::string_view label, int characters, int lines, Nodes... moreButtons)
{
    // The list and its buttons have fixed numbers, so a dialog can hold only one such table. The
    // letter after & is the button's access key; moreButtons come after Delete and should not use
    // A, C or D again.
    return row(labelled(label, list(control::list, characters, lines).with(Style::swatches)),
               column(text(" "), button(control::add, "&Add..."), button(control::change, "&Change..."),
                      button(control::remove, "&Delete"), std::move(moreButtons)..., stretch()));
}

// The control numbers are worked out from first. This lets the Grids dialog hold these fields
// twice, for the working and the screen grid, without two controls sharing a number.
Node gridFields(std::string_view caption, gridControl::Control first)
{
    using namespace gridControl;
    return group(caption, radio(of(first, bySteps), "Steps"), labelled("X step:", edit(of(first, xStep))),
                 labelled("Y step:", edit(of(first, yStep))), radio(of(first, byFraction), "Fraction of a length"),
                 labelled("Length:", edit(of(first, length))), labelled("Divided by:", edit(of(first, divisor))));
}

void declareStrings()
{
    // The placeholders must match the code that fills them in number, kind and order: unitsExample
    // takes the amount and then the unit, so "25.4" and "mm" give "One inch is shown as 25.4 mm."
    // In the headings a bar parts the columns, so layerHeadings names six.
    strings({
        {str::notWholeNumber, "Enter a whole number from %d to %d."},
        {str::nameTaken, "The name '%s' is already in use. Choose another."},
        {str::noSuchFolder, "The folder '%s' does not exist. Enter the name of one that does."},
        {str::folderNotWritable, "Libraries cannot be saved in '%s'. Choose a folder that you may write to."},
        {str::gridTooFine, "The grid would be finer than the design can hold. Enter a smaller divisor."},
        {str::layerInUse, "Layer '%s' cannot be deleted while items or defaults use it."},
        {str::noRoomForLayer, "There can be at most %d layers. Delete one that is not used."},
        {str::physicalLayerShared,
         "Layers '%s' and '%s' are both copper on physical layer %d. Give one of them another number."},
        {str::layerBelowBoard,
         "Layer '%s' lies on physical layer %d. Change it, or give the board more physical layers."},
        {str::layerPairBelowBoard, "Layer pair '%s' reaches physical layer %d. Change it in the assignments first, or "
                                   "give the board more physical layers."},
        {str::attributeInUse, "The attribute name '%s' cannot be deleted while items bear it."},
        {str::noRoomForAttribute, "There can be at most %d attribute names. Delete one that is not used."},
        {str::anyAngle, "Any angle"},
        {str::diagonal, "45 degrees"},
        {str::orthogonal, "90 degrees"},
        {str::anticlockwise, "Anticlockwise"},
        {str::clockwise, "Clockwise"},
        {str::unbiased, "Unbiased"},
        {str::biasX, "X"},
        {str::biasY, "Y"},
        {str::antiTrack, "Anti-track"},
        {str::obstacle, "Obstacle"},
        {str::noSwapLayer, "(None)"},
        {str::unitsExample, "One inch is shown as %s %s."},
        {str::gridUnits, "Sizes are in %s."},
        {str::gridSteps, "%s by %s"},
        {str::gridFraction, "%s / %d"},
        {str::gridHeadings, "Name|Size"},
        {str::layerHeadings, "Name|Type|Physical|Route bias|Swap layer|Description"},
        {str::attributeHeadings, "Name|Owner"},
    });
}

void declarePreferences()
{
    using namespace preferenceControl;
    // The radii are entered in pixels, while getPickTolerance and getDirectPickTolerance give
    // design units at the active window's scale, so one setting covers more of the design when the
    // window is zoomed out.
    dialog("SETTINGS_PREFERENCES", "Preferences",
           column(group("Folders", labelled("Defaults:", edit(defaultsFolder, 50)),
                        labelled("Libraries:", edit(libraryFolder, 50))),
                  row(group("Editing", labelled("New segments:", combo(segmentMode, 14)),
                            labelled("Rotation step (degrees):", edit(rotationStep, 6)),
                            labelled("Rotation direction:", combo(rotationDirection, 14))),
                      group("Picking", labelled("Pick radius (pixels):", edit(tolerance, 4)),
                            labelled("Direct hit radius (pixels):", edit(directTolerance, 4)),
                            checkBox(showTolerance, "Show the radii at the pointer"))),
                  group("General", checkBox(damageRepair, "Repaint what an erased item covered"),
                        checkBox(dynamicText, "Draw moving text in full, not as a box"),
                        checkBox(compress, "Compact the design before saving")),
                  closingButtons()));
}

// Nothing refers to this object by name: constructing it is what passes the declarations on.
const Contribution contribution{[] {
    declareStrings();
    declarePreferences();

    // The example starts without a text, so its size is given here; showExample fills it in when
    // the dialog opens and after each change.
    dialog("SETTINGS_UNITS", "Units",
           column(labelled("Units:", combo(unitsControl::units, 24)),
                  labelled("Decimal places:", edit(unitsControl::decimals, 4)), text(unitsControl::example).sized(36),
                  closingButtons()));

    dialog("SETTINGS_GRIDS", "Grids",
           column(text(gridControl::units),
                  row(gridFields("Working grid", gridControl::working), gridFields("Screen grid", gridControl::screen)),
                  editedList("Named grids:", 36, 8, button(gridControl::useForWorking, "As &Working"),
                             button(gridControl::useForScreen, "As &Screen")),
                  closingButtons()));
    dialog("SETTINGS_GRID", "Named Grid",
           column(labelled("Name:", edit(control::name, 28)), gridFields("Size", gridControl::named),
                  text(gridControl::units), closingButtons()));

    // Lowering the highest physical layer can leave layers or layer pairs outside the board;
    // layerBelowBoard and layerPairBelowBoard are the messages for that.
    dialog("SETTINGS_LAYERS", "Layers",
           column(editedList("Layers:", 84, 14, button(layerControl::refresh, "&Refresh...")),
                  row(labelled("Highest physical layer:", edit(layerControl::highest, 4)), stretch()),
                  closingButtons()));
    // The three combo boxes are declared without rows, so the code that opens the dialog must fill
    // them.
    dialog(
        "SETTINGS_LAYER", "Layer",
        column(
            labelled("Name:", edit(control::name, 32)), labelled("Description:", edit(layerControl::description, 32)),
            labelled("Type:", combo(layerControl::type)), labelled("Physical layer:", edit(layerControl::physical, 4)),
            labelled("Route bias:", combo(layerControl::bias)), labelled("Swap layer:", combo(layerControl::swapLayer)),
            text("A power plane bears the name of its net."), closingButtons()));

    // Library files have their names edited in this dialog too, through changeLibraryUdaNames, so
    // its wording has to suit both them and a design.
    dialog("SETTINGS_ATTRIBUTE_NAMES", "Attribute Names", column(editedList("Names:", 44, 12), closingButtons()));
    dialog("SETTINGS_ATTRIBUTE_NAME", "Attribute Name",
           column(labelled("Name:", edit(control::name, 32)), labelled("Owner:", combo(attributeControl::owner)),
                  closingButtons()));
}};

} // namespace
} // namespace torvane::inline settings::ids
