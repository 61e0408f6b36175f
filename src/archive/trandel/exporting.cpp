// Writing the current design as an archive, with questions or without.
#include "export_dialog.hpp"
#include "ids.hpp"
#include "trandel.hpp"

#include "common/dyn/pcbqpx.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/oxu/oxu.hpp"
#include "common/pivrel/pivrel.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::trandel {
namespace {

// Both entry points end in writeArchive, which first sets what is to go out and then writes the
// file. The command asks for a path and, for a board, for the options, while a component or
// documentation symbol is checked and tidied instead; writeCurrentDesignArchive asks nothing and
// writes everything. In both, the work stands between opening the error browser and showing its
// list.
constexpr int archiveFileType = 1;
/// The file dialog offers the type that was chosen last.
int chosenFileType = archiveFileType;

bool hasPcbArchive(DesignType type)
{
    return type == DesignType::Pcb || type == DesignType::Component || type == DesignType::DocSymbol;
}

std::optional<std::string> askWhereToExport()
{
    FileQuery query{
        .title = str::exportTitle, .defaultExtension = "qpx", .types = {{str::archive, "*.qpx"}}, .save = true};
    // These designs have a single type to offer. A choice of net lists left from a schematic's
    // export would otherwise still be in force, and exportDesign would refuse the format.
    if (hasPcbArchive(getDesignType())) {
        chosenFileType = archiveFileType;
    } else {
        query.defaultExtension = "qsx";
        query.types = {{str::archive, "*.qsx"}, {str::netLists, "*.ntl"}, {str::gateLists, "*.gtl"}};
    }
    if (const std::string name = getDesignName(); !name.empty())
        query.initialName = setFileNameExtension(name, query.defaultExtension);
    return getTypedFileName(GUIgetMainWindow(), query, chosenFileType);
}

bool writeArchive(const std::string& path, const ExportOptions& options = {})
{
    const CursorScope busy;
    if (options.everything)
        dynOutputAllQPX();
    else
        dynSetQPXoutputCategories(options.definitions, options.categories);
    // An older error must not be taken for the result of this write when the callers look at the
    // last error.
    setLastError(SystemError::none);
    return dynWritePCBtoQPX(path);
}

bool exportBoard(const std::string& path)
{
    const auto options = askExportOptions(path);
    // A cancelled dialog counts as success, because exportDesign looks for an error to report only
    // after false.
    return !options || writeArchive(path, *options);
}

/// The pins are checked first, so that a refused numbering leaves the design's definitions as they were.
bool exportSymbol(const std::string& path)
{
    if (checkPinNumbering())
        return false;
    // Tidying may touch the design's status, and an export is no edit, so the status from before
    // is put back.
    const DesignStatus status = getDesignStatus();
    filbo::tidySymdefs();
    putDesignStatus(status);
    return writeArchive(path);
}

void reportAnyError()
{
    if (getLastError() != SystemError::none)
        reportLastError();
}

} // namespace

bool exportDesign(EventRecord&)
{
    const HelpScope help{HelpTopic::exporting};
    const auto path = askWhereToExport();
    if (!path)
        return true;
    OXUinitBrowser();
    const DesignType type = getDesignType();
    if (chosenFileType != archiveFileType)
        displayError(GUIgetMainWindow(), str::formatNotAvailable);
    else if (hasPcbArchive(type) && !(type == DesignType::Pcb ? exportBoard(*path) : exportSymbol(*path)))
        reportAnyError();
    OXUbrowseErrorList(GUIgetMainWindow(), loadString(str::exporting));
    return true;
}

bool writeCurrentDesignArchive(const std::string& path, bool keepSymdefs)
{
    OXUinitBrowser();
    if (!keepSymdefs)
        filbo::tidySymdefs();
    setLastError(SystemError::none);
    const DesignType type = getDesignType();
    // For a type without a PCB archive no write is tried and the result is false; of these,
    // schematics and symbols get a message.
    const bool written = hasPcbArchive(type) && writeArchive(path);
    if (type == DesignType::Schematic || type == DesignType::Symbol)
        displayError(GUIgetMainWindow(), str::formatNotAvailable);
    OXUbrowseErrorList(GUIgetMainWindow(), loadString(str::archiving));
    if (!written)
        reportAnyError();
    return written;
}

} // namespace torvane::trandel
