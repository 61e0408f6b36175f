// Painting, scrolling and selecting in a list.

#include "row_list.hpp"

#include "dialog_window.hpp"
#include "widgets.hpp"

#include <QtWidgets>
#include <numeric>

namespace torvane::inline gui::qt {
namespace {

// Widest measures with the same flags that paintText draws with, so that tabs take the same room
// in both.
constexpr int textFlags = Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextSingleLine;

// Pixels added to a line of text to make a row: a swatch keeps this much clear above and below it.
constexpr int swatchInset = 3;
constexpr int swatchLeading = 2 * swatchInset;
constexpr int fixedPitchLeading = 1;
constexpr int textLeading = 3;
constexpr int headingLeading = 6;

constexpr int paddingShare = 3; ///< The padding of a cell is this fraction of a line.
constexpr double dimmedOpacity = 0.45;

/// The widest of many texts. Beyond the first few, only one that has more bytes than any before is measured.
struct Widest {
    int pixels = 0;
    std::size_t bytes = 0;
    int seen = 0;

    void add(const QFontMetrics& font, std::string_view text, int extra)
    {
        constexpr int alwaysMeasured = 200;
        if (++seen <= alwaysMeasured || text.size() > bytes)
            pixels = std::max(pixels, font.size(textFlags, toQt(text)).width() + extra);
        bytes = std::max(bytes, text.size());
    }
};

} // namespace

RowList::RowList(DialogWindow& owner, Control& described)
    : QAbstractScrollArea(&owner), dialog(owner), control(described), list(*described.list)
{
}

int RowList::rowHeight() const
{
    // Swatches take precedence over a fixed pitch. With a font 16 pixels high, rows are 22, 17 or
    // otherwise 19 high.
    return fontMetrics().height() + (control.is(Style::swatches)     ? swatchLeading
                                     : control.is(Style::fixedPitch) ? fixedPitchLeading
                                                                     : textLeading);
}

int RowList::headingHeight() const
{
    return list.headings.empty() ? 0 : fontMetrics().height() + headingLeading;
}

int RowList::padding() const
{
    return fontMetrics().height() / paddingShare;
}

int RowList::contentWidth() const
{
    return std::max(longestText, std::accumulate(columnWidths.begin(), columnWidths.end(), 0));
}

/// From our own size, since the viewport of a dialog that has yet to show has none.
int RowList::rowsInView() const
{
    const int bar = horizontalScrollBar()->maximum() > 0 ? horizontalScrollBar()->sizeHint().height() : 0;
    // With 200 pixels, a frame of 1 on both sides and rows of 19, this is 198 / 19, or 10. It must
    // not fall below 1: refresh would clamp to an inverted range.
    return std::max(1, (height() - 2 * frameWidth() - headingHeight() - bar) / rowHeight());
}

void RowList::measureColumns()
{
    // Clearing the flag here makes repeated calls cheap; whoever alters the rows or headings must
    // set it again.
    if (!std::exchange(list.changed, false))
        return;
    const QFontMetrics font = fontMetrics();
    const int margins = 4 * padding();
    Widest whole;
    std::vector<Widest> columns(list.headings.size());
    for (const ListRow& row : list.rows) {
        // Other plain rows are elided to the width there is, so they need no measuring.
        if (row.cells.empty() && control.is(Style::fixedPitch))
            whole.add(font, row.text, 2 * padding());
        columns.resize(std::max(columns.size(), row.cells.size()));
        // A coloured cell also needs two row heights for the patch that paintRow puts before its
        // text.
        for (std::size_t cell = 0; cell < row.cells.size(); ++cell)
            columns[cell].add(font, row.cells[cell].text, margins + (row.cells[cell].colour ? 2 * rowHeight() : 0));
    }
    const auto withText = std::ranges::find_if(columns, [](const Widest& column) { return column.bytes > 0; });
    elasticColumn = withText == columns.end() ? 0 : static_cast<int>(withText - columns.begin());
    longestText = whole.pixels;
    columnWidths.clear();
    for (std::size_t cell = 0; cell < columns.size(); ++cell) {
        const int heading =
            cell < list.headings.size() ? font.horizontalAdvance(toQt(list.headings[cell])) + margins : 0;
        columnWidths.push_back(std::max(columns[cell].pixels, heading));
    }
}

QSize RowList::sizeFor(int textWidth, int rows) const
{
    constexpr int mostCharacters = 100;
    const int cells = std::min(std::accumulate(columnWidths.begin(), columnWidths.end(), 0),
                               fontMetrics().horizontalAdvance(u'0') * mostCharacters);
    return {std::max(textWidth + 2 * padding(), cells) + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            headingHeight() + rows * rowHeight() + 2 * frameWidth()};
}

void RowList::refresh()
{
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    // The horizontal range comes first, since rowsInView reads it to see whether the bar takes up
    // some of the height.
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth() - room));
    horizontalScrollBar()->setPageStep(room);
    horizontalScrollBar()->setSingleStep(rowHeight());

    // Kept apart from list.top, because setRange may move the bar, which calls scrollContentsBy
    // and overwrites list.top.
    int top = list.top;
    // A request to reveal is used once. With 10 rows in view and top at 0, row 14 clamps top to
    // between 5 and 14, so it becomes 5 and row 14 shows last; a row already in view leaves top
    // alone.
    if (const int row = std::exchange(list.rowToReveal, none); list.has(row))
        top = std::clamp(top, row - rowsInView() + 1, row);
    verticalScrollBar()->setRange(0, std::max(0, list.count() - rowsInView()));
    verticalScrollBar()->setPageStep(rowsInView());
    verticalScrollBar()->setValue(top);
    // The bar holds the value to its range, so the result is read back: of 12 rows with 10 in
    // view, a top of 5 becomes 2.
    list.top = verticalScrollBar()->value();
    viewport()->update();
}

