// The commands that start an interactive tool. Several act on the selection when there is one.

#include "shell.hpp"

#include "common/dyn/commands.hpp"
#include "editing/fendal/fendal.hpp"
#include "editing/fendry/fendry.hpp"
#include "editing/quarn/quarn.hpp"

namespace torvane::shell {
namespace {

// Binds tool commands and tool events to functions of the editing libraries through one table,
// which declareInteractiveTools gives to a network. Where an id has two rows, their conditions are
// opposite tests of the selection, so one row of the pair fits at any time. Symbols of the various
// kinds go through one template, which writes the kind into the event before passing it on. Ending
// has two strengths: a release only raises the current tool's button, while a finish also presses
// the pointer's button and enters pointer mode.
bool isSomethingSelected(EventRecord&)
{
    return isAnythingSelected();
}

// Must stay the exact opposite of isSomethingSelected: if both could hold, two rows would fit one
// command, and if neither did, the command would find no row. ID_EDIT_SEGMENT has a row with this
// condition alone, so this table does nothing for it while something is selected.
bool isNothingSelected(EventRecord&)
{
    return !isAnythingSelected();
}

// Raises the button of whichever tool the tool bar holds as current, so the event is not read. It
// is a table action in its own right and also a first step of addSymbolOfKind and finishTool,
// which both ignore its result.
bool releaseTool(EventRecord&)
{
    GUIreleaseCurrentTool(toolBar());
    return false;
}

using Kind = fendal::AddSymbolKind;

// The kind is a template argument because a row names a function and has no column for a value to
// pass to it. EV_ADD_SYMBOL comes with Kind::Last, which also skips the release of the button.
template <Kind kind>
bool addSymbolOfKind(EventRecord& event)
{
    // A kind with no button on this bar, as edge connectors on a board, raises the button of the tool that it ends.
    if (kind != Kind::Last && !isOnToolBar(event.id))
        releaseTool(event);
    // The kind travels in event.word and replaces what the event carried there, so it has to be
    // written before either function below receives the record.
    event.word = static_cast<int>(kind);
    // The selection is tested here, so each kind needs one row without a condition instead of a
    // pair.
    return isAnythingSelected() ? fendal::addSelectedSymbol(event) : fendal::addSymbol(event);
}

// clang-format off
constexpr Row rows[] = {
    // Selecting and changing
    {always, ID_POINTER,           nullptr,             quarn::pointerMode,             stay},
    {always, ID_MOVE,              nullptr,             quarn::moveMode,                stay},
    {always, ID_ROTATE,            isNothingSelected,   quarn::rotateMode,              stay},
    {always, ID_ROTATE,            isSomethingSelected, fendry::rotateSelectionOneStep, stay},
    {always, ID_MIRROR,            nullptr,             fendry::mirrorMode,             stay},
    {always, ID_MODIFY_ARC,        nullptr,             fendry::modifyArcMode,          stay},
    {always, ID_ARC_TO_LINE,       nullptr,             fendry::arcToLineMode,          stay},
    {always, ID_EDIT_SEGMENT,      isNothingSelected,   quarn::segmentEditMode,         stay},
    {always, ID_QUERY,             isNothingSelected,   quarn::queryMode,               stay},
    {always, ID_QUERY,             isSomethingSelected, dynEditableQuery,               stay},
    {always, EV_QUERY_PICKED_ITEM, nullptr,             dynEditableQueryPickedItem,     stay},
    {always, EV_QUERY_SELECTION,   nullptr,             dynEditableQuerySelection,      stay},

    // Adding
    {always, ID_ADD_COMPONENT,         nullptr,             addSymbolOfKind<Kind::Component>, stay},
    {always, ID_ADD_DOC_SYMBOL,        nullptr,             addSymbolOfKind<Kind::DocSymbol>, stay},
    {always, ID_ADD_EDGE_CONNECTOR,    nullptr,             addSymbolOfKind<Kind::EdgeConnector>, stay},
    {always, ID_ADD_SIGNAL_CONNECTOR,  nullptr,             addSymbolOfKind<Kind::SignalConnector>, stay},
    {always, ID_ADD_TEST_POINT,        nullptr,             addSymbolOfKind<Kind::TestPoint>, stay},
    {always, EV_ADD_SYMBOL,            nullptr,             addSymbolOfKind<Kind::Last>, stay},
    {always, EV_ADD_NEXT_SYMBOL,       nullptr,             fendal::addNextSymbol,      stay},
    {always, ID_ADD_CONNECTION,        nullptr,             fendal::addConnectionMode,  stay},
    {always, ID_ADD_PIN,               isSomethingSelected, fendal::addSelectedPin,     stay},
    {always, ID_ADD_PIN,               isNothingSelected,   fendal::addPin,             stay},
    {always, EV_ADD_PIN,               isSomethingSelected, fendal::addSelectedPin,     stay},
    {always, EV_ADD_PIN,               isNothingSelected,   fendal::addPin,             stay},
    {always, ID_ADD_TEXT,              isSomethingSelected, fendal::addSelectedText,    stay},
    {always, ID_ADD_TEXT,              isNothingSelected,   fendal::addText,            stay},
    {always, ID_ADD_ATTRIBUTE,         isSomethingSelected, fendal::addSelectedAttribute, stay},
    {always, ID_ADD_ATTRIBUTE,         isNothingSelected,   fendal::addAttribute,       stay},
    {always, EV_ADD_ATTRIBUTE,         isSomethingSelected, fendal::addSelectedAttribute, stay},
    {always, EV_ADD_ATTRIBUTE,         isNothingSelected,   fendal::addAttribute,       stay},
    {always, EV_ADD_NEXT_PIN,          nullptr,             fendal::addNextPin,         stay},
    {always, EV_ADD_TEXT,              nullptr,             fendal::addText,            stay},
    {always, ID_ADD_CIRCLE,            nullptr,             fendal::addCircleMode,      stay},
    {always, ID_ADD_RECTANGLE,         nullptr,             fendal::addRectangleMode,   stay},
    {always, ID_ADD_POLYGON,           nullptr,             fendal::addPolygonMode,     stay},
    {always, ID_ADD_ORIGIN,            nullptr,             fendal::addOrigin,          stay},
    {always, EV_ADD_ORIGIN,            nullptr,             fendal::addOrigin,          stay},
    {always, ID_ADD_DIMENSION,         nullptr,             fendal::addDimensionMode,   stay},
    {always, EV_ADD_DIMENSION,         nullptr,             fendal::addDimensionMode,   stay},

    // Ending
    {always, EV_TOOL_FINISHED,     nullptr,             finishTool,                     stay},
    {always, EV_TOOL_RELEASED,     nullptr,             releaseTool,                    stay},
};
// clang-format on

} // namespace

// The table above names this function before its body, and it lies outside the unnamed namespace,
// so it needs a declaration from the header.
bool finishTool(EventRecord& event)
{
    // The ended tool's button goes up before the pointer's goes down. In the other order the
    // release would act on whatever the tool bar then holds as current.
    releaseTool(event);
    GUIsetToolState(toolBar(), ID_POINTER, ToolState::pressed);
    // Called directly, not by way of ID_POINTER, so pointer mode receives the record of the event
    // that ended the tool, with that event's id.
    quarn::pointerMode(event);
    return false;
}

// The rows have static storage, so they remain valid for the rest of the program even if the
// network refers to them in place.
void declareInteractiveTools(Network network)
{
    onEvent(network, rows);
}

} // namespace torvane::shell
