// The kinds of transfer: between two designs, and to and from the open library.
#include "job.hpp"
#include "questions.hpp"

#include "common/creation/creation.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <algorithm>

namespace torvane::transfer {
namespace {

// Drives whole transfers. Each entry point builds a Job for a source and a target, marks what is
// wanted, carries the tables over, and then copies items or definitions that refer to those
// tables. The library calls do this against a scratch design filled from the open library, and
// write the result back when the library is the target. Which design is current decides what the
// database calls act on, so the order of selections matters throughout. This counter is shared
// state that outlives the Job, for callers who ask afterwards.
int transferCount = 0;

// Goes before any copying of items, whose layers, codes and attribute names are looked up in the
// tables filled here. A cancelled question ends it with false.
bool transferTables(Job& job)
{
    return transferLayers(job) && transferCodes(job) && transferAttributeNames(job);
}

// Lists the reasons in the fixed order of the table, not in the order of the refusals, since
// leftOut is only asked whether it contains a class.
void showWhatWasLeftOut(const Job& job)
{
    const std::pair<ItemClass, StringId> lines[] = {
        {ItemClass::Board, str::leftOutBoards},
        {ItemClass::Connection, str::leftOutConnections},
        {ItemClass::Net, str::leftOutNets},
        // Never shown today: the database refuses no pin, so none is left out.
        {ItemClass::Pin, str::leftOutPins},
        {ItemClass::Component, job.targetType == DesignType::Pcb ? str::leftOutComponents : str::leftOutSymbols},
        {ItemClass::TestPoint, str::leftOutTestPoints},
    };
    std::string text = loadString(str::leftOutStart);
    for (const auto& [itemClass, line] : lines)
        if (job.leftOut.contains(itemClass))
            text += loadString(line);
    messageBox(GUIgetMainWindow(), text + loadString(str::leftOutEnd), transferTitle(), MessageIcon::information);
}

/// Runs some work while a design that holds the open library's tables is current, and hands it the design that was.
bool withLibraryDesign(LibraryType type, Callback<bool(DesignHandle earlier, DesignHandle library)> work)
{
    // Tested first so that no scratch design is started when there is no room for one. The scratch
    // design lives until the work returns, so handles into it must not be kept longer.
    if (!canCreateDesign(designTypeOf(type)))
        return false;
    const ScratchDesign library{designTypeOf(type)};
    return library && readLibrary() && work(library.earlier, library.handle);
}

/// Brings a definition across with the tables that it needs, and whatever else the job has marked.
Handle transferSymdef(Job& job, const SymdefTransferNode& node)
{
    transferCount = 0;
    // The marks, tables and definition are all read from the source, while the caller may have the
    // target current, as the list transfer does.
    const DesignScope inSource{job.source};
    if (!markSymdef(job.marks, node.symdef) || !transferTables(job))
        return none;
    return copySymdef(job, node.symdef, node.reference, node.alternate);
}

} // namespace

// Asks each design for its class while it is current. The scopes are undone in reverse order, so
// the caller's design is current again afterwards.
Job::Job(DesignHandle from, bool transferAll, DesignHandle to, bool freshTarget)
    : source(from), target(to), all(transferAll), fresh(freshTarget)
{
    const DesignScope inSource{source};
    sourceIsPcbClass = isDesignClassPcb();
    const DesignScope inTarget{target};
    targetIsPcbClass = isDesignClassPcb();
    targetType = getDesignType();
}

bool transferDesign(DesignHandle source, bool all, DesignHandle target, bool freshTarget)
{
    transferCount = 0;
    // Ends any running batch, so an earlier answer to add the rest without asking doesn't carry
    // over into this transfer.
    transferEndBatch();
    const DesignScope keepCurrent;
    // Selecting both shows that both handles are usable before anything is copied, and the order
    // leaves the source current for the marking and copying below.
    if (!selectDesign(target) || !selectDesign(source))
        return false;
    Job job{source, all, target, freshTarget};
    if (!all)
        markSelection(job.marks);
    // Each step relies on those before it, and the first failure skips the rest. Refused items
    // don't count as failures; they are gathered in leftOut.
    const bool done = transferTables(job) && transferSymbols(job) && transferFreeItems(job) &&
                      transferConnections(job) && transferLooseItems(job) && transferGroups(job);
    // Set after a failure too, since what was added by then stays in the target.
    transferCount = job.itemsAdded;
    if (done && !job.leftOut.empty())
        showWhatWasLeftOut(job);
    return done;
}

int getTransferCount()
{
    return transferCount;
}

// The definition is first read into the scratch design, which then acts as the source, and symdef
// receives the handle in the caller's design. If the definition can't be read, symdef is left as
// it was.
bool transferSymdefFromLibrary(LibraryType type, const std::string& reference, const std::string& alternate, bool first,
                               Handle& symdef)
{
    return withLibraryDesign(type, [&](DesignHandle design, DesignHandle library) {
        const Handle original = readSymdefFromLibrary(reference, alternate);
        if (original == none)
            return false;
        Job job{library, false, design, first};
        // The library is still current here, so its tables are the ones marked.
        if (first)
            markEverything(job.marks);
        symdef = transferSymdef(job, {reference, alternate, original});
        return symdef != none;
    });
}

// Every definition gets a Job of its own, so nothing translated for one is remembered for the
// next; what they share is the library design, where later ones find the tables added by earlier
// ones.
bool transferSymdefListToLibrary(LibraryType type, std::span<const SymdefTransferNode> list, bool libraryJustCreated,
                                 const NodeRoutine& routine)
{
    return withLibraryDesign(type, [&](DesignHandle design, DesignHandle library) {
        const auto write = [&](const SymdefTransferNode& node) {
            if (routine && !routine(node))
                return fail(transferCancelled);
            Job job{design, false, library, libraryJustCreated};
            const Handle copy = transferSymdef(job, node);
            return copy != none && writeSymdefToLibrary(copy, node.reference, node.alternate);
        };
        // With three definitions and a failure at the second, the first is in the library, so its
        // tables are written and the result is still false. An empty list gives true without
        // writing, and so does no harm to the library.
        const auto unwritten = std::ranges::find_if_not(list, write);
        // The definitions that were written need their tables, even when a later one failed.
        return (unwritten == list.begin() || writeLibrary()) && unwritten == list.end();
    });
}

bool transferSymdefToLibrary(LibraryType type, const std::string& reference, const std::string& alternate,
                             bool libraryJustCreated, Handle symdef)
{
    const SymdefTransferNode list[] = {{reference, alternate, symdef}};
    return transferSymdefListToLibrary(type, list, libraryJustCreated, {});
}

bool transferAssignsToLibrary(LibraryType type, bool freshTarget)
{
    transferEndBatch();
    return withLibraryDesign(type, [&](DesignHandle design, DesignHandle library) {
        Job job{design, false, library, freshTarget};
        // The library design is current when the work begins, so without this the marks would be
        // taken from the target.
        selectDesign(design);
        markEverything(job.marks);
        // A cancel counts as success here, so the library is written with what was added up to
        // then; any other error leaves it unwritten.
        const bool keep = transferTables(job) || getLastError() == transferCancelled;
        return keep && selectDesign(library) && writeLibrary();
    });
}

} // namespace torvane::transfer
