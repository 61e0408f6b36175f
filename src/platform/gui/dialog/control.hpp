// An open dialog is a tree with one of these for each node of its template.
#pragma once

#include "platform/catalogue/templates.hpp"
#include "platform/gui/dialog_controls.hpp"

#include <QWidget>
#include <deque>
#include <memory>

namespace torvane::inline gui::qt {

using templates::Kind;
namespace Style = templates::Style;

struct ListRow {
    std::string text;
    int data = 0;
    bool selected = false;
    std::vector<Cell> cells;
};

/// What a list or combo holds. Its widget catches up when the dialog is next laid out, so filling it costs little.
struct ListContent {
    std::deque<ListRow> rows;
    std::vector<std::string> headings;
    int top = 0;
    int caret = 0;
    int anchor = 0; ///< Where a range that the user selects starts.
    int rowToReveal = none;
    bool changed = true;

    int count() const { return static_cast<int>(rows.size()); }
    bool has(int row) const { return row >= 0 && row < count(); }
    int firstSelected() const;
    /// Selects the rows between these two, and no other.
    void selectRange(int from, int to);
    /// The first row that passes the test, or none.
    int find(Callback<bool(const ListRow&)> test) const;
};

/// How keen a control is on spare room, which the keenest of an arrangement share.
enum class Appetite { none, frame, field, stretch, list };

/// The least width of a part of a dialog. Labels are measured apart, so that those of neighbours can line up.
struct Breadth {
    int label = 0;
    int afterLabel = 0;
    int unlabelled = 0;

    int whole() const { return std::max(unlabelled, label + afterLabel); }
};

struct Control {
    Kind kind = Kind::stretch;
    ControlId id = noControl;
    Flags style = 0; ///< The program changes `hidden`, `disabled`, `readOnly` and `defaultButton`.
    int characters = 0;
    int lines = 0;
    Control* parent = nullptr;
    std::vector<std::unique_ptr<Control>> children; ///< An edit's only child is its arrows.
    QWidget* widget = nullptr;                      ///< Null for a bare arrangement.

    std::string text; ///< The very bytes that the program gave, until the user changes them.
    int limit = 0;
    bool edited = false;    ///< By the user.
    bool rewritten = false; ///< By the program.
    std::unique_ptr<ListContent> list;
    Control* buddy = nullptr; ///< What a label's mnemonic leads to.
    QChar key;                ///< The letter that was chosen for its mnemonic last, kept by a new caption if it can.

    // Worked out by each layout
    bool present = true;
    Breadth breadth;
    Appetite forWidth = Appetite::none;
    Appetite forHeight = Appetite::none;

    /// The kinds before `stretch` hold other controls.
    bool arranges() const { return kind < Kind::stretch; }
    bool is(Flags bits) const { return hasFlag(style, bits); }
};

/// Visits a control and all below it, in the order of writing.
void forEachControl(Control& control, Callback<void(Control&)> visit);
/// Whether the program has left the control, and the arrangements around it, shown or enabled.
bool isShown(const Control& control);
bool isEnabled(const Control& control);
/// Whether the Tab key stops at it.
bool takesFocus(const Control& control);
/// The first control below this one that takes the focus and is shown and enabled.
Control* firstUsable(Control& control);
/// The arrangement whose radios exclude this one.
Control& radioGroupOf(const Control& radio);

} // namespace torvane::inline gui::qt
