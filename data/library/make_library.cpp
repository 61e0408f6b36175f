// Writes the starter libraries and the sample board: make_library SOURCES/ PROGRAM_DIRECTORY/

#include "common/settings/settings.hpp"
#include "libraries/brennic/brennic.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "platform/palmor/palmor.hpp"
#include "source.hpp"

namespace torvane::starter {
namespace {

// Turns text sources into three symbol libraries, a parts index and a sample board, in that order.
// Each symbol library is filled from a temporary design that holds the definitions. The sample
// comes last because placing its parts needs the finished parts index.
void makeSymbolLibrary(LibraryType type, const std::string& source, std::string_view name)
{
    const std::string path = getLibraryDirectory().append(name);
    newStandardDesign(designTypeOf(type));
    addSymbols(source);
    // Removes the library of an earlier run; the result is ignored, since there may be none.
    deleteFile(path);
    require(createLibrary(path, type) && openLibraryWrite(path, type) && writeLibrary(), path);
    // Each definition is filed under its reference name and its alternate, the pair by which
    // place() later finds a package.
    for (const Handle symdef : each(nextSymdefItem))
        require(writeSymdefToLibrary(symdef, getSymdefReferenceName(symdef), getSymdefAlternate(symdef)), path);
    require(closeLibrary() && closeDesign(), path);
}

void makePartsLibrary(const std::string& sources)
{
    brennic::ReportRecord report;
    require(copyFile(sources + "parts.txt", getLibraryDirectory() + "PARTS.LIB") &&
                copyFile(sources + "partlibs.txt", getLibraryDirectory() + "PARTLIBS.LST") && brennic::getLibList() &&
                brennic::checkLibsExist() && brennic::partsIndexCreation(report),
            "the parts index");
    // The index file itself is the proof of success. If it is absent, the text of the report
    // becomes the error message.
    require(isFilePresent(kelpra::getPartsIndexPath()), readWholeFile(report.file.path).value_or(""));
}

void makeSample(const std::string& sources, const std::string& folder)
{
    // Keeps the parts library open until the board is built and written.
    const kelpra::PartsLibraryScope parts;
    newStandardDesign(DesignType::Pcb);
    addSymbols(sources + "packages.txt");
    buildSampleBoard(sources + "sample.txt");
    require(makeDirectory(folder) && writeDesign(folder + "sample.pcb"), folder);
}

void makeAll(const std::string& sources, const std::string& programDirectory)
{
    startDatabase();
    // Set before the preferences are read and before getLibraryDirectory is used. The directory
    // must end in a separator, as names are simply appended.
    putTorvaneProfileStringWithSection("Preferences", "LibraryDirectory", programDirectory + "library");
    require(initPreferences() && makeDirectory(getLibraryDirectory()), "the folder");
    makeSymbolLibrary(LibraryType::Component, sources + "packages.txt", "pcb.lib");
    makeSymbolLibrary(LibraryType::DocSymbol, sources + "documentation.txt", "docsym.lib");
    makeSymbolLibrary(LibraryType::Symbol, sources + "schematic.txt", "symbol.lib");
    makePartsLibrary(sources);
    makeSample(sources, programDirectory + "samples/");
}

} // namespace
} // namespace torvane::starter

int main(int count, char** words)
{
    torvane::technology::require(count == 3, "the command line");
    torvane::starter::makeAll(words[1], words[2]);
    return 0;
}
