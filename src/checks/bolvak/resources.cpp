// The labels of the board status report.

#include "ids.hpp"

#include "platform/catalogue/templates.hpp"

namespace torvane::bolvak {
namespace {

// Gives the numbered labels of the board status report their words, through one static object that
// hands them to the catalogue. The tables load them by number, both as row labels and as headings.
const templates::Contribution contribution{[] {
    // Lengths matter here: a heading that does not fit its column pushes the later ones to the
    // right, and "Component" with 9 characters just fits a column of 10 with its space. Two pairs
    // of units exist because the design decides between centimetres and inches. "Routed" is there
    // twice, for the route code table and for the layer table, so either can be reworded alone.
    templates::strings({
        {str::top, "Top"},
        {str::bottom, "Bottom"},
        {str::total, "Total"},
        {str::components, "Components"},
        {str::componentArea, "Component area"},
        {str::areaUsed, "Board area covered (%)"},
        {str::equivalentIcs, "Equivalent 16-pin ICs"},
        {str::areaPerIc, "Board area per IC"},
        {str::board, "Board"},
        {str::area, "Area"},
        {str::width, "Width"},
        {str::height, "Height"},
        {str::through, "Through"},
        {str::count, "Count"},
        {str::mixedCodes, "Mixed route codes"},
        {str::componentPins, "Component pins"},
        {str::layerPair, "Layer pair"},
        {str::vias, "Vias"},
        {str::nets, "Nets"},
        {str::routeCode, "Route code"},
        {str::pinLinks, "Pin links"},
        {str::unrouted, "Unrouted"},
        {str::necked, "Necked"},
        {str::completion, "Routing completed (%)"},
        {str::layer, "Layer"},
        {str::figures, "Figures"},
        {str::length, "Length"},
        {str::texts, "Texts"},
        {str::segments, "Segments"},
        {str::teardrops, "Teardrops"},
        {str::routedOnLayer, "Routed"},
        {str::component, "Component"},
        {str::title, "Board Status"},
        {str::copper, "Copper"},
        {str::errors, "Errors"},
        {str::testPoints, "Test points"},
        {str::testPointPins, "Test point pins"},
        {str::areas, "Areas"},
        {str::metricLength, "(cm)"},
        {str::imperialLength, "(in)"},
        {str::metricArea, "(sq cm)"},
        {str::imperialArea, "(sq in)"},
        {str::routed, "Routed"},
        {str::normal, "Normal"},
    });
}};

} // namespace
} // namespace torvane::bolvak
