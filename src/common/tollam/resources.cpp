// The strings and dialogs of the dialog tools.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::inline tollam {
namespace {

using namespace templates;

const Contribution nameDialogs{[] {
    strings({
        {str::renameTaken, "That name is already in use. Choose another, or cancel to keep the old one."},
        {str::newNameTaken, "That name is already in use. Choose another."},
    });

    dialog("TOLLAM_GET_NEW_NAME", "New Name",
           column(labelled("Name:", edit(naming::name, 32)).numbered(naming::prompt),
                  buttons(ok(), cancel(), helpButton(naming::help))));

    dialog("TOLLAM_RENAME", "Rename",
           column(labelled("Old name:", field(naming::oldName, 32)).numbered(naming::oldNameLabel),
                  labelled("New name:", edit(naming::name, 32)).numbered(naming::newNameLabel),
                  buttons(ok(), cancel(), helpButton(naming::help))));
}};

} // namespace
} // namespace torvane::inline tollam
