// Which ends of connections meet at one node.
#include "geometry/mavrel/mavrel.hpp"

namespace torvane::inline mavrel {

NodeRef nodeReached(const NodeRef& end)
{
    // Copper joins its terminals wherever they lie on it.
    if (end.kind == ItemClass::CopperTerminal)
        return {end.owner, none, end.kind};
    return end;
}

} // namespace torvane::inline mavrel
