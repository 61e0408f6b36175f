// Feeds a dialog's widgets the events that a user's hands would cause, and inspects its layout.

#include "dialog_window.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "row_list.hpp"
#include "widgets.hpp"

#include <QtWidgets>

namespace torvane::inline gui::puppet {

using namespace qt;

namespace {

/// Finds a control once its dialog is up to date.
Control* look(Dialog dialog, ControlId id)
{
    auto* window = widgetAs<DialogWindow>(dialog);
    if (!window)
        return nullptr;
    window->arrange();
    return window->find(id);
}

QWidget* activate(Window window)
{
    QWidget* widget = widgetOf(window);
    if (auto* dialog = dynamic_cast<DialogWindow*>(widget))
        dialog->arrange();
    if (widget && !widget->isActiveWindow()) {
        widget->activateWindow();
        pumpToolkit();
    }
    return widget;
}

/// The control's widget, with the focus that a click would give it.
template <class Widget>
Widget* reach(Dialog dialog, ControlId id)
{
    activate(dialog);
    const Control* control = look(dialog, id);
    auto* widget = control ? dynamic_cast<Widget*>(control->widget) : nullptr;
    if (widget && (widget->focusPolicy() & Qt::ClickFocus))
        widget->setFocus(Qt::MouseFocusReason);
    return widget;
}

void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::KeyboardModifiers keys = {},
               Qt::MouseButton button = Qt::LeftButton)
{
    // Qt wants the button that caused the event, then the buttons still held. A left press gives
    // left and left, a move none and left, a release left and none.
    QMouseEvent event{type,
                      at,
                      widget.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      keys};
    QApplication::sendEvent(&widget, &event);
}

void sendKey(Window window, int key, Qt::KeyboardModifiers keys, const QString& text)
{
    // The window and its focus are looked up again for the release, since the press may have
    // closed the window, as Return on a default button can, or moved the focus.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        if (QWidget* top = widgetOf(window)) {
            QKeyEvent event{type, key, keys, text};
            QApplication::sendEvent(top->focusWidget() ? top->focusWidget() : top, &event);
        }
}

std::string describe(const Control& control)
{
    return tsprintfNT("control %d \"%s\"", control.id, control.text);
}

// Climbs the parents of the inner control, so nesting of any depth counts, but a control does not
// enclose itself. For arrows in an edit in a group, the first step meets the edit and the second
// the group.
bool encloses(const Control& outer, const Control& inner)
{
    return inner.parent && (inner.parent == &outer || encloses(outer, *inner.parent));
}

bool isCutOff(const Control& control, const QRect& dialog)
{
    const QRect area = control.widget->geometry();
    if (!dialog.contains(area))
        return !area.isEmpty();
    if (control.parent->kind == Kind::edit)
        return false;
    const QSize least = leastSizeOfWidget(control, area.width());
    return area.width() < least.width() || area.height() < least.height();
}

} // namespace

Hooks& hooks()
{
    static Hooks installed;
    return installed;
}

void whenWaiting(std::function<bool(Window)> routine)
{
    idleHooks().dialog = std::move(routine);
}

std::string templateNameOf(Window window)
{
    const auto* dialog = widgetAs<DialogWindow>(window);
    return dialog ? dialog->name : "";
}

bool hasResult(Dialog dialog)
{
    const auto* window = widgetAs<DialogWindow>(dialog);
    // A dialog that is gone counts as finished, so waiting for a result can end. A result of 0
    // counts too, since the test is whether outcome holds a value.
    return !window || window->outcome;
}

bool doesWork(Dialog dialog)
{
    const auto* window = widgetAs<DialogWindow>(dialog);
    return window && window->handler.idle;
}

bool hasRunningTimer(Dialog dialog)
{
    const auto* window = widgetAs<DialogWindow>(dialog);
    return window && window->timer.isActive();
}

bool isWithinReach(Dialog dialog, ControlId id)
{
    const Control* control = look(dialog, id);
    return control && control->widget && control->widget->isVisible() && control->widget->isEnabled();
}

ControlId focusedControl(Dialog dialog)
{
    ControlId focused = noControl;
    if (auto* window = widgetAs<DialogWindow>(dialog))
        forEachControl(window->root, [&](const Control& each) {
            // Without the first test, a control that has no widget would match a window that has
            // no focus widget, null against null.
            if (each.widget && each.widget == window->focusWidget())
                focused = each.id;
        });
    return focused;
}

std::string selectedText(Dialog dialog, ControlId edit)
{
    const ControlAccess control{dialog, edit};
    if (const auto* lines = control.as<QPlainTextEdit>())
        return toBytes(lines->textCursor().selectedText().replace(QChar::ParagraphSeparator, "\r\n"));
    const auto* combo = control.as<QComboBox>();
    const QLineEdit* line = combo ? combo->lineEdit() : control.as<QLineEdit>();
    return line ? toBytes(line->selectedText()) : "";
}

