// Export to Router, Import Routes and Route Editor.
#include "router/vembric/vembric.hpp"

#include "cycle.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/oxu/oxu.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/tollam/tollam.hpp"
#include "forms/qem/checking.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"
#include "router/qpxjxf/qpxjxf.hpp"

#include <fstream>
#include <iomanip>

namespace torvane::vembric {
namespace {

// Handles the three commands that deal with interchange files outside the batch dialog. Export
// archives the design and writes it out, import merges a chosen file into a fresh archive of the
// design, and the editor command writes a file, waits for the editor and offers to merge. The last
// keeps the archive from before the editor started, since the result is merged into that one.
std::optional<std::string> askForFile(StringId title, bool save)
{
    return getFileName(GUIgetMainWindow(),
                       {title, designFileWith("JXF"), "JXF", {{str::interchangeFiles, "*.jxf"}}, save});
}

// Reads just the first word and the version: ".jxf 4" passes and ".jxf 3" does not. The width
// stops the read after 260 characters if a file has no spaces. A file that cannot be opened fails
// the first extraction and gives false.
bool isInterchangeFile(const std::string& path)
{
    constexpr int longestWord = 260;
    constexpr int oldestVersion = 4;
    std::ifstream file{path};
    std::string word;
    int version = 0;
    return file >> std::setw(longestWord) >> word >> version && word == ".jxf" && version >= oldestVersion;
}

void exportDesign(const std::string& path)
{
    const CursorScope hourglass;
    const qem::Root archive = archiveDesign();
    if (!archive)
        return;
    dumpArchive(archive, "export.tmp");
    qem::QEMallCheckingOff();
    // Cleared after the dump, so that an error found below comes from the export. The user then
    // sees either the system's error or, if there is none, the message for the failure. What was
    // written is deleted.
    setLastError(SystemError::none);
    const StringId failure = qpxjxf::writeQPXtoJXF(archive, path);
    if (failure == 0)
        return;
    if (getLastError() == SystemError::none)
        displayError(GUIgetMainWindow(), failure);
    reportAnyError();
    deleteFile(path);
}

} // namespace

bool exportToRouter(EventRecord&)
{
    const HelpScope helpScope{HelpTopic::exportToRouter};
    if (const auto path = askForFile(str::exportTitle, true)) {
        OXUinitBrowser();
        exportDesign(*path);
        OXUbrowseErrorList(GUIgetMainWindow(), loadString(str::messagesCaption));
    }
    return true;
}

bool importRoutes(EventRecord&)
{
    const HelpScope helpScope{HelpTopic::importRoutes};
    const auto path = askForFile(str::importTitle, false);
    if (!path)
        return false;
    if (!isInterchangeFile(*path)) {
        displayError(GUIgetMainWindow(), str::notInterchangeFile);
        return false;
    }
    const CursorScope hourglass;
    if (const qem::Root archive = archiveDesign())
        mergeRouterResult(*path, archive);
    return false;
}

bool runRouteEditor(EventRecord&)
{
    if (!dlgMessageOKCancel(str::editorCaption, str::startEditor, HelpTopic::routeEditor))
        return false;
    const CursorScope hourglass;
    RouterRun run;
    qem::Root archive;
    OXUinitBrowser();
    const bool written = writeRouterFile(run.interchangeFile, archive);
    OXUbrowseErrorList(GUIgetMainWindow(), loadString(str::editorCaption));
    GUIresetCursor();
    if (!written || !startRouteEditor(run))
        return false;
    // Answering No gives true without a merge and leaves the design as it is.
    return !dlgMessageYesNo(str::editorCaption, str::mergeResults, HelpTopic::routeEditor) ||
           mergeRouterResult(run.interchangeFile, archive);
}

} // namespace torvane::vembric
