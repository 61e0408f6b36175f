// The commands, and which library they work on.
#include "shelvo.hpp"

#include "library.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/settings/settings.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::shelvo {
namespace {

// Empty until the first command of the session. After that it holds the type managed last.
std::optional<LibraryType> currentType;

// Design types not named here fall to the component library.
LibraryType typeSuitingDesign()
{
    switch (getDesignType()) {
    case DesignType::Schematic:
    case DesignType::Symbol: return LibraryType::Symbol;
    case DesignType::DocSymbol: return LibraryType::DocSymbol;
    case DesignType::NoDesign: return LibraryType::Parts;
    default: return LibraryType::Component;
    }
}

std::string errorText(ErrorCode code)
{
    // A library error that should have its own wording needs a row here as well as a string.
    constexpr ErrorRow rows[] = {{LibraryError::nameInUse, str::nameInUse},
                                 {LibraryError::wrongDesign, str::wrongDesign}};
    return scanErrorTable(rows, code);
}

Library startCommand()
{
    registerErrorHandler(shelvoModule, errorText);
    // Decided only once. If the first command runs with a schematic open, the symbol library stays
    // chosen even after another kind of design is opened, until a manager for a specific type is
    // called.
    if (!currentType)
        currentType = typeSuitingDesign();
    return libraryOfType(*currentType);
}

bool manage(LibraryType type, EventRecord& event)
{
    // Must be set before the call, because `startCommand` reads it there.
    currentType = type;
    return libraryManager(event);
}

} // namespace

bool componentLibraryManager(EventRecord& event)
{
    return manage(LibraryType::Component, event);
}

bool symbolLibraryManager(EventRecord& event)
{
    return manage(LibraryType::Symbol, event);
}

bool documentationLibraryManager(EventRecord& event)
{
    return manage(LibraryType::DocSymbol, event);
}

bool partsLibraryManager(EventRecord& event)
{
    return manage(LibraryType::Parts, event);
}

bool libraryManager(EventRecord&)
{
    const Library library = startCommand();
    const bool holdsParts = library.type == LibraryType::Parts;
    const HelpScope help{holdsParts ? HelpTopic::partsManager : HelpTopic::manager};
    // Anything but a definite yes counts as a missing folder. Parts libraries are checked by
    // folder and skip `makeReadable`, since they are no single file.
    if (holdsParts && directoryExists(getLibraryDirectory()) != true)
        displayError(GUIgetMainWindow(), str::noDirectory);
    else if (holdsParts || makeReadable(library))
        runManager(library);
    return true;
}

bool saveSymbolToLibrary(EventRecord&)
{
    const HelpScope help{HelpTopic::manager};
    saveSymbol(GUIgetMainWindow(), startCommand());
    return true;
}

bool getLibPath(LibraryType type, std::string& path)
{
    // Overwrites `path` even when the result is false, and leaves the current type alone.
    path = libraryOfType(type).path;
    return !path.empty();
}

} // namespace torvane::shelvo
