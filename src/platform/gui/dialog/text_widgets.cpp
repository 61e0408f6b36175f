// The controls that hold a text which the user may change: edits, multi-line edits and combos.

#include "dialog_window.hpp"

#include <QtWidgets>

namespace torvane::inline gui::qt {
namespace {

/// The bytes that the program will read for a text.
std::string bytesOf(QString text)
{
    // A line end becomes two bytes, and conform counts both towards the limit.
    return toBytes(text.replace('\n', "\r\n"));
}

/// Holds what has just been typed or pasted before the caret to the control's case and limit. A text that the program
/// made too long can still be shortened.
void conform(const Control& control, QString& text, int& caret)
{
    if (control.is(Style::upperCase))
        text = toQt(toUpper(toBytes(text)));
    if (control.limit <= 0)
        return;
    // The control's text is still the one before the edit. With a limit of 10 and 14 bytes set by
    // the program, the edit may not exceed 14; once shortened to 12, not 12.
    const std::size_t room = std::max<std::size_t>(control.limit, control.text.size());
    // Removes from before the caret, where the typing went, so the rest of the text survives: with
    // a limit of 5, an X typed into "abcde" after b gives "abXcde" and just the X goes. Surrogate
    // pairs go whole.
    for (std::size_t size = bytesOf(text).size(); size > room && caret > 0;) {
        const int units = caret > 1 && text[caret - 1].isLowSurrogate() ? 2 : 1;
        caret -= units;
        size -= bytesOf(text.mid(caret, units)).size();
        text.remove(caret, units);
    }
}

void takeTyping(DialogWindow& window, Control& control, const QString& text)
{
    control.text = bytesOf(text);
    control.edited = true;
    // A typed text no longer stands for a chosen row.
    if (control.list)
        control.list->selectRange(none, none);
    window.notify(control, Notice::changed);
}

void watchTyping(QLineEdit* edit, DialogWindow& window, Control& control)
{
    // textEdited is not emitted for setText, so the correction below does not come back here. The
    // window and control are held by reference and must outlive the connection.
    QObject::connect(edit, &QLineEdit::textEdited, &window, [&, edit](const QString& typed) {
        QString text = typed;
        int caret = edit->cursorPosition();
        conform(control, text, caret);
        // An edit cut back to the text held before changed nothing, so no notice is sent.
        const bool refused = text.size() < typed.size() && text == toQt(control.text);
        if (text != typed) {
            edit->setText(text);
            // setText leaves the caret at the end, so it is placed afterwards.
            edit->setCursorPosition(caret);
        }
        if (!refused)
            takeTyping(window, control, text);
    });
}

/// Reports the loss of the focus to another control, and turns the Up and Down keys into a spin edit's arrows.
template <class Widget>
class Watched : public Widget {
public:
    Watched(DialogWindow& owner, const Control& described) : Widget(&owner), dialog(owner), control(described) {}

protected:
    /// Showing a dialog acts like Tab, which would select all of a field whose caret the program has just placed.
    void focusInEvent(QFocusEvent* event) override
    {
        QFocusEvent plain{QEvent::FocusIn};
        Widget::focusInEvent(dialog.programIsActing ? &plain : event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        Widget::focusOutEvent(event);
        // Switching to another window or opening a popup, such as the context menu, does not leave
        // the field as far as the dialog is concerned.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            dialog.notify(control, Notice::focusLost);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // The arrows are the first child, and the notice names them, not the edit. Without arrows,
        // or with disabled ones, the keys keep their usual meaning.
        const bool spins = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        if (spins && !control.children.empty() && control.children.front()->widget->isEnabled())
            dialog.notify(*control.children.front(), event->key() == Qt::Key_Up ? Notice::spunUp : Notice::spunDown);
        else
            Widget::keyPressEvent(event);
    }

private:
    DialogWindow& dialog;
    const Control& control;
};

QWidget* makeEdit(DialogWindow& window, Control& control)
{
    auto* edit = new Watched<QLineEdit>(window, control);
    // A field gets the read-only style before makeTextWidget applies it, and can be reached by a
    // click but not by Tab.
    if (control.kind == Kind::field) {
        control.style |= Style::readOnly;
        edit->setFocusPolicy(Qt::ClickFocus);
    }
    watchTyping(edit, window, control);
    return edit;
}

QWidget* makeMultiLineEdit(DialogWindow& window, Control& control)
{
    auto* edit = new Watched<QPlainTextEdit>(window, control);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode(control.is(Style::wrapped) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    QObject::connect(edit, &QPlainTextEdit::textChanged, &window, [&, edit] {
        // Unlike textEdited, textChanged also reports changes made by the program, including the
        // correction below.
        if (window.programIsActing)
            return;
        const QString typed = edit->toPlainText();
        QString text = typed;
        QTextCursor cursor = edit->textCursor();
        int caret = cursor.position();
        conform(control, text, caret);
        if (text != typed) {
            const ValueScope acting{window.programIsActing, true};
            // Joins the user's own edit, so one undo takes back both; setPlainText would empty the
            // undo history.
            cursor.joinPreviousEditBlock();
            cursor.select(QTextCursor::Document);
            cursor.insertText(text);
            cursor.endEditBlock();
            cursor.setPosition(caret);
            edit->setTextCursor(cursor);
        }
        if (bytesOf(text) != control.text)
            takeTyping(window, control, text);
    });
    return edit;
}

QWidget* makeCombo(DialogWindow& window, Control& control)
{
    constexpr int rowsInView = 20;
    auto* combo = new Watched<QComboBox>(window, control);
    // refreshCombo casts to this model type, so the two must agree.
    combo->setModel(new QStringListModel(combo));
    combo->setMaxVisibleItems(rowsInView);
    // Otherwise some styles measure every row, and drop down a list as tall as the screen.
    combo->setStyleSheet("QComboBox { combobox-popup: 0; }");
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    static_cast<QListView*>(combo->view())->setUniformItemSizes(true);
    if (control.is(Style::editable)) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        // Enter belongs to the default button; it must not choose the row that the text happens to match.
        QObject::disconnect(combo->lineEdit(), SIGNAL(returnPressed()), combo, nullptr);
        QObject::disconnect(combo->lineEdit(), SIGNAL(editingFinished()), combo, nullptr);
        watchTyping(combo->lineEdit(), window, control);
    }
    // Comes for a user's choice, not for setCurrentIndex, so refreshCombo sets off no notice.
    QObject::connect(combo, &QComboBox::activated, &window, [&](int row) {
        if (window.programIsActing || !control.list->has(row))
            return;
        control.list->selectRange(row, row);
        control.text = control.list->rows[row].text;
        window.notify(control, Notice::selected, {.row = row});
    });
    return combo;
}

void showLine(QLineEdit& edit, const QString& text)
{
    // Setting the same text would still lose the caret, selection and undo history.
    if (edit.text() == text)
        return;
    edit.setText(text);
    if (!edit.hasFocus())
        edit.setCursorPosition(0);
}

} // namespace

QWidget* makeTextWidget(DialogWindow& window, Control& control)
{
    control.widget = control.kind == Kind::combo           ? makeCombo(window, control)
                     : control.kind == Kind::multiLineEdit ? makeMultiLineEdit(window, control)
                                                           : makeEdit(window, control);
    showReadOnly(control);
    return control.widget;
}

void showFieldText(Control& control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control.widget)) {
        showLine(*edit, toQt(control.text));
    } else if (auto* combo = qobject_cast<QComboBox*>(control.widget); combo && combo->isEditable()) {
        showLine(*combo->lineEdit(), toQt(control.text));
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(control.widget)) {
        lines->setPlainText(toQt(control.text).replace("\r\n", "\n"));
    }
}

