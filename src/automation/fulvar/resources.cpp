// The prompts and questions of the copper tool.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::fulvar {
namespace {

// Registers the tool's caption, questions and prompts with the string catalogue while this
// constant is initialised, so no function has to be called for it; nextCorner is left out, as it
// belongs to other tools.
const templates::Contribution contribution{[] {
    templates::strings({
        {str::caption, "Maximise Copper"},
        {str::joinQuestion, "Is the copper to be part of a net?"},
        {str::pickNet, "Click a pad, via, track or copper of the net"},
        {str::placeSeed, "Click a free place for the copper to grow from"},
        {str::keepQuestion, "Do you want to keep this copper?"},
        {str::firstCorner, "Click the first corner of the copper's boundary"},
    });
}};

} // namespace
} // namespace torvane::fulvar
