// The merge's messages.
#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::jxfqpx {
namespace {

// Contributes the merge's texts through an object at namespace scope, so no function of the merge
// has to be called to register them. The placeholders follow the order of the arguments in the
// message calls: errorsMarked takes a count and then a net name, while warnAt passes a net name, x
// and y. Text and call must change together.
const templates::Contribution contribution{[] {
    templates::strings({
        {str::netNotFound, "The design has no net %s. Was the file made from another design?"},
        {str::errorsMarked, "The router marked %d tracks or vias of net %s as errors. Run the design rule check."},
        {str::loopsWritten, "The tracks of net %s form %d loops."},
        {str::closedLoop, "A ring of track of net %s at (%d, %d) leads nowhere and was left out."},
        {str::viaCodeNotFound, "A layer pair names the via code %s, which does not exist."},
        {str::narrowerCode, "A track of net %s at (%d, %d) has a narrower route code than its connection had."},
        {str::foreignWidth, "A track of net %s at (%d, %d) has a width that none of the net's route codes has."},
        {str::codeChosen, "It was given the route code %s."},
        {str::reading, "Reading Routes"},
        {str::merging, "Merging routes"},
        {str::noCodeOfWidth, "No route code has that width. Add one, and import the routes again."},
    });
}};

} // namespace
} // namespace torvane::jxfqpx
