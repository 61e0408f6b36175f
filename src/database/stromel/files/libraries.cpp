// Symbol libraries. The open one is held whole in memory, and written when it is closed.
#include "database/stromel/libraries.hpp"

#include "database/stromel/files/container.hpp"
#include "database/stromel/files/stored_records.hpp"
#include "database/stromel/tables/slots.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

using Alternates = std::map<std::string, Symdef, std::less<>>;

// Symdefs are found by reference name and then by alternate name. The `changed` flag decides
// whether closeLibrary writes the file.
struct Library {
    std::string path;
    DesignType type = DesignType::None;
    bool writable = false;
    bool changed = false;
    Tables tables;
    std::map<std::string, Alternates, std::less<>> references;
};

// At most one library is open at a time; empty means none.
std::optional<Library> opened;

bool isLibraryType(DesignType type)
{
    return isBetween(type, DesignType::ComponentLibrary, DesignType::DocSymbolLibrary) ||
           fail(DatabaseError::WrongDesignType);
}

bool isOpen()
{
    return opened || fail(DatabaseError::NoLibraryOpen);
}

bool isOpenForWriting()
{
    return isOpen() && (opened->writable || fail(DatabaseError::LibraryReadOnly));
}

bool loadLibrary(const std::string& path, LibraryType type, Library& library, OlderFormats older = OlderFormats::refuse)
{
    const auto file = readContainer(path, older);
    // The result is false either way. A path that was not found is reported as a missing file, and
    // other errors stay as they were set.
    if (!file)
        return getLastError() == SystemError::pathNotFound && fail(SystemError::fileNotFound);
    if (file->type != designTypeOf(type))
        return fail(DatabaseError::WrongDesignType);
    library.path = path;
    library.type = file->type;
    return unpackBody(file->body, library.tables, library.references);
}

bool saveLibrary(const std::string& path, const Library& library)
{
    return writeContainer(path, library.type, packBody(library.tables, library.references));
}

bool openLibrary(const std::string& path, LibraryType type, bool writable)
{
    Library library{.writable = writable};
    // The library open so far is closed first, which writes its changes, so reopening the same
    // path reads them back. It stays closed even if loading the new one fails.
    if (!closeLibrary() || !loadLibrary(path, type, library))
        return false;
    // Better refused now than after the user's work on it.
    if (writable && !openFile(path, FileMode::update))
        return false;
    // Reached only when every check has passed, so `opened` never holds a half-read library.
    opened = std::move(library);
    return true;
}

// Used in both directions between design and library. Of the technology only the highest physical
// layer is taken, `reach` is emptied, and the defaults are left to the caller.
void copyLibraryTables(const Tables& from, Tables& to)
{
    to.layers = from.layers;
    to.codes = from.codes;
    to.attributeNames = from.attributeNames;
    to.technology.maxPhysicalLayer = from.technology.maxPhysicalLayer;
    to.reach = {};
}

// With no library open, or for an unknown reference, it returns a shared empty map, so callers can
// search without testing first. Only the former sets an error. The result refers into the open
// library and ends with the entry it names.
const Alternates& alternatesOf(std::string_view reference)
{
    static const Alternates noAlternates;
    if (!isOpen())
        return noAlternates;
    const auto found = opened->references.find(reference);
    return found != opened->references.end() ? found->second : noAlternates;
}

/// The first key, or the one after `previous`.
std::optional<std::string> keyAfter(const auto& map, std::optional<std::string_view> previous)
{
    // The previous key need not exist any more: with A and C in the map, asking after B gives C. A
    // walk therefore survives the removal of the entry it stands on.
    const auto found = previous ? map.upper_bound(*previous) : map.begin();
    return found != map.end() ? std::optional{found->first} : std::nullopt;
}

} // namespace

bool openLibraryRead(const std::string& path, LibraryType type)
{
    return openLibrary(path, type, false);
}

bool openLibraryWrite(const std::string& path, LibraryType type)
{
    return openLibrary(path, type, true);
}

bool createLibrary(const std::string& path, LibraryType type)
{
    const DesignType designType = designTypeOf(type);
    // Writes a library with fresh tables and no symdefs straight to disk. It does not open it, nor
    // touch the one that is open.
    return isLibraryType(designType) && saveLibrary(path, {.type = designType, .tables = makeTables(designType)});
}

bool closeLibrary()
{
    // Emptied before saving, so the library counts as closed whatever the save returns.
    const auto closing = std::exchange(opened, std::nullopt);
    return !closing || !closing->changed || saveLibrary(closing->path, *closing);
}

bool readLibrary()
{
    if (!isOpen() || !isLibraryType(getDesignType()))
        return false;
    copyLibraryTables(opened->tables, tables());
    // The old defaults may name codes and layers that have just gone.
    tables().defaults = opened->tables.defaults;
    noteSizesChanged();
    return true;
}

bool writeLibrary()
{
    if (!isOpenForWriting() || !isLibraryType(getDesignType()))
        return false;
    // Changes only the library in memory, and its defaults stay as they are. The file follows when
    // closeLibrary runs.
    copyLibraryTables(tables(), opened->tables);
    opened->changed = true;
    return true;
}

