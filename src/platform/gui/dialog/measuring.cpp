// The first half of laying out: which controls are present, how wide they must be, and which want spare room.

#include "dialog_window.hpp"
#include "layout.hpp"
#include "row_list.hpp"

#include <QtWidgets>

namespace torvane::inline gui::qt {
namespace {

// In characters
constexpr int longField = 16;   ///< From here on a field holds names or paths, and is glad of more room.
constexpr int wrappedText = 50; ///< Unless its template says otherwise.
constexpr int longestLine = 90; ///< A longer text wraps.
// Caps only the width taken from the rows; a combo whose template asks for more characters still
// gets them.
constexpr int longestChoice = 40;
constexpr int shortestButton = 11;

// Gives the least width, and the height at that width or at the given one if it is greater. It
// also switches the label's word wrap, so measuring changes the widget.
QSize leastSizeOfText(const Control& control, int width)
{
    auto& label = static_cast<QLabel&>(*control.widget);
    const QFontMetrics font = label.fontMetrics();
    // A label with a buddy draws an ampersand as an underline, so the ampersand must not count
    // towards the width.
    const int flags = Qt::TextExpandTabs | (label.buddy() ? Qt::TextShowMnemonic : 0);
    const int unbroken = font.size(flags, label.text()).width() + 1;
    const int asked = widthOfCharacters(label.font(), control.characters);
    // The width beyond which the text breaks. Wrapped text breaks at the width asked for, or at 50
    // characters if none is; other text at 90 characters, or at the width asked for if that is
    // greater.
    const int most = control.is(Style::wrapped) ? (asked > 0 ? asked : widthOfCharacters(label.font(), wrappedText))
                                                : std::max(asked, widthOfCharacters(label.font(), longestLine));
    label.setWordWrap(unbroken > most);
    // A short text needs only its own width, a long one only the breaking width, and neither gets
    // less than was asked for.
    const int least = std::max(asked, std::min(unbroken, most));
    const int height = label.wordWrap() ? label.heightForWidth(std::max(width, least)) : label.sizeHint().height();
    // Even an empty text keeps the height of one line, and a template with more lines reserves
    // them all.
    return {least, std::max(height, font.lineSpacing() * std::max(control.lines, 1))};
}

/// Wide enough for its first rows, within reason.
int widthOfChoices(const Control& combo)
{
    // Bounds the work for a long list; a wider row after the first 200 doesn't widen the combo.
    constexpr int rowsMeasured = 200;
    const QFontMetrics font = combo.widget->fontMetrics();
    int width = 0;
    for (int row = 0; row < std::min(combo.list->count(), rowsMeasured); ++row)
        width = std::max(width, font.horizontalAdvance(toQt(combo.list->rows[row].text)));
    return std::min(width, widthOfCharacters(combo.widget->font(), longestChoice));
}

// Says how much a single widget wants spare room in one direction. Arrangements get theirs from
// gatherAppetites, and stretches from measure.
Appetite appetiteOfWidget(const Control& control, Qt::Orientation direction)
{
    const bool wide = direction == Qt::Horizontal;
    switch (control.kind) {
    case Kind::list:
    case Kind::multiLineEdit: return Appetite::list;
    case Kind::paintedArea:
        // A painted area of more than 3 lines takes room both ways. A lower one grows only in
        // width, and only from 16 characters on.
        return control.lines > 3                         ? (wide ? Appetite::field : Appetite::stretch)
               : wide && control.characters >= longField ? Appetite::field
                                                         : Appetite::none;
    case Kind::scrollBar: return wide ? Appetite::none : Appetite::frame;
    case Kind::field:
    case Kind::edit:
    case Kind::combo: return wide && control.characters >= longField ? Appetite::field : Appetite::none;
    case Kind::text: return wide && control.is(Style::wrapped) ? Appetite::field : Appetite::none;
    default: return Appetite::none;
    }
}

/// An arrangement is as keen as its keenest child, but its stretches only share out the room that it gets anyway.
void gatherAppetites(Control& control)
{
    const bool framed = control.kind == Kind::group;
    // A group or a row of buttons wants width whatever it holds; the children can only raise this.
    control.forWidth = framed || control.kind == Kind::buttons ? Appetite::frame : Appetite::none;
    control.forHeight = Appetite::none;
    // A stretch competes with its own siblings, but one level up its arrangement counts as no
    // keener than a frame.
    const auto passedUp = [](Appetite child) { return child == Appetite::stretch ? Appetite::frame : child; };
    for (const Control* child : presentChildren(control)) {
        control.forWidth = std::max(control.forWidth, passedUp(child->forWidth));
        control.forHeight = std::max(control.forHeight, passedUp(child->forHeight));
    }
}

/// One above the other, with their labels lined up.
Breadth merged(const Breadth& a, const Breadth& b)
{
    // Each part is the greater of the two: a label of 40 with 100 after it, and one of 60 with 80,
    // give 60 and 100, which is wider than either alone.
    return {std::max(a.label, b.label), std::max(a.afterLabel, b.afterLabel), std::max(a.unlabelled, b.unlabelled)};
}

/// Side by side. The label that begins a row lines up with those above and below it.
Breadth breadthOfRow(const Control& row)
{
    const std::vector<Control*> children = presentChildren(row);
    int whole = 0;
    for (const Control* child : children)
        whole += child->breadth.whole() + gapInRow(row);
    // The loop adds a gap after each child, so one is taken off: three children of 50 with gaps of
    // 8 make 174 - 8 = 166. The limit of 0 serves a row without present children.
    whole = std::max(0, whole - gapInRow(row));
    // A first child whose label is hidden or stands above has a label part of 0, so the row stays
    // out of the lining up.
    if (children.empty() || children.front()->kind != Kind::labelled || children.front()->breadth.label == 0)
        return {.unlabelled = whole};
    return {children.front()->breadth.label, whole - children.front()->breadth.label};
}

// The first child is the control that the label belongs to, so a labelled control must have one.
// If that is absent, the label still takes its width.
Breadth breadthOfLabelled(const Control& labelled)
{
    const Control& control = *labelled.children.front();
    const int body = control.present ? control.breadth.whole() : 0;
    const int label = labelled.is(Style::hidden) ? 0 : leastSizeOfWidget(labelled).width();
    // A label above shares the width with its control, so it must not widen the column of labels.
    if (hasLabelAbove(labelled))
        return {.unlabelled = std::max(label, body)};
    return {label > 0 ? label + spacing().afterLabel : 0, body};
}

// Adds up the columns of the grid. An empty column takes neither width nor gap, as in divideGrid,
// so that measured and placed widths agree.
Breadth breadthOfGrid(const Control& grid)
{
    int whole = 0;
    const std::vector<Breadth> columns = columnsOfGrid(grid);
    for (const Breadth& column : columns)
        if (column.whole() > 0)
            whole += column.whole() + gapInRow(grid);
    whole = std::max(0, whole - gapInRow(grid));
    // Only the first column's labels line up with controls above and below the grid; those of
    // other columns line up among themselves.
    return columns.front().label > 0 ? Breadth{columns.front().label, whole - columns.front().label}
                                     : Breadth{.unlabelled = whole};
}

// Reads the breadths of the children, so these must have been measured before.
Breadth breadthOf(const Control& control)
{
    switch (control.kind) {
    case Kind::stretch: return {};
    case Kind::row:
    case Kind::buttons: return breadthOfRow(control);
    case Kind::labelled: return breadthOfLabelled(control);
    case Kind::grid: return breadthOfGrid(control);
    case Kind::column:
    case Kind::stack: return breadthOfColumn(control);
    case Kind::group: {
        // The title may be wider than the contents. The result is unlabelled, since a group lines
        // up its labels by itself and not with those outside.
        const int inner = std::max(breadthOfColumn(control).whole(), leastSizeOfWidget(control).width());
        return {.unlabelled = inner + 2 * spacing().inGroup};
    }
    default: return {.unlabelled = leastSizeOfWidget(control).width() + widthOfArrows(control)};
    }
}

// Clears only the flag, for the control and all below it. The breadth stays, and breadthOfColumn
// still reads it for a stack.
void withdraw(Control& control)
{
    forEachControl(control, [](Control& each) { each.present = false; });
}

// Stretches don't count, so an arrangement with nothing else present is withdrawn by measure.
bool holdsAnything(const Control& arrangement)
{
    return std::ranges::any_of(arrangement.children,
                               [](const auto& child) { return child->present && child->kind != Kind::stretch; });
}

} // namespace

// Worked out once, from the application's font at the first call. The QApplication must exist by
// then, and a later change of font has no effect here.
const Spacing& spacing()
{
    static const Spacing distances = [] {
        const int line = QFontMetrics{QApplication::font()}.height();
        // Rounds to the nearest pixel: for a line of 20, a share of 14 is (280 + 8) / 16 = 18, and
        // a share of 3 is 4.
        const auto share = [&](int sixteenths) { return (line * sixteenths + 8) / 16; };
        return Spacing{.margin = share(14),
                       .inGroup = share(11),
                       .betweenLines = share(7),
                       .betweenBlocks = share(13),
                       .beside = share(9),
                       .betweenColumns = share(16),
                       .afterLabel = share(9),
                       .tight = share(3)};
    }();
    return distances;
}

// The pointers are borrowed from control.children, in the same order, and last only as long as
// those children do.
std::vector<Control*> presentChildren(const Control& control)
{
    std::vector<Control*> children;
    for (const auto& child : control.children)
        if (child->present)
            children.push_back(child.get());
    return children;
}

// Looks through everything below the label, present or not, so the label doesn't change sides when
// a part is hidden. A scroll bar in spin style is low enough for a label beside it.
bool hasLabelAbove(const Control& labelled)
{
    bool tall = false;
    forEachControl(*labelled.children.front(), [&](const Control& each) {
        tall |= each.kind == Kind::list || each.kind == Kind::multiLineEdit ||
                (each.kind == Kind::paintedArea && each.lines > 3) ||
                (each.kind == Kind::scrollBar && !each.is(Style::spin));
    });
    return tall;
}

// Stretches fit any kind, so an arrangement of stretches alone passes for each. A swatch button
// with a text counts as a plain button.
bool holdsOnly(const Control& arrangement, Kind kind)
{
    return !arrangement.children.empty() && std::ranges::all_of(arrangement.children, [&](const auto& child) {
        const bool looksLikeButton = child->kind == Kind::swatchButton && !child->text.empty();
        return (looksLikeButton ? Kind::button : child->kind) == kind || child->kind == Kind::stretch;
    });
}

// Counts absent children too, so hiding one doesn't change the gap. Measuring and placing both
// call this, and their widths add up only while they get the same answer.
int gapInRow(const Control& row)
{
    if (holdsOnly(row, Kind::swatchButton))
        return spacing().tight;
    const auto standsApart = [](const auto& child) {
        return child->kind == Kind::labelled || child->kind == Kind::radio || child->kind == Kind::checkBox;
    };
    if (std::ranges::count_if(row.children, standsApart) > 1)
        return spacing().betweenColumns;
    const auto isBlock = [](const auto& child) { return child->kind == Kind::column || child->kind == Kind::group; };
    return std::ranges::any_of(row.children, isBlock) ? spacing().betweenBlocks : spacing().beside;
}

// The arrows are the first child of an edit. breadthOf adds this width to the edit, and
// divideWidget takes it off again for the arrows.
int widthOfArrows(const Control& control)
{
    return control.kind == Kind::edit && !control.children.empty() && control.children.front()->present
               ? control.widget->fontMetrics().height() + spacing().tight
               : 0;
}

Breadth breadthOfColumn(const Control& column)
{
    // A stack keeps room for whichever of its controls may be shown next.
    Breadth breadth;
    for (const auto& child : column.children)
        if (child->present || column.kind == Kind::stack)
            breadth = merged(breadth, child->breadth);
    return breadth;
}

// Cells fill the grid row by row: with 3 columns, cell 7 lies in column 1. An absent cell adds no
// width but keeps its place, so the others don't shift. There is at least one column, which the
// remainder needs.
std::vector<Breadth> columnsOfGrid(const Control& grid)
{
    std::vector<Breadth> columns(std::max(grid.characters, 1));
    for (std::size_t cell = 0; cell < grid.children.size(); ++cell)
        if (Breadth& column = columns[cell % columns.size()]; grid.children[cell]->present)
            column = merged(column, grid.children[cell]->breadth);
    return columns;
}

// The control must have a widget of the class that its kind is cast to. The width matters only for
// text, whose height depends on where it wraps.
QSize leastSizeOfWidget(const Control& control, int width)
{
    const QWidget& widget = *control.widget;
    const QFontMetrics font = widget.fontMetrics();
    const int asked = widthOfCharacters(widget.font(), control.characters);
    const int scrollBar = widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int padding = font.height();
    switch (control.kind) {
    case Kind::labelled:
    case Kind::text: return leastSizeOfText(control, width);
    // Only the title; the contents are added by breadthOf and divideGroup.
    case Kind::group: return {font.horizontalAdvance(static_cast<const QGroupBox&>(widget).title()), font.height()};
    case Kind::field:
    case Kind::edit: return {asked + padding, widget.sizeHint().height()};
    case Kind::combo:
        return {std::max(asked, widthOfChoices(control)) + scrollBar + padding, widget.sizeHint().height()};
    case Kind::multiLineEdit: return {asked + scrollBar + padding, font.lineSpacing() * control.lines + padding};
    case Kind::list: return static_cast<const RowList&>(widget).sizeFor(asked, control.lines);
    case Kind::paintedArea: return {asked, font.height() * control.lines};
    case Kind::scrollBar: return {scrollBar, font.height() * (control.lines > 0 ? control.lines : 8)};
    case Kind::button: {
        // A caption of up to 3 characters, ampersand aside, may have a narrow button. The OK
        // button and those in a row of buttons are left out, or "OK" would shrink beside its
        // neighbours.
        const bool terse = static_cast<const QPushButton&>(widget).text().remove('&').size() <= 3 &&
                           control.id != okButton && control.parent->kind != Kind::buttons;
        const int caption = font.size(Qt::TextShowMnemonic, static_cast<const QPushButton&>(widget).text()).width();
        const int least = asked > 0 ? asked : terse ? 0 : widthOfCharacters(widget.font(), shortestButton);
        // The caption gets one and a half line heights of padding: 24 pixels more for a font 16
        // high.
        return {std::max(caption + padding * 3 / 2, least), widget.sizeHint().height() + spacing().tight};
    }
    default: return widget.sizeHint().expandedTo({asked, font.height() * control.lines});
    }
}

// Works from the leaves up, because the breadth, appetite and presence of an arrangement all
// derive from its children. It must run before leastSize and place, which read the results.
void measure(Control& control)
{
    for (const auto& child : control.children)
        measure(*child);

    // Keeps the first present child and withdraws the others. This has to follow the loop above,
    // which marks children as present again.
    if (control.kind == Kind::stack)
        for (bool taken = false; Control * child : presentChildren(control))
            if (std::exchange(taken, true))
                withdraw(*child);

    const bool arranges = control.arranges();
    const bool ownLabel = control.kind == Kind::labelled && control.id != noControl && !control.is(Style::hidden);
    // On a labelled control with an id, the hidden style concerns only the label, so the control
    // beside it stays. Without an id, the whole is withdrawn.
    const bool hidden = control.is(Style::hidden) && !(control.kind == Kind::labelled && control.id != noControl);
    // Undoes the withdrawal of an earlier measuring, so a control that is shown again comes back.
    control.present = true;
    control.breadth = breadthOf(control);
    if (arranges) {
        gatherAppetites(control);
    } else if (control.kind == Kind::stretch) {
        // A stretch grows only in the direction in which its parent lines things up: sideways in a
        // row, downwards in a column or group, and in a grid not at all.
        const Kind around = control.parent->kind;
        control.forWidth = around == Kind::row || around == Kind::buttons ? Appetite::stretch : Appetite::none;
        control.forHeight = around == Kind::column || around == Kind::group ? Appetite::stretch : Appetite::none;
    } else {
        control.forWidth = appetiteOfWidget(control, Qt::Horizontal);
        control.forHeight = appetiteOfWidget(control, Qt::Vertical);
    }
    // Comes last, as presence was set above. A visible label with its own id stays even when its
    // control is absent.
    if (hidden || (arranges && !ownLabel && !holdsAnything(control)))
        withdraw(control);
}

} // namespace torvane::inline gui::qt
