// The archive writer's messages.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::pcbqpx {
namespace {

// Hands the text of two message ids to the string templates from a lambda that runs while this
// namespace-scope object is initialised, so no function here needs calling.
const templates::Contribution contribution{[] {
    templates::strings({
        {str::outOfMemory, "There is not enough memory to write the archive."},
        {str::unknownItem,
         "The archive cannot be written, because the design refers to an item that it does not have."},
    });
}};

} // namespace
} // namespace torvane::pcbqpx
