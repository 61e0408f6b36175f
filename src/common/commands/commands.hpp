// Turns a line typed on the status bar into an event.
#pragma once

#include "platform/hovrel/hovrel.hpp"

namespace torvane::inline commands {

/// The help page of the typed commands as a whole, which HELP and ? show and the Help menu names.
constexpr HelpContext typedCommandsHelp = 13001;

/// The action for EV_TYPED_COMMAND. Sends the event of the keyword that the first word abbreviates, with the rest of
/// the line, or shows help. True when the line was no command and went whole to EV_CMD_SELECT, or named no help topic.
bool processCommand(EventRecord& event);

} // namespace torvane::inline commands
