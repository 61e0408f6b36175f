// The switches that say what can be picked. They belong to the tools, not to a design.
#include "database/stromel/picking/picking.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// The class whose switch a class shares.
ItemClass switchOf(ItemClass itemClass)
{
    using enum ItemClass;
    // Classes that share a switch cannot be set apart: switching BlockShape off also switches
    // Block off, and the latest mode set holds for both.
    switch (itemClass) {
    case AreaShape: return Area;
    case CopperShape: return Copper;
    case BlockShape: return Block;
    case BusShape: return Bus;
    case SymbolCopper: return SymbolDetail;
    case TerminalSignal: return SignalName;
    default: return getUdaSequenceNumber(itemClass) != none ? Attribute : itemClass;
    }
}

// A class is off when it has no entry, so its mode is lost and must be given again when it is
// switched on.
void switchClass(PickSet& set, ItemClass itemClass, bool on, PickMode mode)
{
    if (on)
        set.classes[switchOf(itemClass)] = mode;
    else
        set.classes.erase(switchOf(itemClass));
}

/// Switches the classes of one family, or of all.
void switchClasses(PickSet& set, std::optional<ClassFamily> family, bool on, PickMode mode)
{
    // Both ranges include their ends and depend on the order of the ItemClass values. A shared
    // switch is changed as soon as one of its classes belongs to the family.
    for (const auto& [first, last] : {std::pair{ItemClass::Display, ItemClass::OffPageConnector},
                                      std::pair{ItemClass::TerminalSignal, ItemClass::OriginPoint}})
        for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number)
            if (!family || classOfArray(ItemClass{number}) == *family)
                switchClass(set, ItemClass{number}, on, mode);
}

PickSet& switches()
{
    // Built at first use, with every class of the two ranges in Item mode and the other switches
    // at their defaults.
    static PickSet set = [] {
        PickSet everything;
        switchClasses(everything, {}, true, PickMode::Item);
        return everything;
    }();
    return set;
}

} // namespace

const PickSet& store::pickSet()
{
    return switches();
}

std::optional<PickMode> store::pickModeOf(ItemClass itemClass)
{
    const auto found = switches().classes.find(switchOf(itemClass));
    return found != switches().classes.end() ? std::optional{found->second} : std::nullopt;
}

void setPickEnabled(ItemClass itemClass, bool on, PickMode mode)
{
    switchClass(switches(), itemClass, on, mode);
}

void setPickEnabled(ClassFamily family, bool on, PickMode mode)
{
    switchClasses(switches(), family, on, mode);
}

// The mode matters only for Everything; the other groups are plain switches.
void setPickEnabled(PickGroup group, bool on, PickMode mode)
{
    PickSet& set = switches();
    switch (group) {
    case PickGroup::SubItems: set.subItems = on; break;
    case PickGroup::FrameSegments: set.frameSegments = on; break;
    case PickGroup::Segments: set.segments = on; break;
    case PickGroup::Interiors: set.interiors = on ? Interiors::AllShapes : Interiors::NoShapes; break;
    case PickGroup::Everything:
        switchClasses(set, {}, on, mode);
        set.subItems = set.frameSegments = set.segments = on;
        // Unlike the Interiors group, which turns on AllShapes, this stops at filled shapes. The
        // chosen layer is left as it is.
        set.interiors = on ? Interiors::FilledShapes : Interiors::NoShapes;
        break;
    default: break;
    }
}

void setLayerToPick(Layer layer)
{
    // PseudoLayer::All lifts the restriction to one layer.
    switches().layer = layer;
}

} // namespace torvane::inline stromel
