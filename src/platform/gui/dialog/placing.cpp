// The second half of laying out: heights, which depend on widths, and the place of each widget.

#include "dialog_window.hpp"
#include "layout.hpp"

#include <QtWidgets>
#include <numeric>

namespace torvane::inline gui::qt {
namespace {

/// The room for a control, and how much of its left is the column of labels.
struct Slot {
    // Borrowed from the tree of controls.
    Control* control;
    QRect area;
    int labels = 0;
};

/// How an arrangement divides its room. It takes the height that it needs, when it is offered less.
struct Division {
    std::vector<Slot> places;
    QRect own; ///< The place of its frame or label.
    int height = 0;
};

Division divide(const Control& control, const QRect& area, int labels);

// Divides a room of no height just to learn the height needed. Nothing moves, since only fill sets
// geometry, but labels may have their word wrap switched.
int heightOf(const Control& control, int width, int labels)
{
    return divide(control, {0, 0, width, 0}, labels).height;
}

/// Adds the spare room to the keenest; false when nobody wants it.
bool shareOut(int spare, std::vector<int>& sizes, const std::vector<Appetite>& appetites)
{
    const Appetite keenest = appetites.empty() ? Appetite::none : std::ranges::max(appetites);
    if (keenest == Appetite::none)
        return false;
    // The remainder goes to the later takers: 10 spare pixels among three become 3, then 7 / 2 =
    // 3, then 4. A negative spare changes nothing, so sizes don't shrink below what they need.
    auto takers = std::ranges::count(appetites, keenest);
    for (std::size_t i = 0; i < sizes.size() && spare > 0; ++i)
        if (appetites[i] == keenest) {
            const int share = spare / static_cast<int>(takers--);
            sizes[i] += share;
            spare -= share;
        }
    // True also when there was nothing to spare; it tells whether there is a taker, not whether a
    // size changed.
    return true;
}

int sum(const std::vector<int>& sizes)
{
    return std::accumulate(sizes.begin(), sizes.end(), 0);
}

/// Whether it is more than a line of controls, and so starts at the top of its room rather than in the middle.
bool isBlock(const Control& control)
{
    // These are only as tall as what they hold, so a row of single-line controls is no block,
    // while a row with a list in it is.
    if (control.kind == Kind::row || control.kind == Kind::stack || control.kind == Kind::labelled)
        return std::ranges::any_of(presentChildren(control), [](const Control* child) { return isBlock(*child); });
    // A stretch may want height too, but has nothing to show at the top, so it is left out.
    return control.kind == Kind::column || control.kind == Kind::grid || control.kind == Kind::group ||
           (control.kind != Kind::stretch && control.forHeight != Appetite::none);
}

bool isFramed(const Control& control)
{
    return control.kind == Kind::group ||
           (control.arranges() &&
            std::ranges::any_of(presentChildren(control), [](const Control* child) { return isFramed(*child); }));
}

/// The height of the label that a control wears above it.
int headroomOf(const Control& control)
{
    // The label of the first child is the one at the top. There is a first child, because measure
    // withdraws a row or column that holds nothing.
    if (control.kind == Kind::column || control.kind == Kind::row)
        return headroomOf(*presentChildren(control).front());
    if (control.kind != Kind::labelled || control.is(Style::hidden) || !hasLabelAbove(control))
        return 0;
    return leastSizeOfWidget(control).height() + spacing().tight;
}

// The order of the tests decides: after a stretch there is no gap, even before buttons, and
// buttons keep their distance whatever stands above them.
int gapBetween(const Control& above, const Control& below)
{
    if (above.kind == Kind::stretch)
        return 0;
    if (below.kind == Kind::buttons)
        return spacing().betweenColumns;
    if (isFramed(above) || isFramed(below) || above.is(Style::wrapped) || headroomOf(below) > 0)
        return spacing().betweenBlocks;
    const auto isTick = [](const Control& each) { return each.kind == Kind::radio || each.kind == Kind::checkBox; };
    if (holdsOnly(above, Kind::swatchButton) && holdsOnly(below, Kind::swatchButton))
        return spacing().tight;
    return isTick(above) && isTick(below) ? spacing().tight + 1 : spacing().betweenLines;
}

/// The room of a control that stands beside others.
QRect besideOthers(const Control& control, const QRect& room, int labels, bool amongBlocks)
{
    if (isBlock(control))
        return room;
    const int height = heightOf(control, room.width(), labels);
    // A control 20 high in a room of 40 starts 10 down, or at the top if its neighbours include a
    // block.
    return {room.left(), room.top() + (amongBlocks ? 0 : (room.height() - height) / 2), room.width(), height};
}

// Stacks the children at full width, gives spare height to the keenest, and reports the height
// needed rather than the height filled.
Division divideColumn(const Control& column, const QRect& area, int labels)
{
    const std::vector<Control*> children = presentChildren(column);
    std::vector<int> heights, gaps;
    std::vector<Appetite> appetites;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The width is settled first, since wrapped text needs more height when it is narrower.
        heights.push_back(heightOf(*children[i], area.width(), labels));
        gaps.push_back(i > 0 ? gapBetween(*children[i - 1], *children[i]) : 0);
        appetites.push_back(children[i]->forHeight);
    }
    Division division{.height = sum(heights) + sum(gaps)};
    // The area may have no height, or a negative one inside a group's margins, when heightOf is
    // asking; there is then nothing to share.
    const int spare = std::max(0, area.height() - division.height);
    // When no child takes the spare height, a closing row of buttons moves to the bottom by
    // widening the gap above it.
    if (!shareOut(spare, heights, appetites) && !children.empty() && children.back()->kind == Kind::buttons)
        gaps.back() += spare;

