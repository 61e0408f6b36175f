// The edit modes: all that moves, rotates, mirrors, deletes, copies and routes by hand. Every one refuses fixed items,
// keeps nets connected, and leaves the design as it was when it is cancelled.
#pragma once

#include "database/stromel/selection.hpp"
#include "geometry/geometry/rects.hpp"
#include "platform/hovrel/hovrel.hpp"

namespace torvane::fendry {

/// Lends the selection tools their routines and hooks the typed commands FIX, UNFIX, PADS and OPTIMISE. It is called
/// before any window's tools are loaded.
void initEditModes();

// All tools share one band, drawn in XOR.

/// Replaces the band. Without a drawing mode it looks like items that are being moved.
void showBand(std::vector<SegmentBuffer> records);
void showBand(std::vector<SegmentBuffer> records, Flags mode);
void hideBand();
/// The action for EV_PICTURE_PAINTED.
bool restoreBand(EventRecord& event);

// The segment editor draws a run of segments corner by corner, as a band that obeys the segment mode.

/// Edits a shape, route or connection of the design from the picked segment.
void prepareForSegEdit(const ItemRef& picked, DsPoint pointer);
/// These edit the caller's record in place, from its first point on, and never the design. The record must last until
/// the next prepare, or until the caller's last call; what the caller changes in its head meanwhile is seen.
void prepareForSegEdit(Shape& record, DsPoint pointer);
void prepareForSegEdit(Connection& record, DsPoint pointer);
/// Follows the pointer. After a finish it resumes on the caller's record, from its first point.
void updateSegEditPosition(DsPoint pointer);
/// Fixes a corner, unless that would make a shape invalid.
void addCornerInSegEdit(DsPoint corner);
/// The shape being edited, also after a cancel; null for a connection. A closed one holds its corners, the band's
/// point and the closing point.
Shape* getSegEditSegBuff();
/// Leaves the record tidied and, if it is a closed shape, closed. An item of the design is checked and written back.
void finishSegEdit(DsPoint last);
/// Erases the band. After a finish it has the finished record's area repainted.
void cancelSegEdit();
/// Draws the band once more, through the context if there is one; nothing while no edit runs.
void redrawSegEdit(DeviceContext context);
/// Goes on from the last corner on another layer; `PseudoLayer::None` is the other default routing layer.
void layerChgSegEdit(Layer layer);
/// The via code for the layer change at the last corner and those that follow.
void viaChgSegEdit(Code viaCode);
/// Flips the band's elbow.
void mirrorSegEdit();
/// Switches the necking of new segments.
void neckSegEdit();
/// Makes the route an unrouted connection; the finish that follows then changes nothing.
bool unrouteSegEdit(EventRecord& event);

// Moving, rotating and mirroring. The three modal ones take the reference point as the event's argument, and at their
// end post EV_MOVE_PLACED or EV_MOVE_CANCELLED.

void initMoveSelectionTN(Window window);
void initRotateSelectionTN(Window window);
void initStretchTdpTN(Window window);
void initMirrorModeTN(Window window);

bool beginMoveSelection(EventRecord& event);
bool beginRotateSelection(EventRecord& event);
bool beginStretchTeardrop(EventRecord& event);
bool isSingleTeardropSelected();
/// True when the point is on a corner of a free shape or route. That is then selected, and the next move drags it.
bool cornerPicked(const ItemRef& picked, DsPoint point);
bool rotateSelectionOneStep(EventRecord& event);
/// Mirrors the selection or, without one, each item that is clicked.
bool mirrorMode(EventRecord& event);

/// Flips a placed symbol to the other side with its attributes, so that the lower left of its bounds lies at the
/// corner, and writes it. The routes at its pins are brought to their new side.
bool mirrorAndShiftSymbol(Symbol& symbol, DsPoint corner);

/// The `workspaceFlags` of a connection that is being stretched.
namespace MovingEnd {
enum : Flags { Start = 1, End = 2, Both = Start | End };
}
/// Gives each moving end of the record a straight segment to stretch, so that its arcs stay whole.
void setupRouteForMove(Connection& route);
/// Shifts the moving ends of the record, or all of it when both move.
void moveConnection(Connection& connection, Offset offset);

/// The shift, in whole steps of the working grid, that brings a rectangle into the design area, however far apart or
/// far out its corners lie.
Offset shiftIntoDesignArea(const WideRect& rect);

// Deleting and the clipboard

bool clearSelectionFromDesign(EventRecord& event);
bool copySelectionToClipboard(EventRecord& event);
bool cutSelectionToClipboard(EventRecord& event);
bool pasteClipboardToDesign(EventRecord& event);
/// Whether copy and paste use a design file that the user chooses, or a hidden design.
void setClipToFile(bool toFile);

bool isClearSelectionAllowed(const SelectionOverview& selection);
bool isCopySelectionAllowed(const SelectionOverview& selection);
bool isCutSelectionAllowed(const SelectionOverview& selection);
bool isPasteClipboardAllowed(const SelectionOverview& selection);

// The other modes

void initArcModeSelectionTN(Window window);
void initArcToLineModeTN(Window window);
void initMitreCornerModeTN(Window window);
void initNeckRouteModeTN(Window window);
void initRenumberPinsModeTN(Window window);

bool modifyArcMode(EventRecord& event);
bool arcToLineMode(EventRecord& event);
bool mitreCornerMode(EventRecord& event);
bool filletCornerMode(EventRecord& event);
bool neckRouteMode(EventRecord& event);
bool renumberPinsMode(EventRecord& event);
/// Asks for nets, and makes connections of their unfixed routes.
bool displayDialogUnroute(EventRecord& event);

bool isModifyArcAllowed(const SelectionOverview& selection);
bool isArcToLineAllowed(const SelectionOverview& selection);
bool isMitreCornerAllowed(const SelectionOverview& selection);
bool isNeckRouteAllowed(const SelectionOverview& selection);
bool isRenumberPinsAllowed(const SelectionOverview& selection);

} // namespace torvane::fendry
