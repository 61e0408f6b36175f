// Tells by its first words what a file can be imported as.
#include "ids.hpp"
#include "trandel.hpp"

#include "archive/keldds/keldds.hpp"
#include "archive/keldini/keldini.hpp"
#include "common/errors/errors.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::trandel {
namespace {

// Finds what a file can be imported as from its contents, whatever its extension. The tests for
// the earlier product's files come first, and a file that none of them claims is read as an
// archive, whose opening words are looked up in a table. The small readers share one open stream
// and each goes on where the last one stopped, so their calls must follow the order of the words
// in the file.
struct ArchiveType {
    std::string_view root;
    std::string_view category;
    DesignType type;
};

// Both words are needed: LIBRARY means components under one root and symbols under the other. The
// entries are in capitals because readToken converts what it reads.
constexpr ArchiveType archiveTypes[] = {
    {"TORVANEPCB", "LAYOUT", DesignType::Pcb},          {"TORVANEPCB", "COMPONENT", DesignType::Component},
    {"TORVANEPCB", "DOCSYMBOL", DesignType::DocSymbol}, {"TORVANEPCB", "LIBRARY", DesignType::ComponentLibrary},
    {"TORVANESCM", "DESIGN", DesignType::Schematic},    {"TORVANESCM", "SYMBOL", DesignType::Symbol},
    {"TORVANESCM", "DOCSYMBOL", DesignType::DocSymbol}, {"TORVANESCM", "LIBRARY", DesignType::SymbolLibrary},
};

int skipBlanks(File& file)
{
    int character = 0;
    do
        character = std::getc(file.stream());
    while (std::isspace(character));
    // This may be EOF, which is no blank and so ends the loop.
    return character;
}

std::string readToken(File& file)
{
    // The limit stops a file without blanks from being read into memory whole. Only a blank, the
    // limit or the end of the file closes a token, so a bracket right after a word becomes part of
    // it.
    constexpr std::size_t longest = 100;
    std::string token;
    for (int character = skipBlanks(file); character != EOF && !std::isspace(character) && token.size() < longest;
         character = std::getc(file.stream()))
        token += static_cast<char>(character);
    return toUpper(token);
}

std::string readKeyword(File& file)
{
    return skipBlanks(file) == '(' ? readToken(file) : "";
}

DesignType typeOfArchive(File& file)
{
    // A file that begins "(torvanepcb (header (format layout " gives the root TORVANEPCB and the
    // category LAYOUT, hence a board.
    const std::string root = readKeyword(file);
    if (readKeyword(file) != "HEADER" || readKeyword(file) != "FORMAT")
        return DesignType::None;
    const std::string category = readToken(file);
    for (const ArchiveType& known : archiveTypes)
        if (known.root == root && known.category == category)
            return known.type;
    return DesignType::None;
}

struct EarlierType {
    bool (*test)(File&);
    ImportKind kind;
    DesignType type;
};

constexpr EarlierType earlierTypes[] = {
    {keldds::isKELDLayout, ImportKind::dump, DesignType::Pcb},
    {keldds::isKELDLibrary, ImportKind::dump, DesignType::ComponentLibrary},
    {keldini::isKELDInitialData, ImportKind::initialData, DesignType::Pcb},
    {keldini::isKELDIniLibrary, ImportKind::initialData, DesignType::ComponentLibrary},
};

} // namespace

DesignType typeOfImportFile(const std::string& path, ImportKind& kind)
{
    File file = openFile(path, FileMode::read);
    // No message is shown here and the kind is left as it was.
    if (!file)
        return DesignType::None;
    for (const EarlierType& earlier : earlierTypes) {
        if (earlier.test(file)) {
            kind = earlier.kind;
            return earlier.type;
        }
    }
    kind = ImportKind::archive;
    const DesignType type = typeOfArchive(file);
    if (type == DesignType::None) {
        displayError(GUIgetMainWindow(), str::unknownFile);
        // The user has just been told, and a last error of none keeps importDesign from reporting
        // the failure again.
        setLastError(SystemError::none);
    }
    return type;
}

} // namespace torvane::trandel
