// Empty designs of the types that this user may work on.
#pragma once

#include "database/stromel/numbers.hpp"

namespace torvane::inline creation {

/// Schematics, symbols and their libraries need the developer mode; refusing one sets the last error.
bool canCreateDesign(DesignType type);

/// Makes an empty design, which becomes current; none when it may not or cannot be made.
DesignHandle createEmptyDesign(DesignType type);

} // namespace torvane::inline creation
