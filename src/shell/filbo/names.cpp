// The design's names, and the caption that shows them.

#include "design_files.hpp"

namespace torvane::filbo {

bool isLibraryType(DesignType type)
{
    // The test relies on the library types standing together in DesignType, from ComponentLibrary
    // to DocSymbolLibrary. A type inserted between them would count as a library, and
    // mayReplaceDesign would refuse it.
    return type >= DesignType::ComponentLibrary && type <= DesignType::DocSymbolLibrary;
}

std::string getDesignExtension(DesignType type)
{
    switch (type) {
    case DesignType::Pcb: return "pcb";
    case DesignType::Schematic: return "scm";
    case DesignType::Component: return "cmp";
    case DesignType::Symbol: return "sym";
    case DesignType::DocSymbol: return "dsy";
    // Libraries and None end here. Callers put the dot in themselves, so for these types
    // standardDefaultsName gives "defaults." with nothing after the dot.
    default: return {};
    }
}

std::string standardDefaultsName(DesignType type)
{
    return "defaults." + getDesignExtension(type);
}

std::string getDesignFileName()
{
    const std::string name = getDesignName();
    return name.empty() ? loadString(str::untitled) : name;
}

void refreshMainWindowCaption()
{
    std::string caption = tsprintfNT("%s %s - %s", loadString(str::programName), "", getDesignFileName());
    // Such a design is also known by its symbol's reference name, which follows the file name; the
    // alternate name comes after it in brackets, and only when there is one.
    if (holdsOneSymbol(getDesignType())) {
        const std::string reference = getSymRefName();
        caption += tsprintfNT(" - %s", reference.empty() ? loadString(str::untitled) : reference);
        if (const std::string alternate = getSymAltName(); !alternate.empty())
            caption += tsprintfNT(" (%s)", alternate);
    }
    setCaption(GUIgetMainWindow(), caption);
}

} // namespace torvane::filbo
