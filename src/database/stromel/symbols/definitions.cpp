// The definitions that symbols are made from, and the parts that they stand for.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// Numbers the content by its place in its list; an origin goes by its name.
void conformContent(Symdef& symdef)
{
    forEachList(symdef, [&]<class Member>(std::vector<Member>& list, ItemClass listClass) {
        for (int index = 0; Member & member : list) {
            // The list of details holds two classes. Copper must keep its own, or it would turn
            // into a plain detail when the list's class is written over it.
            const bool isCopper = listClass == ItemClass::SymbolDetail && member.itemClass == ItemClass::SymbolCopper;
            conformHead(member, isCopper ? ItemClass::SymbolCopper : listClass, index++, ItemClass::Symdef,
                        symdef.handle);
            // The increment above has already happened, so the pin with index 0 gets number 1.
            if constexpr (std::is_same_v<Member, Pin>)
                member.number = index;
            conform(member);
        }
    });
}

} // namespace

Handle nextSymdefItem(Handle previous)
{
    return nextItem(ItemClass::Symdef, previous);
}

bool getSymdefItem(Handle symdef, Symdef& record)
{
    const auto* stored = lookUp<StoredSymdef>(ItemClass::Symdef, symdef);
    if (stored)
        read(*stored, record);
    return stored != nullptr;
}

// Works on a copy that is shelved only after it passes the check, so a refused definition leaves
// no trace in the design and the caller's record as it was. On success the record gets just the
// handle: its pins keep the caller's numbers, while the stored ones are numbered by place.
bool addSymdefItem(Symdef& record, std::string_view reference, std::string_view alternate)
{
    if (!requireDesign() || !checkNameLength(reference, NameLimit::reference) ||
        !checkNameLength(alternate, NameLimit::alternate))
        return false;
    std::unique_ptr<Item> made = makeItem(ItemClass::Symdef);
    StoredSymdef& symdef = *as<StoredSymdef>(made.get());
    symdef.record = record;
    symdef.name = reference;
    symdef.alternate = alternate;
    // Both steps must come before the check, which refuses pins whose index or number does not fit
    // their place.
    conformHead(symdef.record, ItemClass::Symdef, symdef.handle);
    conformContent(symdef.record);
    if (!checkRecord(symdef.record))
        return false;
    // Ownership passes to the shelf here, so `symdef` must not be relied on to own anything
    // afterwards.
    record.handle = shelve(std::move(made)).handle;
    noteChange();
    return true;
}

bool delSymdefItem(Handle symdef)
{
    return delItem(ItemClass::Symdef, symdef);
}

// To go through all definitions of one name, pass each result back as `previous` until `none`
// comes.
Handle findSymdefItem(std::string_view reference, std::optional<std::string_view> alternate, Handle previous)
{
    return nextItemWhere<StoredSymdef>(ItemClass::Symdef, previous, [&](const StoredSymdef& symdef) {
        return symdef.name == reference && (!alternate || symdef.alternate == alternate);
    });
}

std::string getSymdefReferenceName(Handle symdef)
{
    return ask<StoredSymdef>(ItemClass::Symdef, symdef, &StoredSymdef::name);
}

bool putSymdefReferenceName(Handle symdef, std::string_view reference)
{
    // The length is tested first, so a name that is too long leaves the definition unchanged.
    return checkNameLength(reference, NameLimit::reference) &&
           changeItem<StoredSymdef>(ItemClass::Symdef, symdef,
                                    [&](auto& stored) { rename(stored, stored.name, reference); });
}

std::string getSymdefAlternate(Handle symdef)
{
    return ask<StoredSymdef>(ItemClass::Symdef, symdef, &StoredSymdef::alternate);
}

bool putSymdefAlternate(Handle symdef, std::string_view alternate)
{
    return checkNameLength(alternate, NameLimit::alternate) &&
           changeItem<StoredSymdef>(ItemClass::Symdef, symdef, [&](auto& stored) { stored.alternate = alternate; });
}