    int top = area.top();
    for (std::size_t i = 0; i < children.size(); ++i) {
        top += gaps[i];
        division.places.push_back({children[i], {area.left(), top, area.width(), heights[i]}, labels});
        top += heights[i];
    }
    return division;
}

// Settles the widths first, then finds the tallest child, and only then gives each child its
// vertical place.
Division divideRow(const Control& row, const QRect& area, int labels)
{
    const std::vector<Control*> children = presentChildren(row);
    const int gap = gapInRow(row);
    std::vector<int> widths;
    std::vector<Appetite> appetites;
    int headroom = 0;
    for (const Control* child : children) {
        widths.push_back(child->breadth.whole());
        appetites.push_back(child->forWidth);
        headroom = std::max(headroom, headroomOf(*child));
    }
    // Widens the first child to the shared column of labels: if its own label part is 40 and the
    // column 60, it gets 20 more, and its control starts in line with the others.
    if (row.breadth.label > 0)
        widths.front() += labels - row.breadth.label;
    const int spare = area.width() - sum(widths) - gap * (static_cast<int>(children.size()) - 1);
    const bool shared = shareOut(spare, widths, appetites);

    Division division;
    // When no child takes the spare width, a row of buttons is moved to the right by all of it.
    int left = area.left() + (!shared && row.kind == Kind::buttons ? spare : 0);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Buttons beside a list start level with the list, not with its label.
        const bool buttons = children[i]->kind == Kind::button || holdsOnly(*children[i], Kind::button);
        const int drop = buttons ? headroom : 0;
        // Only the child that begins the row follows the shared column; the others keep their own
        // label width.
        const int ownLabels = i == 0 && row.breadth.label > 0 ? labels : children[i]->breadth.label;
        division.height = std::max(division.height, drop + heightOf(*children[i], widths[i], ownLabels));
        // The height of 0 is provisional, as the row's height is known only after this loop.
        division.places.push_back({children[i], {left, area.top() + drop, widths[i], 0}, ownLabels});
        left += widths[i] + gap;
    }
    for (Slot& slot : division.places) {
        // The bottom of a QRect is its last pixel, hence the 1 taken off. The top keeps its drop,
        // so a lowered button still ends with the row.
        slot.area.setBottom(area.top() + std::max(area.height(), division.height) - 1);
        slot.area = besideOthers(*slot.control, slot.area, slot.labels, isBlock(row));
    }
    return division;
}

