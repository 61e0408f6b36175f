// The groups and entities of a DXF file.
#pragma once

#include "output/plotting/plotting.hpp"

namespace torvane::pirvo {

using namespace plotting;
using namespace tamblo;

/// The blocks that the header file defines, each of size 1.
namespace block {
inline constexpr std::string_view disc = "DISC", square = "SQUARE", octagon = "OCTAGON", diamond = "DIAMOND";
}

/// Colours are DXF colour numbers.
struct DxfWriter {
    MachineFile& out;

    /// Closes the section that the header file leaves open.
    void beginEntities();
    void endFile();
    /// One for each piece of the outline.
    void polyline(ShapePoints outline, Length width, int colour);
    void line(DsPoint from, DsPoint to, Length width, int colour);
    void insert(std::string_view name, DsPoint at, Length size, int colour, Angle angle = 0);
    /// One line of a text.
    void text(const IdfText& style, DsPoint at, std::string_view characters, int colour);
};

/// The number of the device's colour that is nearest, and does not vanish against its background.
int dxfColourOf(const DxfDevice& device, Rgb colour);

} // namespace torvane::pirvo
