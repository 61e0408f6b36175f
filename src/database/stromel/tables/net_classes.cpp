// Net classes and the spacing between them.
#include "database/stromel/layers.hpp"
#include "database/stromel/nets.hpp"
#include "database/stromel/tables/slots.hpp"
#include "database/stromel/walks.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// Keeps net classes as unique, non-empty names, and rules that set the spacing between two of
// them, where `none` stands for an open side. The order of the two classes does not matter. A
// lookup takes the rule for exactly that pair, or else the widest of the rules with an open side,
// and reads a rule's own value for the layer before its general one.
bool isClassNameFree(std::string_view name, Handle netClass)
{
    return name.empty() ? fail(DatabaseError::BadName)
                        : isNameFree(name, NameLimit::netClass, findNetClassItem(name), netClass);
}

bool joins(const NetSpaceRule& rule, Handle classA, Handle classB)
{
    return std::minmax(rule.classA, rule.classB) == std::minmax(classA, classB);
}

} // namespace

Handle nextNetClassItem(Handle previous)
{
    return nextSlot(tables().netClasses, previous);
}

std::string getNetClassItem(Handle netClass)
{
    const std::string* name = entryAt(tables().netClasses, netClass);
    return name ? *name : std::string{};
}

bool putNetClassItem(Handle netClass, std::string_view name)
{
    std::string* stored = entryAt(tables().netClasses, netClass);
    return stored ? isClassNameFree(name, netClass) && change(*stored, name) : fail(DatabaseError::NoSuchItem);
}

Handle addNetClassItem(std::string_view name)
{
    return isClassNameFree(name, none) ? addSlot(tables().netClasses, std::string{name}) : none;
}

bool delNetClassItem(Handle netClass)
{
    if (!entryAt(tables().netClasses, netClass))
        return fail(DatabaseError::NoSuchItem);
    if (isNetClassUsed(netClass))
        return fail(DatabaseError::StillInUse);
    // Rules go before the class's slot does. `addSlot` reuses the lowest free number, so a rule
    // left behind would apply to the next class that takes it. Deleting during the walk works
    // because `nextNetSpaceItem` needs the previous number but not its entry.
    for (const Handle rule : each(nextNetSpaceItem))
        if (const NetSpacing spacing = getNetSpaceReass(rule); spacing.classA == netClass || spacing.classB == netClass)
            delNetSpaceItem(rule);
    freeSlot(tables().netClasses, netClass);
    return true;
}

Handle findNetClassItem(std::string_view name)
{
    return findSlot(tables().netClasses, [&](const std::string& stored) { return stored == name; });
}

Handle nextNetSpaceItem(Handle previous)
{
    return nextSlot(tables().netSpacings, previous);
}

Handle findNetSpaceItem(Handle classA, Handle classB)
{
    return findSlot(tables().netSpacings, [&](const NetSpaceRule& rule) { return joins(rule, classA, classB); });
}

Handle addNetSpaceItem(Handle classA, Handle classB, Length spacing)
{
    for (const Handle netClass : {classA, classB})
        if (netClass != none && !entryAt(tables().netClasses, netClass))
            return failWithNone(DatabaseError::NoSuchItem);
    if (!isSize(spacing))
        return failWithNone(DatabaseError::BadValue);
    // Finds the pair in either order, so with a rule for (1, 2) a rule for (2, 1) is refused.
    if (findNetSpaceItem(classA, classB) != none)
        return failWithNone(DatabaseError::NameInUse);
    return addSlot(tables().netSpacings, {classA, classB, spacing});
}

bool delNetSpaceItem(Handle rule)
{
    if (!entryAt(tables().netSpacings, rule))
        return fail(DatabaseError::NoSuchItem);
    freeSlot(tables().netSpacings, rule);
    return true;
}

NetSpacing getNetSpaceReass(Handle rule, Layer layer)
{
    const NetSpaceRule* entry = entryAt(tables().netSpacings, rule);
    if (!entry)
        return {};
    return {entry->classA, entry->classB, valueOnLayer(entry->byLayer, layer, entry->spacing),
            entry->byLayer.contains(layer), !entry->byLayer.empty()};
}

bool putNetSpaceReass(Handle rule, Layer layer, Length spacing)
{
    NetSpaceRule* entry = entryAt(tables().netSpacings, rule);
    if (!entry)
        return fail(DatabaseError::NoSuchItem);
    if (!isSize(spacing))
        return fail(DatabaseError::BadValue);
    // Sets the general value; layers with a spacing of their own keep it.
    if (layer == PseudoLayer::All)
        return change(entry->spacing, spacing);
    if (!isLayerDefined(layer))
        return fail(DatabaseError::NoSuchLayer);
    // `change` would not do here: a new map entry starts at 0, so a first spacing of 0 would
    // compare equal and go unnoted.
    entry->byLayer[layer] = spacing;
    noteChange();
    return true;
}

bool addNetSpaceReass(Handle rule, Layer layer, Length spacing)
{
    return putNetSpaceReass(rule, layer, spacing);
}

// `PseudoLayer::All` is not a key of `byLayer`, so passing it removes nothing and the general
// spacing stays.
bool delNetSpaceReass(Handle rule, Layer layer)
{
    NetSpaceRule* entry = entryAt(tables().netSpacings, rule);
    if (!entry)
        return fail(DatabaseError::NoSuchItem);
    if (entry->byLayer.erase(layer) != 0)
        noteChange();
    return true;
}

// With rules (1, none) = 10, (none, none) = 6 and (1, 2) = 4, classes 1 and 2 get 4, although it
// is narrower; without the last rule they get 10. No match gives `noValue`, which has to be below
// the valid spacings for `max` to work.
Length getNetSpaceSpacing(Handle classA, Handle classB, Layer layer)
{
    Length widest = noValue;
    for (const auto& rule : tables().netSpacings) {
        if (!rule)
            continue;
        const Length spacing = valueOnLayer(rule->byLayer, layer, rule->spacing);
        if (joins(*rule, classA, classB))
            return spacing;
        if (joins(*rule, classA, none) || joins(*rule, classB, none) || joins(*rule, none, none))
            widest = std::max(widest, spacing);
    }
    return widest;
}

} // namespace torvane::inline stromel
