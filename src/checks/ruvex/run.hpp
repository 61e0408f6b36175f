// The state of one run of the check, and its stages.
#pragma once

#include "checking_items.hpp"
#include "progress.hpp"
#include "rules.hpp"

#include "database/stromel/records.hpp"

namespace torvane::ruvex {

struct CheckArea {
    bool everywhere = true;
    DsRect rect;
    std::optional<Shape> outline; ///< Unless it is just the rectangle.
};

/// A piece of copper, free or in a component, and the net or pseudo net that it keeps throughout the run.
struct NetCopper {
    ItemClass type = ItemClass::CopperShape;
    Handle net = none;
    Shape shape;
};

/// A pin or via as every layer sees it.
struct PadStack {
    DsPoint position;
    Handle net = none;
    Code code = none;
    Angle angle = 0;
    PadSide side = PadSide::Through; ///< Of a pin.
    Code layerPair = none;           ///< Of a via.
};

struct Run {
    const CheckOptions& options;
    RuleSet rules;
    std::vector<Layer> layers;
    CheckArea area;
    Progress progress;
    int markerCount = 0;
    Handle lastPseudoNet = none;

    // What is read from the design once, for all layers.
    std::vector<PadStack> pins;
    std::vector<PadStack> vias;
    std::vector<NetCopper> coppers; ///< The free copper comes first.

    // The layer that is being checked.
    Layer layer = none;
    LayerSpacings spacings;
    ItemTables tables;
};

/// Ends a run, with the last error set.
struct MarkerRefused {};

// markers.cpp

/// A run that has done nothing yet.
Run startRun(const CheckOptions& options, Dialog dialog = Dialog::none);
/// Whether something with these bounds may hold items that the check area admits.
bool isNearCheckArea(const Run& run, const DsRect& bounds);
/// Whether an item with its bounds is checked: an arc that lies in or crosses the area's rectangle grown by the
/// layer's largest spacing and size, a line that reaches into the plain rectangle, a point that lies in it; and, within
/// an outline, one whose bounds meet the outline.
bool isAdmitted(const Run& run, const CheckingItem& item);
/// Marks the current layer, if the rule is selected and either point lies in the check area.
void addErrorMarker(Run& run, DsPoint from, DsPoint to, ErrorRule rule);
/// Deletes the markers that this run would make again.
void deleteExistingErrors(const Run& run);

// design_items.cpp, pad_items.cpp and route_items.cpp

/// Each adds an item with its place to the tables, if it is near the check area. An arc is kept anticlockwise, and a
/// line from its lower end, with its caps exchanged when they must be.
void addArcItem(Run& run, CheckingItem item, bool clockwise);
void addLineItem(Run& run, CheckingItem item);
void addPointItem(Run& run, CheckingItem item);
/// Adds the item along a centre line as an arc, a line or, when the line has no length, a point.
void addItemAlong(Run& run, CheckingItem item, const ShapeSegment& centreLine);
void addOutlineItems(Run& run, const Shape& shape, const CheckingItem& pattern);
/// Fills the run's pins, vias and coppers.
void readPadsAndCopper(Run& run);
/// Fills the tables for the current layer, and checks the rules on single route segments.
void generateCheckingData(Run& run);
void generatePads(Run& run);
void generateVias(Run& run);
void generateRoutes(Run& run);

inline bool isTypeChecked(const Run& run, ItemClass type)
{
    return (run.rules & rulesOfType(type)).any();
}

// The checks

/// Tests every pair of the sorted tables that may be too close, and then what lies inside copper.
void processCheckingData(Run& run);
/// Marks two items that are closer than a spacing. The form of `a` does not come after that of `b`.
void checkItemPair(Run& run, const CheckingItem& a, const CheckingItem& b, Length spacing);
/// The free and component copper that the current layer holds.
std::size_t countCoppersOfLayer(const Run& run);
/// Marks what lies inside filled copper of another net, and copper without a net. Each copper of the layer counts a
/// step, and each item one for every filled copper.
void checkCopperContainment(Run& run);
/// Marks the vias and pins of each power plane's net that nothing joins to the plane.
void checkPlaneConnections(Run& run);
/// All of the check. It throws `MarkerRefused` and `ProcessCancelled`.
void executeCheck(Run& run);

// developer.cpp

/// Writes the current layer's tables to the files that the debug settings ask for.
void dumpItemTables(const Run& run);
/// Frames a pair that is about to be tested, and pauses, as the debug settings ask.
void showCandidate(const DebugSettings& debug, const DsRect& outer, const DsRect& grown, const DsRect& candidate);
/// Shows the coordinates of the first two selected pins or segments, and their distance.
void measureSelection(Window owner);

// choice_dialogs.cpp. Both give true for OK, and otherwise change nothing.

bool chooseRules(Window owner, RuleSet& rules);
bool chooseLayers(Window owner, std::vector<LayerChoice>& layers);

} // namespace torvane::ruvex
