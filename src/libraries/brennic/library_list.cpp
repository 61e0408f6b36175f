// Reads the list of parts libraries.
#include "common/settings/settings.hpp"
#include "common/tevrin/tevrin.hpp"
#include "library_report.hpp"

#include <algorithm>

namespace torvane::brennic {
namespace {

// Holds the list of library names that the reports work from. getLibList fills it from
// PARTLIBS.LST and must run before checkLibsExist, which marks the entries whose files can be
// opened. A library's place in the list is the number that index records carry, so the order must
// not change while an index is being made.
LibraryList libraries;

bool isMissingFile()
{
    return getLastError() == SystemError::fileNotFound || getLastError() == SystemError::pathNotFound;
}

bool readList()
{
    if (!openAsciiFileRead(resolveFileCase(getLibraryDirectory() + "PARTLIBS.LST"))) {
        // Without a list file, the one library PARTS is taken. Any other failure to open the list
        // is an error.
        if (isMissingFile())
            libraries.push_back({"PARTS"});
        return isMissingFile();
    }
    // The present setting is captured here, before the line below changes it, and comes back on
    // every way out.
    const Finally close{[lowerCase = getAllowLowerCase()] {
        setAllowLowerCase(lowerCase);
        closeAsciiFile();
    }};
    setAllowLowerCase(true);
    setAllowCommands(false);
    setAllowComments(true);
    setContinuationCharsAllowed(false);
    // Stops at 120 names, the number that fits the index header; further lines are not read.
    for (std::string_view line; std::ssize(libraries) < kelpra::maxLibraries;) {
        if (!getAsciiLine(line))
            return getLastError() == SystemError::endOfFile;
        // Text from a semicolon on is dropped, and a line without a valid name is passed over. The
        // name is checked whole and then cut to 8 characters, so "CAPACITORS" becomes "CAPACITO".
        if (const std::string_view name = trimmed(line.substr(0, line.find(';'))); validateFileName(name))
            libraries.push_back({std::string{name.substr(0, kelpra::libraryNameLength)}});
    }
    return true;
}

} // namespace

const LibraryList& listedLibraries()
{
    return libraries;
}

kelpra::IndexHeader headerOfList()
{
    kelpra::IndexHeader header;
    // The list never outgrows the header's array, and places beyond its end stay empty.
    std::ranges::transform(libraries, header.libraries.begin(), &ListedLibrary::name);
    return header;
}

const LibraryList* getLibList()
{
    libraries.clear();
    const bool read = readList();
    kelpra::getBrennicHeader() = headerOfList();
    return read ? &libraries : nullptr;
}

bool checkLibsExist()
{
    for (ListedLibrary& library : libraries) {
        // A file that is not there is a normal answer; any other failure to open it ends the
        // check.
        library.exists = static_cast<bool>(openFile(kelpra::getPartsLibraryPath(library.name), FileMode::read));
        if (!library.exists && !isMissingFile())
            return false;
    }
    return true;
}

} // namespace torvane::brennic