std::string shownCaption(Dialog dialog, ControlId id)
{
    const Control* control = look(dialog, id);
    return control && control->widget ? toBytes(control->widget->property("text").toString()) : "";
}

bool scrollsSideways(Dialog dialog, ControlId id)
{
    const Control* control = look(dialog, id);
    const auto* list = control ? dynamic_cast<const RowList*>(control->widget) : nullptr;
    return list && list->horizontalScrollBar()->maximum() > 0;
}

void deliver(Window window)
{
    runInput(window);
    // What the routines changed may have left a painted area to be drawn again.
    if (auto* dialog = widgetAs<DialogWindow>(window))
        dialog->arrange();
    runInput(window);
}

void strikeKey(Window window, std::string_view key)
{
    activate(window);
    // Takes Qt's notation, such as "Ctrl+A", and of a sequence of several strokes sends the first.
    const QKeyCombination keys = QKeySequence{toQt(key)}[0];
    // Only Return carries a text here, so a struck letter works as a key but types nothing;
    // typeText is for that.
    sendKey(window, keys.key(), keys.keyboardModifiers(), keys.key() == Qt::Key_Return ? "\r" : "");
}

void typeText(Window window, std::string_view text)
{
    activate(window);
    // Dropping the carriage returns makes one Return of a line end: "a\r\nb" strikes a, Return and
    // b. Splitting by code point keeps the two halves of a surrogate pair in one key event.
    for (const char32_t letter : toQt(text).remove('\r').toUcs4())
        sendKey(window, letter == '\n' ? Qt::Key_Return : Qt::Key_unknown, {}, QString::fromUcs4(&letter, 1));
}

void closeWindow(Window window)
{
    if (QWidget* widget = widgetOf(window))
        widget->close();
}

// The size is in device pixels and Qt resizes in logical ones: at a ratio of 1.5, 600 by 300
// becomes 400 by 200.
void resizeWindow(Window window, Size size)
{
    if (QWidget* widget = widgetOf(window))
        widget->resize(QSize{size.width, size.height} / widget->devicePixelRatio());
    pumpToolkit();
}

bool clickButton(Dialog dialog, ControlId id)
{
    auto* button = reach<QAbstractButton>(dialog, id);
    if (!button)
        return false;
    // Half the height from the left hits the mark of a check box or radio button. With 200 by 20
    // that is (10, 10), while the middle, (100, 10), could lie beyond a short caption, where Qt
    // ignores clicks.
    const QPoint at{button->height() / 2, button->height() / 2};
    sendMouse(*button, QEvent::MouseButtonPress, at);
    sendMouse(*button, QEvent::MouseButtonRelease, at);
    return true;
}

bool enterField(Dialog dialog, ControlId edit)
{
    const Control* control = look(dialog, edit);
    if (!control || control->is(Style::readOnly) ||
        (control->kind != Kind::edit && control->kind != Kind::multiLineEdit && !control->is(Style::editable)))
        return false;
    reach<QWidget>(dialog, edit);
    // What the change of focus set off runs first, so that it cannot undo the selection made next.
    deliver(dialog);
    selectField(dialog, edit);
    return true;
}

void leaveField(Dialog dialog, ControlId edit)
{
    // Clearing acts on a widget that has the keyboard focus, which needs an active window. The
    // reason Qt then gives is neither of the two that Watched ignores, so focusLost is reported.
    activate(dialog);
    if (const Control* control = look(dialog, edit))
        control->widget->clearFocus();
}

bool clickArrow(Dialog dialog, ControlId id, bool up)
{
    const Control* control = look(dialog, id);
    if (!control || !control->is(Style::spin))
        return false;
    // The arrows of a spin edit are its first child; otherwise the control is the arrows
    // themselves. Their up button has to come before the down button among the children.
    const QWidget* arrows = (control->kind == Kind::edit ? control->children.front().get() : control)->widget;
    arrows->findChildren<QToolButton*>().at(up ? 0 : 1)->click();
    return true;
}

bool moveSlider(Dialog dialog, ControlId id, int position)
{
    auto* bar = reach<QScrollBar>(dialog, id);
    if (bar)
        bar->setSliderPosition(position);
    return bar != nullptr;
}

bool clickRow(Dialog dialog, ControlId id, int row, int cell, bool withControlKey)
{
    if (auto* combo = reach<QComboBox>(dialog, id)) {
        // Qt emits activated for a user's choice but not for setCurrentIndex, and makeCombo
        // listens to activated.
        combo->setCurrentIndex(row);
        emit combo->activated(row);
        return true;
    }
    scrollToRow(dialog, id, row);
    auto* list = reach<RowList>(dialog, id);
    if (!list)
        return false;
    // The cell is located again for the release, since the press selects the row and may scroll
    // the list.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        sendMouse(*list->viewport(), type, list->cellRect(row, cell).center(),
                  withControlKey ? Qt::ControlModifier : Qt::NoModifier);
    return true;
}

