// Copies items from one open design into another, and definitions between a design and the open library. Layers, codes
// and attribute names are matched by name, and the user is asked about those that the target lacks.
//
// Every call leaves the design current that was. What was added before a failure stays in the target.
#pragma once

#include "database/stromel/numbers.hpp"

#include <functional>
#include <span>
#include <string>

namespace torvane::transfer {

inline constexpr int transferModule = 46;
/// The last error after the user cancelled a question. It has no text: callers stay silent.
inline constexpr ErrorCode transferCancelled = moduleError(transferModule, 0);

/// The help page of the questions.
inline constexpr HelpContext transferHelp = 34;

/// A definition of the current design, and the names under which it goes into a library.
struct SymdefTransferNode {
    std::string reference;
    std::string alternate;
    Handle symdef = none;
};

/// Called before each definition is transferred; false stops the list, as a cancel.
using NodeRoutine = std::function<bool(const SymdefTransferNode&)>;

extern "C" {

/// Copies all items, or the selected ones and what they use, and selects the copies. A fresh target is known to be
/// empty, so nothing is matched and nothing asked. Items that the target refuses are left out, and the user is told.
bool transferDesign(DesignHandle source, bool all, DesignHandle target, bool freshTarget);
/// The items that the last transfer added, without the texts.
int getTransferCount();

// For these the caller opens the library, and closes it afterwards.

/// Adds a definition to the current design, and gives its handle there. `first` is for an empty design, which gets
/// every layer, code and attribute name of the library.
bool transferSymdefFromLibrary(LibraryType type, const std::string& reference, const std::string& alternate, bool first,
                               Handle& symdef);
/// Writes definitions up to the first failure. A library that was just created gets what it lacks without questions.
bool transferSymdefListToLibrary(LibraryType type, std::span<const SymdefTransferNode> list, bool libraryJustCreated,
                                 const NodeRoutine& routine);
bool transferSymdefToLibrary(LibraryType type, const std::string& reference, const std::string& alternate,
                             bool libraryJustCreated, Handle symdef);
/// Copies the current design's layers, codes and attribute names. After a cancel, those added so far are kept.
bool transferAssignsToLibrary(LibraryType type, bool freshTarget);

/// Chooses the string that begins the caption of every question, and gives it.
StringId setTransferTitleId(StringId title);
/// Has no effect: the questions have their own pages.
void setTransferHelpId(HelpContext context);

/// Within a batch, the answer to "add the rest without asking?" holds for all that follows.
void transferBeginBatch();
void transferEndBatch();
/// Gives that answer for the running batch in advance, and gives it back.
bool transferForceAutoAdd(bool answer);
}

} // namespace torvane::transfer
