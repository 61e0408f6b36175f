// The controls of an open dialog. A call on a control that the template lacks does nothing, and reads as empty.
// Texts are bytes, and limits count bytes.
#pragma once

#include "platform/gui/dialogs.hpp"

#include <span>
#include <string>

namespace torvane::inline gui {

// Any control

bool hasControl(Dialog dialog, ControlId control);
void showControl(Dialog dialog, ControlId control, bool shown);
bool isControlShown(Dialog dialog, ControlId control);
void enableControl(Dialog dialog, ControlId control, bool enabled);
void enableControls(Dialog dialog, std::initializer_list<ControlId> controls, bool enabled);
bool isControlEnabled(Dialog dialog, ControlId control);
void focusControl(Dialog dialog, ControlId control);
/// A multi-line edit takes LF or CR LF and gives CR LF; a combo gives what it shows.
std::string getText(Dialog dialog, ControlId control);
void setText(Dialog dialog, ControlId control, std::string_view text);
void setNumber(Dialog dialog, ControlId control, std::int64_t number);
/// In the dialog's pixels.
Rect getControlRect(Dialog dialog, ControlId control);
void setDefaultButton(Dialog dialog, ControlId button);

// Check boxes and radios

enum class Check { off = 0, on = 1, undecided = 2 };

bool isChecked(Dialog dialog, ControlId control);
void setChecked(Dialog dialog, ControlId control, bool checked);
Check getCheck(Dialog dialog, ControlId control);
void setCheck(Dialog dialog, ControlId control, Check check);
/// Checks one radio and clears the others; `noControl` clears them all.
void checkRadio(Dialog dialog, std::span<const ControlId> group, ControlId chosen);

// Edits

void limitText(Dialog dialog, ControlId edit, int bytes);
void setReadOnly(Dialog dialog, ControlId edit, bool readOnly);
/// Gives the focus to a field and selects all of it.
void selectField(Dialog dialog, ControlId edit);
void putCaretAtEnd(Dialog dialog, ControlId edit);
/// Only the user sets the flag, and `setText` clears it.
bool isEdited(Dialog dialog, ControlId edit);
void setEdited(Dialog dialog, ControlId edit, bool edited);

// Lists and combos, which are never sorted. Rows count from 0, and `none` is no row.

void clearRows(Dialog dialog, ControlId list);
/// Gives the new row.
int addRow(Dialog dialog, ControlId list, std::string_view text, int data = 0);
void insertRow(Dialog dialog, ControlId list, int row, std::string_view text, int data = 0);
void deleteRow(Dialog dialog, ControlId list, int row);
int countRows(Dialog dialog, ControlId list);
std::string getRowText(Dialog dialog, ControlId list, int row);
void setRowText(Dialog dialog, ControlId list, int row, std::string_view text);
int getRowData(Dialog dialog, ControlId list, int row);
/// The first row with this whole text, or that starts with it, in any case; or with this data.
int findRow(Dialog dialog, ControlId list, std::string_view text);
int findRowByPrefix(Dialog dialog, ControlId list, std::string_view prefix);
int findRowByData(Dialog dialog, ControlId list, int data);

/// The first selected row.
int getSelectedRow(Dialog dialog, ControlId list);
std::optional<int> getSelectedData(Dialog dialog, ControlId list);
std::vector<int> getSelectedRows(Dialog dialog, ControlId list);
/// Selects this row alone and scrolls it into view; `none` selects nothing.
void selectRow(Dialog dialog, ControlId list, int row);
/// False, with nothing selected, when no row has the data.
bool selectRowByData(Dialog dialog, ControlId list, int data);
/// In a multiple list, leaving the other rows as they are.
void setRowSelected(Dialog dialog, ControlId list, int row, bool selected);
void selectAllRows(Dialog dialog, ControlId list, bool selected);

int getTopRow(Dialog dialog, ControlId list);
void setTopRow(Dialog dialog, ControlId list, int row);
void scrollToRow(Dialog dialog, ControlId list, int row);

/// One column's share of a row in a list of swatches: a patch of colour, a text, or both.
struct Cell {
    std::string text;
    std::optional<Rgb> colour;
    bool dimmed = false;
};
/// The columns of all rows line up.
void setRowCells(Dialog dialog, ControlId list, int row, std::vector<Cell> cells);
void setColumnHeadings(Dialog dialog, ControlId list, std::vector<std::string> headings);

// Swatch buttons and scroll bars

void setSwatch(Dialog dialog, ControlId button, std::optional<Rgb> colour, bool chosen = false);
void setSliderRange(Dialog dialog, ControlId bar, int lowest, int highest);
void setSliderPosition(Dialog dialog, ControlId bar, int position);
int getSliderPosition(Dialog dialog, ControlId bar);

} // namespace torvane::inline gui
