// The commands of the menus, but for the interactive tools and the help pages.

#include "shell.hpp"

#include "automation/recon/recon.hpp"
#include "common/dyn/commands.hpp"
#include "common/settings/settings.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/fendal/fendal.hpp"
#include "editing/fendry/fendry.hpp"
#include "editing/quarn/quarn.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::shell {
namespace {

bool clipToFile = false;

bool save(EventRecord&)
{
    fendal::abandonUnplacedItem();
    return filbo::saveDesign();
}

bool saveAs(EventRecord&)
{
    fendal::abandonUnplacedItem();
    return filbo::saveDesignAs();
}

bool enableReload(EventRecord& event)
{
    enableCommand(ID_RELOAD, argumentOf<int>(event) != 0);
    return true;
}

/// The close request that this raises asks about a modified design.
bool exitProgram(EventRecord&)
{
    vistrel::exitVistrel();
    GUIquitEventLoop();
    return true;
}

bool chooseClipboardTarget(EventRecord& event)
{
    clipToFile = event.id == ID_CLIP_TO_FILE;
    fendry::setClipToFile(clipToFile);
    tickClipboardTarget();
    return true;
}

bool showAbout(EventRecord&)
{
    if (!runDialog("About_Torvane", GUIgetMainWindow(), {}))
        reportLastError();
    return true;
}

// clang-format off
constexpr Row rows[] = {
    // File
    {always, ID_NEW,                nullptr, filbo::newDesignFile,               stay},
    {always, ID_OPEN,               nullptr, filbo::openDesign,                  stay},
    {always, ID_RELOAD,             nullptr, filbo::reloadCurrentDesign,         stay},
    {always, EV_DESIGN_FILE_STATE,  nullptr, enableReload,                       stay},
    {always, ID_SAVE,               nullptr, save,                               stay},
    {always, ID_SAVE_AS,            nullptr, saveAs,                             stay},
    {always, ID_IMPORT,             nullptr, dynImportDesign,                    stay},
    {always, ID_EXPORT,             nullptr, dynExportDesign,                    stay},
    {always, ID_TITLE,              nullptr, filbo::changeDesignTitle,           stay},
    {always, ID_PRINT_SETUP,        nullptr, dynPrintSetup,                      stay},
    {always, ID_PRINT,              nullptr, dynPrintDesign,                     stay},
    {always, ID_EXIT,               nullptr, exitProgram,                        stay},
    {always, ID_EXIT_KEY,           nullptr, exitProgram,                        stay},
    {always, ID_RECENT_1,           nullptr, filbo::processFileListEvent,        stay},
    {always, ID_RECENT_2,           nullptr, filbo::processFileListEvent,        stay},
    {always, ID_RECENT_3,           nullptr, filbo::processFileListEvent,        stay},
    {always, ID_RECENT_4,           nullptr, filbo::processFileListEvent,        stay},
    {always, ID_RECENT_5,           nullptr, filbo::processFileListEvent,        stay},

    // Edit
    {always, ID_GROUP,              nullptr, quarn::group,                       stay},
    {always, ID_UNGROUP,            nullptr, quarn::ungroup,                     stay},
    {always, ID_FIX,                nullptr, tolvin::fixSelection,               stay},
    {always, ID_UNFIX,              nullptr, tolvin::unfixSelection,             stay},
    {always, ID_CUT,                nullptr, fendry::cutSelectionToClipboard,    stay},
    {always, ID_COPY,               nullptr, fendry::copySelectionToClipboard,   stay},
    {always, ID_PASTE,              nullptr, fendry::pasteClipboardToDesign,     stay},
    {always, ID_DELETE,             nullptr, fendry::clearSelectionFromDesign,   stay},
    {always, ID_CLIP_TO_MEMORY,     nullptr, chooseClipboardTarget,              stay},
    {always, ID_CLIP_TO_FILE,       nullptr, chooseClipboardTarget,              stay},
    {always, ID_GRAB_WINDOW,        nullptr, grabWindow,                         stay},

    // View
    {always, ID_ZOOM_FRAME,         nullptr, quarn::frameWindowMode,             stay},
    {always, ID_VIEWS,              nullptr, dynSetupViews,                      stay},
    {always, ID_DISPLAY,            nullptr, dynDisplayOptions,                  stay},
    {always, ID_HIGHLIGHT_NETS,     nullptr, recon::highlightNet,                stay},
    {always, ID_SHEET,              nullptr, filbo::selectSheet,                 stay},

    // Actions
    {always, ID_MITRE,              nullptr, fendry::mitreCornerMode,            stay},
    {always, ID_FILLET,             nullptr, fendry::filletCornerMode,           stay},
    {always, ID_NECK,               nullptr, fendry::neckRouteMode,              stay},
    {always, ID_UNROUTE,            nullptr, fendry::displayDialogUnroute,       stay},
    {always, ID_RENUMBER_PINS,      nullptr, fendry::renumberPinsMode,           stay},

    // Libraries
    {always, ID_COMPONENT_LIBRARY,  nullptr, dynComponentLibraryManager,         stay},
    {always, ID_SYMBOL_LIBRARY,     nullptr, dynSymbolLibraryManager,            stay},
    {always, ID_DOC_LIBRARY,        nullptr, dynDocumentationLibraryManager,     stay},
    {always, ID_PARTS_LIBRARY,      nullptr, dynPartsLibraryManager,             stay},

    // Settings
    {always, ID_ASSIGNMENTS,        nullptr, dynChangeAssignments,               stay},
    {always, ID_DEFAULTS,           nullptr, dynChangeDefaults,                  stay},
    {always, ID_LAYERS,             nullptr, setupLayers,                        stay},
    {always, ID_GRIDS,              nullptr, setupGrids,                         stay},
    {always, ID_UNITS,              nullptr, setupUnits,                         stay},
    {always, ID_ATTRIBUTE_NAMES,    nullptr, changeUdaNames,                     stay},
    {always, ID_PREFERENCES,        nullptr, setupPreferences,                   stay},

    // Tools
    {always, ID_RULE_CHECK,         nullptr, dynDesignRuleCheck,                 stay},
    {always, ID_CONNECTION_CHECK,   nullptr, dynConnectionCheck,                 stay},
    {always, ID_CONNECTION_LENGTH,  nullptr, recon::connectionLength,            stay},
    {always, ID_RECONNECT,          nullptr, recon::runReconnect,                stay},
    {always, ID_MERGE_CONNECTIONS,  nullptr, dynPulmarnections,                  stay},
    {always, ID_SWAP,               nullptr, dynGateAndPinSwap,                  stay},
    {always, ID_RENAME_BY_POSITION, nullptr, dynPositionalRename,                stay},
    {always, ID_RENAME_BY_LIST,     nullptr, dynMultipleRename,                  stay},
    {always, ID_AUTO_PLACE,         nullptr, dynPlazenement,                     stay},
    {always, ID_MAXIMISE_COPPER,    nullptr, dynMaximiseCopper,                  stay},
    {always, ID_BATCH_ROUTER,       nullptr, dynRunBatchRouter,                  stay},
    {always, ID_ROUTE_EDITOR,       nullptr, dynRunRouteEditor,                  stay},
    {always, ID_EXPORT_TO_ROUTER,   nullptr, dynExportToRouter,                  stay},
    {always, ID_IMPORT_ROUTES,      nullptr, dynImportRoutes,                    stay},

    // Output
    {always, ID_ARTWORK,            nullptr, dynMorvikArtwork,                   stay},
    {always, ID_POWER_PLANE,        nullptr, dynMorvikPowerPlane,                stay},
    {always, ID_NC_DRILL,           nullptr, dynMorvikNcDrill,                   stay},
    {always, ID_DRILL_DRAWING,      nullptr, dynMorvikDrillDrawing,              stay},
    {always, ID_CHECK_PLOT,         nullptr, dynMorvikCheckPlot,                 stay},
    {always, ID_OUTPUT_SPOOL,       nullptr, dynMorvikOutputSpool,               stay},
    {always, ID_DESIGN_REFERENCE,   nullptr, dynDesignReference,                 stay},
    {always, ID_PARTS_LIST,         nullptr, dynPartsList,                       stay},
    {always, ID_BOARD_STATUS,       nullptr, dynBoardStatusReport,               stay},

    // Help
    {always, ID_ABOUT,              nullptr, showAbout,                          stay},
};
// clang-format on

} // namespace

void tickClipboardTarget()
{
    checkCommand(ID_CLIP_TO_FILE, clipToFile);
    checkCommand(ID_CLIP_TO_MEMORY, !clipToFile);
}

void declareMenus(Network network)
{
    onEvent(network, rows);
    declareViewCommands(network);
}

} // namespace torvane::shell
