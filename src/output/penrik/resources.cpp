// The strings of the pen plotter back end.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::penrik {
namespace {

using namespace templates;

const Contribution contribution{[] {
    strings({
        {str::plotting, "Writing the pen plot"},
    });
}};

} // namespace
} // namespace torvane::penrik
