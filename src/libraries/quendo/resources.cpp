// The dialogs and wording of the parts list.
#include "libraries/quendo/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::quendo {
namespace {

using namespace templates;

// Supplies the wording and the two dialogs of the parts list as one contribution. The strings are
// keyed by the numbers in ids.hpp, and the dialogs by the names that the command and the counting
// code pass to runDialog, so both sides must change together.
const Contribution contribution{[] {
    // The headings are aligned by hand with the rows that describeParts formats: the description
    // starts after 23 characters, the count after 56 and the component names after 63.
    strings({
        {str::listFileName, "PARTLIST.REP"},
        {str::errorsFileName, "PARTLIST.ERR"},
        {str::errorFiles, "Parts list errors (*.ERR)"},
        {str::title, "Parts List"},
        {str::errorsTitle, "Parts List Errors"},
        {str::browseTitle, "Error Report File"},
        {str::columns, "Part number            Description                      Count"},
        {str::rules, "-----------            -----------                      -----"},
        {str::namesColumn, "  Components"},
        {str::namesRule, "  ----------"},
        {str::partNotInLibrary, "Part %s is not in the parts library."},
    });
    dialog("QUENDO_OPTIONS", "Parts List Options",
           column(checkBox(options::listNames, "&List the components of each part"),
                  labelled("Co&mment:", edit(options::comment, 44)),
                  group("Report of parts that are not in the library", checkBox(options::viewErrors, "&Show it"),
                        checkBox(options::copyErrors, "Save it in a &file"),
                        labelled("File:", row(field(options::errorsFile, 32), button(options::browse, "&Browse...")))),
                  buttons(ok(), cancel(), helpButton(options::help))));
    // The component text is filled in when the dialog opens. Part names typed here are in
    // capitals.
    dialog("QUENDO_GET_PART_NAME", "Component Without a Part",
           column(text("Give the part under which this component is to be listed."),
                  labelled("Component:", text(question::component)),
                  labelled("&Part name:", edit(question::partName, 24).with(Style::upperCase)),
                  buttons(ok(), cancel(), helpButton(question::help))));
}};

} // namespace
} // namespace torvane::quendo
