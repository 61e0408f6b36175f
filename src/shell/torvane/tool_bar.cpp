// The buttons of the tool bar for each type of design.

#include "shell.hpp"

#include <algorithm>
#include <iterator>

namespace torvane::shell {
namespace {

using Buttons = std::vector<ToolButton>;

// Composes the row of buttons for a type of design and puts it on the program's one tool bar.
// createToolBar must come first, as it sets the window that fillToolBar empties and fills at each
// change of type. fillToolBar also notes the type, from which isOnToolBar composes the row again
// instead of keeping a list.
constexpr ToolButton space{};

Window bar = Window::none;
// None until the first fill, so isOnToolBar finds no command before that.
DesignType filledFor = DesignType::None;

constexpr ToolButton momentary(EventId command, int bitmap)
{
    return {command, bitmap, ToolBehaviour::momentary};
}

/// A right click opens the defaults of the shape.
constexpr ToolButton shapeTool(EventId command, int bitmap)
{
    return {command, bitmap, ToolBehaviour::latching, true};
}

Buttons editingButtons()
{
    return {{ID_POINTER, Bitmap::pointer},
            {ID_MOVE, Bitmap::move},
            {ID_ROTATE, Bitmap::rotate},
            {ID_MIRROR, Bitmap::mirror},
            {ID_EDIT_SEGMENT, Bitmap::editSegment},
            {ID_MODIFY_ARC, Bitmap::modifyArc},
            {ID_ARC_TO_LINE, Bitmap::arcToLine},
            {ID_QUERY, Bitmap::query},
            space,
            {ID_CUT, Bitmap::cut},
            {ID_COPY, Bitmap::copy},
            {ID_PASTE, Bitmap::paste},
            space};
}

Buttons addingButtons(DesignType type)
{
    constexpr ToolButton docSymbol{ID_ADD_DOC_SYMBOL, Bitmap::docSymbol};
    constexpr ToolButton testPoint{ID_ADD_TEST_POINT, Bitmap::testPoint};
    constexpr ToolButton connection{ID_ADD_CONNECTION, Bitmap::connection};
    constexpr ToolButton text{ID_ADD_TEXT, Bitmap::text};
    constexpr ToolButton attribute{ID_ADD_ATTRIBUTE, Bitmap::attribute};
    constexpr ToolButton origin{ID_ADD_ORIGIN, Bitmap::origin};
    switch (type) {
    case DesignType::Pcb:
        return {{ID_ADD_COMPONENT, Bitmap::component}, docSymbol, testPoint, connection, text, attribute,
                {ID_ADD_DIMENSION, Bitmap::dimension}};
    case DesignType::Schematic:
        // The same command as on a board, but with the picture of a symbol.
        return {{ID_ADD_COMPONENT, Bitmap::symbol},
                docSymbol,
                testPoint,
                {blockButton, Bitmap::block},
                {ID_ADD_SIGNAL_CONNECTOR, Bitmap::signalConnector},
                {ID_ADD_EDGE_CONNECTOR, Bitmap::edgeConnector},
                connection,
                text,
                attribute};
    case DesignType::Component:
    case DesignType::Symbol: return {{ID_ADD_PIN, Bitmap::pin}, text, origin};
    case DesignType::DocSymbol: return {text, origin};
    default: return {};
    }
}

Buttons shapeAndViewButtons()
{
    return {shapeTool(ID_ADD_RECTANGLE, Bitmap::rectangle), shapeTool(ID_ADD_CIRCLE, Bitmap::circle),
            shapeTool(ID_ADD_POLYGON, Bitmap::polygon),     space,
            momentary(ID_REFRESH, Bitmap::refresh),         {ID_ZOOM_FRAME, Bitmap::zoomFrame},
            momentary(ID_ZOOM_IN, Bitmap::zoomIn),          momentary(ID_ZOOM_OUT, Bitmap::zoomOut)};
}

Buttons buttonsOf(DesignType type)
{
    // Without this test the editing and view buttons would still appear, since addingButtons
    // leaves out only its own part.
    if (type == DesignType::None)
        return {};
    Buttons buttons = editingButtons();
    std::ranges::move(addingButtons(type), std::back_inserter(buttons));
    std::ranges::move(shapeAndViewButtons(), std::back_inserter(buttons));
    return buttons;
}

} // namespace

Window toolBar()
{
    return bar;
}

bool createToolBar(DesignType type)
{
    // A failure becomes Window::none, which toolBar then hands out as well.
    bar = GUIcreateToolBar(BarKind::tools, GUIgetMainWindow()).value_or(Window::none);
    if (bar != Window::none)
        return fillToolBar(type);
    reportLastError();
    return false;
}

bool fillToolBar(DesignType type)
{
    GUIemptyToolBar(bar);
    // Noted before the test for None, so that isOnToolBar also forgets the buttons of the design
    // before.
    filledFor = type;
    if (type == DesignType::None)
        return true;
    // Stops at the first button that cannot be added. Those before it stay on the bar.
    const bool filled = std::ranges::all_of(buttonsOf(type), [](const ToolButton& button) {
        // A space is known by its default command alone, so no button may use that number.
        return button.command == space.command ? GUIaddToolSpace(bar) : GUIaddToolBitmap(bar, button);
    });
    if (!filled)
        reportLastError();
    // refreshCommandStates is written as an event handler. No event is at hand here, so it gets an
    // empty record.
    EventRecord scratch;
    refreshCommandStates(scratch);
    return filled;
}

bool isOnToolBar(EventId command)
{
    const Buttons buttons = buttonsOf(filledFor);
    return std::ranges::find(buttons, command, &ToolButton::command) != buttons.end();
}

} // namespace torvane::shell
