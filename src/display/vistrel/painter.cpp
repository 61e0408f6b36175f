// Paints and repaints of the picture, and how they are interrupted.

#include "easel.hpp"

#include "common/molvan/molvan.hpp"
#include "common/settings/settings.hpp"

namespace torvane::vistrel {
namespace {

// For drawing that covers the whole client area. A paint of a smaller invalid region passes
// DrawAll without RecordHidden.
constexpr Flags wholePaint = DrawMode::DrawAll | DrawMode::RecordHidden;

// One record serves every window, because paints nest rather than run side by side. While a
// picture is drawn, poll() handles events, and these can call paintPicture() or
// interruptPaintPicture() again. Such calls only leave requests here; the running drawing sees
// stopRequested at its next poll, unwinds, and its caller then acts on the rest.
struct Painter {
    bool enabled = true;
    bool painting = false;
    bool stopRequested = false;
    bool paintRequested = false; ///< By the window, while a paint was running.
    void (*afterwards)() = nullptr;
    PictureState state = PictureState::complete;
    std::optional<Drawing> windowPaint;
} painter;

void setPictureState(PictureState state)
{
    painter.state = state;
    showPictureState(state);
}

bool poll()
{
    // Events handled here may set stopRequested, so the flag is read only afterwards.
    GUIprocessCancelEvent();
    return !painter.stopRequested;
}

/// Draws the picture within a rectangle; false when it was stopped. The window's design is current.
bool drawPicture(Window window, DeviceContext context, Flags mode, std::optional<DsRect> within = {})
{
    // With nothing to draw the picture counts as finished, so a whole paint may still mark it
    // complete.
    if (getDesignType() == DesignType::NoDesign)
        return true;
    const ValueScope painting{painter.painting, true};
    // interruptPaintPicture() sets stopRequested even when no paint is running. Without this reset
    // such a leftover would stop the new drawing at its first poll.
    painter.stopRequested = painter.paintRequested = false;
    applyView(window);
    const Mapping mapping = mappingOf(window);
    // What is drawn beyond the rectangle would cover items that are not drawn again.
    if (within)
        clipTo(context, pixelsOf(mapping, *within));
    // Read before drawing starts: a nested paint request closes the window's paint context, and
    // the area is still needed below to be invalidated.
    const Rect pixels = getClipBox(context);

    if (hasFlag(mode, DrawMode::Marked | DrawMode::Unselected)) {
        const Flags kept = DrawMode::Marked | DrawMode::Unselected | DrawMode::OnlyDisplayed | DrawMode::RecordHidden;
        // Selected is dropped from the mode here, so selected items are left to the second pass,
        // which puts them on top. The pen is plain Draw whatever the caller's mode asks for; only
        // the second pass keeps the caller's pen.
        Easel easel{context, mapping, (mode & kept) | DrawMode::Draw};
        drawGridDots(easel);
        drawAllClasses(easel, poll);
    }
    if (!painter.stopRequested && hasFlag(mode, DrawMode::Selected) && isAnythingSelected()) {
        Easel easel{context, mapping, mode & ~(DrawMode::Marked | DrawMode::Unselected)};
        drawSelectedItems(easel, poll);
    }

    // A paint that gave way to another leaves its work to that one.
    if (painter.paintRequested)
        invalidate(window, pixels);
    else if (painter.stopRequested)
        setPictureState(PictureState::incomplete);
    // False both for a paint that gave way and for one that was stopped outright. Only the latter
    // marks the picture incomplete.
    return !painter.stopRequested;
}

void runDeferred()
{
    // The routine is taken out before it is called, so it runs once and may register another.
    // Inside an outer paint it stays put until that paint has ended.
    if (const auto routine = painter.painting ? nullptr : std::exchange(painter.afterwards, nullptr))
        routine();
}

Rgb backgroundOfDesign()
{
    return getDesignType() == DesignType::NoDesign ? rgbBlack : getColourRgb(getDisBackgroundColour());
}

void paintInvalidRegion(Window window)
{
    const CursorScope busy;
    const ValueScope painting{painter.painting, true};
    const bool whole = getInvalidRect(window) == getClientRect(window);
    setWindowBackground(window, backgroundOfDesign());
    // Kept in the shared record and not in a local, so that a nested paintPicture() can close it
    // while this paint is still unwinding.
    const DeviceContext context = painter.windowPaint.emplace(window, Drawing::InvalidRegion{});
    const Finally ended{[] { painter.windowPaint.reset(); }};

    sendEvent(EV_PICTURE_PAINT_START, context);
    // A finished paint of part of the window leaves the state alone: what was missing elsewhere in
    // an incomplete picture is still missing.
    if (drawPicture(window, context, whole ? wholePaint : DrawMode::DrawAll) && whole)
        setPictureState(PictureState::complete);
    // After a nested request has closed the drawing, the old context must not be handed out, so
    // listeners get none.
    sendEvent(EV_PICTURE_PAINTED, painter.windowPaint ? context : DeviceContext::none);
}

/// Runs some drawing on the active window with its design current, and then whatever interrupted that.
void repaint(Callback<void(Window, DeviceContext)> work)
{
    const Window window = GUIgetActiveGraphicsWindow();
    if (window == Window::none)
        return;
    {
        const DesignScope shown{GUIgetAppDataHandle(window)};
        work(window, Drawing{window});
    }
    // Called after the block above has closed the drawing and released the design, so the routine
    // meets neither.
    runDeferred();
}

void repaintSelection(Flags mode)
{
    repaint([&](Window window, DeviceContext context) {
        if (!isAnythingSelected())
            return;
        drawPicture(window, context, mode);
        // Drawn over everything, the items in their own colours cover what lies over them; their place is painted
        // again once they are deselected.
        if (hasFlag(mode, DrawMode::OwnColours))
            setupPaintRect(selectionBounds());
    });
}

} // namespace

void initVistrel()
{
    setPictureState(painter.state);
}

void exitVistrel()
{
    interruptPaintPicture();
}

void paintPicture(Window window)
{
    if (!painter.enabled)
        return;
    // A request that arrives during a paint does not draw. It stops the running one, which
    // invalidates its own area and leaves it to the loop below, or, if a repaint was running, to
    // the window's next paint.
    if (painter.painting) {
        painter.stopRequested = painter.paintRequested = true;
        painter.windowPaint.reset();
        return;
    }
    // For example, a paint interrupted once by another request runs drawPicture() twice: the first
    // pass returns its area to the invalid region, the exchange clears the request, and the second
    // pass paints what is invalid by then.
    do {
        const DesignScope shown{GUIgetAppDataHandle(window)};
        paintInvalidRegion(window);
        runDeferred();
    } while (std::exchange(painter.paintRequested, false) && getInvalidRect(window));
}

bool interruptPaintPicture(void (*afterwards)())
{
    // True means a paint is still unwinding and the routine will follow it. False means that
    // nothing was running and the routine is dropped, so the caller has to go on by itself. A
    // second call during one paint replaces the routine of the first.
    painter.stopRequested = true;
    painter.afterwards = painter.painting ? afterwards : nullptr;
    return painter.painting;
}

void redrawPicture()
{
    interruptPaintPicture();
    const Window window = GUIgetActiveGraphicsWindow();
    const DesignScope shown{GUIgetAppDataHandle(window)};
    setWindowBackground(window, backgroundOfDesign());
    invalidate(window);
}

void setupPaintRect(std::optional<DsRect> rect)
{
    // No rectangle stands for the whole window, while an empty one invalidates nothing.
    const Window window = GUIgetActiveGraphicsWindow();
    if (!rect)
        invalidate(window);
    else if (*rect != emptyRect)
        invalidate(window, pixelsOf(mappingOf(window), *rect));
}

void refreshPicture()
{
    repaint([](Window window, DeviceContext context) {
        const CursorScope busy;
        // While a paint is due, the displayed flags are those of the picture before.
        const bool flagsHold = painter.state == PictureState::complete && !getInvalidRect(window);
        // The whole client area is drawn here, so a paint that was due is dropped. This has to
        // follow the test above, which asks whether one was due.
        validate(window);
        fillPixels(context, getClientRect(window), backgroundOfDesign());
        if (drawPicture(window, context, flagsHold ? DrawMode::RepairAll : wholePaint))
            setPictureState(PictureState::complete);
        sendEvent(EV_PICTURE_PAINTED, context);
    });
}

void paintPictureNow(Window window)
{
    applyView(window);
    // Set before the refresh, which then distrusts the displayed flags and makes a whole paint.
    setPictureState(PictureState::incomplete);
    refreshPicture();
}

void paintRect(const DsRect& rect, Flags mode)
{
    if (rect != emptyRect)
        repaint([&](Window window, DeviceContext context) {
            // The caller's pen bits give way to plain Draw, and the drawing is clipped to the
            // rectangle.
            drawPicture(window, context, (mode & ~DrawMode::PenBits) | DrawMode::Draw, rect);
        });
}

bool damageRepair(const DsRect& rect, Flags mode)
{
    // With the setting off nothing is drawn, and the result tells the caller so.
    if (getDamageRepair())
        paintRect(rect, mode);
    return getDamageRepair();
}

void drawSelection(bool inOwnColours)
{
    repaintSelection(inOwnColours ? DrawMode::DrawDeselected : DrawMode::DrawSelected);
}

void drawOutSelection()
{
    repaintSelection(DrawMode::EraseSelected);
}

void disableRepaint()
{
    painter.enabled = false;
}

void enableRepaint()
{
    painter.enabled = true;
}

// Keeps the former setting instead of assuming true, so that scopes nest: an inner one saves and
// restores false, and only the outermost brings back true.
RepaintSuspended::RepaintSuspended() : wasEnabled(std::exchange(painter.enabled, false)) {}

RepaintSuspended::~RepaintSuspended()
{
    painter.enabled = wasEnabled;
}

} // namespace torvane::vistrel
