// The names that components and test points share.

#include "fendal.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "database/stromel/stromel.hpp"

namespace torvane::fendal {

// Looks a component or test point name up among the components and then the test points, where a
// hit is reported and gives false; any other kind gets true without a search.
bool pcbNameExists(SymbolKind kind, std::string_view name)
{
    if (kind != ItemClass::Component && kind != ItemClass::TestPoint)
        return true;
    if (findSymbolItem(ItemClass::Component, none, name) != none)
        setLastError(AddError::componentExists);
    else if (findSymbolItem(ItemClass::TestPoint, none, name) != none)
        setLastError(AddError::testPointExists);
    else
        return true;
    reportLastError();
    return false;
}

} // namespace torvane::fendal
