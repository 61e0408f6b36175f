// Paints designs into the graphics windows, draws single items for the tools, and zooms and pans the view.
// A call without a window acts on the active graphics window, and does nothing while there is none.
#pragma once

#include "database/stromel/records.hpp"
#include "platform/gui/pixels.hpp"

namespace torvane::vistrel {

/// The bits of a drawing mode: one pen, and the parts that it draws.
namespace DrawMode {
enum : Flags {
    Erase = 0x1, ///< In the background colour.
    Draw = 0x2,
    Xor = 0x4, ///< Thin and unfilled; drawing it again removes it.
    PenBits = 0xF,
    Selected = 0x10, ///< In the selection colour.
    Marked = 0x20,   ///< Segments and symbols that are being moved.
    Unselected = 0x40,
    OwnColours = 0x80, ///< Selected parts keep their colours.
    OnlyDisplayed = 0x100,
    RecordHidden = 0x200, ///< A paint clears the displayed flag of what it does not draw.

    EraseSelected = Erase | Selected,                              // 17
    DrawSelected = Draw | Selected,                                // 18
    XorMarked = Xor | Marked,                                      // 36
    EraseItem = Erase | Unselected,                                // 65
    DrawItem = Draw | Unselected,                                  // 66
    RubberBand = Xor | Unselected,                                 // 68
    EraseAll = Erase | Selected | Unselected,                      // 81
    DrawAll = Draw | Selected | Unselected,                        // 82
    XorAll = Xor | Selected | Unselected,                          // 84
    DrawDeselected = Draw | Selected | OwnColours,                 // 146
    XorOwnColours = Xor | Selected | Unselected | OwnColours,      // 212
    XorMoving = Xor | Selected | Marked | Unselected | OwnColours, // 244
    RepairItems = Draw | Unselected | OnlyDisplayed,               // 322
    RepairAll = Draw | Selected | Unselected | OnlyDisplayed,      // 338
};
}

/// The parts of a symbol.
namespace SymbolPart {
enum : Flags {
    Outlines = 0x1,
    Pins = 0x2,
    PartName = 0x10,
    Texts = 0x20,
    Name = 0x80,
    Origin = 0x100,
    Details = 0x800,
    All = Outlines | Pins | PartName | Texts | Name | Origin | Details,
};
}

// Single items

/// Refers to a `SegmentBuffer`, or to any item's record, for the length of a call.
struct DrawnItem {
    DrawnItem(const SegmentBuffer& buffer)
    {
        std::visit([this](const auto& held) { record = &held; }, buffer);
    }
    template <class Record>
    requires std::is_base_of_v<ItemRecord, Record> DrawnItem(const Record& item) : record(&item) {}

    std::variant<const Shape*, const Connection*, const Text*, const Pin*, const Via*, const Junction*, const Origin*,
                 const Symbol*, const Symdef*, const ErrorMarker*, const PinNames*>
        record;
};

/// Draws an item, which need not be in the design; its bounds need not be up to date.
void sbDraw(DrawnItem item, Flags mode);
/// The same on the context that EV_PICTURE_PAINTED brought; none draws nothing.
void sbDrawDC(DrawnItem item, Flags mode, DeviceContext context);
/// Draws only these `SymbolPart`s of a symbol.
void sbDrawPartSymbols(DrawnItem item, Flags mode, Flags parts);

/// A rectangle in XOR, in the selection colour. With a context, it is drawn through that.
void drawFrame(DsPoint corner, DsPoint opposite, DeviceContext context = DeviceContext::none);
/// A circle in the selection colour.
void drawSelectedCircle(DsPoint centre, Length diameter, bool filled, Flags mode,
                        DeviceContext context = DeviceContext::none);

/// Whether symbols drawn in XOR show their pins; both give the new state.
bool showDynamicPads(bool shown);
bool toggleDynamicPads();

// Nets

void drawTree(Handle net, Flags mode);
/// Draws every displayed connection again.
void drawAllNets();
/// Draws the displayed connections, selected or not, of the nets that have any of these workspace flags.
void drawMarkedNets(Flags mode, Flags mask);

// The picture

void initVistrel();
/// Stops any paint; nothing deferred runs afterwards.
void exitVistrel();

/// Paints a window's invalid region.
void paintPicture(Window window);
/// True when a paint is running: it stops, and then calls the routine. Otherwise the caller can act at once.
bool interruptPaintPicture(void (*afterwards)() = nullptr);
/// Has the whole picture painted again, once the event loop is reached.
void redrawPicture();
/// The same for a rectangle; without one, for the whole window.
void setupPaintRect(std::optional<DsRect> rect = {});
/// Clears the window and paints it at once.
void refreshPicture();
/// The same after the view has changed.
void paintPictureNow(Window window);
/// Draws the items that meet a rectangle over what is there.
void paintRect(const DsRect& rect, Flags mode);
/// `paintRect`, if the user wants damage repaired; tells whether they do.
bool damageRepair(const DsRect& rect, Flags mode);
void drawSelection(bool inOwnColours = false);
/// Erases the selected items.
void drawOutSelection();

/// While repainting is disabled, a window's invalid region waits. These are switches; they do not count.
void disableRepaint();
void enableRepaint();

/// Keeps a half-changed or borrowed design from being painted. These nest.
class [[nodiscard]] RepaintSuspended : Pinned {
public:
    RepaintSuspended();
    ~RepaintSuspended();

private:
    bool wasEnabled;
};

// The view

inline constexpr double smallestViewScale = 0.125;
inline constexpr double largestViewScale = 64;

/// Brings a scale within those limits; true when it had to.
bool checkViewScale(double& scale);
void zoomIn(Window window);
void zoomOut(Window window);
/// The point becomes the centre, and the pointer follows it.
void zoomInAroundPoint(Window window, DsPoint point);
void zoomOutAroundPoint(Window window, DsPoint point);
void zoomToFrame(Window window, DsPoint corner, DsPoint opposite);
void zoomToFit();
void zoomPrevious();

/// Obeys a `ScrollRequest`; the position counts only for the thumb.
void panWindow(Window window, int request, int position, bool horizontal);
/// Called before and after a graphics window changes its size, so that the picture stays where it is on the screen.
void prepareResizeWindow();
void resizeWindow();

/// Lends the window layer the routine that turns pointer positions into design units.
void initVistrelScaling();
Point dsuToClient(Window window, DsPoint point);
bool isPointOnScreen(DsPoint point);
/// Moves the mouse pointer; false when the point is not on the screen.
bool moveCursorToPosition(DsPoint point);

} // namespace torvane::vistrel
