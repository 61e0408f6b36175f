// The selection tools of the graphics windows, groups, and the pointer's coordinates and gridding. Once something is
// picked, the moving, turning and routing are done by the edit modes, which lend their routines.
#pragma once

#include "database/stromel/selection.hpp"
#include "platform/hovrel/hovrel.hpp"

namespace torvane::quarn {

/// The set of all tool networks, so that starting one tool stops the last.
SetId getIntToolsSetId();
/// Loads a new network of the tools' set, stopped.
Network loadTool(Window window, Registration declare, std::string_view name);

// What the libraries above lend

/// A routine that another library lends. Until then, calling it does nothing and answers false.
template <class Signature>
struct Lent;

template <class Result, class... Args>
struct Lent<Result(Args...)> {
    Result (*routine)(Args...) = nullptr;

    constexpr Lent() = default;
    constexpr Lent(Result (*lent)(Args...)) : routine(lent) {} // NOLINT(google-explicit-constructor): lent by name
    Result operator()(Args... args) const { return routine ? routine(args...) : Result(); }
    explicit operator bool() const { return routine != nullptr; }
};

/// The routines of the edit modes.
struct EditModes {
    Lent<void(Window)> initMoveSelectionTN;
    Lent<void(Window)> initStretchTdpTN;
    Lent<void(Window)> initRotateSelectionTN;

    /// The argument of these three is the reference point. The event's id is the one that begins them.
    Lent<bool(EventRecord&)> beginMoveSelection;
    Lent<bool(EventRecord&)> beginStretchTeardrop;
    Lent<bool(EventRecord&)> beginRotateSelection;
    /// True when the point is on a corner of the item, which it has then selected.
    Lent<bool(const ItemRef&, DsPoint)> cornerPicked;
    Lent<bool()> isSingleTeardropSelected;

    /// Begins to edit the picked segment of an item of the design.
    Lent<void(const ItemRef&, DsPoint)> prepareForSegEdit;
    Lent<void(DsPoint)> updateSegEditPosition;
    Lent<void(DsPoint)> addCornerInSegEdit;
    Lent<void(DsPoint)> finishSegEdit;
    Lent<void()> cancelSegEdit;
    Lent<void(DeviceContext)> redrawSegEdit;
    Lent<void(Layer)> layerChgSegEdit;
    Lent<void(Code)> viaChgSegEdit;
    Lent<void()> mirrorSegEdit;
    Lent<void()> neckSegEdit;
    Lent<bool(EventRecord&)> unrouteSegEdit;
};
/// Called before any window's tools are loaded.
void setEditModes(const EditModes& modes);
/// The add tools' `singleAddConnection`, which a double click on a pin, via or junction runs.
void setConnectionStarter(EventRoutine singleAddConnection);
/// The names of the routines that nothing has lent. Once the program has started, there are none.
std::vector<std::string_view> unlentRoutines();

// The tools. An initialiser loads its networks, stopped, for a graphics window.

void initPointerModeSelectionTN(Window window);
void initMoveModeSelectionTN(Window window);
void initQueryModeSelectionTN(Window window);
void initRotateModeSelectionTN(Window window);
void initSegmentEditSelectionTN(Window window);
void initFrameSelectionTN(Window window);
void initFrameWindowTN(Window window);

bool pointerMode(EventRecord& event);
bool moveMode(EventRecord& event);
bool queryMode(EventRecord& event);
bool rotateMode(EventRecord& event);
bool segmentEditMode(EventRecord& event);
/// Zooms to a frame that the user draws.
bool frameWindowMode(EventRecord& event);
/// The action that ends any tool: it posts EV_TOOL_FINISHED.
bool endTool(EventRecord& event);

bool isRotateAllowed(const SelectionOverview& selection);
bool isQueryAllowed(const SelectionOverview& selection);
bool isSegmentEditAllowed(const SelectionOverview& selection);

// Selecting. These draw what they change, and leave EV_SELECTION_CHANGED to the caller.

/// Makes everything pickable.
void setPointerPickMask();
/// Tells whether anything was selected.
bool discardCurrentSelection();
/// `whole` widens the reference to its item or group.
void selectItemRef(ItemRef ref, bool whole);
void deselectItemRef(ItemRef ref, bool whole);
void toggleItemRef(const ItemRef& ref, bool whole);
/// Widens a pick by one step, from a segment to its cut-out or item and from a route to its net; gives `whole`.
bool refinePickToSegment(ItemRef& ref);
/// With nothing selected, offers what is at the event's point to `cornerPicked`.
bool testPickCorner(EventRecord& event);
/// Where a move of the selection takes hold of it: a point of its first item, if that has one.
std::optional<DsPoint> getMoveReferencePoint();

/// Lets the user draw a frame from a corner, and calls the routine when that ends.
void runFrameBox(DsPoint corner, void (*ended)());
/// The last frame; nothing when it was cancelled.
std::optional<DsRect> getFrameBox();

// Groups

bool group(EventRecord& event);
bool ungroup(EventRecord& event);
bool isGroupAllowed(const SelectionOverview& selection);
bool isUngroupAllowed(const SelectionOverview& selection);

// The pointer's position

/// Hooks a graphics window's pointer events, to show their position and snap it, and its arrow keys.
void initShowCursorCoords(Window window);
void showCursorCoords(bool shown);
void showCursorRelCoords(bool shown);
void resetRelCoordOrigin(DsPoint origin);
/// Measures from where the pointer is now.
void zeroRelCoords();
DsPoint getAbsCoords();
/// Shows the last position again, in the units now in force.
void showCursorCoordsInUnits();
/// While it is on, moves, clicks and the starts of drags reach the tools on the working grid.
void setGridding(bool on);
/// An angle takes the place of the absolute coordinates, and a radius that of the relative ones.
void showAngleString(std::string_view text);
void showRadiusString(std::string_view text);
/// Unless forced, an unchanged angle is not shown again.
void showAngle(Angle angle, bool force);

} // namespace torvane::quarn
