// What a user does in a dialog.

#include "platform/gui/dialog_puppet.hpp"
#include "user.hpp"

#include <chrono>

namespace torvane::test {
namespace {

/// Does something to a control that is within reach and of the right kind, and lets the handler answer.
bool act(Dialog dialog, ControlId control, const char* what, Callback<bool()> deed)
{
    // The tests run from left to right and stop at the first that fails, so the deed is done only
    // once the control is known to be there, enabled and in reach, and the message names the first
    // obstacle alone.
    const char* obstacle = puppet::hasResult(dialog)                 ? "the dialog has ended"
                           : !hasControl(dialog, control)            ? "there is none"
                           : !isControlEnabled(dialog, control)      ? "it is disabled"
                           : !puppet::isWithinReach(dialog, control) ? "it is hidden"
                           : !deed()                                 ? "it does not allow that"
                                                                     : nullptr;
    // A refused deed delivers nothing. After a successful one the handler has run and may have
    // ended the dialog, so the next act can fail with "the dialog has ended".
    if (obstacle)
        ADD_FAILURE() << "Cannot " << what << " control " << control << " of " << puppet::templateNameOf(dialog) << ": "
                      << obstacle;
    else
        puppet::deliver(dialog);
    return !obstacle;
}

// Goes to the dialog and not to a control, so none of the checks in `act` apply.
void strike(Dialog dialog, std::string_view key)
{
    puppet::strikeKey(dialog, key);
    puppet::deliver(dialog);
}

// Rows count from 0. The range is tested within the deed, so a row that is out of range is
// reported as "it does not allow that" and never reaches the puppet.
bool clickRow(Dialog dialog, ControlId list, int row, int cell = 0, bool adding = false)
{
    return act(dialog, list, ("choose row " + std::to_string(row) + " of").c_str(), [&] {
        return row >= 0 && row < countRows(dialog, list) && puppet::clickRow(dialog, list, row, cell, adding);
    });
}

// Turns a text into a row number for `clickRow`. Of equal rows the first is taken: "B" among "A",
// "B", "B" is row 1. A text that is not found fails the test without a click.
void clickText(const DialogUser& user, ControlId list, std::string_view text, bool adding)
{
    const std::vector<std::string> rows = user.rows(list);
    const auto found = std::ranges::find(rows, text);
    if (found == rows.end())
        ADD_FAILURE() << "Control " << list << " has no row \"" << text << "\" among " << PrintToString(rows);
    else
        clickRow(user.dialog, list, static_cast<int>(found - rows.begin()), 0, adding);
}

/// The number of bytes of the character that starts a text.
std::size_t firstCharacterSize(std::string_view text)
{
    // In UTF-8 each further byte of a character has the form 10xxxxxx. "é" is C3 A9, and A9 & C0
    // is 80, so its size is 2. The text must not be empty, as the answer is at least 1.
    std::size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80)
        ++size;
    return size;
}

} // namespace

void DialogUser::press(ControlId control) const
{
    act(dialog, control, "press", [&] { return puppet::clickButton(dialog, control); });
}

void DialogUser::escape() const
{
    strike(dialog, "Esc");
}

void DialogUser::enter() const
{
    strike(dialog, "Return");
}

void DialogUser::closeWindow() const
{
    puppet::closeWindow(dialog);
    puppet::deliver(dialog);
}

void DialogUser::check(ControlId box, bool on) const
{
    const Check wanted = on ? Check::on : Check::off;
    const Check before = getCheck(dialog, box);
    // An absent box is pressed whatever state was read for it, so that `act` reports it. After
    // that, if an undecided box that should be on goes to off first, the second press below takes
    // it on. With no undecided state involved, there is no second press.
    if (before != wanted || !hasControl(dialog, box))
        press(box);
    // The way to or from the undecided state may take a second click.
    if (const Check now = getCheck(dialog, box);
        now != wanted && (now == Check::undecided || before == Check::undecided))
        press(box);
}

