// The words in which a resources.cpp declares strings, menus, pictures and dialog templates. A template says what
// stands beside what; the window layer works out the pixels, and the tab order is the order of writing.
//
//     const Contribution contribution{[] {
//         strings({{str::noBoard, "The design has no board outline."}});
//         dialog("RUVEX_SUMMARY_DIALOG", "Design Rule Check",
//                column(labelled("Errors found:", text(summary::errorCount)), buttons(ok(), cancel())));
//     }};
#pragma once

#include "platform/catalogue/catalogue.hpp"
#include "platform/catalogue/controls.hpp"

#include <initializer_list>
#include <vector>

namespace torvane::templates {

/// Runs a routine that declares resources when the resource library is loaded.
struct Contribution {
    explicit Contribution(void (*declare)()) { declare(); }
};

// Strings, pictures and data

struct StringEntry {
    StringId id;
    std::string_view text;
};
void strings(std::initializer_list<StringEntry> entries);

/// A tool button's or splash picture: an SVG file of the program directory's icons folder, and its tool tip.
void bitmap(int id, std::string_view file, std::string_view tip = {});
/// A window's icon, from the same folder.
void icon(int id, std::string_view file);
void data(DataType type, std::string_view name, std::string bytes);

// Menus

/// An entry with no command is a separator.
struct MenuEntry {
    int command = 0;
    std::string text;
    bool checked = false;
};
struct DropDown {
    std::string text;
    std::vector<MenuEntry> entries;
};
void menu(std::string_view name, std::vector<DropDown> dropDowns);

/// A key such as "Ctrl+S". It raises `command`, is shown beside the menu's `entry`, and works while that is enabled.
struct Accelerator {
    std::string key;
    int command = 0;
    int entry = 0;
};
void accelerators(std::string_view name, std::vector<Accelerator> keys);

// Dialogs

enum class Kind {
    column,
    row,
    grid,
    group,
    labelled,
    stack,
    buttons,
    stretch,
    text,
    field,
    button,
    swatchButton,
    checkBox,
    radio,
    edit,
    multiLineEdit,
    list,
    combo,
    scrollBar,
    paintedArea,
    picture,
};

namespace Style {
enum : Flags {
    readOnly = 1 << 0,      ///< An edit; or a check box that only displays.
    upperCase = 1 << 1,     ///< An edit.
    spin = 1 << 2,          ///< An edit with up and down arrows.
    fixedPitch = 1 << 3,    ///< An edit, text or list; such a list also scrolls sideways.
    multiple = 1 << 4,      ///< A list in which several rows can be selected.
    swatches = 1 << 5,      ///< A list whose rows have cells of text and colour.
    editable = 1 << 6,      ///< A combo that can be typed in.
    threeState = 1 << 7,    ///< A check box that the user can also leave undecided.
    wrapped = 1 << 8,       ///< A text of several lines.
    defaultButton = 1 << 9, ///< The button that Enter presses.
    help = 1 << 10,         ///< A button that shows help for the current context.
    hidden = 1 << 11,
    disabled = 1 << 12,
};
}

/// A control, or an arrangement of others. In a caption '&' marks the mnemonic; the layer gives one to every caption
/// that lacks it.
struct Node {
    Kind kind = Kind::stretch;
    ControlId id = noControl;
    std::string caption;
    Flags style = 0;
    int characters = 0; ///< The least width; for a grid, its number of columns.
    int lines = 0;      ///< The least height.
    int arrowsId = noControl;
    std::vector<Node> children;

    /// The node with more bits of `Style`.
    Node with(Flags more) &&;
    /// The node with room for so many characters and lines.
    Node sized(int wide, int high = 0) &&;
    /// Numbers a group, a label or any arrangement, so that the program can change, hide or disable it.
    Node numbered(ControlId number) &&;
};

Node arrangement(Kind kind, std::string_view caption, std::vector<Node> children);

/// One above the other. The labels of neighbouring `labelled` controls line up.
template <class... Nodes>
Node column(Nodes... children)
{
    return arrangement(Kind::column, {}, {std::move(children)...});
}

template <class... Nodes>
Node row(Nodes... children)
{
    return arrangement(Kind::row, {}, {std::move(children)...});
}

/// A table, filled row by row.
template <class... Nodes>
Node grid(int columns, Nodes... children)
{
    return arrangement(Kind::grid, {}, {std::move(children)...}).sized(columns);
}

/// A column in a captioned frame.
template <class... Nodes>
Node group(std::string_view caption, Nodes... children)
{
    return arrangement(Kind::group, caption, {std::move(children)...});
}

/// Controls that share one place, of which the program shows one at a time.
template <class... Nodes>
Node stack(Nodes... children)
{
    return arrangement(Kind::stack, {}, {std::move(children)...});
}

/// The row of buttons at the foot of a dialog.
template <class... Nodes>
Node buttons(Nodes... children)
{
    return arrangement(Kind::buttons, {}, {std::move(children)...});
}

/// A label before a control or row, or above a list or multi-line edit. Unless it is numbered, the label is hidden and
/// disabled with its control.
Node labelled(std::string_view label, Node control);
/// Empty room that takes up the slack, or an empty cell of a grid.
Node stretch();

Node text(std::string_view caption);
/// A text that the program changes.
Node text(ControlId id, std::string_view caption = {});
/// A framed value that cannot be edited.
Node field(ControlId id, int characters = 12);
Node button(ControlId id, std::string_view caption);
/// A button that shows a colour.
Node swatchButton(ControlId id, std::string_view caption = {});
Node ok(std::string_view caption = "OK");
Node cancel(std::string_view caption = "Cancel");
Node helpButton(ControlId id);
Node checkBox(ControlId id, std::string_view caption);
/// A click checks a radio and clears the others of its arrangement; in a grid or group, also those of nested rows and
/// columns.
Node radio(ControlId id, std::string_view caption);
Node edit(ControlId id, int characters = 12);
/// An edit with arrows, whose notices come under their own number.
Node spinEdit(ControlId id, ControlId arrowsId, int characters = 6);
Node multiLineEdit(ControlId id, int characters = 40, int lines = 6);
Node list(ControlId id, int characters = 24, int lines = 10);
Node combo(ControlId id, int characters = 18);
Node scrollBar(ControlId id);
/// An area that the program draws on; its size is in characters and lines like any other.
Node paintedArea(ControlId id, int characters, int lines);
/// One of the bitmaps.
Node picture(int bitmapId);

/// A dialog that holds a list or multi-line edit can be resized, and those take up the room.
void dialog(std::string_view name, std::string_view caption, Node content);

// For the window layer. Names ignore case, and what is missing gives null with the last error set.

struct DialogTemplate {
    std::string name;
    std::string caption;
    Node content;
};
struct Picture {
    std::string file;
    std::string tip;
};

const DialogTemplate* findDialog(std::string_view name);
const std::vector<DropDown>* findMenu(std::string_view name);
const std::vector<Accelerator>* findAccelerators(std::string_view name);
const Picture* findBitmap(int id);
const Picture* findIcon(int id);
std::vector<std::string> dialogNames();
/// Every string number or name that was declared twice, which is always a mistake.
std::vector<std::string> duplicateResources();

} // namespace torvane::templates