// Settles the widths of the columns before the heights of the rows, since the height of a cell
// depends on its width.
Division divideGrid(const Control& grid, const QRect& area, int labels)
{
    std::vector<Breadth> columns = columnsOfGrid(grid);
    if (grid.breadth.label > 0) {
        // Must come before the label is overwritten, as it needs the old value. Widening both
        // parts by the same amount makes the column grow by that much whichever part is the wider.
        columns.front().unlabelled += labels - columns.front().label;
        columns.front().label = labels;
    }
    const std::size_t across = columns.size();
    // Rounded up, so 7 cells in 3 columns need 3 rows.
    const std::size_t down = (grid.children.size() + across - 1) / across;
    const auto eachCell = [&](auto visit) {
        // Absent cells are passed over but still counted, so the rest keep their column and row.
        for (std::size_t cell = 0; cell < grid.children.size(); ++cell)
            if (Control& child = *grid.children[cell]; child.present && child.kind != Kind::stretch)
                visit(child, cell % across, cell / across);
    };
    // Where each column or row starts, and where the last ends; an empty one has no gap either.
    const auto starts = [](const std::vector<int>& sizes, int gap) {
        // For sizes 30, 0 and 20 with a gap of 5 the positions are 0, 35, 35 and 55. The last is
        // the whole extent, without a closing gap, and so serves as the total below.
        std::vector<int> positions{0};
        for (const int size : sizes)
            positions.push_back(positions.back() + (size > 0 ? size + gap : 0));
        positions.back() = std::max(0, positions.back() - gap);
        return positions;
    };
    const int gapAcross = gapInRow(grid);
    const int gapDown = holdsOnly(grid, Kind::swatchButton) ? spacing().tight
                        : isFramed(grid)                    ? spacing().betweenBlocks
                                                            : spacing().betweenLines;

    std::vector<int> widths, heights(down);
    std::vector<Appetite> forWidth(across), forHeight(down);
    for (const Breadth& column : columns)
        widths.push_back(column.whole());
    eachCell([&](const Control& cell, std::size_t x, std::size_t y) {
        forWidth[x] = std::max(forWidth[x], cell.forWidth);
        forHeight[y] = std::max(forHeight[y], cell.forHeight);
    });
    // Must precede the measuring of heights below, which uses the widened columns.
    shareOut(area.width() - starts(widths, gapAcross).back(), widths, forWidth);
    eachCell([&](const Control& cell, std::size_t x, std::size_t y) {
        heights[y] = std::max(heights[y], heightOf(cell, widths[x], columns[x].label));
    });
    Division division{.height = starts(heights, gapDown).back()};
    shareOut(area.height() - division.height, heights, forHeight);

    // Worked out again from the final sizes, after both directions have had their spare room.
    const std::vector<int> lefts = starts(widths, gapAcross), tops = starts(heights, gapDown);
    eachCell([&](Control& cell, std::size_t x, std::size_t y) {
        const QRect room{area.left() + lefts[x], area.top() + tops[y], widths[x], heights[y]};
        division.places.push_back({&cell, besideOthers(cell, room, columns[x].label, false), columns[x].label});
    });
    return division;
}

// Divides the room inside the frame like a column. The labels outside are of no concern here: the
// group has a label column of its own, as wide as its children need.
Division divideGroup(const Control& group, const QRect& area)
{
    const int inset = spacing().inGroup;
    const int title = group.text.empty() ? spacing().tight : leastSizeOfWidget(group).height() + 2 * spacing().tight;
    // Without a title, title is the tight gap, which cancels out and leaves the plain inset at the
    // top.
    const QMargins margins{inset, title + inset - spacing().tight, inset, inset};
    Division division = divideColumn(group, area - margins, breadthOfColumn(group).label);
    // The column reported only its contents; the frame around them counts as well.
    division.height += margins.top() + margins.bottom();
    division.own = area;
    return division;
}

Division divideLabelled(const Control& labelled, const QRect& area, int labels)
{
    Control& control = *labelled.children.front();
    const QSize label = leastSizeOfWidget(labelled);
    const bool above = hasLabelAbove(labelled);
    // Beside its control, the label has the shared column, whose width already includes the gap
    // after it. Above it, the control gets the full width and starts below the headroom.
    const QRect rest = above ? area.adjusted(0, headroomOf(labelled), 0, 0) : area.adjusted(labels, 0, 0, 0);
    const int body = control.present ? heightOf(control, rest.width(), control.breadth.label) : 0;

    Division division{.own = {area.topLeft(), label}};
    division.height = above ? headroomOf(labelled) + body : std::max(label.height(), body);
    if (!above) {
        // The label is level with the first line of its control.
        const Control* first = &control;
        // Goes down through arrangements without a widget to the first control that has one or is
        // a single line.
        while (first->present && isBlock(*first) && !first->widget)
            first = presentChildren(*first).front();
        const int line = first == &control ? body : heightOf(*first, first->breadth.whole(), first->breadth.label);
        // Beside a line of up to two label heights the label is centred: 16 beside 24 starts 4
        // down. Beside anything taller, or wrapped text, it stays at the top.
        const int tallestLine = 2 * label.height();
        division.own.translate(
            0, line > tallestLine || first->is(Style::wrapped) ? 0 : std::max(0, line - label.height()) / 2);
    }
    // The label may stand alone, when its control is hidden.
    if (control.present)
        division.places.push_back({&control, rest, control.breadth.label});
    return division;
}