std::optional<std::string> getFirstReferenceName()
{
    return isOpen() ? keyAfter(opened->references, {}) : std::nullopt;
}

std::optional<std::string> getNextReferenceName(std::string_view previous)
{
    return isOpen() ? keyAfter(opened->references, previous) : std::nullopt;
}

std::optional<std::string> getFirstAlternateName(std::string_view reference)
{
    return keyAfter(alternatesOf(reference), {});
}

std::optional<std::string> getNextAlternateName(std::string_view reference, std::string_view previous)
{
    return keyAfter(alternatesOf(reference), previous);
}

bool isSymdefInLibrary(std::string_view reference, std::string_view alternate)
{
    return alternatesOf(reference).contains(alternate);
}

Handle readSymdefFromLibrary(std::string_view reference, std::string_view alternate)
{
    if (!isOpen())
        return none;
    const Alternates& alternates = alternatesOf(reference);
    const auto found = alternates.find(alternate);
    if (found == alternates.end())
        return failWithNone(DatabaseError::NotInLibrary);
    // addSymdefItem gets a copy and the new handle is read from it, so the library's own symdef
    // stays as it was.
    Symdef copy = found->second;
    return addSymdefItem(copy, reference, alternate) ? copy.handle : none;
}

bool readEverySymdefFromLibrary()
{
    // Stops at the first symdef that cannot be added; those added before it remain in the design.
    for (auto reference = getFirstReferenceName(); reference; reference = getNextReferenceName(*reference))
        for (auto alternate = getFirstAlternateName(*reference); alternate;
             alternate = getNextAlternateName(*reference, *alternate))
            if (readSymdefFromLibrary(*reference, *alternate) == none)
                return false;
    return true;
}

bool writeSymdefToLibrary(Handle symdef, std::string_view reference, std::string_view alternate)
{
    // The reference must not be empty, but the alternate may be.
    if (reference.empty() || std::ssize(reference) > NameLimit::reference ||
        std::ssize(alternate) > NameLimit::alternate)
        return fail(DatabaseError::BadName);
    Symdef record;
    if (!isOpenForWriting() || !getSymdefItem(symdef, record))
        return false;
    // Adds the symdef or replaces one of the same names. The record was fetched beforehand, so a
    // bad handle leaves no empty reference behind.
    opened->references[std::string{reference}][std::string{alternate}] = std::move(record);
    opened->changed = true;
    return true;
}

bool removeSymdefFromLibrary(std::string_view reference, std::optional<std::string_view> alternate)
{
    if (!isOpenForWriting())
        return false;
    const auto found = opened->references.find(reference);
    // The erase happens inside this condition: a named alternate is gone once the test is passed.
    // Without one, the whole reference is removed below.
    if (found == opened->references.end() || (alternate && found->second.erase(std::string{*alternate}) == 0))
        return fail(DatabaseError::NotInLibrary);
    // A reference that has lost its last alternate goes too, so walks over the names do not meet
    // empty ones.
    if (!alternate || found->second.empty())
        opened->references.erase(found);
    opened->changed = true;
    return true;
}

UsedCodeTable findLibraryUsedAss()
{
    UsedCodeTable used;
    if (!isOpen())
        return used;
    // Codes outside 0 to maxCodes - 1 are skipped, as they would index past the marks.
    const auto mark = [](UsedCodeTable::Marks& marks, Code code) {
        if (isBetween(code, 0, maxCodes - 1))
            marks[code] = true;
    };
    const auto markShapes = [&](const std::vector<Shape>& shapes, bool areCopper) {
        for (const Shape& shape : shapes) {
            // A shape's code counts as a copper code for SymbolCopper and for all details of a
            // component library, otherwise as a line width. The crosshatch is marked in either
            // case.
            mark(areCopper || shape.itemClass == ItemClass::SymbolCopper ? used.copper : used.lineWidth, shape.code);
            mark(used.crosshatch, shape.crosshatch);
        }
    };
    for (const auto& [reference, alternates] : opened->references)
        for (const auto& [alternate, symdef] : alternates) {
            markShapes(symdef.outlines, false);
            markShapes(symdef.details, opened->type == DesignType::ComponentLibrary);
            for (const Pin& pin : symdef.pins)
                mark(used.pad, pin.padCode);
            for (const Origin& origin : symdef.origins)
                mark(used.text, origin.textCode);
            for (const Text& text : symdef.texts)
                mark(used.text, text.code);
        }
    return used;
}

// Works on a library of its own, not the open one. Reading the backup whole and packing it again
// writes just the content that is still held.
bool compressLibrary(const std::string& backup, const std::string& library, LibraryType type)
{
    Library content;
    return loadLibrary(backup, type, content) && saveLibrary(library, content);
}

// Differs from compressLibrary only in accepting older formats; what it saves carries the current
// format version.
bool convertLibrary(const std::string& backup, const std::string& library, LibraryType type)
{
    Library content;
    return loadLibrary(backup, type, content, OlderFormats::accept) && saveLibrary(library, content);
}

} // namespace torvane::inline stromel
