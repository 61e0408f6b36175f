// A symbol library, its entries, and what the manager does to them. The operations report their own failures, and all
// but loading leave the design current that was.
#pragma once

#include "ids.hpp"

#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"

#include <span>

namespace torvane::shelvo {

struct Library {
    LibraryType type;
    std::string path; ///< Empty for the parts library.

    /// The type of design in which one of its definitions is drawn.
    DesignType entryType() const;
    /// The file name under which its contents report is kept.
    const char* reportName() const;
};

/// The one in the library directory.
Library libraryOfType(LibraryType type);

/// Without an alternate, it stands for all of its reference's.
struct Entry {
    std::string reference;
    std::optional<std::string> alternate;

    bool operator==(const Entry&) const = default;
};

/// The reference, and any alternate in parentheses.
std::string entryText(const Entry& entry);

// The open library

enum class Access { read, write };

/// Keeps a library open until the scope ends. Changes reach the disc when it is closed, so a writer calls `close`.
class [[nodiscard]] OpenLibrary : Pinned {
public:
    OpenLibrary(const Library& library, Access access);
    /// Opens it for writing, after creating it if it is missing.
    OpenLibrary(const Library& library, bool& created);
    ~OpenLibrary() { close(); }
    explicit operator bool() const { return isOpen; }
    bool close();

private:
    bool isOpen;
};

std::vector<Entry> listEntries(bool withAlternates);
/// The definitions that an entry stands for.
std::vector<Entry> definitionsOf(const Entry& entry);
/// Brings a definition into the current design, which it may find empty and then gives all of the library's tables.
Handle readDefinition(LibraryType type, const Entry& definition, bool first);

// Shared by the operations

/// Gives the transfer's questions the manager's caption and help.
void prepareTransfer();
/// Reports the last error of what failed, unless that was a cancel, and gives `done`.
bool reported(bool done);
/// Asks for the names that an entry has; false after Cancel.
bool askForNames(Window owner, Entry& names, HelpContext help);
/// Gives the current design the units, grids, defaults and colours of another, and no title or name.
void copySettings(DesignHandle from, LibraryType type);

// The operations

/// Offers to create a missing library, and to convert an old one.
bool makeReadable(const Library& library);
bool compress(Window owner, const Library& library);
/// Asks for files and adds their definitions; true when the library may have changed.
bool addFiles(Window owner, const Library& library);
bool saveSymbol(Window owner, const Library& library);
/// Replaces the user's design by one that holds the definition. After a failure it is as it was.
bool loadIntoDesign(const Library& library, const Entry& definition);
bool copyToFile(const Library& library, std::span<const Entry> entries);
/// Asks for new names, and changes the entry to them.
bool renameEntry(Window owner, const Library& library, Entry& entry);
bool deleteEntries(const Library& library, std::span<const Entry> entries);

void reportContents(Window owner, const Library& library, std::span<const Entry> selected, bool withAlternates);
void reportIndexCreation(Window owner);
void reportIndexListing(Window owner);
void reportPartsConversion(Window owner);

/// Runs the manager's dialog.
void runManager(const Library& library);

} // namespace torvane::shelvo
