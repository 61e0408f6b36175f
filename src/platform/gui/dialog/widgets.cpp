// The widget for each kind of control, and how it reports what the user does.

#include "widgets.hpp"

#include "dialog_window.hpp"
#include "row_list.hpp"

#include <QtWidgets>

namespace torvane::inline gui::qt {
namespace {

// Turns the description of a control into a Qt widget and passes what the user does with it to the
// dialog window as notices. `makeWidget` chooses the widget by the control's kind, then changes
// the font where a fixed pitch is wanted. Widgets and signal handlers here hold references to the
// window and the description, not copies, so both must stay in place while input can arrive.
// Swatches are drawn by one routine, whether as the icon of a captioned button or as the face of a
// bare one.
constexpr int lowestSliderPosition = -255;
constexpr int sliderPages = 10; ///< A page of a slider is this fraction of its travel.

/// A picture whose template gives no size is this many lines high, and as wide again as high.
constexpr int pictureLines = 4;
constexpr int pictureAspect = 4;

// A swatch button is square, this many quarters of a line on each side, with its colour inset by a few pixels.
constexpr int swatchQuarters = 7;
// Leaves room for the frame of a chosen swatch, which takes the outer two pixels, and a gap of
// one.
constexpr int swatchInset = 3;
constexpr double disabledOpacity = 0.35;

class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* parent, const Control& described) : QCheckBox(parent), control(described)
    {
        if (control.is(Style::readOnly))
            setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Refusing the hit makes the mouse pass over a read-only box; `nextCheckState` tests the style
    // again for clicks that come by other ways.
    bool hitButton(const QPoint& at) const override { return !control.is(Style::readOnly) && QCheckBox::hitButton(at); }

