// The strings of the printer back end.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::gastrel {
namespace {

using namespace templates;

const Contribution contribution{[] {
    strings({
        {str::printing, "Printing"},
    });
}};

} // namespace
} // namespace torvane::gastrel
