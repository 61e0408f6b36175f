// The ready-made windows: message boxes, file dialogs and the help viewer.
#pragma once

#include "platform/base/base.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline gui {

enum class MessageIcon { error, warning, question, information };
enum class MessageButtons { ok, okCancel, yesNo, yesNoCancel };
enum class Answer { ok = 1, cancel = 2, yes = 6, no = 7 };

/// Works without an owner, and before the frame exists.
Answer messageBox(Window owner, std::string_view text, std::string_view caption, MessageIcon icon,
                  MessageButtons buttons = MessageButtons::ok);

enum class FileDialogKind { open, save, openSeveral };

struct FileDialogFilter {
    std::string description;
    std::string patterns; ///< Parted by blanks, and matched in any case.
};

struct FileRequest {
    FileDialogKind kind = FileDialogKind::open;
    std::string title;
    std::string initialName;
    std::string defaultExtension;
    std::vector<FileDialogFilter> filters;
    int filterIndex = 1;         ///< From 1.
    std::string checkBoxCaption; ///< Of one extra check box.
};

struct FileChoice {
    std::vector<std::string> paths;
    int filterIndex = 1;
    bool boxChecked = false;
};

/// Starts in the current directory, and asks before a file is overwritten. A cancel gives nothing, with last error 0.
std::optional<FileChoice> runFileDialog(Window owner, const FileRequest& request);

/// The routine behind every Help button, and behind F1 in dialogs, message boxes and menus.
void GUIsetHelpHandler(void (*showHelp)());
/// A help file is a folder of NUMBER.html and index.html. A missing topic, or none, shows the contents.
bool showHelpPage(const std::string& folder, std::optional<HelpContext> topic);
/// Chooses the help file that the viewer's Contents button leads to.
void setHelpContentsFolder(const std::string& folder);
void closeHelpViewer();

} // namespace torvane::inline gui