void showReadOnly(Control& control)
{
    const bool readOnly = control.is(Style::readOnly);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(control.widget)) {
        lines->setReadOnly(readOnly);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control.widget)) {
        edit->setReadOnly(readOnly);
        // A fresh palette returns an editable field to the inherited colours; a read-only one gets
        // the window's colour as its background.
        QPalette colours;
        if (readOnly)
            colours.setBrush(QPalette::Base, colours.window());
        edit->setPalette(colours);
    }
}

void refreshCombo(Control& control)
{
    auto* combo = static_cast<QComboBox*>(control.widget);
    ListContent& list = *control.list;
    // Work is needed if the rows changed or the shown row is no longer the selected one; the flag
    // is cleared either way.
    if (!std::exchange(list.changed, false) && combo->currentIndex() == list.firstSelected())
        return;

    QStringList texts;
    for (const ListRow& row : list.rows)
        texts.append(toQt(row.text));
    QLineEdit* edit = combo->lineEdit();
    // Setting the rows and the index can overwrite the edit's text, caret and selection, so the
    // last two are noted first and the text comes back from the control.
    const int caret = edit ? edit->cursorPosition() : 0;
    const bool allSelected = edit && edit->hasSelectedText() && edit->selectedText() == edit->text();
    if (auto* model = static_cast<QStringListModel*>(combo->model()); model->stringList() != texts)
        model->setStringList(texts);
    combo->setCurrentIndex(list.firstSelected());
    if (edit) {
        showFieldText(control);
        // The caret goes first, since placing it drops the selection.
        edit->setCursorPosition(caret);
        if (allSelected)
            edit->selectAll();
    }
}

} // namespace torvane::inline gui::qt