void RowList::scrollContentsBy(int, int down)
{
    if (down != 0)
        list.top = verticalScrollBar()->value();
    // The whole viewport is painted again, as shifting its pixels would carry the headings along.
    viewport()->update();
}

QRect RowList::cellRect(int row, int cell) const
{
    // With headings 22 high, rows of 19 and top at 3, row 5 starts at 22 + 2 * 19 = 60.
    QRect area{-horizontalScrollBar()->value(), headingHeight() + (row - list.top) * rowHeight(),
               std::max(viewport()->width(), contentWidth()), rowHeight()};
    // Never negative, as the line is at least as wide as the columns together. Giving it to one
    // column makes them fill the line.
    const int spare = area.width() - std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
    for (int column = 0, left = area.left(); column <= cell && column < std::ssize(columnWidths); ++column) {
        const int width = columnWidths[column] + (column == elasticColumn ? spare : 0);
        area = {left, area.top(), width, area.height()};
        left += width;
    }
    return area;
}

int RowList::rowAt(int y) const
{
    // The headings need their own case: at y = 10 with headings 22 high and rows of 19, -12 / 19
    // rounds to 0 and would name the top row. The result may lie outside the list, so choose tests
    // it.
    return list.top + (y < headingHeight() ? -1 : (y - headingHeight()) / rowHeight());
}

NoticePlace RowList::placeOf(QPoint position) const
{
    NoticePlace place{{position.x(), position.y()}, rowAt(position.y()), 0};
    while (place.cell + 1 < std::ssize(columnWidths) && position.x() > cellRect(place.row, place.cell).right())
        ++place.cell;
    return place;
}

void RowList::paintText(QPainter& painter, const QRect& area, std::string_view text) const
{
    const QRect inner = area.adjusted(padding(), 0, -padding(), 0);
    const QString whole = toQt(text);
    painter.drawText(inner, textFlags,
                     control.is(Style::fixedPitch) ? whole
                                                   : fontMetrics().elidedText(whole, Qt::ElideRight, inner.width()));
}

void RowList::paintRow(QPainter& painter, int row) const
{
    const ListRow& content = list.rows[row];
    const QRect line = cellRect(row, none);
    const QColor ink = palette().color(content.selected ? QPalette::HighlightedText : QPalette::Text);
    if (content.selected)
        painter.fillRect(line, palette().highlight());
    painter.setPen(ink);
    if (content.cells.empty())
        paintText(painter, line, content.text);
    for (int column = 0; const Cell& cell : content.cells) {
        QRect area = cellRect(row, column++);
        // Dims the swatch along with the text. The painter is shared by the rows, so the opacity
        // goes back to 1 before the caret is drawn and the next row begins.
        painter.setOpacity(cell.dimmed ? dimmedOpacity : 1);
        if (cell.colour) {
            const QRect patch{area.left() + padding(), area.top() + swatchInset, 2 * rowHeight(),
                              area.height() - 2 * swatchInset};
            paintSwatch(painter, patch, cell.colour, palette());
            area.setLeft(patch.right());
        }
        painter.setPen(ink);
        paintText(painter, area, cell.text);
    }
    painter.setOpacity(1);
    if (row == list.caret && hasFocus()) {
        painter.setPen(QPen{ink, 1, Qt::DotLine});
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(line.adjusted(0, 0, -1, -1));
    }
}

