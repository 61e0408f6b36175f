// Naming, renaming and deleting the entries of a library.
#include "library.hpp"

#include "common/creation/creation.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/fields.hpp"

#include <algorithm>

namespace torvane::shelvo {
namespace {

/// Stands in the alternate's field when an entry means all of them.
constexpr std::string_view everyAlternate = "$$$";

// Writes each definition of `from` under its new name and then removes the old ones. The library
// must already be open for writing, and `to` must have an alternate exactly when `from` has one,
// which askForNames ensures.
bool moveDefinitions(const Library& library, const Entry& from, const Entry& to)
{
    // With an alternate, a clash means that very pair. Without one, a single definition under the
    // new reference is enough: renaming A to B fails when B has just one alternate, even one that
    // A lacks.
    if (to.alternate ? isSymdefInLibrary(to.reference, *to.alternate) : !definitionsOf(to).empty())
        return fail(LibraryError::nameInUse);
    if (!canCreateDesign(library.entryType()))
        return false;
    const ScratchDesign holder{library.entryType()};
    // A whole reference keeps its alternates when it is renamed, so A (x) and A (y) become B (x)
    // and B (y).
    const auto writeRenamed = [&](const Entry& definition) {
        const Handle symdef = readSymdefFromLibrary(definition.reference, *definition.alternate);
        return symdef != none &&
               writeSymdefToLibrary(symdef, to.reference, to.alternate.value_or(*definition.alternate));
    };
    // Nothing is removed before it has been written, so no failure can lose a definition.
    return holder && std::ranges::all_of(definitionsOf(from), writeRenamed) &&
           removeSymdefFromLibrary(from.reference, from.alternate);
}

} // namespace

bool askForNames(Window owner, Entry& names, HelpContext help)
{
    const HelpScope topic{help};
    const auto show = [&](Dialog dialog) {
        limitText(dialog, naming::reference, NameLimit::reference);
        limitText(dialog, naming::alternate, NameLimit::alternate);
        setText(dialog, naming::reference, names.reference);
        setText(dialog, naming::alternate, names.alternate ? *names.alternate : everyAlternate);
        // An entry that means all alternates shows the placeholder in a disabled field, and
        // `accept` does not read that field back.
        enableControl(dialog, naming::alternate, names.alternate.has_value());
        selectField(dialog, naming::reference);
    };
    // Both fields are read into a copy, so a name that is turned down leaves the dialog open and
    // `names` untouched.
    const auto accept = [&](Dialog dialog) {
        Entry typed = names;
        if (!getDlgSymRefName(dialog, naming::reference, typed.reference) ||
            (typed.alternate && !getDlgSymRefName(dialog, naming::alternate, *typed.alternate, FieldRule::allowEmpty)))
            return;
        names = typed;
        endDialog(dialog, true);
    };
    const auto result = runDialog("LIBRARY_MANAGER_NAMING", owner, {.opened = show, .accepted = accept});
    if (!result)
        reportLastError();
    // A dialog that could not run has been reported by now. Clearing the error keeps the caller's
    // `reported` silent, both then and after Cancel.
    return result == 1 || fail(SystemError::none);
}

bool renameEntry(Window owner, const Library& library, Entry& entry)
{
    // Opening comes before the question, so nobody types names for a library that cannot be
    // written.
    OpenLibrary open{library, Access::write};
    Entry renamed = entry;
    if (!reported(open && askForNames(owner, renamed, HelpTopic::rename)) || renamed == entry)
        return false;
    const CursorScope busy;
    // Closing belongs to the test because changes reach the disc only then. `entry` takes the new
    // names after that, so that the caller's row still shows the old ones if anything fails.
    if (!reported(moveDefinitions(library, entry, renamed) && open.close()))
        return false;
    entry = renamed;
    return true;
}

bool deleteEntries(const Library& library, std::span<const Entry> entries)
{
    const CursorScope busy;
    OpenLibrary open{library, Access::write};
    if (!reported(static_cast<bool>(open)))
        return false;
    bool anyDeleted = false;
    // `|=` does not short-circuit, so the entries after one that cannot be removed are still
    // tried.
    for (const Entry& entry : entries)
        anyDeleted |= removeSymdefFromLibrary(entry.reference, entry.alternate);
    return reported(open.close()) && anyDeleted;
}

} // namespace torvane::shelvo
