// Copies placed symbols with their definitions, parts and pin exceptions.
#include "job.hpp"
#include "questions.hpp"

#include "geometry/mavrel/mavrel.hpp"

#include <algorithm>

namespace torvane::transfer {
namespace {

/// Asks for names that the target does not use yet.
bool askForOtherNames(std::string& reference, std::string& alternate)
{
    // Runs at each change and writes straight into the caller's strings, so they already hold the
    // typed names when the question ends.
    const auto check = [&](Dialog dialog) {
        reference = getText(dialog, control::newReference);
        alternate = getText(dialog, control::newAlternate);
        // The search runs in the current design, so the caller must have made the target current.
        // An empty alternate is allowed, an empty reference is not.
        enableControl(dialog, okButton, !reference.empty() && findSymdefItem(reference, alternate) == none);
    };
    const auto show = [&](Dialog dialog) {
        limitText(dialog, control::newReference, NameLimit::reference);
        limitText(dialog, control::newAlternate, NameLimit::alternate);
        for (const ControlId field : {control::oldReference, control::newReference})
            setText(dialog, field, reference);
        for (const ControlId field : {control::oldAlternate, control::newAlternate})
            setText(dialog, field, alternate);
        selectField(dialog, control::newReference);
        // The boxes start with the pair that is in use, so this first check greys the OK button
        // until one of the names changes.
        check(dialog);
    };
    return runQuestion(
        "TRANSFER_GET_SYM_REFS", GUIgetMainWindow(), str::layers, HelpTopic::question,
        {.opened = show, .on = {changed(control::newReference, check), changed(control::newAlternate, check)}});
}

// Names and pin count are read while the source is current, then compared in the target. A
// definition there with the same names and, say, 14 pins on both sides is used as it is, without
// comparing its shapes. With 14 pins against 16 the user must give other names, and a cancel
// yields none.
Handle matchSymdef(Job& job, Handle symdef)
{
    std::string reference = getSymdefReferenceName(symdef);
    std::string alternate = getSymdefAlternate(symdef);
    const int pinCount = getSymdefNumPins(symdef);
    {
        // The block closes before the copy is made, because copySymdef reads the definition from
        // the design that is current when it is called.
        const DesignScope inTarget{job.target};
        const Handle namesake = findSymdefItem(reference, alternate);
        if (namesake != none && getSymdefNumPins(namesake) == pinCount)
            return namesake;
        if (namesake != none && !askForOtherNames(reference, alternate))
            return none;
    }
    return copySymdef(job, symdef, reference, alternate);
}

// A part of the same name in the target is used whatever its pin names are; these are copied only
// with a part that is newly added. If they can't be stored the result is none, though the part was
// already added.
Handle matchPart(Job& job, Handle part)
{
    const std::string name = getPartName(part);
    PinNames pinNames;
    getPartPinnames(part, pinNames);

    const DesignScope inTarget{job.target};
    if (const Handle namesake = findPartIndex(name); namesake != none)
        return namesake;
    const Handle added = addPartItem(name);
    return added != none && putPartPinnames(added, pinNames) ? added : none;
}

/// Replaces a definition or part by its counterpart, which is looked for when it is first met.
bool translateShared(Job& job, ItemClass itemClass, Handle& handle, Handle (*match)(Job&, Handle))
{
    // Many symbols can share one definition, so the search, and any question it leads to, is
    // skipped once the table holds a counterpart.
    Handle counterpart = translateHandle(job.tables, itemClass, handle);
    if (counterpart == none)
        counterpart = match(job, handle);
    recordTranslation(job.tables, itemClass, handle, counterpart);
    handle = counterpart;
    return handle != none;
}

// Looks in the current design, which has to be the target. Components and test points share one
// set of names here: a component called TP1 clashes with a test point TP1. Other kinds of symbol,
// unnamed symbols and targets outside the PCB class never count as taken.
bool isNameTaken(const Job& job, const Symbol& symbol)
{
    constexpr SymbolKind namedKinds[] = {ItemClass::Component, ItemClass::TestPoint};
    const auto bearsName = [&](SymbolKind kind) { return findSymbolItem(kind, none, symbol.name->text) != none; };
    return job.targetIsPcbClass && symbol.name && std::ranges::count(namedKinds, symbol.itemClass) > 0 &&
           std::ranges::any_of(namedKinds, bearsName);
}

// Expects the definition and part handles to be translated already, and changes the record in
// place. The labels are translated before the name test.
bool addSymbol(const Job& job, Symbol& symbol)
{
    const DesignScope inTarget{job.target};
    symbol.layer = translateLayer(job.tables, symbol.layer);
    for (std::optional<Text>* label : {&symbol.name, &symbol.partName})
        if (*label)
            translateRecord(job, **label);
    if (isNameTaken(job, symbol))
        incrementName(*symbol.name, true);
    return addSymbolItem(symbol.itemClass, symbol);
}

// Exceptions are numbered from 0 and end at the first number that gives nothing. Each one may set
// some of exit, pad code, side and angle, and only those present are written.
bool copyPinExceptions(const Job& job, SymbolKind kind, Handle original, Handle copy)
{
    for (int n = 0; const auto exception = getSymbolPinExceptions(kind, original, n); ++n) {
        const auto& [pin, padCode, side, angle, exits] = *exception;
        // Lasts for one round of the loop, so that the next exception is again read from the
        // source.
        const DesignScope inTarget{job.target};
        if ((exits && !putSymbolPinExit(kind, copy, pin, *exits)) ||
            (padCode &&
             !putSymbolPinPadCode(kind, copy, pin, translateHandle(job.tables, AssignmentKind::Pad, *padCode))) ||
            (side && !putSymbolPinSide(kind, copy, pin, *side)) ||
            (angle && !putSymbolPinOrient(kind, copy, pin, *angle)))
            return false;
    }
    return true;
}

// Pins without a signal text are passed over, so the copy keeps what it got when it was added.
bool copyPinSignals(const Job& job, SymbolKind kind, Handle original, Handle copy)
{
    for (int pin = 0, pinCount = getSymbolNumPins(kind, original); pin < pinCount; ++pin)
        if (std::optional<Text> signal = getSymbolPinSignal(kind, original, pin)) {
            const DesignScope inTarget{job.target};
            translateRecord(job, *signal);
            if (!putSymbolPinSignal(kind, copy, pin, signal))
                return false;
        }
    return true;
}

// The chain stops at the first failure. The definition and part come first since the new symbol
// refers to them, and the pins come after addSymbol, when symbol.handle refers to the copy. A
// symbol without a part skips that step. A failure in a later step does not take the added symbol
// out again.
bool copySymbol(Job& job, SymbolKind kind, Handle original)
{
    Symbol symbol;
    return getSymbolPlacement(kind, original, symbol) &&
           translateShared(job, ItemClass::Symdef, symbol.symdef, matchSymdef) &&
           (symbol.part == none || translateShared(job, ItemClass::Part, symbol.part, matchPart)) &&
           addSymbol(job, symbol) && copyPinExceptions(job, kind, original, symbol.handle) &&
           copyPinSignals(job, kind, original, symbol.handle) && finishItem(job, kind, original, symbol.handle);
}

// Tells a database that declines one kind of item from a real failure; only the former lets the
// transfer go on.
bool isRefusal(ErrorCode error)
{
    return error == DatabaseError::ComponentRefused || error == DatabaseError::TestPointRefused ||
           error == DatabaseError::SymbolRefused;
}

} // namespace

// The record is read from the current design, and its members are translated and added with the
// target current. The layers and codes it uses must therefore be in the translation tables before
// the call.
Handle copySymdef(Job& job, Handle symdef, const std::string& reference, const std::string& alternate)
{
    Symdef record;
    if (!getSymdefItem(symdef, record))
        return none;
    const DesignScope inTarget{job.target};
    const auto translateAll = [&](auto&... lists) {
        (std::ranges::for_each(lists, [&](auto& member) { translateRecord(job, member); }), ...);
    };
    translateAll(record.outlines, record.details, record.pins, record.origins, record.texts);
    return addSymdefItem(record, reference, alternate) ? record.handle : none;
}

bool transferSymbols(Job& job)
{
    using enum ItemClass;
    for (const SymbolKind kind : {DocSymbol, OffPageConnector, SignalConnector, Component, TestPoint}) {
        // The first symbol that fails ends the walk over its kind; those copied before it stay in
        // the target.
        if (std::ranges::all_of(itemsToCopy(job, kind), [&](Handle symbol) { return copySymbol(job, kind, symbol); }))
            continue;
        // The last error still belongs to the failed symbol here, so nothing that could set
        // another may come in between.
        if (!isRefusal(getLastError()))
            return false;
        job.leftOut.insert(kind);
    }
    return true;
}

} // namespace torvane::transfer
