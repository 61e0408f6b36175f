// The program's calls on any control, and on check boxes, radios, edits, swatches and scroll bars.

#include "dialog_window.hpp"
#include "widgets.hpp"

#include <QtWidgets>

namespace torvane::inline gui {

using namespace qt;

namespace {

// Compares the flag first, so a call that changes nothing causes no layout. The widget is
// untouched here: `arrange` later turns the flag into what is seen.
void setStyle(Dialog dialog, ControlId id, Flags bit, bool on)
{
    if (const ControlAccess control{dialog, id}; control && control->is(bit) != on) {
        control->style = withFlag(control->style, bit, on);
        control.window->invalidate();
    }
}

// Puts a CR before each LF that lacks one: "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is.
// A CR on its own is kept.
std::string withCrLf(std::string_view text)
{
    std::string result;
    for (const char letter : text) {
        if (letter == '\n' && !result.ends_with('\r'))
            result += '\r';
        result += letter;
    }
    return result;
}

/// That of an edit, or of a combo that can be typed in.
QLineEdit* lineEditOf(const ControlAccess& control)
{
    // A combo that cannot be typed in has no line edit, so this gives null for it, as for an
    // absent control.
    const auto* combo = control.as<QComboBox>();
    return combo ? combo->lineEdit() : control.as<QLineEdit>();
}

} // namespace

bool hasControl(Dialog dialog, ControlId control)
{
    return static_cast<bool>(ControlAccess{dialog, control});
}

void showControl(Dialog dialog, ControlId control, bool shown)
{
    setStyle(dialog, control, Style::hidden, !shown);
}

bool isControlShown(Dialog dialog, ControlId id)
{
    // Goes by the flags of the control and its arrangements, not by the widget, so the answer
    // holds even before the pending layout has run.
    const ControlAccess control{dialog, id};
    return control && isShown(*control);
}

void enableControl(Dialog dialog, ControlId control, bool enabled)
{
    setStyle(dialog, control, Style::disabled, !enabled);
}

void enableControls(Dialog dialog, std::initializer_list<ControlId> controls, bool enabled)
{
    // However many flags change, the window queues a single layout for them.
    for (const ControlId control : controls)
        enableControl(dialog, control, enabled);
}

bool isControlEnabled(Dialog dialog, ControlId id)
{
    const ControlAccess control{dialog, id};
    return control && isEnabled(*control);
}

void focusControl(Dialog dialog, ControlId id)
{
    if (const ControlAccess control{dialog, id}; control && control->widget) {
        // A widget that is disabled refuses the focus, and one just enabled by the program stays
        // disabled until the layout runs. So a pending layout is done first.
        control.window->arrange();
        control->widget->setFocus();
    }
}

std::string getText(Dialog dialog, ControlId id)
{
    // A list, or a combo that cannot be typed in, answers with its selected row. An editable combo
    // answers with its own text, which may match no row.
    const ControlAccess control{dialog, id};
    if (control && control->list && !control->is(Style::editable))
        return getRowText(dialog, id, getSelectedRow(dialog, id));
    return control ? control->text : std::string{};
}

void setText(Dialog dialog, ControlId id, std::string_view text)
{
    const ControlAccess control{dialog, id};
    if (!control)
        return;
    // The first row with exactly this text is selected. `find` gives `none` where no row matches,
    // and that is passed on.
    if (control->list)
        selectRow(dialog, id, control->list->find([&](const ListRow& row) { return row.text == text; }));
    // These marks are set before the comparison below, so even a text equal to the present one
    // counts as the program's and no longer as the user's.
    control->edited = false;
    control->rewritten = true;
    // Converted before comparing, because the stored text has CRLF too. Setting "a\nb" twice on a
    // multi-line edit thus leaves the widget alone the second time.
    std::string bytes = control->kind == Kind::multiLineEdit ? withCrLf(text) : std::string{text};
    if (bytes == control->text)
        return;
    control->text = std::move(bytes);
    // Mnemonics are shared out among all captions together, so a new caption waits for the layout,
    // which also has to measure it. A field's text can be shown at once.
    if (control.as<QLabel>() || control.as<QAbstractButton>() || control.as<QGroupBox>()) {
        control.window->captionsChanged = true;
        control.window->invalidate();
    } else {
        showFieldText(*control);
    }
}

void setNumber(Dialog dialog, ControlId control, std::int64_t number)
{
    setText(dialog, control, std::to_string(number));
}

Rect getControlRect(Dialog dialog, ControlId id)
{
    const ControlAccess control{dialog, id};
    if (!control)
        return {};
    // Geometry is out of date while a layout is due.
    control.window->arrange();
    QRect area;
    // An arrangement without a widget gets the area that its present descendants cover. The
    // control asked for counts even when it is not present itself.
    forEachControl(*control, [&](const Control& each) {
        if (each.widget && (each.present || &each == &*control))
            area |= each.widget->geometry();
    });
    // Position and length are rounded apart, so that a control's size does not depend on where it
    // lies. At a ratio of 1.5, x 5 and width 11 give 8 and 17, so the right edge is 25, though 16
    // alone would round to 24.
    const auto real = [&](int length) { return qRound(length * control.window->devicePixelRatio()); };
    return {real(area.x()), real(area.y()), real(area.x()) + real(area.width()), real(area.y()) + real(area.height())};
}

void setDefaultButton(Dialog dialog, ControlId id)
{
    if (const ControlAccess chosen{dialog, id})
        forEachControl(chosen.window->root, [&](Control& each) {
            // Each control is compared by address, as several may have the same number. Every
            // other one loses the flag, which keeps the default unique; an unknown number changes
            // nothing.
            each.style = withFlag(each.style, Style::defaultButton, &each == &*chosen);
            if (auto* button = qobject_cast<QPushButton*>(each.widget))
                button->setDefault(&each == &*chosen);
        });
}

bool isChecked(Dialog dialog, ControlId control)
{
    return getCheck(dialog, control) == Check::on;
}

void setChecked(Dialog dialog, ControlId control, bool checked)
{
    setCheck(dialog, control, checked ? Check::on : Check::off);
}

Check getCheck(Dialog dialog, ControlId id)
{
    const ControlAccess control{dialog, id};
    // Asked first because Qt reports a partially checked box as checked too.
    if (const auto* box = control.as<QCheckBox>(); box && box->checkState() == Qt::PartiallyChecked)
        return Check::undecided;
    const auto* button = control.as<QAbstractButton>();
    return button && button->isChecked() ? Check::on : Check::off;
}

void setCheck(Dialog dialog, ControlId id, Check check)
{
    const ControlAccess control{dialog, id};
    if (auto* box = control.as<QCheckBox>())
        box->setCheckState(check == Check::on    ? Qt::Checked
                           : check == Check::off ? Qt::Unchecked
                                                 : Qt::PartiallyChecked);
    else if (auto* radio = control.as<QRadioButton>())
        radio->setChecked(check == Check::on);
}

void checkRadio(Dialog dialog, std::span<const ControlId> group, ControlId chosen)
{
    // Each radio is set through an access of its own, so none of these changes reaches the handler
    // as a notice.
    for (const ControlId radio : group)
        setChecked(dialog, radio, radio == chosen);
}

void limitText(Dialog dialog, ControlId edit, int bytes)
{
    // Merely stores the limit; a text that is already longer is not cut here.
    if (const ControlAccess control{dialog, edit})
        control->limit = bytes;
}

void setReadOnly(Dialog dialog, ControlId edit, bool readOnly)
{
    // `setStyle` skips a flag that already has this value, but the widget is brought into line
    // either way.
    setStyle(dialog, edit, Style::readOnly, readOnly);
    if (const ControlAccess control{dialog, edit})
        showReadOnly(*control);
}

void selectField(Dialog dialog, ControlId edit)
{
    // Focusing also runs a pending layout, which may refresh a combo, so the selection is made
    // after it.
    focusControl(dialog, edit);
    const ControlAccess control{dialog, edit};
    if (QLineEdit* line = lineEditOf(control))
        line->selectAll();
    else if (auto* lines = control.as<QPlainTextEdit>())
        lines->selectAll();
}

void putCaretAtEnd(Dialog dialog, ControlId edit)
{
    const ControlAccess control{dialog, edit};
    // Moves the caret without marking, which drops any selection. The focus stays where it is.
    if (QLineEdit* line = lineEditOf(control))
        line->end(false);
    else if (auto* lines = control.as<QPlainTextEdit>())
        lines->moveCursor(QTextCursor::End);
}

bool isEdited(Dialog dialog, ControlId edit)
{
    const ControlAccess control{dialog, edit};
    return control && control->edited;
}

void setEdited(Dialog dialog, ControlId edit, bool edited)
{
    if (const ControlAccess control{dialog, edit})
        control->edited = edited;
}

void setSwatch(Dialog dialog, ControlId id, std::optional<Rgb> colour, bool chosen)
{
    if (const ControlAccess control{dialog, id}; auto* button = control.as<SwatchButton>())
        button->setSwatch(colour, chosen);
}

void setSliderRange(Dialog dialog, ControlId id, int lowest, int highest)
{
    if (const ControlAccess control{dialog, id}; auto* bar = control.as<QScrollBar>()) {
        bar->setRange(lowest, highest);
        // A page is about a tenth of the range, and at least 1: 0 to 1000 gives 100, while 0 to 5
        // gives 0 and so 1. Dividing before subtracting keeps the difference of extreme ends from
        // overflowing.
        bar->setPageStep(std::max(1, highest / 10 - lowest / 10));
    }
}

void setSliderPosition(Dialog dialog, ControlId id, int position)
{
    // The bar clamps the value to its present range, so the range has to be set before the
    // position.
    if (const ControlAccess control{dialog, id}; auto* bar = control.as<QScrollBar>())
        bar->setValue(position);
}

int getSliderPosition(Dialog dialog, ControlId id)
{
    const ControlAccess control{dialog, id};
    const auto* bar = control.as<QScrollBar>();
    // An absent bar gives 0 as well, which callers cannot tell from a real position of 0.
    return bar ? bar->value() : 0;
}

} // namespace torvane::inline gui
