// The user's preferences, and the dialogs that set up grids, units, layers and attribute names.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <string>

namespace torvane::inline settings {

/// Reads the preferences from the profile, and lends the pick radii to the database. Until then the defaults hold.
bool initPreferences();

/// Holds defaults.pcb and the like. Both directories end with a separator.
std::string getDefaultsDirectory();
/// The user's own is filled from the shipped libraries when it does not exist.
std::string getLibraryDirectory();
/// Whether to compact a design before it is written.
bool isCompressDesign();
/// Whether to repaint what an erased item covered.
bool getDamageRepair();
/// Whether moving text is drawn as strokes rather than as a box.
bool isDynamicText();

/// The directions that new segments keep to; the values are degrees.
enum class SegmentMode { AnyAngle = 0, Diagonal = 45, Orthogonal = 90 };
SegmentMode getSegmentMode();
void putSegmentMode(SegmentMode mode);
/// Moves on to the next mode, in that order, and gives it.
SegmentMode nextSegmentMode();

/// 1 to 3599.
Angle getRotationStep();
enum class RotationDirection { Anticlockwise = 0, Clockwise = 1 };
RotationDirection getRotationDirection();

/// Radii in design units, at the active window's scale.
Length getPickTolerance();
Length getDirectPickTolerance();
/// Whether the pointer tool draws both circles.
bool isPickToleranceDisplayed();

// The commands. The event's window owns the dialog, and each gives false only when the dialog could not be opened.

bool setupPreferences(EventRecord& event);
bool setupGrids(EventRecord& event);
bool setupUnits(EventRecord& event);
bool setupLayers(EventRecord& event);
bool changeUdaNames(EventRecord& event);

/// The last two dialogs, on the tables of a library file. A failure leaves the last error to the caller; a cancel is
/// none.
bool changeLibraryLayers(Window owner, LibraryType type, const std::string& path);
bool changeLibraryUdaNames(Window owner, LibraryType type, const std::string& path);

} // namespace torvane::inline settings
