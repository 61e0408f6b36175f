// Which designs may be made.

#include "creation.hpp"

#include "database/stromel/designs.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::inline creation {

bool canCreateDesign(DesignType type)
{
    // Tested before the range below, so the developer mode decides these types wherever their
    // numbers lie.
    if (type == DesignType::Schematic || type == DesignType::Symbol || type == DesignType::SymbolLibrary)
        return isDevEnabled() || fail(DatabaseError::WrongDesignType);
    // Relies on the order of the enumerators; a type outside the range is refused without setting
    // an error here.
    return type >= DesignType::Pcb && type <= DesignType::DocSymbolLibrary;
}

DesignHandle createEmptyDesign(DesignType type)
{
    return canCreateDesign(type) ? newDesign(type) : none;
}

} // namespace torvane::inline creation
