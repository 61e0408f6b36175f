// The strings of the NC drill back end.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::norvel {
namespace {

using namespace templates;

const Contribution contribution{[] {
    strings({
        {str::entryHeading, "Entry"},
        {str::toolHeading, "Tool"},
        {str::sizeHeading, "Size"},
        {str::holesHeading, "Holes"},
        {str::total, "Total"},
        {str::writing, "Writing the drill tape"},
        {str::missing, "MISSING"},
    });
}};

} // namespace
} // namespace torvane::norvel
