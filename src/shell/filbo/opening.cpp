// The commands that replace the design by a file: Open, Reload, the recent files and the command line's.

#include "design_files.hpp"

#include "common/dyn/trandel.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/tollam/tollam.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::filbo {
namespace {

enum FileTypeNumber { notChosen = 0, boards = 1, symbols = 2 };

/// The row of the Open dialog's file types, kept from one opening to the next.
int fileTypeNumber = notChosen;

std::optional<std::string> askForFile(const std::string& initialName)
{
    if (fileTypeNumber == notChosen) {
        const DesignType type = getDesignType();
        fileTypeNumber = type == DesignType::Component || type == DesignType::DocSymbol ? symbols : boards;
    }
    return getTypedFileName(GUIgetMainWindow(),
                            {.title = str::openTitle,
                             .initialName = initialName,
                             .defaultExtension = "pcb",
                             .types = {{str::boardFiles, "*.pcb"},
                                       {str::symbolFiles, "*.dsy *.cmp"},
                                       {str::archiveFiles, "*.qpx"},
                                       {str::earlierFiles, "*.qdi *.qdo"}}},
                            fileTypeNumber);
}

/// A file that can be neither read nor imported is reported, and has no type.
DesignFile identify(const std::string& path)
{
    DesignFile file{.path = path};
    if (!openFile(path, FileMode::read)) {
        reportUnopened(path);
        return file;
    }
    file.type = typeOfDesignFile(path);
    if (file.type == DesignType::None)
        file.type = dynTypeOfImportFile(path, file.importKind);
    return file;
}

/// A design file whose type cannot be told is reported, and has none.
DesignType typeOfReadableDesign(const std::string& path)
{
    const DesignType type = typeOfDesignFile(path);
    if (type == DesignType::None)
        reportUnopened(path);
    return type;
}

/// Tells why a file may not replace the design, unless that has been told already.
void reportRefusal()
{
    if (getLastError() != SystemError::none)
        reportLastError();
}

void replaceDesign(const DesignFile& file)
{
    if (!mayReplaceDesign(file.type, DesignType::None)) {
        reportRefusal();
    } else if (makeEmptyDesign(file.type)) {
        const CursorScope hourglass;
        if (openDesignFile(file) && file.importKind == trandel::ImportKind::designFile)
            addRecentFile(file.path);
        refreshMainWindowCaption();
    }
    invalidate(GUIgetActiveGraphicsWindow());
}

std::optional<std::string> commandLineFile()
{
    return getCommandLineFile(0, "pcb");
}

} // namespace

bool mayReplaceDesign(DesignType type, DesignType required)
{
    if (type == DesignType::None)
        return fail(SystemError::none);
    const bool otherType = required != DesignType::None && type != required;
    return !(isLibraryType(type) || otherType) || fail(DatabaseError::WrongDesignType);
}

void forgetFileType()
{
    fileTypeNumber = notChosen;
}

bool finishedWithCurrentDesign()
{
    if (!getDesignStatus().modified)
        return true;
    const Answer answer = messageBox(GUIgetMainWindow(), formatString(str::saveQuestion, getDesignFileName()),
                                     loadString(str::programName), MessageIcon::question, MessageButtons::yesNoCancel);
    if (answer != Answer::yes)
        return answer == Answer::no;
    // What a tool has only half made is not to be saved.
    sendEvent(EV_TOOL_FINISHED);
    return saveDesign();
}

bool openDesign(EventRecord&)
{
    const HelpScope help{HelpTopic::open};
    if (!finishedWithCurrentDesign())
        return true;
    if (const auto path = askForFile(getDesignName()))
        replaceDesign(identify(*path));
    return true;
}

std::optional<DesignFile> getDesignForOpen(DesignType required, const std::string& initialPath)
{
    const HelpScope help{HelpTopic::open};
    if (isDevEnabled())
        forgetFileType();
    const auto path = askForFile(initialPath.empty() ? getDesignName() : initialPath);
    if (!path)
        return std::nullopt;
    const DesignFile file = identify(*path);
    if (!mayReplaceDesign(file.type, required))
        return std::nullopt;
    return file;
}

bool reloadCurrentDesign(EventRecord&)
{
    const HelpScope help{HelpTopic::reload};
    if (getDesignStatus().modified && !dlgMessageYesNo(str::reloadCaption, str::reloadQuestion, HelpTopic::reload))
        return true;
    const DesignFile file{getDesignName(), getDesignType()};
    // The design in memory may be the only copy left, so a file that cannot be read leaves it as it is, and so does one
    // that now holds a library or a design of another type, which would otherwise sit under this type's menus.
    if (!file.path.empty() && !mayReplaceDesign(typeOfReadableDesign(file.path), file.type)) {
        reportRefusal();
    } else if (makeEmptyDesign(file.type)) {
        const CursorScope hourglass;
        if (file.path.empty())
            startFromDefaults(file.type, {});
        else
            openDesignFile(file);
        sendEvent(EV_DESIGN_CHANGED);
        refreshMainWindowCaption();
    }
    invalidate(GUIgetActiveGraphicsWindow());
    return true;
}

bool processFileListEvent(EventRecord& event)
{
    const auto path = recentFile(event.id);
    if (!path || typeOfReadableDesign(*path) == DesignType::None)
        return false;
    // Saving the design on the way may write this very file, so its type is told only once the question is answered.
    if (finishedWithCurrentDesign())
        replaceDesign({*path, typeOfReadableDesign(*path)});
    return true;
}

DesignType commandLineDesignType()
{
    const auto name = commandLineFile();
    if (!name)
        return DesignType::None;
    const DesignType type = typeOfDesignFile(*name);
    if (type != DesignType::None && mayReplaceDesign(type, DesignType::None))
        return type;
    reportUnopened(*name);
    return DesignType::None;
}

bool openCommandLineDesign()
{
    const auto name = commandLineFile();
    if (!name)
        return true;
    const std::string path = getFullFileName(*name);
    forgetFileType();
    if (!openDesignFile({path, typeOfDesignFile(path)}))
        return false;
    initFileList();
    addRecentFile(path);
    return true;
}

} // namespace torvane::filbo
