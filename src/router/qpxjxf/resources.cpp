// The interchange writer's messages.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::qpxjxf {
namespace {

// Registers the text for each message identifier that the writer returns or puts out; the `%s` in
// the text for `netLeftAlone` is filled by `addNet` with the net's own name.
const templates::Contribution contribution{[] {
    templates::strings({
        {str::noLayers, "The design has no electrical layer to route on. Add one in the layer assignments."},
        {str::noBoard, "The design has no board outline, so routes may run anywhere near its components."},
        {str::netLeftAlone, "Net %s has neither a name nor a component's pin, so the router leaves it alone."},
        {str::nameTooLong, "The name of a net, component, area or code is too long for the router. Shorten it."},
    });
}};

} // namespace
} // namespace torvane::qpxjxf
