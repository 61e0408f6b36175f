// Questions about the tree of a dialog's controls.

#include "control.hpp"

namespace torvane::inline gui::qt {
namespace {

/// The number of a `labelled` names its label alone, so its state does not pass to its control.
bool inherits(const Control& control, Flags state)
{
    for (const Control* above = control.parent; above; above = above->parent)
        if (above->kind != Kind::labelled && above->is(state))
            return true;
    return control.is(state);
}

int countRadios(Control& arrangement)
{
    int count = 0;
    forEachControl(arrangement, [&](const Control& each) { count += each.kind == Kind::radio; });
    return count;
}

} // namespace

int ListContent::firstSelected() const
{
    return find([](const ListRow& row) { return row.selected; });
}

void ListContent::selectRange(int from, int to)
{
    int number = 0;
    for (ListRow& row : rows) {
        row.selected = number >= std::min(from, to) && number <= std::max(from, to);
        ++number;
    }
}

int ListContent::find(Callback<bool(const ListRow&)> test) const
{
    const auto found = std::ranges::find_if(rows, test);
    return found == rows.end() ? none : static_cast<int>(found - rows.begin());
}

void forEachControl(Control& control, Callback<void(Control&)> visit)
{
    visit(control);
    for (const auto& child : control.children)
        forEachControl(*child, visit);
}

bool isShown(const Control& control)
{
    return !inherits(control, Style::hidden);
}

bool isEnabled(const Control& control)
{
    return !inherits(control, Style::disabled);
}

bool takesFocus(const Control& control)
{
    return control.widget && (control.widget->focusPolicy() & Qt::TabFocus);
}

Control* firstUsable(Control& control)
{
    Control* first = nullptr;
    forEachControl(control, [&](Control& each) {
        if (!first && takesFocus(each) && isShown(each) && isEnabled(each))
            first = &each;
    });
    return first;
}

Control& radioGroupOf(const Control& radio)
{
    // A radio that shares a row only with, say, its field belongs with the radios around that row.
    Control* group = radio.parent;
    while (group->parent && countRadios(*group) == 1)
        group = group->parent;

    Control* above = group;
    while (above && (above->kind == Kind::row || above->kind == Kind::column))
        above = above->parent;
    return above && (above->kind == Kind::grid || above->kind == Kind::group) ? *above : *group;
}

} // namespace torvane::inline gui::qt