    /// Only the program can leave a box of two states undecided.
    void nextCheckState() override
    {
        if (control.is(Style::readOnly))
            return;
        // The cycle is off, on, undecided, off. Qt's own would put undecided before on, and would
        // also offer it in a two-state box once the program had set it.
        if (control.is(Style::threeState))
            setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                          : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
        else
            setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

private:
    const Control& control;
};

/// The toolkit's own exclusive groups cannot be left with none checked.
class Radio : public QRadioButton {
public:
    Radio(QWidget* parent, const Control& described) : QRadioButton(parent), control(described)
    {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override
    {
        // This includes hidden and disabled radios, so none keeps a stale check. `setChecked` does
        // not emit `clicked`, so only the radio that was clicked raises a notice.
        for (QRadioButton* radio : group())
            radio->setChecked(radio == this);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const bool forwards = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
        if (!forwards && event->key() != Qt::Key_Up && event->key() != Qt::Key_Left)
            return QRadioButton::keyPressEvent(event);
        // This radio is kept whatever its state, so the list is not empty and `indexOf` finds it.
        QList<QRadioButton*> radios = group();
        radios.removeIf(
            [this](QRadioButton* radio) { return radio != this && (radio->isHidden() || !radio->isEnabled()); });
        // Wraps at both ends without a negative index: of three radios, Up from 0 gives (0 + 2) %
        // 3 = 2, and Down from 2 gives (2 + 1) % 3 = 0. A lone radio gives itself.
        QRadioButton* next = radios[(radios.indexOf(this) + (forwards ? 1 : radios.size() - 1)) % radios.size()];
        next->setFocus(Qt::TabFocusReason);
        // A real click, so the arrow keys check the radio through `nextCheckState` and raise the
        // same notice as the mouse.
        next->click();
    }

private:
    // Radios belong together when `radioGroupOf` gives the very same object for them, hence the
    // comparison of addresses. Their widgets must already exist, as the pointers are used
    // unchecked.
    QList<QRadioButton*> group() const
    {
        QList<QRadioButton*> radios;
        Control& arrangement = radioGroupOf(control);
        forEachControl(arrangement, [&](const Control& each) {
            if (each.kind == Kind::radio && &radioGroupOf(each) == &arrangement)
                radios.append(static_cast<QRadioButton*>(each.widget));
        });
        return radios;
    }

    const Control& control;
};

class PaintedArea : public Canvas {
public:
    PaintedArea(DialogWindow& owner, const Control& area) : Canvas(&owner), dialog(owner), described(area)
    {
        control = area.id;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            report(Notice::pressed, *event);
        else if (event->button() == Qt::RightButton)
            report(Notice::rightPressed, *event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // In a move event `button()` is always none, so the held buttons are tested instead.
        if (event->buttons() & Qt::LeftButton)
            report(Notice::dragged, *event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            report(Notice::released, *event);
    }

private:
    void report(Notice notice, const QMouseEvent& event)
    {
        // Only the pixel is given; row and cell keep their default, `none`.
        dialog.notify(described, notice, {.pixel = pixelAt(event.position())});
    }

    DialogWindow& dialog;
    const Control& described;
};

template <class Button>
Button* reportingClicks(Button* button, DialogWindow& window, const Control& control)
{
    // Check boxes and radios have no such property. In a QDialog, an auto-default button would
    // take Enter over from the default button when it gets the focus.
    if constexpr (std::is_base_of_v<QPushButton, Button>)
        button->setAutoDefault(false);
    // `clicked` is used rather than `toggled` because it stays silent when the program calls
    // `setChecked`.
    QObject::connect(button, &Button::clicked, &window, [&] { window.notify(control, Notice::clicked); });
    return button;
}

QWidget* makeLabel(DialogWindow& window, const Control& control)
{
    auto* label = new QLabel(&window);
    // Otherwise Qt might take a text that contains tags for rich text.
    label->setTextFormat(Qt::PlainText);
    if (control.lines > 1 || control.is(Style::wrapped))
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* makeSwatchButton(DialogWindow& window, const Control& control)
{
    auto* button = reportingClicks(new SwatchButton(&window), window, control);
    button->doubleClicked = [&] { window.notify(control, Notice::doubleClicked); };
    button->setSwatch({}, false);
    return button;
}

QWidget* makeArrows(DialogWindow& window, const Control& control)
{
    auto* arrows = new QWidget(&window);
    auto* layout = new QVBoxLayout(arrows);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const Notice notice : {Notice::spunUp, Notice::spunDown}) {
        auto* arrow = new QToolButton;
        arrow->setArrowType(notice == Notice::spunUp ? Qt::UpArrow : Qt::DownArrow);
        // While an arrow is held down, `clicked` comes again and again, and each one raises a
        // notice.
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        // With their size hints ignored, the two arrows share whatever height the control is
        // given.
        arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // `notice` is captured by value, since the loop variable is gone by the time of a click.
        QObject::connect(arrow, &QToolButton::clicked, &window, [&, notice] { window.notify(control, notice); });
        layout->addWidget(arrow);
    }
    return arrows;
}

QWidget* makeScrollBar(DialogWindow& window, const Control& control)
{
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->setRange(lowestSliderPosition, 0);
    // 255 / 10 gives a page of 25.
    bar->setPageStep(-lowestSliderPosition / sliderPages);
    QObject::connect(bar, &QScrollBar::valueChanged, &window, [&] { window.notify(control, Notice::changed); });
    return bar;
}

QWidget* makePicture(DialogWindow& window, const Control& control)
{
    auto* label = new QLabel(&window);
    label->setAlignment(Qt::AlignCenter);
    // The last error is put back below, so that looking for a picture leaves no trace in it.
    const SavedError error = saveLastError();
    if (const templates::Picture* picture = templates::findBitmap(control.id)) {
        const QFontMetrics font = window.fontMetrics();
        // Height and width fall back separately: with a line height of 16 and no size given, the
        // picture gets 64 by 256.
        const int height = font.height() * (control.lines > 0 ? control.lines : pictureLines);
        const int width =
            control.characters > 0 ? font.horizontalAdvance(u'0') * control.characters : pictureAspect * height;
        label->setPixmap(loadIcon(picture->file).pixmap(QSize{width, height}, window.devicePixelRatio()));
    }
    restoreLastError(error);
    return label;
}

QWidget* makeBareWidget(DialogWindow& window, Control& control)
{
    switch (control.kind) {
    case Kind::group: return new QGroupBox(&window);
    case Kind::labelled:
    case Kind::text: return makeLabel(window, control);
    case Kind::button: return reportingClicks(new QPushButton(&window), window, control);
    case Kind::swatchButton: return makeSwatchButton(window, control);
    case Kind::checkBox: return reportingClicks(new CheckBox(&window, control), window, control);
    case Kind::radio: return reportingClicks(new Radio(&window, control), window, control);
    case Kind::field:
    case Kind::edit:
    case Kind::multiLineEdit:
    case Kind::combo: return makeTextWidget(window, control);
    case Kind::list: return new RowList(window, control);
    case Kind::scrollBar: return control.is(Style::spin) ? makeArrows(window, control) : makeScrollBar(window, control);
    case Kind::paintedArea: return new PaintedArea(window, control);
    case Kind::picture: return makePicture(window, control);
    default: return nullptr;
    }
}

} // namespace

QWidget* makeWidget(DialogWindow& window, Control& control)
{
    QWidget* widget = makeBareWidget(window, control);
    if (widget && (control.is(Style::fixedPitch) || control.kind == Kind::multiLineEdit)) {
        QFont font = window.font();
        // The system's fixed font comes first, then the generic family; the style hint guides Qt
        // if neither is found.
        font.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), "monospace"});
        font.setStyleHint(QFont::Monospace);
        widget->setFont(font);
    }
    return widget;
}

void paintSwatch(QPainter& painter, const QRect& area, std::optional<Rgb> colour, const QPalette& palette)
{
    // A one-pixel pen draws a pixel beyond the rectangle's width and height, so a 16-pixel area
    // needs an outline of 15.
    const QRect outline = area.adjusted(0, 0, -1, -1);
    painter.setPen(palette.color(QPalette::Dark));
    painter.setBrush(colour ? QBrush{toColour(*colour)} : QBrush{});
    painter.drawRect(outline);
    if (!colour)
        painter.drawLine(outline.bottomLeft(), outline.topRight());
}

void SwatchButton::setSwatch(std::optional<Rgb> newColour, bool isChosen)
{
    colour = newColour;
    chosen = isChosen;
    QPixmap patch{iconSize()};
    // A new pixmap has undefined contents, and a swatch without a colour leaves its inside
    // unpainted.
    patch.fill(Qt::transparent);
    QPainter painter{&patch};
    paintSwatch(painter, patch.rect(), colour, palette());
    painter.end();
    // This also schedules a repaint, which a button without a caption needs although it never
    // shows the icon.
    setIcon(patch);
}

QSize SwatchButton::sizeHint() const
{
    // A line height of 16 gives a side of 28.
    const int side = fontMetrics().height() * swatchQuarters / 4;
    return text().isEmpty() ? QSize{side, side} : QPushButton::sizeHint();
}

void SwatchButton::paintEvent(QPaintEvent* event)
{
    if (!text().isEmpty())
        QPushButton::paintEvent(event);
    QPainter painter{this};
    if (text().isEmpty()) {
        painter.setOpacity(isEnabled() ? 1 : disabledOpacity);
        paintSwatch(painter, rect().adjusted(swatchInset, swatchInset, -swatchInset, -swatchInset), colour, palette());
    }
    // `paintSwatch` leaves its brush set, and the frame below would be filled with it, hiding the
    // swatch.
    painter.setBrush(Qt::NoBrush);
    if (chosen)
        painter.setPen(QPen{palette().windowText(), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
    else if (hasFocus() && text().isEmpty())
        painter.setPen(QPen{palette().windowText(), 1, Qt::DotLine});
    else
        return;
    // The inset keeps the two-pixel pen, which straddles the edge, inside the button.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void SwatchButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class is not called, as it would treat this as another press and so lead to a
    // second `clicked`.
    if (event->button() == Qt::LeftButton)
        doubleClicked();
}

} // namespace torvane::inline gui::qt
