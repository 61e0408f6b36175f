// The help pages of the typed commands.
#pragma once

#include "common/commands/commands.hpp"

namespace torvane::inline commands {

namespace HelpTopic {
// The base type is fixed, so these names convert to a keyword's help page without a cast. The
// numbers do not follow the keyword table: ANGLE, its first row, has 13018.
enum : HelpContext {
    typedCommands = typedCommandsHelp,
    connection = 13002,
    fix = 13003,
    grid = 13004,
    layer = 13005,
    mirror = 13006,
    neck = 13007,
    pads = 13008,
    select = 13009,
    unfix = 13010,
    via = 13011,
    zero = 13012,
    view = 13013,
    optimise = 13014,
    rotate = 13015,
    find = 13016,
    deselect = 13017,
    angle = 13018,
    width = 13019,
};
}

} // namespace torvane::inline commands