// The result is 0 both for a definition without pins and for a handle that has no definition.
int getSymdefNumPins(Handle symdef)
{
    const auto* stored = lookUp<StoredSymdef>(ItemClass::Symdef, symdef);
    return stored ? static_cast<int>(stored->record.pins.size()) : 0;
}

bool getSymdefPin(Handle symdef, int pin, Pin& record)
{
    // An unknown definition counts 0 pins, so this test refuses it too, and the peek below cannot
    // come back null.
    if (pin < 0 || pin >= getSymdefNumPins(symdef))
        return fail(DatabaseError::NoSuchItem);
    record = peek<StoredSymdef>(ItemClass::Symdef, symdef)->record.pins[pin];
    record.bounds = getBounds(record);
    record.displayed = true;
    return true;
}

Handle nextSymdefSymbol(SymbolKind kind, Handle symdef, Handle previous)
{
    const auto* stored = peek<StoredSymdef>(ItemClass::Symdef, symdef);
    if (!stored)
        return none;
    // The users of a definition can be of different kinds, as the kinds share one range of
    // handles. The loop takes at least one step, then skips users of another kind. With users 3, 5
    // and 8, where 5 is of another kind, the one after 3 is 8.
    do
        previous = handleAfter(stored->users, previous);
    while (previous != none && getSymbolKind(previous) != kind);
    return previous;
}

void tidySymdefItem(Handle symdef)
{
    // A definition that is already gone is passed over. A symbol that lets go of its definition
    // must be out of `users` before this call, or the definition stays.
    if (auto* stored = peek<StoredSymdef>(ItemClass::Symdef, symdef); stored && stored->users.empty())
        discard(*stored);
}

Handle nextPartItem(Handle previous)
{
    return nextItem(ItemClass::Part, previous);
}

Handle addPartItem(std::string_view name)
{
    // The name is checked before the blank part is added, so a refusal does not leave a nameless
    // part behind.
    if (!requireDesign() || !checkNameLength(name, NameLimit::part))
        return none;
    StoredPart& part = addBlankItem<StoredPart>(ItemClass::Part);
    rename(part, part.name, name);
    return part.handle;
}

bool delPartItem(Handle part)
{
    return delItem(ItemClass::Part, part);
}

Handle findPartIndex(std::string_view name)
{
    return findShelf(ItemClass::Part)->names.after(name);
}

std::string getPartName(Handle part)
{
    return ask<StoredPart>(ItemClass::Part, part, &StoredPart::name);
}

bool getPartPinnames(Handle part, PinNames& names)
{
    const auto* stored = lookUp<StoredPart>(ItemClass::Part, part);
    if (stored)
        names = stored->pinNames;
    return stored != nullptr;
}

bool putPartPinnames(Handle part, const PinNames& names)
{
    if (names.names.size() > maxPinNames)
        return fail(DatabaseError::TableFull);
    // Every name is checked before the part is touched, so one name that is too long keeps all the
    // old names in place.
    return std::ranges::all_of(names.names, [](const auto& name) { return checkNameLength(name, NameLimit::pin); }) &&
           changeItem<StoredPart>(ItemClass::Part, part, [&](StoredPart& stored) {
               stored.pinNames = names;
               // The pin labels of its symbols change in length.
               if (stored.userCount > 0)
                   noteSizesChanged();
           });
}

int getPartMaxPinnameNumber(Handle part)
{
    const auto* stored = lookUp<StoredPart>(ItemClass::Part, part);
    // The last index of an empty list is -1, which has to equal `none` for the loop to stop. The
    // names A, empty, B, empty start at 3 and end at 2; a list of empty names runs down to `none`.
    // Testing `highest` first keeps the loop from reading the list at -1 or through a null part.
    int highest = stored ? static_cast<int>(stored->pinNames.names.size()) - 1 : none;
    while (highest != none && stored->pinNames.names[highest].empty())
        --highest;
    return highest;
}

void tidyPartItem(Handle part)
{
    if (auto* stored = peek<StoredPart>(ItemClass::Part, part); stored && stored->userCount == 0)
        discard(*stored);
}

} // namespace torvane::inline stromel
