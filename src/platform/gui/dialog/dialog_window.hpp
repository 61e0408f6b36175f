// The window of an open dialog, and the steps that make and arrange its controls.
#pragma once

#include "platform/gui/dialog/control.hpp"
#include "platform/gui/loop/loop.hpp"

#include <QDialog>
#include <QTimer>
#include <unordered_map>

namespace torvane::inline gui::qt {

class DialogWindow : public QDialog {
public:
    DialogWindow(const templates::DialogTemplate& source, const DialogHandler& routines);
    ~DialogWindow() override;

    Control* find(ControlId id) const;
    /// Queues the handler's answer to what the user did.
    void notify(const Control& control, Notice notice, NoticePlace place = {});
    /// Queues a routine of the handler, which is dropped once the dialog has its result.
    void post(Routine routine);
    /// Has the dialog laid out before it is next painted.
    void invalidate();
    /// Lays it out now, if that is due.
    void arrange();
    /// Does what Esc does.
    void cancel();

    const std::string name;
    const DialogHandler& handler;
    const Window handle;
    Control root;
    std::optional<int> outcome;
    NoticePlace noticePlace;
    QTimer timer;
    bool programIsActing = false; ///< What the widgets report meanwhile is not the user's doing.
    bool captionsChanged = true;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(Control& control, const templates::Node& node);
    void deliver(const Control& control, Notice notice);
    void finish(const DialogRoutine& routine, int result);
    void pressDefaultButton();
    void fitToContent();

    std::unordered_map<ControlId, Control*> numbered;
    QSize fittedSize;
    QList<QRect> framedAreas;
    bool resizable = false;
    bool layoutDue = false;
    bool tickQueued = false;
};

/// A control found for one of the program's calls, during which the widgets raise no notice.
class ControlAccess : Pinned {
public:
    ControlAccess(Dialog dialog, ControlId id);
    ~ControlAccess();

    explicit operator bool() const { return control != nullptr; }
    Control& operator*() const { return *control; }
    Control* operator->() const { return control; }
    /// Null when the control is absent or of another kind.
    template <class Widget>
    Widget* as() const
    {
        return control ? dynamic_cast<Widget*>(control->widget) : nullptr;
    }

    DialogWindow* const window;

private:
    Control* const control;
    const bool wasActing;
};

/// Makes the widget of a control, if its kind has one.
QWidget* makeWidget(DialogWindow& window, Control& control);
/// Makes an edit, a field, a multi-line edit or a combo.
QWidget* makeTextWidget(DialogWindow& window, Control& control);
/// Shows the control's `text` in such a widget.
void showFieldText(Control& control);
/// Shows whether the control's text can be changed.
void showReadOnly(Control& control);
/// Brings a combo's widget up to date with its rows.
void refreshCombo(Control& control);
/// Shows every caption, each with a mnemonic of its own where one is left. Once the user has seen them, the controls
/// keep the mnemonics that they have where their captions allow.
void showCaptions(Control& root, bool keepMnemonics);

/// Works out which controls are present, and how much room they want.
void measure(Control& root);
/// The least size of the dialog, if it is at least this wide.
QSize leastSize(const Control& root, int width);
/// Gives each widget its place, and calls back for those whose size changed.
void place(Control& root, QSize size, Callback<void(Control&)> resized);
/// The least size at which a control with no children shows all that it should; `width` matters to wrapped texts.
QSize leastSizeOfWidget(const Control& control, int width = 0);

} // namespace torvane::inline gui::qt
