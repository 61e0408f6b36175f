// Each call is the converter's own.
#include "dunmar.hpp"

#include "archive/keldqpx/keldqpx.hpp"

namespace torvane::dunmar {

// Passes each request straight to keldqpx and hands back its answer, so the kept map and its
// lifetime are managed there.
bool doReadKELDMapFile(const std::string& path)
{
    return keldqpx::readKELDMapFile(path);
}

bool doGetKELDSymdefMap(int number, std::string& reference, std::string& alternate)
{
    return keldqpx::getKELDSymdefMap(number, reference, alternate);
}

void doCloseKELDMap()
{
    keldqpx::closeKELDMap();
}

} // namespace torvane::dunmar
