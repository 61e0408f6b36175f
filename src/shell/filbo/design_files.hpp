// What the files of this library share.
#pragma once

#include "filbo.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::filbo {

bool isLibraryType(DesignType type);
void setDesignModified(bool modified);

/// Shows a prompt, with the hourglass, until the scope ends.
class BusyScope : Pinned {
public:
    explicit BusyScope(StringId prompt);
    ~BusyScope();

private:
    CursorScope hourglass;
};

/// Whether a file of this type may take the current design's place; where a type is required, only a design of that
/// type may. A library never may, having no menus of its own. A file of no type has been reported already, and leaves
/// the last error 0; otherwise the last error says why not.
bool mayReplaceDesign(DesignType type, DesignType required);
/// Has the main program empty the design, or replace it by one of another type.
bool makeEmptyDesign(DesignType type);
/// Reads or imports a file into the current design. A failure is reported and leaves the type's defaults design.
bool openDesignFile(DesignFile file);
/// Reads defaults in place of a design that the user has given up.
bool startFromDefaults(DesignType type, std::string_view name);
/// Shows the last error with the name of the file that it concerns.
void reportUnopened(const std::string& path);
std::string standardDefaultsName(DesignType type);

/// Makes the Open dialog start with the file type that suits the design.
void forgetFileType();

void addRecentFile(const std::string& path);
std::optional<std::string> recentFile(EventId command);

} // namespace torvane::filbo
