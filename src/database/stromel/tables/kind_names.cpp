// What the user calls the database's kinds and classes.
#include "database/stromel/layers.hpp"
#include "database/stromel/units.hpp"

#include <span>

namespace torvane::inline stromel {
namespace {

// Serves all the lists below: the kind's number is the place in the list, so each list must follow
// the order of its enumeration, starting from 0. The text is copied into the result, which lets
// the callers keep their lists as local arrays.
std::string nameAt(std::span<const char* const> names, auto kind)
{
    // A negative number becomes a very large one in this conversion, so the single comparison
    // below catches values at both ends.
    const auto index = static_cast<std::size_t>(kind);
    // A kind beyond the list gives an empty text rather than an error: with three names, numbers 0
    // to 2 have a text and 3 has none.
    return index < names.size() ? names[index] : "";
}

} // namespace

std::string getUnitsString(Units units)
{
    // Must keep the same order as the list in getUnitsShortString. Number 2, for instance, is
    // "Tenths of a millimetre" here and "mm/10" there, so a new unit needs a line in both.
    constexpr const char* names[] = {
        "Thousandths of an inch", "Inches", "Tenths of a millimetre", "Millimetres", "Centimetres", "Metres"};
    return nameAt(names, units);
}

std::string getUnitsShortString(Units units)
{
    constexpr const char* names[] = {"thou", "inch", "mm/10", "mm", "cm", "m"};
    return nameAt(names, units);
}

std::string layerTypeString(LayerType type)
{
    // Number 0 has an empty name, so callers cannot tell it from a number beyond the list.
    constexpr const char* names[] = {"", "Electrical", "Documentation", "Power Plane", "Non-Electrical"};
    return nameAt(names, type);
}

std::string getPadShapeName(PadShape shape)
{
    // With the length fixed by padShapeCount, a surplus name does not compile. A missing one does,
    // but leaves a null pointer at the end, from which nameAt must not build a string, so the
    // count and the names have to grow together.
    constexpr const char* names[padShapeCount] = {"Finger",  "Round",     "Square", "Annulus",  "Diamond",
                                                  "Octagon", "Rectangle", "Bullet", "Triangle", "Pointer",
                                                  "Plus",    "Box",       "Cross",  "Star"};
    return nameAt(names, shape);
}

bool isValidPadShape(PadShape shape)
{
    // Relies on Finger being the first shape and Star the last, as in the list above. A shape
    // added after Star would be rejected until this comparison is changed.
    return shape >= PadShape::Finger && shape <= PadShape::Star;
}

std::string getPinSideName(PadSide side)
{
    constexpr const char* names[] = {"Through", "Top", "Bottom"};
    return nameAt(names, side);
}

std::string getShapeFillTypeName(Fill fill)
{
    constexpr const char* names[] = {"Hatched", "Solid", "Clear"};
    return nameAt(names, fill);
}

std::string getErrorName(ErrorRule rule)
{
    // Nothing ties a line to its rule except its position: number 6 is "Drill Hole". The order is
    // not strictly alphabetical, so sorting the lines or inserting one out of step would give
    // later rules the wrong names. The length follows errorRuleCount, with the same need for a
    // complete list as the pad shapes.
    constexpr const char* names[errorRuleCount] = {
        "Comp Copper to Comp Copper",
        "Comp Copper to Copper",
        "Comp Copper to Pad",
        "Comp Copper to Route",
        "Comp Copper to Via",
        "Copper to Copper",
        "Drill Hole",
        "Isolated Copper",
        "Pad to Copper",
        "Pad to Pad",
        "Pad to Via",
        "Route Offset",
        "Route to Copper",
        "Route to Pad",
        "Route to Route",
        "Route to Via",
        "Short Segment",
        "Teardrop to Comp Copper",
        "Teardrop to Copper",
        "Teardrop to Pad",
        "Teardrop to Teardrop",
        "Teardrop to Text",
        "Teardrop to Route",
        "Teardrop to Via",
        "Text to Comp Copper",
        "Text to Copper",
        "Text to Pad",
        "Text to Via",
        "Text to Route",
        "Via to Copper",
        "Via to Via",
        "Via under Component",
        "Board to Comp Copper",
        "Board to Copper",
        "Board to Pad",
        "Board to Teardrop",
        "Board to Text",
        "Board to Route",
        "Board to Via",
        "Thin Segment",
        "Text to Text",
        "Unconnected Plane Via",
        "Unconnected Plane Pad",
    };
    return nameAt(names, rule);
}

std::string getItemClassName(ItemClass itemClass)
{
    using enum ItemClass;
    // Here the labels tie each name to its class, so the order of the cases is free, unlike in the
    // lists above.
    switch (itemClass) {
    case Display: return "Display";
    case ItemClass::Layer: return "Layer";
    case Symdef: return "Symbol definition";
    case Component: return "Component";
    case SignalConnector: return "Signal connector";
    case TestPoint: return "Test point";
    case DocSymbol: return "Documentation symbol";
    case OffPageConnector: return "Off-page connector";
    case BlockName: return "Block name";
    case SymbolName: return "Symbol name";
    case SymbolText: return "Symbol text";
    case NetClass: return "Net class";
    case Text: return "Text";
    case BusSignal: return "Bus signal";
    // Classes that share a text cannot be told apart by it, so the result is for showing and not
    // for looking a class up again.
    case Attribute:
    case AttributeCategory: return "Attribute";
    case AttributeName: return "Attribute name";
    case Area:
    case AreaShape: return "Area";
    case Block:
    case BlockShape: return "Block";
    case Board: return "Board";
    case Bus:
    case BusShape: return "Bus";
    case SymbolDetail: return "Symbol detail";
    case Copper:
    case CopperShape: return "Copper";
    case Figure: return "Figure";
    case SymbolOutline: return "Symbol outline";
    case BlockTerminal: return "Block terminal";
    case CopperTerminal: return "Copper terminal";
    case BusTerminal: return "Bus terminal";
    case Dangler: return "Dangler";
    case Junction: return "Junction";
    case Connection: return "Connection";
    case Route: return "Route";
    case Net: return "Net";
    case NetSpacing: return "Net spacing";
    case Via: return "Via";
    case ErrorMarker: return "Error marker";
    case Group: return "Group";
    case Part: return "Part";
    case PinNames: return "Pin names";
    case Pin: return "Pin";
    case Origin: return "Origin";
    case SignalName:
    case TerminalSignal: return "Signal name";
    case Teardrop: return "Teardrop";
    // The names do not follow the aliases of the display settings: this class is displayed with
    // the settings of SymbolDetail but has a name of its own, and so does OriginPoint, which
    // shares those of Origin.
    case SymbolCopper: return "Component copper";
    case PartName: return "Part name";
    case PinNumber: return "Pin number";
    case OriginPoint: return "Symbol origin";
    case Cutout: return "Cut-out";
    case NoOwner: return "No owner";
    case Any: return "Any item";
    case PadHole: return "Pad hole";
    case ViaHole: return "Via hole";
    // Classes without a case, not only those with a sequence number, end up here and get whatever
    // getUdaName returns. A new class needs its own case above to have a fixed name.
    default: return getUdaName(itemClass);
    }
}

} // namespace torvane::inline stromel
