// Taking definitions out of a library: one into the user's design, or several into a file.
#include "library.hpp"

#include "common/creation/creation.hpp"
#include "common/dyn/transfer.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/drevak/drevak.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::shelvo {
namespace {

/// Gives the current design the settings of its type's defaults design. That there is none is reported.
bool copyDefaultSettings(const Library& library)
{
    const ScratchDesign defaults{library.entryType()};
    // Reading the defaults into a design of their own leaves the user's design as much its file's as it was, so that
    // its next Save still asks before it replaces a file of its name that it was not read from.
    const Finally keepFileState{[fromItsFile = filbo::isDesignFromItsFile()] { filbo::noteDesignFile(fromItsFile); }};
    if (!defaults || !filbo::openDefaults(library.entryType(), {}, filbo::Announce::no))
        return false;
    const DesignScope receiver{defaults.earlier};
    copySettings(defaults.handle, library.type);
    return true;
}

/// Builds the design that Load is to give, away from the window, and writes it to a file.
bool writeLoadedDesign(const Library& library, const Entry& definition, const std::string& path)
{
    const bool sameType = getDesignType() == library.entryType();
    const OpenLibrary open{library, Access::read};
    if (!open || !canCreateDesign(library.entryType()))
        return false;
    const ScratchDesign design{library.entryType()};
    const Handle symdef = design ? readDefinition(library.type, definition, true) : none;
    if (symdef == none)
        return false;
    if (sameType || !copyDefaultSettings(library))
        copySettings(design.earlier, library.type);
    return unpackSymdef(symdef) && delSymdefItem(symdef) && writeDesign(path);
}

/// The main program ends the running tool, and puts the empty design in the window under the menus of its type.
bool replaceUsersDesign(DesignType type, const std::string& path)
{
    if (!sendEvent(EV_CREATE_EMPTY_DESIGN, static_cast<int>(type)))
        return fail(SystemError::none);
    const bool read = readDesign(path);
    const SavedError error = saveLastError();
    filbo::noteDesignFile(false);
    sendEvent(EV_DESIGN_LOADED);
    postEvent(EV_UNITS_CHANGED);
    postEvent(EV_GRID_CHANGED);
    vistrel::zoomToFit();
    vistrel::redrawPicture();
    putDesignStatus({});
    filbo::refreshMainWindowCaption();
    restoreLastError(error);
    return read;
}

bool writeCopy(const Library& library, std::span<const Entry> entries)
{
    const OpenLibrary open{library, Access::read};
    if (!open || !canCreateDesign(library.entryType()))
        return false;
    const ScratchDesign copy{library.entryType()};
    if (!copy)
        return false;
    dynTransferBeginBatch();
    const Finally endBatch{[] { dynTransferEndBatch(); }};
    bool anyRead = false;
    for (const Entry& entry : entries)
        for (const Entry& definition : definitionsOf(entry)) {
            if (!reported(readDefinition(library.type, definition, !anyRead) != none))
                break;
            anyRead = true;
        }
    if (!anyRead)
        return fail(SystemError::none);
    copyDefaultSettings(library);
    return filbo::saveLibraryAs() || fail(SystemError::none);
}

/// Reading a defaults design announces it as the current one.
void announceUsersDesign()
{
    sendEvent(EV_DESIGN_CHANGED);
    filbo::refreshMainWindowCaption();
}

} // namespace

bool loadIntoDesign(const Library& library, const Entry& definition)
{
    const CursorScope busy;
    const TempFile file;
    const bool loaded = reported(writeLoadedDesign(library, definition, file.path) &&
                                 replaceUsersDesign(library.entryType(), file.path));
    announceUsersDesign();
    return loaded;
}

bool copyToFile(const Library& library, std::span<const Entry> entries)
{
    const CursorScope busy;
    const bool copied = reported(writeCopy(library, entries));
    announceUsersDesign();
    return copied;
}

} // namespace torvane::shelvo
