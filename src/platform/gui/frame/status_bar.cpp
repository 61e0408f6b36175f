// The status bar: a row of numbered fields that fits any window.

#include "platform/catalogue/catalogue.hpp"
#include "platform/gui/puppet.hpp"
#include "status_fields.hpp"

namespace torvane::inline gui {
namespace qt {
namespace {

/// Fields that ask for this many characters or more share what the others leave. One asked for with a single width
/// keeps the room its text needs while the window has it; one given a range of widths gives way to it.
constexpr int elasticWidth = 20;
constexpr int barPadding = 10;

// Holds its fields in a single grid row, one column for each new place, and finds them again by
// number. The grid is the bar's own layout, so a field added to it becomes the bar's child and is
// deleted with it.
class StatusBar : public QWidget {
public:
    explicit StatusBar(QWidget* parent) : QWidget(parent)
    {
        places->setContentsMargins(0, 1, 0, 1);
        places->setSpacing(0);
        setFixedHeight(fontMetrics().height() + barPadding);
    }

    void add(int number, QWidget* field)
    {
        // The overlay flag is spent by the next field, whatever happens. With three places taken,
        // an overlaid field goes into column 2 and the count stays 3; otherwise it gets column 3
        // and the count becomes 4. In an empty bar there is nothing to share, so it takes column
        // 0.
        const int place = std::exchange(overlay, false) && count > 0 ? count - 1 : count++;
        places->addWidget(field, 0, place);
        // A child added to a bar already on screen stays hidden until it is shown.
        field->show();
        fields[number] = field;
    }

    std::map<int, QWidget*> fields;
    bool overlay = false;

private:
    QGridLayout* places = new QGridLayout{this};
    int count = 0;
};

// Gives null for a window that is no status bar, an unknown number or a field of another kind, so
// callers can try one kind after another.
template <class Field = QWidget>
Field* fieldOf(Window bar, int number)
{
    const auto* statusBar = widgetAs<StatusBar>(bar);
    return statusBar && statusBar->fields.contains(number) ? dynamic_cast<Field*>(statusBar->fields.at(number))
                                                           : nullptr;
}

bool addField(Window bar, int number, std::unique_ptr<QWidget> field)
{
    auto* statusBar = widgetAs<StatusBar>(bar);
    if (!statusBar)
        return fail(SystemError::invalidHandle);
    // Ownership passes to the bar only here; on the failing path above, the pointer still deletes
    // the field.
    statusBar->add(number, field.release());
    return true;
}

CommandField* focusedField()
{
    // Asks the frame rather than the application, so the answer holds even while the frame is not
    // the active window.
    return mainFrame() ? dynamic_cast<CommandField*>(mainFrame()->focusWidget()) : nullptr;
}

} // namespace

QWidget* makeStatusBar(Frame* frame)
{
    return new StatusBar{frame};
}

bool isTyping()
{
    return focusedField() && !focusedField()->isHidden();
}

// Call only while isTyping() holds, since focusedField() is null when no command field has the
// focus.
void typeInField(QKeyEvent& key)
{
    focusedField()->type(key);
}

} // namespace qt

using namespace qt;

bool GUIaddToolText(Window bar, int field, std::string_view text, int leastWidth, int mostWidth)
{
    // Widths 8 to 30 give a fixed field, 20 to 60 one that gives way, and 30 to 30 one that keeps
    // its text.
    const FieldWidth kind = leastWidth < elasticWidth ? FieldWidth::fixed
                            : leastWidth < mostWidth  ? FieldWidth::givesWay
                                                      : FieldWidth::keepsText;
    auto widget = std::make_unique<TextField>(std::min(mostWidth, elasticWidth), kind);
    widget->setBytes(text);
    return addField(bar, field, std::move(widget));
}

bool GUIaddToolEdit(Window bar, int field, int limit)
{
    return addField(bar, field, std::make_unique<CommandField>(limit));
}

bool GUIaddToolTrafficLight(Window bar, int field)
{
    return addField(bar, field, std::make_unique<TrafficLight>());
}

void GUIoverlayNextTool(Window bar)
{
    if (auto* statusBar = widgetAs<StatusBar>(bar))
        statusBar->overlay = true;
}

bool GUIsetToolText(Window bar, int field, std::string_view text)
{
    if (auto* label = fieldOf<TextField>(bar, field))
        label->setBytes(text);
    else if (auto* edit = fieldOf<CommandField>(bar, field))
        edit->setBytes(text);
    else
        return fail(SystemError::invalidHandle);
    return true;
}

bool GUIsetToolText(Window bar, int field, StringId text)
{
    return GUIsetToolText(bar, field, loadString(text));
}

std::string GUIgetToolTextStr(Window bar, int field)
{
    if (const auto* label = fieldOf<TextField>(bar, field))
        return label->bytes;
    // After Enter the bytes end with CR LF, until the text is edited or set again.
    const auto* edit = fieldOf<CommandField>(bar, field);
    return edit ? edit->bytes() : std::string{};
}

void setToolLight(Window bar, int field, Light light)
{
    if (auto* widget = fieldOf<TrafficLight>(bar, field))
        widget->setLight(light);
}

void showToolField(Window bar, int field, bool shown)
{
    if (QWidget* widget = fieldOf(bar, field))
        widget->setVisible(shown);
}

void focusToolField(Window bar, int field)
{
    if (auto* edit = fieldOf<CommandField>(bar, field)) {
        edit->setFocus();
        // Puts the cursor after the last character and selects nothing, so typing adds to the
        // text.
        edit->end(false);
    }
}

bool hasToolFieldFocus(Window bar, int field)
{
    // Without the first test, an unknown field would compare equal to a missing focus, both being
    // null.
    return isTyping() && focusedField() == fieldOf(bar, field);
}

namespace puppet {

std::vector<std::string> shownToolText(Window bar, int field)
{
    std::vector<std::string> shown;
    // A field that is no TextField leaves the list empty.
    if (const auto* label = fieldOf<TextField>(bar, field))
        for (const QString& part : label->shownParts())
            shown.push_back(toBytes(part));
    return shown;
}

} // namespace puppet
} // namespace torvane::inline gui
