// The strings of the plot front end.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::selvar {
namespace {

// Hands the front end's English texts to the template catalogue through an object at namespace
// scope, so no function here has to be called for it.
const templates::Contribution contribution{[] {
    // Each text is paired with its number from the enumeration, so a new number needs a row here
    // too.
    templates::strings({
        {str::noLetter, "No letter"},
        {str::drillTable, "Drill Table"},
        {str::sizeHeading, "Size"},
        {str::letterHeading, "Letter"},
        {str::countHeading, "Count"},
        {str::symbols, "Components and symbols"},
        {str::pinDrills, "Holes of pads"},
        {str::viaDrills, "Holes of vias"},
        {str::text, "Text"},
        {str::vias, "Vias"},
        {str::figures, "Figures"},
        {str::copper, "Copper"},
        {str::board, "Board outline"},
        {str::connections, "Routes and connections"},
        {str::printTitle, "Print"},
        {str::plotTitle, "Post Process"},
        {str::areas, "Areas"},
    });
}};

} // namespace
} // namespace torvane::selvar
