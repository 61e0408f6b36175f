// The life of a modal dialog, from its template to its result.

#include "dialog_window.hpp"
#include "platform/gui/boxes/modal.hpp"
#include "platform/gui/dialog_puppet.hpp"

namespace torvane::inline gui {

using namespace qt;

namespace {

void showDialog(DialogWindow& window)
{
    window.arrange();
    // Keeps the focus that the opened handler set, if it is usable. Otherwise the first usable
    // control gets it, with its text selected unless it is a multi-line edit.
    if (const QWidget* focus = window.focusWidget(); !focus || focus->isHidden() || !focus->isEnabled())
        if (const Control* first = firstUsable(window.root))
            (first->kind == Kind::multiLineEdit ? focusControl : selectField)(window.handle, first->id);
    window.programIsActing = true;
    window.show();
    window.programIsActing = false;
    pumpToolkit();
    runInput(window.handle);
}

void converse(DialogWindow& window)
{
    const DialogHandler& handler = window.handler;
    if (handler.opened)
        handler.opened(window.handle);
    // The opened handler may already have ended the dialog, which is then not shown at all.
    if (window.outcome || hasQuit())
        return;

    showDialog(window);
    if (const auto& meet = puppet::hooks().dialogShown)
        if (Routine script = meet(window.handle, window.name))
            window.post(std::move(script));
    if (handler.idle && !window.outcome) {
        awaitExposure(window);
        handler.idle(window.handle);
    }
    runUntil([&] { return window.outcome.has_value(); });
}

} // namespace

std::optional<int> runDialog(std::string_view templateName, Window owner, const DialogHandler& handler)
{
    const templates::DialogTemplate* source = templates::findDialog(templateName);
    if (!source)
        return {};
    if (!startToolkit()) {
        setLastError(SystemError::notReady);
        return {};
    }

    DialogWindow window{*source, handler};
    // Declared after the window, so it is destroyed before the window is.
    const ModalWindow modal{window, window.handle, owner};
    const auto end = [&] {
        window.timer.stop();
        if (handler.ended)
            handler.ended(window.handle);
    };
    // Both ways out call end while the window still exists, so ended can read its controls even
    // after an exception.
    try {
        converse(window);
    } catch (...) {
        end();
        throw;
    }
    end();
    // Without a result, as after quitting, the dialog gives 0; an empty optional means that it
    // never ran.
    return window.outcome.value_or(0);
}

void endDialog(Dialog dialog, int result)
{
    // Just records the result: runUntil notices it later, so the calling code can go on using the
    // dialog, and a later call replaces an earlier result.
    if (auto* window = widgetAs<DialogWindow>(dialog))
        window->outcome = result;
}

void pumpDialog(Dialog dialog)
{
    if (dialog == Dialog::none)
        return;
    pollToolkit();
    runInput(dialog);
}

void startDialogTimer(Dialog dialog, int milliseconds)
{
    if (auto* window = widgetAs<DialogWindow>(dialog))
        window->timer.start(milliseconds);
}

void stopDialogTimer(Dialog dialog)
{
    if (auto* window = widgetAs<DialogWindow>(dialog))
        window->timer.stop();
}

NoticePlace getNoticePlace(Dialog dialog)
{
    const auto* window = widgetAs<DialogWindow>(dialog);
    return window ? window->noticePlace : NoticePlace{};
}

} // namespace torvane::inline gui
