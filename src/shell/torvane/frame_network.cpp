// The frame's own events, the notifications of the other libraries and the typed commands.

#include "shell.hpp"

#include "common/commands/commands.hpp"
#include "common/dyn/commands.hpp"
#include "common/molvan/molvan.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/quarn/quarn.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::shell {
namespace {

bool vetoClosing(EventRecord&)
{
    return !filbo::finishedWithCurrentDesign();
}

bool quit(EventRecord& event)
{
    sendEvent(EV_APP_CLOSING);
    saveWindowPlacement(event.window);
    postQuit();
    return true;
}

bool passOnSpoolerResult(EventRecord& event)
{
    dynPlotSpoolerEvent(argumentOf<int>(event));
    return true;
}

bool showUnits(EventRecord&)
{
    drawUnitsString(getUnitsShortString(getDesignTechnology().units));
    quarn::showCursorCoordsInUnits();
    return false;
}

bool setTypedGrid(EventRecord& event)
{
    tolvin::processGridCommand(argumentOf<std::string>(event));
    return false;
}

bool goToTypedView(EventRecord& event)
{
    DsPoint pointer;
    GUIgetCursorPos(GUIgetActiveGraphicsWindow(), pointer);
    const bool inWindow = vistrel::isPointOnScreen(pointer);
    tolvin::processViewCommand(argumentOf<std::string>(event), inWindow ? pointer : quarn::getAbsCoords(), inWindow);
    return false;
}

bool zeroCoordinates(EventRecord&)
{
    quarn::zeroRelCoords();
    return false;
}

// clang-format off
constexpr Row rows[] = {
    {always, EV_LOGOUT_REQUEST,         nullptr, vetoClosing,                 stay},
    {always, EV_CLOSE_REQUEST,          nullptr, vetoClosing,                 stay},
    {always, EV_WINDOW_DESTROYED,       nullptr, quit,                        stay},
    {always, EV_SPOOLER_RESULT,         nullptr, passOnSpoolerResult,         stay},
    {always, EV_STARTUP,                nullptr, startUp,                     stay},

    {always, EV_CREATE_EMPTY_DESIGN,    nullptr, emptyDesignForType,          stay},
    {always, EV_PREPARE_FOR_FILE,       nullptr, emptyDesignForFile,          stay},
    {always, EV_DESIGN_LOADED,          nullptr, showLoadedDesign,            stay},
    {always, EV_DESIGN_TYPE_CHANGED,    nullptr, followDesignType,            stay},
    {always, EV_HELP_TYPE_CHANGED,      nullptr, followHelpType,              stay},

    {always, EV_WINDOW_ACTIVATED,       nullptr, refreshPasteState,           stay},
    {always, EV_CLIPBOARD_CHANGED,      nullptr, refreshPasteState,           stay},
    {always, EV_SELECTION_CHANGED,      nullptr, refreshCommandStates,        stay},
    {always, EV_DESIGN_CHANGED,         nullptr, refreshCommandStates,        stay},

    {always, EV_TYPED_COMMAND,          nullptr, processCommand,              stay},
    {always, EV_UNITS_CHANGED,          nullptr, showUnits,                   stay},
    {always, EV_UNITS_CHANGED,          nullptr, tolvin::showCurrentGrid,     stay},
    {always, EV_GRID_CHANGED,           nullptr, tolvin::showCurrentGrid,     stay},
    {always, EV_CMD_ANGLE,              nullptr, tolvin::processAngleCommand, stay},
    {always, EV_CMD_FIND,               nullptr, tolvin::processFindCommand,  stay},
    {always, EV_CMD_GRID,               nullptr, setTypedGrid,                stay},
    {always, EV_CMD_VIEW,               nullptr, goToTypedView,               stay},
    {always, EV_CMD_ZERO,               nullptr, zeroCoordinates,             stay},
};
// clang-format on

} // namespace

void declareMainFrame(Network network)
{
    onEvent(network, rows);
    declareRedraws(network);
}

} // namespace torvane::shell
