// A dialog's window: building it, keeping it laid out, and passing what the user does to its handler.

#include "dialog_window.hpp"

#include "platform/gui/boxes/modal.hpp"
#include "row_list.hpp"

#include <QtWidgets>

namespace torvane::inline gui::qt {
namespace {

Control& addChild(Control& parent)
{
    // Each child is allocated by itself, so its address survives growth of the vector. Parent
    // pointers, `numbered` and queued notices rely on that.
    Control& child = *parent.children.emplace_back(std::make_unique<Control>());
    child.parent = &parent;
    return child;
}

/// An unnumbered label is grey when all that the user could work behind it is.
bool looksEnabled(Control& control)
{
    if (control.kind != Kind::labelled || control.id != noControl)
        return isEnabled(control);
    // With no control that takes the focus behind it, the label follows its first child, which
    // must therefore exist.
    bool hasInput = false;
    forEachControl(control, [&](const Control& each) { hasInput |= takesFocus(each); });
    return hasInput ? firstUsable(control) != nullptr : isEnabled(*control.children.front());
}

void showState(Control& control)
{
    if (!control.widget)
        return;
    // `present` comes from `measure`, so this is right only after measuring.
    control.widget->setEnabled(looksEnabled(control));
    control.widget->setVisible(control.present && !control.is(Style::hidden));
}

} // namespace

DialogWindow::DialogWindow(const templates::DialogTemplate& source, const DialogHandler& routines)
    : name(source.name), handler(routines), handle(registerWindow(this))
{
    // Widgets may report changes while they are built and filled; with this set, `notify` does not
    // take them for the user's.
    const ValueScope acting{programIsActing, true};
    setWindowTitle(toQt(source.caption));
    root.kind = Kind::column;
    build(addChild(root), source.content);

    // OK is the default only where the template names no other.
    Control* chosen = nullptr;
    forEachControl(root, [&](Control& each) {
        // The first default other than OK wins: after OK and then Apply, Apply is chosen, and a
        // later OK does not replace it.
        if (each.is(Style::defaultButton) && (!chosen || chosen->id == okButton))
            chosen = &each;
    });
    setDefaultButton(handle, chosen ? chosen->id : okButton);

    connect(&timer, &QTimer::timeout, this, [this] {
        // While one tick waits in the queue, further ones are dropped, so a slow handler does not
        // face a backlog.
        if (!std::exchange(tickQueued, true))
            post([this] {
                // Cleared before the handler runs, so that the timer can queue its next tick
                // meanwhile. A tick that was queued before the timer stopped is ignored.
                tickQueued = false;
                if (timer.isActive() && handler.timer)
                    handler.timer(handle);
            });
    });
    // `arrange` does nothing unless a layout is due, so it is marked first. The event this posts
    // then finds the work done.
    invalidate();
    arrange();
}

DialogWindow::~DialogWindow()
{
    // The widgets refer to the tree, so they go first.
    programIsActing = true;
    hide();
    // Members are destroyed before the QDialog base, which would otherwise delete its child
    // widgets after the tree had gone. Each pointer is nulled before its widget is deleted.
    forEachControl(root, [](Control& each) { delete std::exchange(each.widget, nullptr); });
}

void DialogWindow::build(Control& control, const templates::Node& node)
{
    control.kind = node.kind;
    control.id = node.id;
    control.style = node.style;
    control.characters = node.characters;
    control.lines = node.lines;
    control.text = node.caption;
    if (node.kind == Kind::list || node.kind == Kind::combo)
        control.list = std::make_unique<ListContent>();
    // `makeWidget` is given the control, so its fields and its list are filled in beforehand.
    control.widget = makeWidget(*this, control);
    // `emplace` keeps the first entry of a number. An edit is entered before its arrows, so `find`
    // gives the edit when both have the same number.
    if (node.id != noControl && node.kind != Kind::picture)
        numbered.emplace(node.id, &control);
    resizable |= node.kind == Kind::list || node.kind == Kind::multiLineEdit;

    // Arrows without a number of their own take the edit's, so their notices reach the reactions
    // set for the edit.
    if (node.kind == Kind::edit && control.is(Style::spin))
        build(addChild(control), {.kind = Kind::scrollBar,
                                  .id = node.arrowsId == noControl ? node.id : node.arrowsId,
                                  .style = Style::spin});
    for (const templates::Node& child : node.children)
        build(addChild(control), child);
}

Control* DialogWindow::find(ControlId id) const
{
    const auto found = numbered.find(id);
    return found == numbered.end() ? nullptr : found->second;
}

void DialogWindow::post(Routine routine)
{
    // The outcome is tested when the routine's turn comes, not when it is queued, so one that ends
    // the dialog cancels those still waiting.
    deferInput(handle, [this, routine = std::move(routine)] {
        if (!outcome)
            routine();
    });
}

void DialogWindow::notify(const Control& control, Notice notice, NoticePlace place)
{
    // Tested as the widget reports, since the flag may differ by the time the queue runs. Exposure
    // passes because `arrange` itself reports it, with the flag set.
    if (programIsActing && notice != Notice::exposed)
        return;
    post([=, this, &control] {
        const ValueScope here{noticePlace, place};
        deliver(control, notice);
    });
}

void DialogWindow::deliver(const Control& control, Notice notice)
{
    // A second click may have been queued before the first one's routine disabled the button.
    if (notice == Notice::clicked && !qt::isEnabled(control))
        return;
    bool answered = false;
    // All matching reactions run, in their order in the handler, not just the first.
    for (const Reaction& reaction : handler.on)
        if (reaction.control == control.id && reaction.notice == notice && reaction.routine) {
            reaction.routine(handle);
            answered = true;
        }
    if (notice != Notice::clicked || control.kind != Kind::button)
        return;
    // `accepted` runs even after a reaction has answered the click. Without it, a reaction
    // replaces the default result of 1, and OK alone no longer ends the dialog.
    if (control.id == okButton && (handler.accepted || !answered))
        finish(handler.accepted, 1);
    else if (control.id == cancelButton && (handler.cancelled || !answered))
        finish(handler.cancelled, 0);
    else if (control.is(Style::help) && !answered)
        runHelpHandler();
}

void DialogWindow::finish(const DialogRoutine& routine, int result)
{
    // A routine takes over the decision: the outcome stays unset unless the routine sees to it.
    if (routine)
        routine(handle);
    else
        outcome = result;
}

void DialogWindow::cancel()
{
    // Going through the button lets reactions to it run, and a disabled button blocks Esc as it
    // does a click.
    if (const Control* button = find(cancelButton))
        notify(*button, Notice::clicked);
    else
        post([this] { finish(handler.cancelled, 0); });
}

void DialogWindow::pressDefaultButton()
{
    // A focused push button takes precedence over the default one. Qt ignores `click` on a
    // disabled button.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    forEachControl(root, [&](const Control& each) {
        if (!button && each.present && each.is(Style::defaultButton))
            button = qobject_cast<QPushButton*>(each.widget);
    });
    if (button)
        button->click();
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handling is not called, as it would close the window on Esc without asking the
    // handler.
    switch (event->key()) {
    case Qt::Key_Escape: return cancel();
    case Qt::Key_Return:
    case Qt::Key_Enter: return pressDefaultButton();
    case Qt::Key_F1: return post(runHelpHandler);
    default: event->ignore();
    }
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The window stays open whatever the handler does; closing is treated as a request.
    event->ignore();
    if (handler.closed)
        post([this] { handler.closed(handle); });
    else
        cancel();
}

