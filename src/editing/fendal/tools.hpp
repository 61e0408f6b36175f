// What all the add tools share.
#pragma once

#include "fendal.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/fendry/fendry.hpp"
#include "editing/quarn/quarn.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::fendal {

namespace DrawMode = vistrel::DrawMode;

void postPrompt(StringId prompt);

/// An action that only prompts.
template <StringId prompt>
bool prompting(EventRecord&)
{
    postPrompt(prompt);
    return true;
}

/// Declares a tool from its table and the routines that start and stop it.
template <const auto& rows, void (*start)(), void (*stop)()>
void declareTool(Network network)
{
    onEvent(network, rows);
    onStartNetwork(network, start);
    onStopNetwork(network, stop);
}

/// Takes away the band, the prompt, the gridding, the relative coordinates and the tool's help context.
void leaveTool();
/// Reports the last error, and ends a tool that cannot start.
void refuseToStart();
/// Ends whatever tool is at work, so that a dialog never opens over an item that is half made.
void stopOtherTools();

void measureFrom(DsPoint origin);
/// Makes nothing pickable, and switches these groups on.
void resetPicking(std::initializer_list<PickGroup> groups);
/// Reads a stored item and draws it.
void drawStored(const ItemRef& ref, Flags mode);
/// Adds a new item to the selection and draws it so.
void selectNewItem(const ItemRef& ref);

/// The record of the first selected piece that has one of this type.
template <class Record>
std::optional<Record> firstSelected(Flags flags = EnumFlag::AsSelected)
{
    SegmentBuffer record;
    for (const ItemRef& ref : getSelection(flags))
        if (getDsItem(ref, record) && std::holds_alternative<Record>(record))
            return std::get<Record>(std::move(record));
    return std::nullopt;
}

/// Runs a tool's dialog; true for OK. Any other end finishes the tool.
bool runToolDialog(std::string_view templateName, HelpContext help, const DialogHandler& handler);
/// Reads the fields X and Y. There is a position only when both are filled in.
bool getTypedPosition(Dialog dialog, std::optional<DsPoint>& position);
/// Tells the user that an item with a typed position was added, and goes back to X for the next.
void confirmAdded(Dialog dialog, StringId title, StringId message, HelpContext help);

} // namespace torvane::fendal
