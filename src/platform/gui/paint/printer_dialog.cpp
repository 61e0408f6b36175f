// Choosing a printer, its paper and the number of copies.

#include "platform/gui/gui.hpp"
#include "printers.hpp"

namespace torvane::inline gui {

using namespace qt;
namespace id = printerDialog;

namespace {

// Fills the printer dialog from a PrinterChoice and, when the user accepts, builds a new choice
// from the controls. Both ways go through the mode block, read by readMode and written by
// makeChoice. The choice changes only in readChoice, so a dialog that is not accepted leaves it as
// it was.
void showChoice(Dialog dialog, PrinterDialog kind, const PrinterChoice& choice)
{
    const PrintSettings settings = readMode(choice.mode);
    setCaption(dialog, kind == PrinterDialog::print ? "Print" : "Print Setup");
    for (const std::string& name : printerNames())
        addRow(dialog, id::printer, name);
    selectRow(dialog, id::printer, std::max(0, findRow(dialog, id::printer, choice.device)));
    for (const char* name : paperNames)
        addRow(dialog, id::paper, name);
    // The row number is the paper index, here and in readChoice, so the rows must keep the order
    // of paperNames.
    selectRow(dialog, id::paper, settings.paper);
    checkRadio(dialog, std::array<ControlId, 2>{id::portrait, id::landscape},
               settings.landscape ? id::landscape : id::portrait);
    setChecked(dialog, id::colour, !settings.monochrome);
    limitText(dialog, id::copies, 2);
    setNumber(dialog, id::copies, settings.copies);
    showControl(dialog, id::copies, kind == PrinterDialog::print);
}

void readChoice(Dialog dialog, PrinterChoice& choice)
{
    // Starting from the old mode keeps the resolution, which has no control here.
    PrintSettings settings = readMode(choice.mode);
    settings.paper = getSelectedRow(dialog, id::paper);
    settings.landscape = isChecked(dialog, id::landscape);
    settings.monochrome = !isChecked(dialog, id::colour);
    // Text that is no number reads as 0 and becomes one copy.
    settings.copies = std::clamp(std::atoi(getText(dialog, id::copies).c_str()), 1, mostCopies);
    choice = makeChoice(getText(dialog, id::printer), settings);
    endDialog(dialog, 1);
}

} // namespace

bool runPrinterDialog(Window owner, PrinterDialog kind, PrinterChoice& choice)
{
    const auto result = runDialog(id::name, owner,
                                  {.opened = [&](Dialog dialog) { showChoice(dialog, kind, choice); },
                                   .accepted = [&](Dialog dialog) { readChoice(dialog, choice); }});
    // Only the 1 from readChoice counts as success.
    return result && (*result == 1 || fail(SystemError::none));
}

} // namespace torvane::inline gui
