// Message boxes and captions by string number, and placing one window over another.
#include "common/tollam/questions.hpp"

#include "common/help/help.hpp"
#include "common/tollam/ids.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::inline tollam {
namespace {

// A box with OK alone only informs and gets the information icon; the others ask something and get
// the question icon.
Answer ask(StringId caption, StringId text, MessageButtons buttons)
{
    const MessageIcon icon = buttons == MessageButtons::ok ? MessageIcon::information : MessageIcon::question;
    return messageBox(Window::none, loadString(text), loadString(caption), icon, buttons);
}

void moveWithinScreen(Window window, Point corner)
{
    const Rect place = getWindowRect(window);
    const Size screen = getScreenSize();
    // The upper limit is applied first and 0 last. On a screen 1000 wide, a window 300 wide wanted
    // at 900 goes to 700. One 1200 wide would get -200 and goes to 0, so its top left corner stays
    // in view.
    moveWindow(window, {std::max(0, std::min(corner.x, screen.width - place.width())),
                        std::max(0, std::min(corner.y, screen.height - place.height()))});
}

} // namespace

void dlgMessageOK(StringId caption, StringId text, HelpContext helpContext)
{
    // The scope must be a named variable. An unnamed one would end at its own semicolon, before
    // the box is shown.
    const HelpScope help{helpContext};
    ask(caption, text, MessageButtons::ok);
}

bool dlgMessageOKCancel(StringId caption, StringId text, HelpContext helpContext)
{
    const HelpScope help{helpContext};
    return ask(caption, text, MessageButtons::okCancel) == Answer::ok;
}

bool dlgMessageYesNo(StringId caption, StringId text, HelpContext helpContext)
{
    const HelpScope help{helpContext};
    return ask(caption, text, MessageButtons::yesNo) == Answer::yes;
}

Answer dlgMessageYesNoCancel(StringId caption, StringId text)
{
    return ask(caption, text, MessageButtons::yesNoCancel);
}

bool displayConfirmDeleteDialog(Window owner, StringId text, std::string_view name)
{
    // With the text Delete net and the name GND the question reads: Delete net "GND"? Without a
    // name the text is shown as it stands, so it needs a question mark of its own.
    const std::string question = name.empty() ? loadString(text) : tsprintfNT("%s \"%s\"?", loadString(text), name);
    return messageBox(owner, question, loadString(str::confirmDelete), MessageIcon::question, MessageButtons::yesNo) ==
           Answer::yes;
}

void setCancelToClose(Dialog dialog)
{
    // Only the label changes. The control keeps its number, so whatever handles Cancel still
    // answers to it.
    setWindowString(dialog, cancelButton, str::close);
}

bool setWindowString(Window window, StringId text)
{
    const std::string& caption = loadString(text);
    // A missing string loads as an empty one, and the caption already there is then kept. The
    // overload for controls does the same.
    if (!caption.empty())
        setCaption(window, caption);
    return !caption.empty();
}

bool setWindowString(Dialog dialog, ControlId control, StringId text)
{
    const std::string& label = loadString(text);
    if (!label.empty())
        setText(dialog, control, label);
    return !label.empty();
}

void cascadeWindowOverWindow(Window window, Window other)
{
    const Rect under = getWindowRect(other);
    // One caption height to the right and down leaves the other window's caption visible, unless
    // the edge of the screen pushes the window back.
    moveWithinScreen(window, {under.left + getCaptionHeight(), under.top + getCaptionHeight()});
}

void centreWindowOverWindow(Window window, Window other)
{
    const Rect under = getWindowRect(other);
    const Rect over = getWindowRect(window);
    // The offset may be negative: over a window 200 wide at 100, one 300 wide starts at 50 and
    // stands out by 50 on both sides.
    moveWithinScreen(
        window, {under.left + (under.width() - over.width()) / 2, under.top + (under.height() - over.height()) / 2});
}

} // namespace torvane::inline tollam
