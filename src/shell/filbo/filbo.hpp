// The user's design and its file: new, open, reload, save, recent files, automatic backups, the caption, the title and
// sheets.
#pragma once

#include "archive/trandel/trandel.hpp"
#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <optional>
#include <string>

namespace torvane::filbo {

// Commands

bool newDesignFile(EventRecord& event);
bool openDesign(EventRecord& event);
bool reloadCurrentDesign(EventRecord& event);
/// Opens the recent file that the event's id stands for.
bool processFileListEvent(EventRecord& event);
bool changeDesignTitle(EventRecord& event);
bool selectSheet(EventRecord& event);
/// Goes to the sheet that the selected block stands for.
bool pushBlock(EventRecord& event);
/// No history of sheets is kept, so these two do nothing.
bool popBlock(EventRecord& event);
bool browseHierarchy(EventRecord& event);

// Opening

/// Offers to save a modified design; true when it may be replaced.
bool finishedWithCurrentDesign();

enum class Announce { no, yes };
/// Reads a file of the defaults directory, or without a name the type's standard one, as an untitled design. A failure
/// is reported and leaves the design empty.
bool openDefaults(DesignType type, std::string_view name, Announce announce);

/// The type of the design that the command line names; `None` when there is none. A file that is no design is reported.
DesignType commandLineDesignType();
bool openCommandLineDesign();

struct DesignFile {
    std::string path;
    DesignType type = DesignType::None;
    trandel::ImportKind importKind = trandel::ImportKind::designFile;
};
/// Runs the Open dialog and opens nothing. With nothing chosen the last error says why; it is 0 when all has been said.
std::optional<DesignFile> getDesignForOpen(DesignType required, const std::string& initialPath = {});

/// Puts the profile's recent files on a menu that has just been loaded.
void initFileList();

// Saving. Each reports its own failure.

bool saveDesign();
bool saveDesignAs();
/// Writes a copy; the design keeps its name and its modified marks.
bool saveNewDesignAs();
/// Writes the current library design as an archive.
bool saveLibraryAs();
bool writeCurrentDesignFile(const std::string& path);
/// Records whether the design was just read from the file of its name or written to it, which Reload follows; until it
/// has been, Save does not replace a file of that name unasked.
void noteDesignFile(bool fromItsFile);
/// What was last recorded, for a command that reads another design and must leave the user's as it was.
bool isDesignFromItsFile();
/// Makes the loose items of a single symbol its one definition.
void tidySymdefs();
/// Starts the automatic backups.
void initSecurityDump();

// Names

/// Without its dot; empty for a library.
std::string getDesignExtension(DesignType type);
/// The design's file name, or "Untitled".
std::string getDesignFileName();
void refreshMainWindowCaption();

} // namespace torvane::filbo
