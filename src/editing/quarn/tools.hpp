// What the selection tools share.
#pragma once

#include "database/stromel/stromel.hpp"
#include "ids.hpp"
#include "quarn.hpp"

namespace torvane::quarn {

// tools.cpp

const EditModes& editModes();
bool singleAddConnection(EventRecord& event);
/// An action that hands its event to one of the edit modes.
template <Lent<bool(EventRecord&)> EditModes::*routine>
bool handOver(EventRecord& event)
{
    return (editModes().*routine)(event);
}

/// The edit modes that a tool hands a gesture to empty the prompt field as they end, some through the queue; a tool
/// that is still running afterwards has its own prompt come back after their last word.
void promptAgain(Network tool, StringId prompt);
/// An action that hands its event on, and then has the tool's own prompt come back.
template <EventRoutine routine, const Network& tool, StringId prompt>
bool handOverAndPromptAgain(EventRecord& event)
{
    const bool answer = routine(event);
    promptAgain(tool, prompt);
    return answer;
}

/// Shows a tool's prompt and pushes its help context.
void enterTool(StringId prompt, HelpContext help);
/// The state of the networks that have only one.
inline constexpr int ready = 0;

// selecting.cpp

/// Picks under the hourglass.
std::optional<ItemRef> pickItem(DsPoint point);
/// Whether a plain click means the whole item: a group, which the reference then names, a pin or a symbol.
bool widenPick(ItemRef& ref);
/// Visits the parts of an item, or of every member of a group and of the groups within it.
void forEachPart(const ItemRef& ref, ItemVisitor visit);
/// Hands the selection to the edit mode that drags it.
void beginDrag(DsPoint from, bool cornerTaken = false);
/// Selects what a drag begins on and begins its move; false when there is nothing.
bool pickForDrag(EventRecord& event, bool notify);

// frames.cpp: the routines that end a frame

void selectInFrame();
void selectInFrameSegments();
void toggleInFrame();
void toggleInFrameSegments();

// segment_edit.cpp

/// Edits the segment that was picked last, and returns when that is done.
void startSingleSegmentEdit(EventRecord& event);
/// Whether an item is neither fixed nor grouped; if it is, the prompt says so.
bool checkEditable(const ItemRef& ref);

// typed_selection.cpp

/// The action for a typed name or pattern, which a + adds to the selection and a - takes from it.
bool selectByTypedName(EventRecord& event);
/// The guard that selects what a typed name or pattern matches, and passes if there is any.
bool isSelectSymbolByCommand(EventRecord& event);

struct NamedSymbol {
    ItemRef ref;
    bool byWildcard = false;
};
/// The first symbol that a name or pattern matches; without a text, the last pattern's next.
std::optional<NamedSymbol> findNextNamedSymbol(std::optional<std::string_view> text = {});

} // namespace torvane::quarn
