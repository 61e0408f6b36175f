// Showing errors and warnings.

#include "platform/gui/boxes.hpp"
#include "errors.hpp"
#include "ids.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/gui/application.hpp"

namespace torvane::inline errors {
namespace {

// The window layer lies below this library, and shows through it the errors that end a command.
[[maybe_unused]] const bool reporterIsSet = (setErrorReporter(reportError), true);

} // namespace

void errorMessageBox(Window owner, std::string_view text)
{
    beep();
    messageBox(owner, text, loadString(errorText::errorCaption), MessageIcon::error);
}

bool warningMessageBox(Window owner, std::string_view text)
{
    beep();
    return messageBox(owner, text, loadString(errorText::warningCaption), MessageIcon::question,
                      MessageButtons::okCancel) == Answer::ok;
}

void displayError(Window owner, StringId text)
{
    errorMessageBox(owner, loadString(text));
}

bool displayWarning(Window owner, StringId text)
{
    return warningMessageBox(owner, loadString(text));
}

void reportError(ErrorCode code)
{
    errorMessageBox(Window::none, getErrorString(code));
}

void reportLastError()
{
    // A copy, as finding the text may set the slot again.
    const std::string file = getLastErrorFile();
    const std::string text = getErrorString(getLastError());
    errorMessageBox(Window::none, file.empty() ? text : formatString(errorText::onFile, text, file));
}

} // namespace torvane::inline errors