bool clickAgain(Dialog dialog, ControlId id, int row, int cell)
{
    if (auto* button = reach<SwatchButton>(dialog, id)) {
        sendMouse(*button, QEvent::MouseButtonDblClick, button->rect().center());
        return true;
    }
    scrollToRow(dialog, id, row);
    auto* list = reach<RowList>(dialog, id);
    if (list)
        sendMouse(*list->viewport(), QEvent::MouseButtonDblClick, list->cellRect(row, cell).center());
    return list != nullptr;
}

bool usePointer(Dialog dialog, ControlId id, Notice notice, Point pixel)
{
    auto* area = reach<Canvas>(dialog, id);
    if (!area)
        return false;
    // Notices other than a drag or a release count as presses. The pixel is a device pixel: at a
    // ratio of 1.5, (30, 15) is sent as (20, 10).
    const QEvent::Type type = notice == Notice::dragged    ? QEvent::MouseMove
                              : notice == Notice::released ? QEvent::MouseButtonRelease
                                                           : QEvent::MouseButtonPress;
    sendMouse(*area, type, QPointF(pixel.x, pixel.y) / area->devicePixelRatio(), {},
              notice == Notice::rightPressed ? Qt::RightButton : Qt::LeftButton);
    return true;
}

std::vector<std::string> layoutFaults(Dialog dialog)
{
    auto* window = widgetAs<DialogWindow>(dialog);
    if (!window)
        return {"the dialog is not open"};
    window->arrange();

    std::vector<std::string> faults;
    std::vector<const Control*> seen;
    forEachControl(window->root, [&](const Control& control) {
        const bool hasNumber = control.id != noControl && control.kind != Kind::picture;
        // A spin edit and its arrows may share a number; find returns one control for a number, so
        // another that bears it is a fault.
        const bool sharesItsEdits =
            control.parent && control.parent->kind == Kind::edit && control.parent->id == control.id;
        if (hasNumber && !sharesItsEdits && window->find(control.id) != &control)
            faults.push_back(describe(control) + " has the number of another");
        // Hidden controls have their number checked but not their place, so two that take turns in
        // one spot are no overlap.
        if (!control.widget || control.widget->isHidden())
            return;
        if (isCutOff(control, window->rect()))
            faults.push_back(describe(control) + " is cut off");
        const QRect area = control.widget->geometry();
        for (const Control* other : seen) {
            // Comparing with those seen before judges each pair once. Inside a group, a control
            // must lie wholly within the frame: at 90 and 20 wide, it sticks out of a group 100
            // wide. Other pairs must not intersect.
            const bool framed = other->kind == Kind::group && encloses(*other, control);
            if (framed ? !area.isEmpty() && !other->widget->geometry().contains(area)
                       : other->widget->geometry().intersects(area))
                faults.push_back(describe(control) + " overlaps " + describe(*other));
        }
        seen.push_back(&control);
    });
    return faults;
}

std::vector<std::string> accessKeyFaults(Dialog dialog)
{
    auto* window = widgetAs<DialogWindow>(dialog);
    if (!window)
        return {"the dialog is not open"};
    window->arrange();

    std::vector<std::string> faults;
    QHash<QChar, const Control*> holders;
    std::vector<std::pair<const Control*, QString>> keyless;
    forEachControl(window->root, [&](const Control& control) {
        const auto* label = qobject_cast<const QLabel*>(control.widget);
        const auto* button = qobject_cast<const QAbstractButton*>(control.widget);
        const bool wantsKey = label ? label->buddy() != nullptr
                                    : button && !button->text().isEmpty() && takesFocus(control) &&
                                          control.id != okButton && control.id != cancelButton;
        if (!wantsKey)
            return;
        const QString text = label ? label->text() : button->text();
        QChar key;
        // A doubled ampersand is a literal one, and the inner step skips its second half. In "Save
        // && &Close" the scan passes over the pair and takes c; of several keys the last counts.
        for (int at = 0; at + 1 < text.size(); ++at)
            if (text[at] == '&' && text[++at] != '&')
                key = text[at].toLower();
        if (key.isNull())
            keyless.emplace_back(&control, text.toLower());
        else if (const Control* other = holders.value(key))
            faults.push_back(describe(control) + " has the access key of " + describe(*other));
        else
            holders.insert(key, &control);
    });
    // Waits until every key in use is known, since a letter that looks free early may be taken by
    // a later control. The pass adds no holders, so two controls may be offered the same letter.
    for (const auto& [control, text] : keyless)
        if (const auto free = std::ranges::find_if(
                text, [&](QChar letter) { return letter.isLetterOrNumber() && !holders.contains(letter); });
            free != text.end())
            faults.push_back(describe(*control) + " has no access key, though " + toBytes(QString{*free}) + " is free");
    return faults;
}

} // namespace torvane::inline gui::puppet
