// Gives a design made from a library the settings that its user is used to.
#include "library.hpp"

#include "common/dyn/pcbqpx.hpp"
#include "common/dyn/qpxpcb.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::shelvo {
namespace {

/// What a routine gives while another design is current.
template <class Routine, class... Arguments>
auto readIn(DesignHandle design, Routine routine, Arguments... arguments)
{
    const DesignScope other{design};
    return routine(arguments...);
}

void copyUnitsAndGrids(DesignHandle from)
{
    // The number of physical layers stays, since the layers came from the library.
    Technology technology = readIn(from, getDesignTechnology);
    technology.maxPhysicalLayer = getMaxPhysicalLayer();
    putDesignTechnology(technology);
    for (const Handle grid : {GridId::Working, GridId::Screen})
        putDesignGrid(grid, readIn(from, getDesignGrid, grid));
    for (Handle grid = none; (grid = readIn(from, nextDesignUserGrid, grid)) != none;)
        addDesignUserGrid(readIn(from, getDesignGrid, grid));
}

// Codes and layers go by name, and one that is missing gives no default.

void copyDefaultCode(DesignHandle from, ItemClass itemClass, AssignmentKind kind)
{
    const std::string name = readIn(from, [&] { return getAssName(kind, getActualDefaultCode(itemClass)); });
    if (const Code code = findAssName(kind, name); code != none)
        putDefaultCode(itemClass, code);
}

void copyDefaultCodeAndLayer(DesignHandle from, ItemClass itemClass, AssignmentKind kind)
{
    const std::string name = readIn(from, [&] { return getLayerName(getDefaultLayer(itemClass)); });
    if (const Layer layer = findLayerName(name); layer != none)
        putDefaultLayer(itemClass, layer);
    copyDefaultCode(from, itemClass, kind);
}

/// A design whose colours cannot be carried over keeps its own, and the user is told why.
void copyColours(DesignHandle from)
{
    const TempFile colours;
    setLastError(SystemError::none);
    if (!readIn(from, dynOutputQPXcolourFile, colours.path) || !dynReadQPXcolourFile(colours.path))
        reported(false);
}

} // namespace

void copySettings(DesignHandle from, LibraryType type)
{
    using enum ItemClass;
    copyUnitsAndGrids(from);
    if (type == LibraryType::Component) {
        copyDefaultCode(from, Pin, AssignmentKind::Pad);
        putDefaultPadSide(readIn(from, getDefaultPadSide));
        copyDefaultCodeAndLayer(from, SymbolCopper, AssignmentKind::Copper);
    }
    copyDefaultCodeAndLayer(from, SymbolOutline, AssignmentKind::LineWidth);
    putDefaultShapeClosed(SymbolOutline, readIn(from, getDefaultShapeClosed, SymbolOutline));
    putDefaultShapeFill(SymbolOutline, readIn(from, getDefaultShapeFill, SymbolOutline));
    copyDefaultCodeAndLayer(from, Text, AssignmentKind::Text);
    copyDefaultCodeAndLayer(from, Origin, AssignmentKind::Text);
    putDefaultTextMirror(readIn(from, getDefaultTextMirror));
    putDefaultShapeType(readIn(from, getDefaultShapeType));
    copyColours(from);
    putDesignTitle({});
    putDesignName({});
}

} // namespace torvane::shelvo
