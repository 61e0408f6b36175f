// The controls and arrangements of which dialog templates are made.

#include "templates.hpp"

namespace torvane::templates {
namespace {

// Builds the `Node` values that a dialog template nests, and touches no window itself. Single
// controls start from `control`, except that `spinEdit` fills its node directly, and groupings
// start from `arrangement`. A node owns its caption and children, so whole trees pass by value.
// `with`, `sized` and `numbered` adjust a temporary node and hand it on, so calls can be chained.
Node control(Kind kind, ControlId id, std::string_view caption = {})
{
    return {.kind = kind, .id = id, .caption = std::string{caption}};
}

} // namespace

Node Node::with(Flags more) &&
{
    // Bits are added and none cleared. Like its two neighbours it needs an rvalue, so a named node
    // must be moved into the call.
    style |= more;
    return std::move(*this);
}

Node Node::sized(int wide, int high) &&
{
    characters = wide;
    // A height of 0 means that none was given: `sized(20)` on a node of 6 lines changes the width
    // alone.
    if (high > 0)
        lines = high;
    return std::move(*this);
}

Node Node::numbered(ControlId number) &&
{
    id = number;
    return std::move(*this);
}

Node arrangement(Kind kind, std::string_view caption, std::vector<Node> children)
{
    return {.kind = kind, .caption = std::string{caption}, .children = std::move(children)};
}

Node labelled(std::string_view label, Node control)
{
    // The caption belongs to the wrapping node, so `numbered` on the result numbers the label and
    // not the control inside.
    return arrangement(Kind::labelled, label, {std::move(control)});
}

Node stretch()
{
    return control(Kind::stretch, noControl);
}

Node text(std::string_view caption)
{
    return text(noControl, caption);
}

Node text(ControlId id, std::string_view caption)
{
    return control(Kind::text, id, caption);
}

Node button(ControlId id, std::string_view caption)
{
    return control(Kind::button, id, caption);
}

Node swatchButton(ControlId id, std::string_view caption)
{
    return control(Kind::swatchButton, id, caption);
}

Node checkBox(ControlId id, std::string_view caption)
{
    return control(Kind::checkBox, id, caption);
}

Node radio(ControlId id, std::string_view caption)
{
    return control(Kind::radio, id, caption);
}

Node ok(std::string_view caption)
{
    return button(okButton, caption).with(Style::defaultButton);
}

Node cancel(std::string_view caption)
{
    return button(cancelButton, caption);
}

Node helpButton(ControlId id)
{
    return button(id, "&Help").with(Style::help);
}

Node field(ControlId id, int characters)
{
    return control(Kind::field, id).sized(characters);
}

Node edit(ControlId id, int characters)
{
    return control(Kind::edit, id).sized(characters);
}

Node combo(ControlId id, int characters)
{
    return control(Kind::combo, id).sized(characters);
}

Node spinEdit(ControlId id, ControlId arrowsId, int characters)
{
    return {.kind = Kind::edit, .id = id, .style = Style::spin, .characters = characters, .arrowsId = arrowsId};
}

Node multiLineEdit(ControlId id, int characters, int lines)
{
    return control(Kind::multiLineEdit, id).sized(characters, lines);
}

Node list(ControlId id, int characters, int lines)
{
    return control(Kind::list, id).sized(characters, lines);
}

Node paintedArea(ControlId id, int characters, int lines)
{
    return control(Kind::paintedArea, id).sized(characters, lines);
}

Node scrollBar(ControlId id)
{
    return control(Kind::scrollBar, id);
}

Node picture(int bitmapId)
{
    // A picture keeps its bitmap's number in `id`, so `numbered` would choose another bitmap.
    return control(Kind::picture, bitmapId);
}

} // namespace torvane::templates