// Exactly one child is present, since measure withdrew the rest and would have withdrawn an empty
// stack. Width is kept for all the children, but height only for the one shown.
Division divideStack(const Control& stack, const QRect& area, int labels)
{
    Control* shown = presentChildren(stack).front();
    return {.places = {{shown, area, labels}}, .height = heightOf(*shown, area.width(), labels)};
}

/// Buttons that stand above one another are equally wide.
bool fillsItsRoom(const Control& control)
{
    if (control.kind == Kind::button || (control.kind == Kind::swatchButton && !control.text.empty()))
        return control.parent->kind == Kind::grid || holdsOnly(*control.parent, Kind::button);
    // Text fills its room so that it is drawn at the same width for which its height was found.
    return control.forWidth != Appetite::none || control.kind == Kind::text;
}

Division divideWidget(const Control& control, const QRect& area)
{
    const int height = leastSizeOfWidget(control, area.width()).height();
    const int width = fillsItsRoom(control) ? area.width() : control.breadth.whole();
    const int arrows = widthOfArrows(control);
    Division division{.height = height};
    // The arrows are part of the breadth, so the edit itself gives up their width. Only a widget
    // that wants height takes more than its least.
    division.own = {area.left(), area.top(), width - arrows,
                    control.forHeight == Appetite::none ? height : std::max(height, area.height())};
    if (arrows > 0)
        division.places.push_back(
            {control.children.front().get(), {area.left() + width - arrows, area.top(), arrows, height}});
    return division;
}

// Chooses the way to divide by kind and only computes places. It is called again and again for one
// layout: by heightOf to learn heights, and by fill with the final room.
Division divide(const Control& control, const QRect& area, int labels)
{
    switch (control.kind) {
    case Kind::stretch: return {};
    case Kind::column: return divideColumn(control, area, labels);
    case Kind::row:
    case Kind::buttons: return divideRow(control, area, labels);
    case Kind::grid: return divideGrid(control, area, labels);
    case Kind::group: return divideGroup(control, area);
    case Kind::labelled: return divideLabelled(control, area, labels);
    case Kind::stack: return divideStack(control, area, labels);
    // The arrows of an edit take exactly the area that divideWidget cut out for them. Any other
    // plain widget needs a parent too, as its kind is read here.
    default: return control.parent->kind == Kind::edit ? Division{.own = area} : divideWidget(control, area);
    }
}

// Works from the top down: each control divides the room that it was given, and its places become
// the rooms of the next level. Absent controls get no slot, so their widgets are left as they are.
void fill(const Slot& slot, Callback<void(Control&)> resized)
{
    const Division division = divide(*slot.control, slot.area, slot.labels);
    if (QWidget* widget = slot.control->widget) {
        // Compared before the geometry changes. A widget that has not been given a size yet counts
        // as new even if its default size happens to match.
        const bool newSize = widget->size() != division.own.size() || !widget->testAttribute(Qt::WA_Resized);
        widget->setGeometry(division.own);
        if (newSize)
            resized(*slot.control);
    }
    // Arrangements without a widget only pass their room on.
    for (const Slot& inner : division.places)
        fill(inner, resized);
}

QMargins dialogMargins()
{
    return QMargins{} + spacing().margin;
}

} // namespace

QSize leastSize(const Control& root, int width)
{
    // Wide enough for its caption to be read.
    constexpr int narrowestInColumnGaps = 20;
    const int narrowest = narrowestInColumnGaps * spacing().betweenColumns;
    // The given width is that of the whole dialog, so the margins come off on both sides: with
    // margins of 18, a width of 400 leaves 364, unless the controls need more.
    const int inner = std::max(root.breadth.whole(), std::max(width, narrowest) - 2 * spacing().margin);
    return QSize{inner, heightOf(root, inner, root.breadth.label)}.grownBy(dialogMargins());
}

// Needs the results of measure, and a size no smaller than leastSize gives; in less room the
// controls keep their least sizes and run over the edge. Each widget whose size changed is
// reported through the callback.
void place(Control& root, QSize size, Callback<void(Control&)> resized)
{
    fill({&root, QRect{{}, size} - dialogMargins(), root.breadth.label}, resized);
}

} // namespace torvane::inline gui::qt
