// The strings and dialogs of the dialog tools.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::inline tollam {
namespace {

using namespace templates;

// Nothing refers to the constant by name; its constructor is given the function that lists these
// strings and templates. The two texts for a taken name differ because only in a rename is there
// an old name to keep by cancelling.
const Contribution nameDialogs{[] {
    strings({
        {str::renameTaken, "That name is already in use. Choose another, or cancel to keep the old one."},
        {str::newNameTaken, "That name is already in use. Choose another."},
    });

    // The label has a number of its own, since displayNewNameDialog is given a prompt by its
    // caller. The text written here is what stands in the template before that.
    dialog("TOLLAM_GET_NEW_NAME", "New Name",
           column(labelled("Name:", edit(naming::name, 32)).numbered(naming::prompt),
                  buttons(ok(), cancel(), helpButton(naming::help))));

    // Both labels are numbered so that RenameLabels can replace either one. The texts here are the
    // usual ones, which a label of 0 keeps. The new name has the same control number as in the
    // dialog above.
    dialog("TOLLAM_RENAME", "Rename",
           column(labelled("Old name:", field(naming::oldName, 32)).numbered(naming::oldNameLabel),
                  labelled("New name:", edit(naming::name, 32)).numbered(naming::newNameLabel),
                  buttons(ok(), cancel(), helpButton(naming::help))));
}};

// Some of these strings are tied to code. The text of str::outOfRange has two places to fill, the
// lower limit first, and a new wording must keep both in that order. str::confirmDelete is the
// caption of displayConfirmDeleteDialog, and str::close is the label that setCancelToClose puts on
// the Cancel button.
const Contribution fieldsAndLists{[] {
    strings({
        {str::confirmDelete, "Confirm Delete"},
        {str::badValue, "The field needs a number. Enter one and try again."},
        {str::noBoardName, "Enter a name. On a board it cannot be left empty."},
        {str::scaleTooLarge, "The scale is too large. Enter a smaller ratio."},
        {str::scaleTooSmall, "The scale is too small. Enter a larger ratio."},
        {str::badScaleEnd, "A scale must end with a whole number, as in 2:1."},
        {str::badScaleStart, "A scale must begin with a whole number, as in 2:1."},
        {str::badScaleSeparator, "Part the two numbers of a scale with a colon, as in 2:1."},
        {str::noReferenceName, "Enter a reference name."},
        {str::ownerBlock, "Block"},
        {str::ownerBoard, "Board"},
        {str::ownerBus, "Bus"},
        {str::ownerComponent, "Component"},
        {str::ownerConnection, "Connection"},
        {str::ownerCopper, "Copper"},
        {str::ownerDocSymbol, "Documentation symbol"},
        {str::ownerFigure, "Figure"},
        {str::ownerOffPageConnector, "Off-page connector"},
        {str::ownerRoute, "Route"},
        {str::ownerSignalConnector, "Signal connector"},
        {str::ownerSymbol, "Symbol"},
        {str::ownerTestPoint, "Test point"},
        {str::ownerAny, "Any item"},
        {str::ownerNone, "No owner"},
        {str::wholeBoard, "Whole board"},
        {str::negativeValue, "The value may not be negative."},
        {str::ownerArea, "Area"},
        {str::close, "Close"},
        {str::outOfRange, "Enter a value from %s to %s."},
    });
}};

const Contribution progress{[] {
    // progressDialog opens this template by its name, so the two spellings must agree. There are
    // no buttons, as the dialog closes by itself after the last step. Its caption is replaced by
    // the caller's title and remains only if that string is missing. setProgressText writes to the
    // text, and the painted area is filled by paintBar.
    dialog("TOLLAM_PROGRESS_DIALOG", "Working",
           column(text(stepped::text).sized(48), paintedArea(stepped::bar, 48, 1)));
}};

// The six radio buttons match the six ways in which findCandidateNets can filter, and the one
// pattern field serves the modes that need a text. The hint below it describes what the patterns
// accept, so it must change along with them: U1.3 is cut at its point by pinPatternsOf.
const Contribution netChoice{[] {
    strings({
        {str::netListFiles, "Net name lists (*.sig)"},
        {str::loadNetList, "Load Net Names"},
        {str::saveNetList, "Save Net Names"},
    });

    // The letters marked with & are all different: N, I, U, W, T, G, P, F, E, A, R, C, O, L and S.
    // A new label needs one that is still free, or the key would no longer lead to a single
    // control. Both lists allow several rows to be selected, so that Add and Remove can work on
    // many nets at once.
    dialog("TOLLAM_CHOOSE_NETS", "Choose Nets",
           column(group("Offer nets by",
                        grid(3, radio(chooseNets::byName, "&Net name"), radio(chooseNets::byPin, "Component or p&in"),
                             radio(chooseNets::byRouteCode, "Ro&ute code"),
                             radio(chooseNets::byMixedWidths, "Mixed &widths"),
                             radio(chooseNets::bySelection, "Selec&ted connections"),
                             radio(chooseNets::byHighlight, "Hi&ghlighted connections")),
                        labelled("&Pattern:", edit(chooseNets::pattern, 30)),
                        text("* is any text, ? any character, [1-8] a range of numbers; U1.3 is pin 3 of U1.")),
                  row(column(labelled("Nets o&ffered:", list(chooseNets::candidates, 24, 12).with(Style::multiple)),
                             button(chooseNets::allCandidates, "S&elect All Offered")),
                      column(stretch(), button(chooseNets::add, "&Add >"), button(chooseNets::remove, "< &Remove"),
                             stretch()),
                      column(labelled("Nets &chosen:", list(chooseNets::chosen, 24, 12).with(Style::multiple)),
                             button(chooseNets::allChosen, "Select All Ch&osen"))),
                  labelled("List file:", row(field(chooseNets::fileName, 30), button(chooseNets::load, "&Load..."),
                                             button(chooseNets::save, "&Save..."))),
                  buttons(ok(), cancel(), helpButton(chooseNets::help))));
}};

} // namespace
} // namespace torvane::inline tollam
