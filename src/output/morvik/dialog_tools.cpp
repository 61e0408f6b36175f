// What the dialogs of the output commands have in common.
#include "output/morvik/driver.hpp"

namespace torvane::morvik {

// Wraps the running of a dialog, the display of a value, the choice of a file and the reading of a
// count, so that failures are reported here and callers learn only whether to go on.
bool ask(std::string_view templateName, HelpContext helpContext, Window owner, const DialogHandler& handler)
{
    const HelpScope help{helpContext};
    const auto answer = runDialog(templateName, owner, handler);
    if (!answer)
        reportLastError();
    return answer == okButton;
}

void showValue(Dialog dialog, ControlId control, std::string_view value)
{
    setText(dialog, control, value.empty() ? loadString(str::noValue) : value);
}

bool chooseFile(Window owner, FileQuery query, std::string& path)
{
    query.initialName = path;
    // No choice means either a cancel or a failure; only the last error tells them apart.
    const auto chosen = getFileName(owner, query);
    if (chosen)
        path = *chosen;
    else if (getLastError() != SystemError::none)
        reportLastError();
    return chosen.has_value();
}

bool getCount(Dialog dialog, ControlId field, int& count)
{
    // Lets one handler serve templates without this field: count then keeps its value.
    if (!hasControl(dialog, field))
        return true;
    // Text that is no number becomes none, which is negative, so abc and -3 are refused by the
    // same test.
    const int number = parseInteger(getText(dialog, field)).value_or(none);
    if (number < 0) {
        setLastError(DialogError::badValue);
        return refuseField(dialog, field);
    }
    count = number;
    return true;
}

} // namespace torvane::morvik
