// Replacing the user's design, and showing it in the graphics window.

#include "shell.hpp"

#include "common/creation/creation.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/fendal/fendal.hpp"
#include "editing/fendry/fendry.hpp"
#include "editing/quarn/quarn.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::shell {
namespace {

constexpr void (*toolInitialisers[])(Window) = {
    quarn::initFrameSelectionTN,      fendry::initArcModeSelectionTN,
    fendry::initArcToLineModeTN,      fendry::initMirrorModeTN,
    quarn::initQueryModeSelectionTN,  quarn::initPointerModeSelectionTN,
    quarn::initRotateModeSelectionTN, quarn::initSegmentEditSelectionTN,
    fendal::initAddRectangleTN,       fendal::initAddConnectionTN,
    fendal::initAddDimensionTN,       fendal::initAddCircleTN,
    fendal::initAddPolygonTN,         fendal::initPlaceNewItemTN,
    quarn::initShowCursorCoords,      quarn::initFrameWindowTN,
    fendry::initNeckRouteModeTN,      fendry::initRenumberPinsModeTN,
    fendry::initMitreCornerModeTN,    fendal::initSelOwnerTN,
    quarn::initMoveModeSelectionTN,
};

std::optional<Window> createGraphicsWindow(int icon)
{
    const auto window = GUIcreateWindow({.kind = GUIuseMDI() ? WindowKind::mdiGraphics : WindowKind::graphics,
                                         .parent = GUIgetMainWindow(),
                                         .icon = icon});
    if (!window) {
        reportLastError();
        return std::nullopt;
    }
    showWindow(*window);
    setScrollRange(*window, ScrollBar::horizontal, maxScrollRange);
    setScrollRange(*window, ScrollBar::vertical, maxScrollRange);
    startNetwork(*window, declareGraphicsWindow, "GraphicsWindow");
    for (const auto initialise : toolInitialisers)
        initialise(*window);
    return window;
}

/// Makes an empty design current. A failure is reported and leaves the old one.
bool createSuccessor(DesignType type, bool closeOld)
{
    const DesignHandle old = getDesignHandle();
    if (createEmptyDesign(type) == none) {
        reportLastError();
        return false;
    }
    setTypeSwitchPending(true);
    if (closeOld) {
        const DesignScope closing{old};
        sendEvent(EV_DESIGN_CLOSING);
        closeDesign();
    }
    return true;
}

/// No tool may go on holding the items of a design that is about to go.
void prepareToReplaceDesign()
{
    setTypeSwitchPending(false);
    sendEvent(EV_TOOL_FINISHED);
}

} // namespace

void openGraphicsWindow()
{
    if (const auto window = createGraphicsWindow(faceOf(getDesignType()).icon)) {
        setTypeSwitchPending(true);
        attachDesignToWindow(getDesignHandle(), *window);
    }
}

void attachDesignToWindow(DesignHandle design, Window window)
{
    GUIsetAppDataHandle(window, design);
    filbo::initSecurityDump();
    sendEvent(EV_DESIGN_TYPE_CHANGED);
    sendEvent(EV_HELP_TYPE_CHANGED);
    EventRecord scratch{.window = GUIgetMainWindow()};
    finishTool(scratch);
}

bool emptyDesignForType(EventRecord& event)
{
    // Even when only emptied, the design loses the items that the tool holds, and a tool must not outlive them.
    prepareToReplaceDesign();
    const DesignType type{argumentOf<int>(event)};
    if (type == getDesignType()) {
        event.answer = resetDesign();
    } else {
        event.answer = createSuccessor(type, true);
        if (event.answer)
            attachDesignToWindow(getDesignHandle(), GUIgetActiveGraphicsWindow());
    }
    return true;
}

bool emptyDesignForFile(EventRecord& event)
{
    // Whatever the file, the items that the tool holds go now, and a tool must not outlive them.
    prepareToReplaceDesign();
    const DesignType type = typeOfDesignFile(argumentOf<std::string>(event));
    if (GUIuseMDI())
        event.answer = createSuccessor(type, false);
    else if (type == getDesignType())
        event.answer = resetDesign();
    else
        event.answer = createSuccessor(type, true);
    return true;
}

bool showLoadedDesign(EventRecord&)
{
    if (GUIuseMDI())
        openGraphicsWindow();
    else
        attachDesignToWindow(getDesignHandle(), GUIgetActiveGraphicsWindow());
    vistrel::redrawPicture();
    return false;
}

} // namespace torvane::shell