void DialogUser::type(ControlId edit, std::string_view text) const
{
    if (!act(dialog, edit, "type in", [&] { return puppet::enterField(dialog, edit); }))
        return;
    // An empty text gives the loop below nothing to strike, so one Backspace has to remove what
    // the field holds.
    if (text.empty())
        strike(dialog, "Backspace");
    // Delivering after each character lets the handler see every stage: "abc" reaches it as three
    // separate changes. Characters of several bytes go in whole.
    while (!text.empty()) {
        const std::size_t size = firstCharacterSize(text);
        puppet::typeText(dialog, text.substr(0, size));
        puppet::deliver(dialog);
        text.remove_prefix(size);
    }
    // Leaving is delivered on its own, so a handler that reads the field at that moment has run
    // before this returns.
    puppet::leaveField(dialog, edit);
    puppet::deliver(dialog);
}

void DialogUser::spin(ControlId arrows, int steps) const
{
    // The sign gives the direction and the size the number of clicks: -3 is three clicks on the
    // other arrow, and 0 does nothing. Each click is checked afresh, and the first refusal stops
    // the rest, so that one obstacle gives one failure.
    for (int step = 0; step < std::abs(steps); ++step)
        if (!act(dialog, arrows, "spin", [&] { return puppet::clickArrow(dialog, arrows, steps > 0); }))
            return;
}

void DialogUser::slide(ControlId bar, int position) const
{
    act(dialog, bar, "slide", [&] { return puppet::moveSlider(dialog, bar, position); });
}

void DialogUser::choose(ControlId list, std::string_view row) const
{
    clickText(*this, list, row, false);
}

void DialogUser::chooseRow(ControlId list, int row) const
{
    clickRow(dialog, list, row);
}

void DialogUser::chooseSeveral(ControlId list, const std::vector<std::string>& rows) const
{
    // With no rows wanted, each selected row gets a click with `adding` set, and the loop below
    // has nothing to do.
    if (rows.empty())
        for (const int row : getSelectedRows(dialog, list))
            clickRow(dialog, list, row, 0, true);
    // The first row is clicked plainly and the later ones with `adding`. Addresses are compared
    // rather than texts, so a later row that reads like the first still counts as an addition.
    for (const std::string& row : rows)
        clickText(*this, list, row, &row != &rows.front());
}

void DialogUser::doubleClick(ControlId control, int row, int cell) const
{
    // Without a given row the selected one is meant. If there is none either, as with a button,
    // the first of the two clicks is a press.
    if (row == none)
        row = getSelectedRow(dialog, control);
    if (row == none)
        press(control);
    else if (!clickRow(dialog, control, row, cell))
        return;
    // An act of its own: the handler has already answered the first click, and if it ended the
    // dialog, this one fails.
    act(dialog, control, "double-click", [&] { return puppet::clickAgain(dialog, control, row, cell); });
}

void DialogUser::drag(ControlId area, Point from, Point to) const
{
    // The pointer jumps. From 10,10 to 50,40 it is pressed at 10,10, then dragged and released at
    // 50,40, with no positions between.
    for (const Notice notice : {Notice::pressed, Notice::dragged, Notice::released})
        act(dialog, area, "drag in",
            [&] { return puppet::usePointer(dialog, area, notice, notice == Notice::pressed ? from : to); });
}

void DialogUser::waitFor(Callback<bool()> condition, int seconds) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{seconds};
    bool late = false;
    // The order matters: the condition is not asked once the dialog has ended, and the clock is
    // read only while the dialog is open and the condition does not hold. A dialog that ends
    // therefore never counts as late.
    waitUntil([&] { return !isOpen() || condition() || (late = std::chrono::steady_clock::now() > deadline); });
    EXPECT_FALSE(late) << "Waited " << seconds << " seconds in " << puppet::templateNameOf(dialog);
}

std::vector<std::string> DialogUser::rows(ControlId list) const
{
    std::vector<std::string> texts;
    for (int row = 0; row < countRows(dialog, list); ++row)
        texts.push_back(getRowText(dialog, list, row));
    return texts;
}

ControlId DialogUser::focus() const
{
    return puppet::focusedControl(dialog);
}

std::string DialogUser::selectedText(ControlId edit) const
{
    return puppet::selectedText(dialog, edit);
}

bool DialogUser::isOpen() const
{
    return !puppet::hasResult(dialog);
}

std::string helpPageShown()
{
    return puppet::helpPage();
}

} // namespace torvane::test
