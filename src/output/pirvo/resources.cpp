// The strings of the DXF back end.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::pirvo {
namespace {

using namespace templates;

const Contribution contribution{[] {
    strings({
        {str::writing, "Writing the DXF file"},
        {str::noHeader, "The DXF header file cannot be opened. Choose another in the device's setup."},
    });
}};

} // namespace
} // namespace torvane::pirvo
