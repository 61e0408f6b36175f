// The numbers of the main program's pictures, strings and help pages.
#pragma once

#include "common/commands/commands.hpp"
#include "platform/base/base.hpp"

namespace torvane::shell {

namespace Icon {
enum : int { program = 1, component = 2, board = 3, schematic = 4, symbol = 5 };
}

namespace Bitmap {
enum : int {
    arcToLine = 100,
    circle = 103,
    component = 106,
    connection = 109,
    dimension = 112,
    polygon = 118,
    rectangle = 121,
    text = 124,
    copy = 127,
    cut = 130,
    zoomFrame = 133,
    mirror = 136,
    modifyArc = 139,
    move = 142,
    pointer = 145,
    query = 148,
    refresh = 151,
    rotate = 157,
    zoomIn = 160,
    zoomOut = 163,
    editSegment = 166,
    attribute = 169,
    paste = 172,
    docSymbol = 175,
    edgeConnector = 178,
    pin = 181,
    signalConnector = 184,
    symbol = 187,
    testPoint = 190,
    origin = 193,
    block = 196,
    banner = 199,
};
}

namespace str {
/// The menu help of the commands follows in their order.
enum : StringId { recentFileHelp = 6000, firstMenuHelp = 6100 };
} // namespace str

namespace HelpTopic {
enum : HelpContext {
    tools = 1,
    menus = 501,
    keys = 8001,
    glossary = 11001,
    typedCommands = typedCommandsHelp,
    last = 32767
};
}

/// A button of the schematic tool bar that nothing handles.
inline constexpr int blockButton = 7125;

} // namespace torvane::shell
