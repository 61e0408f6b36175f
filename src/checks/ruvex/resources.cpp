// The dialogs and messages of the design rule check.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::ruvex {
namespace {

using namespace templates;

// Ties the numbers in `str` to their texts. The code elsewhere passes only the number, as
// checkPlaneConnections does with checkingPlanes, so a wording can change here alone.
void declareMessages()
{
    strings({
        {str::readingComponentCopper, "Reading component copper..."},
        {str::readingCopper, "Reading copper..."},
        {str::readingPads, "Reading pads..."},
        {str::readingRoutes, "Reading routes..."},
        {str::readingVias, "Reading vias..."},
        {str::readingText, "Reading text..."},
        {str::readingBoard, "Reading the board outline..."},
        {str::pleaseWait, "Please wait..."},
        {str::checkingSpacings, "Checking spacings..."},
        {str::checkingCopper, "Checking inside copper..."},
        {str::checkingPlanes, "Checking power plane connections..."},
        {str::cancelledCaption, "Design Rule Check"},
        {str::cancelledText, "The check was cancelled, so the design may have errors that are not marked."},
        {str::deleteCaption, "Delete Error Markers"},
        {str::deleteQuestion, "Delete the error markers of the rules, area and layers that are set in this dialog?"},
    });
}

// The three groups of radio buttons mirror the choices that CheckOptions carries: which rules,
// where, and on which layers. A button or combo that belongs to one choice shares a row with its
// radio button.
void declareMainDialog()
{
    using namespace setup;
    // The letters after the ampersands differ from one another among the captions written out
    // here, so that each key reaches one control. A new caption needs a letter that is still free.
    dialog(
        "RUVEX_MAIN_DIALOG", "Design Rule Check",
        column(group("Rules", radio(allRules, "&All rules"), radio(spacingRules, "&Spacing rules only"),
                     radio(singleItemRules, "Single-&item rules only"),
                     row(radio(chosenRules, "&Chosen rules"), stretch(), button(chooseRules, "Choose &Rules..."))),
               group("Where", radio(wholeDesign, "The whole &design"), radio(inWindow, "What the &window shows"),
                     row(radio(inArea, "I&nside:"), stretch(), combo(areas, 22))),
               group("Layers", radio(allLayers, "All &electrical layers"),
                     row(radio(oneLayer, "&One layer:"), stretch(), combo(layers, 22)),
                     row(radio(chosenLayers, "Chosen la&yers"), stretch(), button(chooseLayers, "Choose &Layers..."))),
               group("Developer", grid(2, checkBox(binaryDump, "&Binary dump"), checkBox(shortPause, "&Pause 0.5 s"),
                                       checkBox(textLog, "Te&xt log"), checkBox(longPause, "Pause &5 s"),
                                       checkBox(frames, "Draw &frames"), button(measure, "Meas&ure")))
                   .numbered(developerTools),
               buttons(ok(), cancel(), button(deleteMarkers, "Delete &Markers"), helpButton(helpControl))));
}

// Both choice dialogs build on these two lists, so the same control numbers serve for rules and
// for layers. Moving an entry between the lists is what checks or unchecks it, and multiple
// selection lets several move together.
Node twoLists()
{
    using namespace choice;
    return row(labelled("&Not checked:", list(unchecked, 28, 14).with(Style::multiple)),
               column(stretch(), button(add, "&Add >"), button(choice::remove, "< &Remove"), stretch()),
               labelled("&Checked:", list(checked, 28, 14).with(Style::multiple)));
}

void declareChoiceDialogs()
{
    using namespace choice;
    // The grid has three columns, so the order of the buttons matters: the first three add and the
    // next three remove, which puts each Remove button below the Add button for the same rules.
    dialog("RUVEX_CHOOSE_TYPES_DIALOG", "Choose Rules",
           column(twoLists(),
                  grid(3, button(everyRule, "Add All"), button(everySpacingRule, "Add Spacing Rules"),
                       button(everySingleItemRule, "Add Single-Item Rules"), button(noRule, "Remove All"),
                       button(noSpacingRule, "Remove Spacing Rules"),
                       button(noSingleItemRule, "Remove Single-Item Rules")),
                  buttons(ok(), cancel(), helpButton(helpControl))));
    dialog("RUVEX_CHOOSE_LAYERS_DIALOG", "Choose Layers",
           column(twoLists(), buttons(ok(), cancel(), helpButton(helpControl))));
}

// Constructing this constant hands the lambda to the catalogue, so nothing else needs to name it.
// A new dialog or group of messages has to be declared from within the lambda.
const Contribution contribution{[] {
    declareMessages();
    declareMainDialog();
    declareChoiceDialogs();
    // The controls that showMessage, showLayer and moveBar write to. The two bars are plain
    // painted areas, which setProgressBar fills by percentage, and Cancel is the only button.
    dialog("RUVEX_CHECKING_PROGRESS_DIALOG", "Design Rule Check",
           column(text(checking::message).sized(40), labelled("Layer:", field(checking::layerName, 22)),
                  labelled("This layer:", paintedArea(checking::layerBar, 36, 1)),
                  labelled("Overall:", paintedArea(checking::overallBar, 36, 1)), buttons(cancel())));
    dialog("RUVEX_SUMMARY_DIALOG", "Design Rule Check",
           column(labelled("Errors found:", field(summary::errorCount)),
                  buttons(ok(), cancel(), helpButton(helpControl))));
}};

} // namespace
} // namespace torvane::ruvex
