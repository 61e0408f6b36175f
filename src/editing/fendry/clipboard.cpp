// Cut, copy and paste, through a hidden design or a design file.

#include "moving.hpp"
#include "tools.hpp"

#include "common/dyn/transfer.hpp"
#include "common/errors/errors.hpp"
#include "common/pivrel/pivrel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "platform/gui/gui.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::fendry {
namespace {

// Holds either a hidden design, filled by a copy and read by a paste, or the choice to go through
// files. Switching to files leaves the hidden design and its type in place.
struct Clipboard {
    DesignHandle design = none;
    DesignType type = DesignType::None; ///< While it is empty.
    bool toFile = false;
};
Clipboard clipboard;

/// A cancel is no error. Gives false.
bool reportFailure()
{
    // A failure with no error recorded, such as a file dialog that was closed without a choice,
    // also passes without a message.
    if (getLastError() != SystemError::none && getLastError() != transfer::transferCancelled)
        reportLastError();
    return false;
}

std::optional<std::string> chooseFile(StringId title, bool save)
{
    const std::string extension = filbo::getDesignExtension(getDesignType());
    return getFileName(
        GUIgetMainWindow(),
        {.title = title, .defaultExtension = extension, .types = {{str::designFiles, "*." + extension}}, .save = save});
}

void closeHidden(DesignHandle design)
{
    const DesignScope closing{design};
    // closeDesign acts on the current design, so this makes sure that the switch to the hidden one
    // took effect. Otherwise the design being edited would be closed.
    if (design != none && getDesignHandle() == design)
        closeDesign();
}

/// An empty design of the current one's type, which stays current.
DesignHandle newHidden()
{
    const DesignScope kept;
    return newDesign(getDesignType());
}

/// The wiring among the selected items is selected too, for as long as it takes.
bool copySelectionInto(DesignHandle target)
{
    // The selection is captured here and put back on every way out, a failed transfer included.
    const Finally restored{[selection = getSelection(EnumFlag::Groups)] {
        deselectAll();
        for (const ItemRef& ref : selection)
            setItemSelection(ref, false);
    }};
    const Cargo cargo = gatherSelection();
    for (const NodeRef& node : cargo.nodes)
        if (isFreeNode(node.kind))
            setItemSelection(refTo(node.kind, node.item), false);
    // A wire is taken when both of its nodes go along. One from a selected symbol to an unselected
    // one is left out of the copy.
    for (const Outline& outline : cargo.stretched)
        if (const Connection* wire = outline.connection();
            wire && cargo.nodes.contains(wire->start) && cargo.nodes.contains(wire->end))
            setItemSelection(refTo(wire->itemClass, wire->handle), false);
    dynSetTransferTitleId(str::copyTitle);
    return dynTransferDesign(getDesignHandle(), false, target, true);
}

/// A failure leaves the clipboard as it was.
bool copySelection()
{
    const auto path = clipboard.toFile ? chooseFile(str::copyTitle, true) : std::nullopt;
    if (clipboard.toFile && !path)
        return false;
    const CursorScope busy;
    const vistrel::RepaintSuspended suspended;
    DesignHandle copy = newHidden();
    // Refers to the variable, not its present value: it closes whatever copy holds on leaving.
    // After a failure that is the new design, and after the swap it is the clipboard's former one.
    const Finally closed{[&] { closeHidden(copy); }};
    if (copy == none || !copySelectionInto(copy))
        return false;
    if (path) {
        const DesignScope written{copy};
        deselectAll();
        return writeDesign(*path);
    }
    std::swap(copy, clipboard.design);
    const DesignScope filled{clipboard.design};
    // An empty design counts as an empty clipboard. Both queries are about the current design,
    // hence the scope above.
    clipboard.type = getBoundsOfAllItems() ? getDesignType() : DesignType::None;
    return true;
}

bool pasteFrom(DesignHandle source)
{
    const CursorScope busy;
    vistrel::redrawPicture();
    const vistrel::RepaintSuspended suspended;
    // With nothing else selected, deleteSelection below can take back what a broken-off transfer
    // left behind without touching older items.
    deselectAll();
    dynSetTransferTitleId(str::pasteTitle);
    if (dynTransferDesign(source, true, getDesignHandle(), false))
        return true;
    // Kept aside because the clean-up can change the last error, which the caller still has to
    // report.
    const SavedError error = saveLastError();
    deleteSelection();
    restoreLastError(error);
    return false;
}

bool pasteFromFile()
{
    const auto path = chooseFile(str::pasteTitle, false);
    const DesignType type = path ? typeOfDesignFile(*path) : DesignType::None;
    // No path, or a file without a known type, gives false without setting an error here; a file
    // of another design type sets WrongDesignType.
    if (type != getDesignType())
        return type != DesignType::None && fail(DatabaseError::WrongDesignType);
    const DesignHandle source = newHidden();
    const Finally closed{[&] { closeHidden(source); }};
    const auto read = [&] {
        // This scope ends before pasteFrom runs, which takes the current design as its target.
        const DesignScope reading{source};
        return readDesign(*path);
    };
    return source != none && read() && pasteFrom(source);
}

} // namespace

bool copySelectionToClipboard(EventRecord&)
{
    // This also gives back a selection that is being moved.
    sendEvent(EV_TOOL_FINISHED);
    if (!isAnythingSelected())
        return false;
    if (!copySelection())
        return reportFailure();
    sendEvent(EV_CLIPBOARD_CHANGED);
    return true;
}

bool cutSelectionToClipboard(EventRecord& event)
{
    sendEvent(EV_TOOL_FINISHED);
    // Checked before the copy, so that a refused cut leaves the clipboard as it was.
    if (isSelectionFixed())
        return refuse(str::itemFixed);
    return copySelectionToClipboard(event) && clearSelectionFromDesign(event);
}

bool pasteClipboardToDesign(EventRecord&)
{
    sendEvent(EV_TOOL_FINISHED);
    if (!isPasteClipboardAllowed({}))
        return false;
    const bool pasted = clipboard.toFile ? pasteFromFile() : pasteFrom(clipboard.design);
    if (!pasted)
        reportFailure();
    // Sent after a failure too, since pasteFrom has by then dropped the former selection.
    sendEvent(EV_SELECTION_CHANGED);
    if (pasted && isAnythingSelected())
        moveCopies(deleteSelection);
    return pasted;
}

void setClipToFile(bool toFile)
{
    clipboard.toFile = toFile;
    sendEvent(EV_CLIPBOARD_CHANGED);
}

bool isCopySelectionAllowed(const SelectionOverview& selection)
{
    return selection.itemCount > 0;
}

bool isCutSelectionAllowed(const SelectionOverview& selection)
{
    return isCopySelectionAllowed(selection) && isClearSelectionAllowed(selection);
}

bool isPasteClipboardAllowed(const SelectionOverview&)
{
    // For files it is enough that a design is open, as the type is checked once a file is chosen.
    // Otherwise the types must match, which an empty clipboard's None rules out for a design of a
    // real type.
    return clipboard.toFile ? getDesignType() != DesignType::NoDesign : clipboard.type == getDesignType();
}

} // namespace torvane::fendry