void RowList::paintEvent(QPaintEvent*)
{
    QPainter painter{viewport()};
    painter.setFont(font());
    for (int row = std::max(list.top, 0); row < list.count() && row <= rowAt(viewport()->height()); ++row)
        paintRow(painter, row);

    if (list.headings.empty())
        return;
    painter.fillRect(0, 0, viewport()->width(), headingHeight(), palette().button());
    painter.fillRect(0, headingHeight() - 1, viewport()->width(), 1, palette().mid());
    painter.setPen(palette().color(QPalette::ButtonText));
    for (int column = 0; const std::string& heading : list.headings) {
        // Any row would do here, as the heading takes the left edge and width alone; that keeps it
        // over its column when the list scrolls sideways.
        const QRect cell = cellRect(list.top, column++);
        paintText(painter, {cell.left(), 0, cell.width(), headingHeight()}, heading);
    }
}

void RowList::choose(NoticePlace place, Qt::KeyboardModifiers keys)
{
    const int row = place.row;
    if (!list.has(row))
        return;
    const bool multiple = control.is(Style::multiple);
    // Shift leaves the anchor in place: after a click on row 3, Shift with row 7 selects 3 to 7,
    // and Shift with row 5 then selects 3 to 5.
    if (multiple && (keys & Qt::ShiftModifier)) {
        list.selectRange(list.anchor, row);
    } else {
        list.anchor = row;
        if (multiple && (keys & Qt::ControlModifier))
            list.rows[row].selected = !list.rows[row].selected;
        else
            list.selectRange(row, row);
    }
    list.caret = list.rowToReveal = row;
    refresh();
    // The notice goes out last, so that the program's handler finds the selection, caret and
    // scrolling already up to date.
    dialog.notify(control, Notice::selected, place);
}

void RowList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() >= headingHeight())
        choose(placeOf(event->pos()), event->modifiers());
}

void RowList::mouseMoveEvent(QMouseEvent* event)
{
    const NoticePlace place = placeOf(event->pos());
    // Dragging acts like a click with Shift. Comparing with the caret limits it to one notice per
    // row entered, and Control is left out so that a toggled row stays as it is.
    if ((event->buttons() & Qt::LeftButton) && !(event->modifiers() & Qt::ControlModifier) && place.row != list.caret)
        choose(place, Qt::ShiftModifier);
}

void RowList::mouseDoubleClickEvent(QMouseEvent* event)
{
    const NoticePlace place = placeOf(event->pos());
    if (event->button() == Qt::LeftButton && event->pos().y() >= headingHeight() && list.has(place.row))
        dialog.notify(control, Notice::doubleClicked, place);
}

/// Letters typed in quick succession add up; a first one moves on to the next row that starts with it.
int RowList::rowStartingWith(const QString& typed)
{
    if (!sinceTyping.isValid() || sinceTyping.elapsed() > QApplication::keyboardInputInterval())
        typedAhead.clear();
    sinceTyping.start();
    // With Bar, Base and Cat and the first selected, b moves on to Base; a soon after searches for
    // "ba" from Base itself and stays there.
    const int start = list.caret + (typedAhead.isEmpty() && list.firstSelected() != none ? 1 : 0);
    const std::string prefix = toBytes(typedAhead += typed);
    for (int step = 0; step < list.count(); ++step)
        if (const int row = (start + step) % list.count(); startsWithIgnoringCase(list.rows[row].text, prefix))
            return row;
    return none;
}

void RowList::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers keys = event->modifiers();
    const auto moveTo = [&](int row) {
        row = std::max(0, std::min(row, list.count() - 1));
        // In a multiple list, Control moves the caret alone, without a notice; Space with Control
        // then toggles the row it reached.
        if (!control.is(Style::multiple) || !(keys & Qt::ControlModifier))
            return choose({.row = row}, keys);
        list.caret = list.rowToReveal = row;
        refresh();
    };
    switch (event->key()) {
    case Qt::Key_Up: return moveTo(list.caret - 1);
    // With nothing selected, the first Down selects the caret's own row instead of skipping it.
    case Qt::Key_Down: return moveTo(list.caret + (list.firstSelected() != none || keys & Qt::ControlModifier ? 1 : 0));
    case Qt::Key_PageUp: return moveTo(list.caret - rowsInView());
    case Qt::Key_PageDown: return moveTo(list.caret + rowsInView());
    case Qt::Key_Home: return moveTo(0);
    case Qt::Key_End: return moveTo(list.count() - 1);
    case Qt::Key_Space: return choose({.row = list.caret}, keys);
    }
    if (event->matches(QKeySequence::SelectAll) && control.is(Style::multiple)) {
        list.selectRange(0, list.count());
        refresh();
        dialog.notify(control, Notice::selected, {.row = list.caret});
    } else if (!event->text().isEmpty() && event->text().front().isPrint() && !(keys & Qt::AltModifier)) {
        // No modifiers are passed on, so a capital typed with Shift selects one row and not a
        // range.
        choose({.row = rowStartingWith(event->text())}, {});
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

} // namespace torvane::inline gui::qt
