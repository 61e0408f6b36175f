// What the files of the main program share.
#pragma once

#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::shell {

/// The one state of the main program's networks.
inline constexpr int always = 0;

/// Loads a network into a set of its own and starts it.
void startNetwork(Window window, Registration declare, std::string_view name);

void declareMainFrame(Network network);
void declareMenus(Network network);
void declareHelpMenu(Network network);
void declareInteractiveTools(Network network);
void declareGraphicsWindow(Network network);
/// The painter's rows of the frame's network and of the menus'.
void declareRedraws(Network network);
void declareViewCommands(Network network);

// The first design

bool startUp(EventRecord& event);

// Designs and their window

void openGraphicsWindow();
void attachDesignToWindow(DesignHandle design, Window window);
bool emptyDesignForType(EventRecord& event);
bool emptyDesignForFile(EventRecord& event);
bool showLoadedDesign(EventRecord& event);

// The face that the frame wears for each type of design

struct Face {
    std::string prefix; ///< Of the names of its menu, menu help and help index.
    int icon;
};
Face faceOf(DesignType type);
/// Whether the next EV_DESIGN_TYPE_CHANGED changes the face.
void setTypeSwitchPending(bool pending);
bool followDesignType(EventRecord& event);
bool followHelpType(EventRecord& event);

// The tool bar

Window toolBar();
bool createToolBar(DesignType type);
bool fillToolBar(DesignType type);
bool isOnToolBar(EventId command);

/// Greys the commands that the selection does not allow.
bool refreshCommandStates(EventRecord& event);
bool refreshPasteState(EventRecord& event);
/// The choice between the clipboard and a file outlives the menu that it was made in.
void tickClipboardTarget();

/// Ends the running tool and goes back to the pointer.
bool finishTool(EventRecord& event);

} // namespace torvane::shell
