// The start and the end of the program.

#include "shell.hpp"
#include "torvane.hpp"

#include "common/creation/creation.hpp"
#include "common/help/help.hpp"
#include "common/molvan/molvan.hpp"
#include "common/settings/settings.hpp"
#include "common/tollam/tollam.hpp"
#include "common/utility/utility.hpp"
#include "common/varnel/varnel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/fendal/fendal.hpp"
#include "editing/fendry/fendry.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/memory/memory.hpp"
#include "platform/modules/modules.hpp"
#include "platform/palmor/palmor.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::shell {
namespace {

bool reported(bool succeeded)
{
    if (!succeeded)
        reportLastError();
    return succeeded;
}

bool startServices(const Face& face)
{
    if (!reported(GUIloadResourceLibrary("RESOURCE.DLL") && GUIloadAccelerator("ACCEL")))
        return false;
    reported(loadMenuHelp(face.prefix + "MENUHELP"));
    return reported(initHelp()) && initDataStructure() && reported(loadFontFile());
}

bool openFrame(const Face& face)
{
    const auto frame = GUIcreateWindow({.kind = GUIuseMDI() ? WindowKind::mdiFrame : WindowKind::frame,
                                        .icon = face.icon,
                                        .menu = face.prefix + "MENU",
                                        .title = "Torvane"});
    if (!reported(frame.has_value()))
        return false;
    loadWindowPlacement(*frame);
    showWindow(*frame);
    startNetwork(*frame, declareMainFrame, "MainFrame");
    startNetwork(*frame, declareMenus, "Menus");
    startNetwork(*frame, declareHelpMenu, "HelpMenu");
    startNetwork(*frame, declareInteractiveTools, "InteractiveTools");
    postEvent(EV_STARTUP);
    return true;
}

void runMainSequence(int count, const char* const* words)
{
    parseCommandLine(count, words);
    registerPackageVersion("torvane.exe", "1.1");
    if (!isDevEnabled() && !getCommandLineSwitch("enableDev"))
        return;
    if (startProgram())
        GUIeventLoop();
    termDataStructure();
    termCommandLine();
}

/// The design that the command line names or, failing that, a new board.
void openFirstDesign()
{
    const DesignType named = filbo::commandLineDesignType();
    if (named != DesignType::None && reported(createEmptyDesign(named) != none))
        filbo::openCommandLineDesign();
    else if (reported(createEmptyDesign(DesignType::Pcb) != none))
        filbo::openDefaults(DesignType::Pcb, {}, filbo::Announce::yes);
    else
        return;
    openGraphicsWindow();
}

} // namespace

void startNetwork(Window window, Registration declare, std::string_view name)
{
    loadAndStartTN({getUniqueSetId(), getUniqueNetworkId()}, window, declare, name);
}

bool startProgram()
{
    setProfileSection("Torvane");
    setErrorReporter(reportError);
    const Face face = faceOf(DesignType::None);
    const bool ready = startServices(face);
    initUtilities();
    initGrabWindow();
    return ready && openFrame(face);
}

bool startUp(EventRecord&)
{
    createToolBar(DesignType::None);
    createStatusBar();
    initPreferences();
    fendry::initEditModes();
    openFirstDesign();
    sendEvent(EV_SELECTION_CHANGED);
    sendEvent(EV_CLIPBOARD_CHANGED);
    filbo::refreshMainWindowCaption();
    vistrel::initVistrel();
    fendal::initInteractiveAdd();
    initTollam();
    return true;
}

int runProgram(int count, const char* const* words)
{
    if (!GUIisOkayToStart())
        return 0;
    initMemoryLog();
    // Without a display there is nowhere to show an error box, so the window layer has said why itself.
    if (GUIinit())
        runMainSequence(count, words);
    const int exitCode = GUIexit();
    releaseAllMemory();
    return exitCode;
}

} // namespace torvane::shell
