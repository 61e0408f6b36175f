// Writes the five defaults designs into a folder.

#include "technology.hpp"

#include "platform/drevak/drevak.hpp"

// Builds and saves one standard design per table row, using the extension both as file type and as
// the name reported on failure. The database is started once, before the first design.
int main(int count, char** words)
{
    using namespace torvane;
    constexpr std::pair<DesignType, const char*> designs[] = {{DesignType::Pcb, "pcb"},
                                                              {DesignType::Schematic, "scm"},
                                                              {DesignType::Component, "cmp"},
                                                              {DesignType::Symbol, "sym"},
                                                              {DesignType::DocSymbol, "dsy"}};

    technology::require(count == 2 && makeDirectory(words[1]), "the folder");
    technology::startDatabase();
    for (const auto& [type, extension] : designs) {
        technology::newStandardDesign(type);
        technology::require(writeDesign(composeFileName({words[1], "defaults", extension})), extension);
        // Each design is closed before the next becomes the current one.
        closeDesign();
    }
    return 0;
}
