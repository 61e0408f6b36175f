// The printer dialog's template.

#include "platform/catalogue/templates.hpp"
#include "printers.hpp"

namespace torvane::templates {
namespace {

namespace id = qt::printerDialog;

// Describes the printer dialog under the name that runPrinterDialog opens, with the control
// numbers that showChoice fills and readChoice reads, so a control changed here must be changed in
// those two as well.
const Contribution contribution{[] {
    dialog(id::name, "Print",
           column(labelled("P&rinter:", combo(id::printer, 28)), labelled("Paper &size:", combo(id::paper)),
                  labelled("Orientation:", row(radio(id::portrait, "&Portrait"), radio(id::landscape, "&Landscape"))),
                  labelled("&Copies:", edit(id::copies, 4)), checkBox(id::colour, "Print in col&our"),
                  buttons(ok(), cancel())));
}};

} // namespace
} // namespace torvane::templates
