// Making a window modal, and message boxes.

#include "modal.hpp"

#include "platform/gui/boxes.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "platform/gui/windows.hpp"

#include <QtWidgets>

namespace torvane::inline gui {
namespace qt {
namespace {

// Gives the window that a new modal one is to stand over. The active modal window comes first, so
// that a box opened from a dialog covers that dialog and not the frame beneath. Hidden candidates
// are passed over, and null leaves the box without a parent.
QWidget* windowToCover(Window owner)
{
    for (QWidget* candidate : {QApplication::activeModalWidget(), widgetOf(owner), widgetOf(GUIgetMainWindow())})
        if (candidate && candidate->window()->isVisible())
            return candidate->window();
    return nullptr;
}

} // namespace

ModalWindow::ModalWindow(QDialog& dialog, Window handle, Window owner) : window(dialog), scope(handle)
{
    // The flags are passed along because setting a parent without them would turn the dialog into
    // a plain child inside its parent. Setting a parent also hides a widget, so this has to come
    // before the dialog is shown.
    dialog.setParent(windowToCover(owner), dialog.windowFlags());
    dialog.setWindowModality(Qt::WindowModal);
    // The window lives on our stack, so a frame that is destroyed under it must not take it along.
    if (QWidget* parent = dialog.parentWidget())
        QObject::connect(parent, &QObject::destroyed, &dialog, [&dialog] { dialog.setParent(nullptr); });
}

ModalWindow::~ModalWindow()
{
    // This is asked before hiding, since a hidden window is no longer active. The parent is
    // activated only if the dialog was, so a user who has gone to another window, such as the help
    // viewer, is not pulled away.
    const bool wasActive = window.isActiveWindow();
    window.hide();
    if (wasActive && window.parentWidget())
        window.parentWidget()->activateWindow();
}

// The window must have been shown already, as it has no window handle before that. The wait ends
// after 200 milliseconds even if the window never appears, and the last pump handles what arrived
// with the exposure.
void awaitExposure(QWidget& window)
{
    constexpr int patience = 200;
    for (const QDeadlineTimer deadline{patience}; !window.windowHandle()->isExposed() && !deadline.hasExpired();) {
        QThread::msleep(1);
        pumpToolkit();
    }
    pumpToolkit();
}

// Returns once the box is hidden, however that came about; the caller then reads the result from
// the box, which it still owns. The handle must be registered beforehand.
void runBox(QDialog& box, Window handle, Window owner)
{
    const ModalWindow modal{box, handle, owner};
    const QShortcut help{Qt::Key_F1, &box, [handle] { deferInput(handle, runHelpHandler); }};
    box.show();
    runUntil([&] { return !box.isVisible(); });
}

} // namespace qt

using namespace qt;

namespace {

// Every answer that `answersOf` can give needs a row here, because `messageBox` uses the row it
// finds without checking that there is one.
constexpr std::pair<Answer, QMessageBox::StandardButton> buttonOfAnswer[] = {{Answer::ok, QMessageBox::Ok},
                                                                             {Answer::cancel, QMessageBox::Cancel},
                                                                             {Answer::yes, QMessageBox::Yes},
                                                                             {Answer::no, QMessageBox::No}};

/// The first is the default, and the last is what Esc gives.
std::vector<Answer> answersOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::okCancel: return {Answer::ok, Answer::cancel};
    case MessageButtons::yesNo: return {Answer::yes, Answer::no};
    case MessageButtons::yesNoCancel: return {Answer::yes, Answer::no, Answer::cancel};
    default: return {Answer::ok};
    }
}

constexpr Rgb errorDisc = rgb(200, 55, 50);
constexpr Rgb warningDisc = rgb(225, 145, 20);
constexpr Rgb noticeDisc = rgb(50, 125, 195);

/// A sign on a coloured disc, which is sharp at any size.
QPixmap drawIcon(MessageIcon icon, const QWidget& box)
{
    const auto [sign, colour] = icon == MessageIcon::error      ? std::pair{u'×', errorDisc}
                                : icon == MessageIcon::warning  ? std::pair{u'!', warningDisc}
                                : icon == MessageIcon::question ? std::pair{u'?', noticeDisc}
                                                                : std::pair{u'i', noticeDisc};
    // Two and a half lines of text: a line of 16 gives a disc of 40 and a sign of 26. On a screen
    // with a pixel ratio of 2 the picture holds 80 by 80 pixels, but is still painted in units of
    // 40.
    const int side = box.fontMetrics().height() * 5 / 2;
    QPixmap picture{QSize{side, side} * box.devicePixelRatio()};
    picture.setDevicePixelRatio(box.devicePixelRatio());
    picture.fill(Qt::transparent);
    QFont font = box.font();
    font.setBold(true);
    font.setPixelSize(side * 2 / 3);
    QPainter painter{&picture};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toColour(colour));
    painter.drawEllipse(0, 0, side, side);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(0, 0, side, side, Qt::AlignCenter, QChar{sign});
    return picture;
}

} // namespace

Answer messageBox(Window owner, std::string_view text, std::string_view caption, MessageIcon icon,
                  MessageButtons buttons)
{
    const std::vector<Answer> answers = answersOf(buttons);
    if (const auto& answer = puppet::hooks().answerMessage)
        return answer(text, answers);
    // With no way to show a box, the text goes to the standard error stream and the answer is the
    // one that Esc would give, such as `cancel` or `no`.
    if (!startToolkit() || hasQuit()) {
        std::fprintf(stderr, "%s: %s\n", std::string{caption}.c_str(), std::string{text}.c_str());
        return answers.back();
    }

    QMessageBox box{QMessageBox::NoIcon, toQt(caption), toQt(text).remove('\r')};
    box.setIconPixmap(drawIcon(icon, box));
    // Otherwise the toolkit would guess the format, and a text that looks like markup would be
    // shown as such.
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> offered;
    for (const Answer answer : answers)
        offered.push_back(
            box.addButton(std::ranges::find(buttonOfAnswer, answer, [](auto pair) { return pair.first; })->second));
    box.setDefaultButton(offered.front());
    box.setEscapeButton(offered.back());
    runBox(box, registerWindow(&box), owner);
    // `offered` runs parallel to `answers`, so a click on the second of yes, no and cancel has
    // index 1 and gives `no`. If no offered button was clicked, the last answer stands.
    const auto clicked = std::ranges::find(offered, box.clickedButton());
    return clicked == offered.end() ? answers.back() : answers[clicked - offered.begin()];
}

} // namespace torvane::inline gui
