// The strings of the photo plotter back end.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::lumvet {
namespace {

using namespace templates;

// Pairs each string number of the back end with its text; the heading texts also set the length of
// the dashes under them in the aperture report, and should fit its columns, the narrowest of which
// is 8 wide.
const Contribution contribution{[] {
    strings({
        {str::missing, "MISSING"},
        {str::flash, "Flash"},
        {str::draw, "Draw"},
        {str::dCodeHeading, "D Code"},
        {str::shapeHeading, "Shape"},
        {str::useHeading, "Use"},
        {str::sizeHeading, "Size"},
        {str::angleHeading, "Angle"},
        {str::lengthHeading, "Length"},
        {str::countHeading, "Flashes"},
        {str::title, "Apertures"},
        {str::plotting, "Writing the photo plot"},
        {str::checking, "Checking the apertures"},
    });
}};

} // namespace
} // namespace torvane::lumvet
