// The program's calls on the rows of lists and combos.

#include "dialog_window.hpp"

namespace torvane::inline gui {

using namespace qt;

namespace {

/// The rows of a control; an absent one has none.
const ListContent& contentOf(Dialog dialog, ControlId id)
{
    // The result is a reference, so the empty content has to outlive the call.
    static const ListContent empty;
    const ControlAccess control{dialog, id};
    return control && control->list ? *control->list : empty;
}

// A row that does not exist reads as a default-built one, so getRowText and getRowData need no
// check of their own.
const ListRow& rowOf(Dialog dialog, ControlId id, int row)
{
    static const ListRow empty;
    const ListContent& list = contentOf(dialog, id);
    return list.has(row) ? list.rows[row] : empty;
}

/// Changes what is selected or in view.
void adjust(Dialog dialog, ControlId id, Callback<void(ListContent&, Control&)> change)
{
    if (const ControlAccess control{dialog, id}; control && control->list) {
        // The callback runs before adjust returns, so the lambdas below may capture their callers'
        // locals by reference.
        change(*control->list, *control);
        control.window->invalidate();
    }
}

/// Changes what the rows say.
void rewrite(Dialog dialog, ControlId id, Callback<void(ListContent&)> change)
{
    adjust(dialog, id, [&](ListContent& list, Control&) {
        change(list);
        // Set after the change, because clearRows assigns a whole new ListContent and would wipe a
        // flag set before it.
        list.changed = true;
    });
}

void rewriteRow(Dialog dialog, ControlId id, int row, Callback<void(ListRow&)> change)
{
    rewrite(dialog, id, [&](ListContent& list) {
        // A row outside the list changes nothing, though the list still counts as changed.
        if (list.has(row))
            change(list.rows[row]);
    });
}

} // namespace

void clearRows(Dialog dialog, ControlId id)
{
    // This comes first because it also empties the control's own text, which replacing the rows
    // alone would leave behind.
    selectRow(dialog, id, none);
    // The headings are moved into the new content before the assignment, so they survive; all else
    // returns to its defaults.
    rewrite(dialog, id, [](ListContent& list) { list = {.headings = std::move(list.headings)}; });
}

// Returns the index of the new row, or none when the control is absent or has no list.
int addRow(Dialog dialog, ControlId id, std::string_view text, int data)
{
    int row = none;
    rewrite(dialog, id, [&](ListContent& list) {
        // The count before the push is the index that the new row gets.
        row = list.count();
        list.rows.push_back({std::string{text}, data});
    });
    return row;
}

void insertRow(Dialog dialog, ControlId id, int row, std::string_view text, int data)
{
    rewrite(dialog, id, [&](ListContent& list) {
        // Keeps the caret on the same row: with the caret at 4, inserting at 2 moves it to 5. A
        // row outside the list means appending, which shifts nothing.
        if (list.has(row) && row <= list.caret)
            ++list.caret;
        list.rows.insert(list.has(row) ? list.rows.begin() + row : list.rows.end(), {std::string{text}, data});
    });
}

void deleteRow(Dialog dialog, ControlId id, int row)
{
    rewrite(dialog, id, [&](ListContent& list) {
        if (!list.has(row))
            return;
        list.rows.erase(list.rows.begin() + row);
        // With the caret at 4, deleting row 2 moves it to 3. Deleting row 4 itself moves it to 3
        // only if that was the last row; otherwise it stays on the row that follows.
        if (list.caret > 0 && (row < list.caret || !list.has(list.caret)))
            --list.caret;
    });
}

int countRows(Dialog dialog, ControlId list)
{
    return contentOf(dialog, list).count();
}

std::string getRowText(Dialog dialog, ControlId list, int row)
{
    return rowOf(dialog, list, row).text;
}

void setRowText(Dialog dialog, ControlId list, int row, std::string_view text)
{
    rewriteRow(dialog, list, row, [&](ListRow& content) { content.text = text; });
}

int getRowData(Dialog dialog, ControlId list, int row)
{
    return rowOf(dialog, list, row).data;
}

int findRow(Dialog dialog, ControlId list, std::string_view text)
{
    return contentOf(dialog, list).find([&](const ListRow& row) { return equalsIgnoringCase(row.text, text); });
}

int findRowByPrefix(Dialog dialog, ControlId list, std::string_view prefix)
{
    return contentOf(dialog, list).find([&](const ListRow& row) { return startsWithIgnoringCase(row.text, prefix); });
}

int findRowByData(Dialog dialog, ControlId list, int data)
{
    return contentOf(dialog, list).find([&](const ListRow& row) { return row.data == data; });
}

int getSelectedRow(Dialog dialog, ControlId list)
{
    return contentOf(dialog, list).firstSelected();
}

// The data may be any int, so having no selection needs an answer apart from the numbers.
std::optional<int> getSelectedData(Dialog dialog, ControlId list)
{
    const int row = getSelectedRow(dialog, list);
    return row == none ? std::nullopt : std::optional{getRowData(dialog, list, row)};
}

// The rows come in ascending order, and the vector is empty when nothing is selected.
std::vector<int> getSelectedRows(Dialog dialog, ControlId id)
{
    const ListContent& list = contentOf(dialog, id);
    std::vector<int> rows;
    for (int row = 0; row < list.count(); ++row)
        if (list.rows[row].selected)
            rows.push_back(row);
    return rows;
}

void selectRow(Dialog dialog, ControlId id, int row)
{
    adjust(dialog, id, [&](ListContent& list, Control& control) {
        list.selectRange(row, row);
        // For a row outside the list, such as none, the caret and anchor stay put, while the text
        // below is emptied.
        if (list.has(row))
            list.caret = list.anchor = list.rowToReveal = row;
        control.text = list.has(row) ? list.rows[row].text : std::string{};
        control.edited = false;
        // Called last, when the control already holds its new text and edited state.
        showFieldText(control);
    });
}

bool selectRowByData(Dialog dialog, ControlId list, int data)
{
    const int row = findRowByData(dialog, list, data);
    // Runs even when nothing was found: row is then none, which empties the control's text, and
    // the result is false.
    selectRow(dialog, list, row);
    return row != none;
}

void setRowSelected(Dialog dialog, ControlId id, int row, bool selected)
{
    adjust(dialog, id, [&](ListContent& list, const Control& control) {
        if (list.has(row) && selected && !control.is(Style::multiple))
            selectRow(dialog, id, row);
        else if (list.has(row))
            list.rows[row].selected = selected;
    });
}

void selectAllRows(Dialog dialog, ControlId id, bool selected)
{
    adjust(dialog, id, [&](ListContent& list, const Control& control) {
        // Selecting all is ignored unless the control allows several rows; deselecting works for
        // either sort.
        if (!selected || control.is(Style::multiple))
            list.selectRange(none, selected ? list.count() : none);
    });
}

int getTopRow(Dialog dialog, ControlId list)
{
    // The window is arranged before the read, so that the top row belongs to the present layout.
    if (auto* window = widgetAs<DialogWindow>(dialog))
        window->arrange();
    return contentOf(dialog, list).top;
}

void setTopRow(Dialog dialog, ControlId id, int row)
{
    adjust(dialog, id, [&](ListContent& list, Control&) {
        list.top = std::max(row, 0);
        // Drops a row that selectRow or scrollToRow asked to have in view, so that it doesn't
        // compete with the top set here.
        list.rowToReveal = none;
    });
}

void scrollToRow(Dialog dialog, ControlId id, int row)
{
    adjust(dialog, id, [&](ListContent& list, Control&) { list.rowToReveal = row; });
}

void setRowCells(Dialog dialog, ControlId list, int row, std::vector<Cell> cells)
{
    rewriteRow(dialog, list, row, [&](ListRow& content) { content.cells = std::move(cells); });
}

// Replaces all the headings at once; clearRows keeps them.
void setColumnHeadings(Dialog dialog, ControlId id, std::vector<std::string> headings)
{
    rewrite(dialog, id, [&](ListContent& list) { list.headings = std::move(headings); });
}

} // namespace torvane::inline gui
