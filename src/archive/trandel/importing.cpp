// Importing a file in place of the current design, or into it.
#include "earlier_product.hpp"
#include "ids.hpp"

#include "common/dyn/qpxpcb.hpp"
#include "common/dyn/transfer.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/oxu/oxu.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/tollam/questions.hpp"
#include "database/stromel/stromel.hpp"
#include "libraries/transfer/transfer.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::trandel {
namespace {

std::string errorText(ErrorCode code)
{
    constexpr ErrorRow rows[] = {{ImportError::otherDesignType, str::otherDesignType},
                                 {ImportError::notEarlierLayout, str::notEarlierLayout}};
    return scanErrorTable(rows, code);
}

/// Shows the messages of the work afterwards; when there were any, they have said all and the last error is 0.
/// Only a damaged file of the earlier product has no message, whatever warnings came before.
bool withMessages(Callback<bool()> work)
{
    OXUinitBrowser();
    const bool done = work();
    const bool damaged = !done && getLastError() == SystemError::badFormat;
    OXUbrowseErrorList(GUIgetMainWindow(), loadString(str::importing));
    return damaged ? fail(SystemError::badFormat) : done;
}

bool importArchive(std::string& path, DesignType type)
{
    const CursorScope busy;
    if (!dynReadQPXintoPCB(path))
        return false;
    if (type == DesignType::ComponentLibrary)
        return true;
    path = setFileNameExtension(path, filbo::getDesignExtension(getDesignType()));
    const Handle symdef = nextSymdefItem(none);
    return type == DesignType::Pcb || symdef == none || unpackSymdef(symdef);
}

bool mergeFile(std::string& path, DesignType type, ImportKind kind)
{
    // Only a board takes items merged into it: any other file would reach the earlier product's layout reader, which
    // could only call it damaged.
    if (type != DesignType::Pcb)
        return fail(DatabaseError::WrongDesignType);
    if (kind == ImportKind::archive) {
        const CursorScope busy;
        return dynImportQPX(path);
    }
    dynSetTransferHelpId(HelpTopic::merging);
    return importEarlierLayout(path, kind, getDesignHandle(), Arrival::merging);
}

/// A failed import gives the design back as it was, even when the user chose not to save it: the user agreed to lose
/// the design for the file's contents, not for a file that could not be read.
bool replaceDesign(std::string& path, DesignType type, ImportKind kind)
{
    if (!filbo::finishedWithCurrentDesign())
        return fail(SystemError::none);
    KeptDesign earlier;
    const bool imported = importDesignFile(path, type, kind, getDesignHandle());
    const SavedError error = saveLastError();
    if (!imported)
        earlier.restore();
    filbo::refreshMainWindowCaption();
    restoreLastError(error);
    return imported;
}

/// A failure with the last error 0 needs no word.
bool askAndImport()
{
    auto path = getFileName(GUIgetMainWindow(),
                            {.title = str::importTitle,
                             .types = {{str::importedArchives, "*.qpx"}, {str::earlierProductFiles, "*.qdi *.qdo"}}});
    ImportKind kind{};
    const DesignType type = path ? typeOfImportFile(*path, kind) : DesignType::None;
    if (type == DesignType::None)
        return false;
    if (type != getDesignType())
        return fail(ImportError::otherDesignType);
    switch (dlgMessageYesNoCancel(str::importTitle, str::replaceQuestion)) {
    case Answer::yes: return replaceDesign(*path, type, kind);
    case Answer::no: return withMessages([&] { return mergeFile(*path, type, kind); });
    default: return fail(SystemError::none);
    }
}

bool isQuiet(ErrorCode error)
{
    return error == SystemError::none || error == qpxpcb::ReadError::cancelled || error == transfer::transferCancelled;
}

} // namespace

bool importDesignFile(std::string& path, DesignType type, ImportKind kind, DesignHandle codeSource)
{
    registerErrorHandler(module, errorText);
    return withMessages([&] {
        if (kind == ImportKind::archive && type >= DesignType::Pcb && type <= DesignType::ComponentLibrary)
            return importArchive(path, type);
        if (type == DesignType::Pcb || type == DesignType::Component)
            return importEarlierLayout(path, kind, codeSource, Arrival::replacing);
        if (type == DesignType::ComponentLibrary)
            return importEarlierLibrary(path, kind);
        return fail(DatabaseError::WrongDesignType);
    });
}

bool importDesign(EventRecord&)
{
    const HelpScope help{HelpTopic::importing};
    registerErrorHandler(module, errorText);
    setLastError(SystemError::none);
    if (!askAndImport() && !isQuiet(getLastError()))
        reportLastError();
    else
        postEvent(EV_DESIGN_IMPORTED);
    return true;
}

} // namespace torvane::trandel
