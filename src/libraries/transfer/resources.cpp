// The questions of a transfer, and the summary of what it left out.
#include "libraries/transfer/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::transfer {
namespace {

using namespace templates;

// Supplies the wording and the dialog layouts with which a transfer puts its questions. Small
// helpers build the shared button rows and the common body of the missing-code dialogs, and the
// lambda of the contribution puts these together with the string table. The running code reaches
// all this through names and numbers only: the symbol code opens TRANSFER_GET_SYM_REFS by that
// text and reads its boxes by control number, so a dialog name or control number has to change on
// both sides together.
Node addOrUseExisting()
{
    return buttons(button(control::add, "&Add").with(Style::defaultButton),
                   button(control::useExisting, "&Use Existing..."), cancel(), helpButton(control::help));
}

// Has no default style on either button, unlike the row above, and is shared by the dialogs that
// go on with a value or give up.
Node okOrCancel()
{
    return buttons(ok(), cancel(), helpButton(control::help));
}

// The pack goes between the width and the buttons, so a call without arguments gives a question
// about one value and each argument adds a row below it.
template <class... Nodes>
Node codeQuestion(Nodes... moreValues)
{
    // The width row is numbered on its label as well as its field, so that code can address the
    // label by control number; the rows passed in for the height and hole do the same.
    return column(text("The destination has no code of this name."), labelled("Name:", field(control::name, 30)),
                  labelled("Used for:", field(control::subject, 30)),
                  labelled("Width:", field(control::firstValue, 30)).numbered(control::firstLabel), moreValues...,
                  addOrUseExisting());
}

// The object has internal linkage, so no other source file can name it; its construction at static
// initialisation is what brings the lambda into play.
const Contribution contribution{[] {
    // The left-out texts carry their own line breaks because they are joined without separators.
    // The start ends in one break and each reason begins with one, so a single reason stands after
    // one blank line; the end begins with two breaks and leaves a blank line before its sentence.
    strings({
        {str::layers, "Layers"},
        {str::chooseLayer, "Put its items on this layer instead:"},
        {str::copperCodes, "Copper Codes"},
        {str::copper, "Copper"},
        {str::routeCodes, "Route Codes"},
        {str::connections, "Connections"},
        {str::padCodes, "Pad Codes"},
        {str::pads, "Pads"},
        {str::viaCodes, "Via Codes"},
        {str::vias, "Vias"},
        {str::lineWidthCodes, "Line Widths"},
        {str::lines, "Lines and outlines"},
        {str::textCodes, "Text Codes"},
        {str::texts, "Text"},
        {str::crosshatchCodes, "Crosshatch Codes"},
        {str::hatchedFills, "Hatched fills"},
        {str::layerPairs, "Layer Pairs"},
        {str::viaSpans, "The layers that vias join"},
        {str::netNames, "Net Names"},
        {str::takenNetName, "Name in use:"},
        {str::newNetName, "New net name:"},
        {str::padSize, "Size:"},
        {str::padShape, "Shape:"},
        {str::padHole, "Hole:"},
        {str::textWidth, "Character width:"},
        {str::textLineWidth, "Line width:"},
        {str::leftOutStart, "The destination could not take everything. Left out:\n"},
        {str::leftOutBoards, "\n    the board outline, since there is one already"},
        {str::leftOutConnections, "\n    some connections"},
        {str::leftOutNets, "\n    some nets"},
        {str::leftOutComponents, "\n    some components"},
        {str::leftOutSymbols, "\n    some symbols"},
        {str::leftOutTestPoints, "\n    some test points"},
        {str::leftOutPins, "\n    some pins"},
        {str::leftOutEnd, "\n\nEverything else was added."},
        {str::physicalOutOfRange, "The physical layer must be a number from 1 to 256."},
        {str::physicalTaken, "Another electrical layer has that physical layer. Choose one that is free."},
    });
    dialog("TRANSFER_ASK_AUTO_ADD", "Transfer",
           column(text("Treat the rest in the same way, without asking?"),
                  buttons(button(control::yes, "&Yes").with(Style::defaultButton), button(control::no, "&No"), cancel(),
                          helpButton(control::help))));
    dialog("TRANSFER_GET_ALT_ASS", "Missing Code", codeQuestion());
    // Adds height and hole rows to the same body, so the shared controls keep their numbers in
    // both missing-code dialogs.
    dialog("TRANSFER_GET_ALT_ASS_3", "Missing Code",
           codeQuestion(labelled("Height:", field(control::secondValue, 30)).numbered(control::secondLabel),
                        labelled("Hole:", field(control::thirdValue, 30)).numbered(control::thirdLabel)));
    // The sentence above the list has a control number, which lets it be addressed at run time
    // like the list of choices.
    dialog(
        "TRANSFER_USE_EXISTING", "Use Existing",
        column(text(control::subject, "Give its items this code instead:"), combo(control::choices, 30), okOrCancel()));
    dialog("TRANSFER_GET_ALT_LAYER", "Missing Layer",
           column(text("The destination has no layer of this name and type."),
                  labelled("Name:", field(control::name, 30)), labelled("Type:", field(control::subject, 30)),
                  text(control::reason), addOrUseExisting()));
    dialog("TRANSFER_INC_MAX_LAYER", "More Physical Layers",
           column(text("The destination has too few physical layers for this layer."),
                  labelled("Layer:", field(control::name, 24)),
                  labelled("Physical layers now:", field(control::firstValue, 6)),
                  labelled("Raise their number to:", field(control::secondValue, 6)), okOrCancel()));
    dialog("TRANSFER_CHG_PHYS_LAYER", "Physical Layer in Use",
           column(text("Another electrical layer already has this layer's place in the board."),
                  labelled("Layer:", field(control::name, 24)), labelled("Physical layer:", field(control::taken, 6)),
                  labelled("New physical layer:", edit(control::newPhysical, 6)), okOrCancel()));
    // The names in use are fields and the new ones are edit boxes with control numbers of their
    // own, because the old pair stays on view while the new pair is typed and checked.
    dialog("TRANSFER_GET_SYM_REFS", "Definition in Use",
           column(text("The destination has a definition of these names with another number of pins."),
                  group("Names in use", labelled("Reference:", field(control::oldReference, 24)),
                        labelled("Alternate:", field(control::oldAlternate, 24))),
                  group("New names", labelled("Reference:", edit(control::newReference, 24)),
                        labelled("Alternate:", edit(control::newAlternate, 24))),
                  okOrCancel()));
    dialog("TRANSFER_RESOLVE_NETS", "Net Name in Use",
           column(text("The destination already has a net of this name."), labelled("Net:", field(control::taken, 30)),
                  buttons(button(control::renameNet, "&Rename..."), button(control::mergeNets, "&Merge"), cancel(),
                          helpButton(control::help))));
}};

} // namespace
} // namespace torvane::transfer