bool DialogWindow::event(QEvent* event)
{
    // Qt sends such events for reasons of its own too; `arrange` returns at once if nothing is
    // due.
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    return QDialog::event(event);
}

/// A painted area is all picture, so its frame is drawn just outside it.
void DialogWindow::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    painter.setPen(palette().color(QPalette::Mid));
    // An outline covers one pixel more than its rectangle's width. For an area from 10 to 109 it
    // runs from 9 to 110, just clear of the picture on both sides.
    for (const QRect& area : framedAreas)
        painter.drawRect(area.adjusted(-1, -1, 0, 0));
}

void DialogWindow::resizeEvent(QResizeEvent*)
{
    // A resize made by `arrange` itself finds the layout still marked as due, so it posts no
    // second one.
    invalidate();
}

void DialogWindow::invalidate()
{
    // One event serves all changes made before the next layout.
    if (!std::exchange(layoutDue, true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void DialogWindow::arrange()
{
    if (!layoutDue)
        return;
    const ValueScope acting{programIsActing, true};
    // Captions, combo rows and list columns decide how much room is wanted, so they are brought up
    // to date before `measure`. Placing comes after fitting, since it uses the final size.
    if (std::exchange(captionsChanged, false))
        showCaptions(root, isVisible());
    forEachControl(root, [](Control& each) {
        if (each.kind == Kind::combo)
            refreshCombo(each);
        else if (each.kind == Kind::list)
            static_cast<RowList*>(each.widget)->measureColumns();
    });
    measure(root);
    fitToContent();
    place(root, size(), [this](const Control& resized) {
        if (resized.kind == Kind::paintedArea)
            notify(resized, Notice::exposed);
    });
    QList<QRect> areas;
    forEachControl(root, [&](Control& each) {
        showState(each);
        if (each.kind == Kind::paintedArea && each.present)
            areas.append(each.widget->geometry());
        if (each.kind == Kind::list)
            static_cast<RowList*>(each.widget)->refresh();
    });
    // The old frames are compared with the new, and the window is repainted only if they differ.
    if (std::exchange(framedAreas, areas) != areas)
        update();
    // Cleared last, so that changes raised during the layout do not queue another.
    layoutDue = false;
}

/// A dialog that is showing never narrows by itself, or one that reports progress would flicker.
void DialogWindow::fitToContent()
{
    // The size counts as the dialog's own until something else changes it; `fittedSize` is invalid
    // before the first layout.
    const bool sizeIsOurs = !fittedSize.isValid() || size() == fittedSize;
    const bool keepsSize = isVisible() || (resizable && !sizeIsOurs);
    // The present width is passed on so that wrapped texts are measured at the width they will
    // have.
    QSize wanted = leastSize(root, keepsSize ? width() : 0);
    if (resizable) {
        setMinimumSize(leastSize(root, 0).width(), wanted.height());
        // A showing dialog of 400 by 300 whose content now needs 400 by 250 stays at 300, but
        // grows if it needs 320.
        if (keepsSize)
            wanted = wanted.expandedTo(size());
        resize(wanted);
    } else {
        setFixedSize(wanted);
    }
    // Not updated once the user has chosen a size, or the next layout would take that size for the
    // dialog's own.
    if (sizeIsOurs)
        fittedSize = wanted;
}

ControlAccess::ControlAccess(Dialog dialog, ControlId id)
    : window(widgetAs<DialogWindow>(dialog)), control(window ? window->find(id) : nullptr),
      wasActing(window && std::exchange(window->programIsActing, true))
{
}

ControlAccess::~ControlAccess()
{
    // The window is used again here, so it must outlive the access.
    if (window)
        window->programIsActing = wasActing;
}

} // namespace torvane::inline gui::qt
