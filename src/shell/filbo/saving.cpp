// Save, Save As, copies and library archives.

#include "design_files.hpp"

#include "automation/qunf/qunf.hpp"
#include "common/dyn/trandel.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/settings/settings.hpp"

namespace torvane::filbo {
namespace {

/// Whether the design holds what the file of its name held when it was last read or written there. A design that was
/// imported, or given its name some other way, does not, and Reload has nothing to read back.
struct DesignFileState {
    bool fromItsFile = false;
};

DesignFileState designFile;

/// The design of an imported file takes a name beside it, where an unrelated file may already lie: until the design has
/// been written there, Save asks before it replaces such a file, as Save As does.
bool mayWriteToItsName(const std::string& name)
{
    return !name.empty() && (designFile.fromItsFile || fileExists(name) == false);
}

std::optional<std::string> askWhereToSave()
{
    const std::string extension = getDesignExtension(getDesignType());
    const std::string name = getDesignName();
    return getFileName(GUIgetMainWindow(), {.title = str::saveTitle,
                                            .initialName = name.empty() ? name : setFileNameExtension(name, extension),
                                            .defaultExtension = extension,
                                            .types = {{str::designFiles, extension.empty() ? "" : "*." + extension}},
                                            .save = true});
}

bool writeWholeDesign(const std::string& path)
{
    const DesignType type = getDesignType();
    if (type == DesignType::Component && checkPinNumbering())
        return false;
    const BusyScope busy{holdsOneSymbol(type) ? str::savingSymbol : str::savingDesign};
    tidySymdefs();
    if (isCompressDesign())
        doGarbageCollection();
    return writeDesign(path);
}

bool writeBackAnnotation(const std::string& design, const std::string& copy)
{
    if (qunf::appendChangesQunfToDesignQunf(design, copy, true))
        return true;
    errorMessageBox(GUIgetMainWindow(), formatString(str::notAnnotated, getLastErrorString()));
    return false;
}

} // namespace

BusyScope::BusyScope(StringId prompt)
{
    sendEvent(EV_SAVE_PROMPT);
    sendEvent(EV_SHOW_PROMPT, prompt);
}

BusyScope::~BusyScope()
{
    sendEvent(EV_RESTORE_PROMPT);
}

void tidySymdefs()
{
    if (!holdsOneSymbol(getDesignType()))
        return;
    for (const Handle symdef : each(nextSymdefItem))
        delSymdefItem(symdef);
    packSymdef();
}

bool writeCurrentDesignFile(const std::string& path)
{
    if (!writeWholeDesign(path)) {
        reportLastError();
        return false;
    }
    setDesignModified(false);
    addRecentFile(path);
    noteDesignFile(true);
    return true;
}

void noteDesignFile(bool fromItsFile)
{
    designFile.fromItsFile = fromItsFile;
    sendEvent(EV_DESIGN_FILE_STATE, fromItsFile);
}

bool isDesignFromItsFile()
{
    return designFile.fromItsFile;
}

bool saveDesign()
{
    const std::string name = getDesignName();
    // Saving an imported design runs Save As, whose dialog asks before it replaces the file that already has its name.
    if (!mayWriteToItsName(name))
        return saveDesignAs();
    return writeCurrentDesignFile(name) && writeBackAnnotation(name, {});
}

bool saveDesignAs()
{
    const HelpScope help{HelpTopic::save};
    const auto path = askWhereToSave();
    if (!path || !writeCurrentDesignFile(*path))
        return false;
    const std::string oldName = getDesignName();
    putDesignName(*path);
    setDesignModified(false);
    refreshMainWindowCaption();
    return writeBackAnnotation(oldName, *path);
}

bool saveNewDesignAs()
{
    const HelpScope help{HelpTopic::save};
    // The design itself has still not been saved, and must go on saying so; the copy is not the file of its name.
    const Finally keepMarks{[marks = getDesignStatus(), file = designFile] {
        putDesignStatus(marks);
        noteDesignFile(file.fromItsFile);
    }};
    const auto path = askWhereToSave();
    return path && writeCurrentDesignFile(*path);
}

bool saveLibraryAs()
{
    const HelpScope help{HelpTopic::saveLibrary};
    const auto path = getFileName(GUIgetMainWindow(), {.title = str::saveTitle,
                                                       .defaultExtension = "qpx",
                                                       .types = {{str::libraryArchiveFiles, "*.qpx"}},
                                                       .save = true});
    if (!path)
        return false;
    putDesignName(*path);
    return dynWriteCurrentDesignArchive(*path, true);
}

} // namespace torvane::filbo
