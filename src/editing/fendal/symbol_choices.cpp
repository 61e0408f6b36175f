// The definitions and parts that the add-symbol dialogs offer, and the options of that search.

#include "symbols.hpp"

#include "common/dyn/shelvo.hpp"
#include "common/utility/utility.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "platform/palmor/palmor.hpp"

#include <set>

namespace torvane::fendal {
namespace {

using Kind = AddSymbolKind;

// clang-format off
constexpr KindTraits kinds[] = {
    {Kind::Component,        "ADD_COMP_DIALOG",      str::addComponent,        HelpTopic::component,        ItemClass::Component},
    {Kind::DocSymbol,        "ADD_DOCSYM_DIALOG",    str::addDocSymbol,        HelpTopic::docSymbol,        ItemClass::DocSymbol},
    {Kind::EdgeConnector,    "ADD_EDGE_CONN_DIALOG", str::addEdgeConnector,    HelpTopic::edgeConnector,    ItemClass::Component,        "EDGECONN"},
    {Kind::SignalConnector,  "ADD_SIG_CONN_DIALOG",  str::addSignalConnector,  HelpTopic::signalConnector,  ItemClass::SignalConnector,  "SIGCONN"},
    {Kind::TestPoint,        "ADD_TESTPOINT_DIALOG", str::addTestPoint,        HelpTopic::testPoint,        ItemClass::TestPoint,        "TESTPOINT"},
    {Kind::OffPageConnector, "ADD_OFF_PAGE_DIALOG",  str::addOffPageConnector, HelpTopic::offPageConnector, ItemClass::OffPageConnector, "OFFSHEET"},
};
// clang-format on

/// Despite its name, this key holds 1 when symbols are listed.
constexpr std::string_view bySymbolKey = "AddSymByPart";
constexpr std::string_view fromDesignKey = "AddSymFromDesign";
constexpr std::string_view alternatesKey = "AddSymShowAlternates";
constexpr std::string_view symbolsFilterKey = "AddSymSymbolsFilter";
constexpr std::string_view partsFilterKey = "AddSymPartsFilter";
constexpr int longestFilter = 200;

/// An empty filter passes everything, and a badly formed one nothing.
auto filterFor(const std::string& pattern)
{
    // The pattern is parsed once, and the returned test owns the result, so it can outlive the
    // string and be run on each name of a library.
    return [all = pattern.empty(), wildcard = parseWildcard(pattern).value_or(Wildcard{})](std::string_view name) {
        return all || matchWildcard(wildcard, name);
    };
}

// A kind with a fixed name has the same reference in every row, so its rows show the alternate.
// Otherwise the alternate follows in brackets: DIP14 with alternate SM reads "DIP14 (SM)" when
// alternates are shown and "DIP14" when they are hidden. rowOf in the dialog searches for exactly
// these texts, so the two must change together.
Choice choiceOf(const KindTraits& traits, const ListModes& modes, const SymdefName& name)
{
    if (!traits.fixedName.empty())
        return {name.alternate, name};
    const bool both = modes.showAlternates && !name.alternate.empty();
    return {both ? name.reference + " (" + name.alternate + ")" : name.reference, name};
}

bool openOrComplain(Dialog owner, const KindTraits& traits)
{
    if (openKindLibrary(traits))
        return true;
    // Fetched before the calls that build the message, so that none of them can replace the error
    // that the open left behind.
    const std::string reason = getLastErrorString();
    errorMessageBox(owner, loadString(str::noLibrary) + dynGetLibPath(tolvin::libTypeForSymType(traits.symbolKind)) +
                               "\n" + reason);
    return false;
}

void listDesign(const KindTraits& traits, const ListModes& modes, std::vector<Choice>& choices)
{
    if (modes.bySymbol) {
        for (const Handle symdef : each(nextSymdefItem))
            if (const SymdefName name = nameOfSymdef(symdef); symbolFitsKind(traits, name, false))
                choices.push_back(choiceOf(traits, modes, name));
    } else {
        // A part carries no definition here; describePart looks it up once the part is chosen.
        for (const Handle part : each(nextPartItem))
            choices.push_back({getPartName(part), {}});
    }
    // Stability matters when alternates are hidden. Two definitions of DIP14 then have equal texts
    // and keep their database order, so listChoices keeps the first of them and its alternate.
    std::ranges::stable_sort(choices, nameSortsBefore, &Choice::text);
}

bool listLibrarySymbols(Dialog owner, const KindTraits& traits, const ListModes& modes, std::vector<Choice>& choices)
{
    // On success the library is open and the guard below closes it on each way out. On failure
    // nothing is open, so the guard must not exist yet.
    if (!openOrComplain(owner, traits))
        return false;
    const Finally close{closeLibrary};
    const auto passes = filterFor(modes.symbolsFilter);
    // Each step finds the next name from the one before it. The filter and the kind are tested on
    // the reference alone, so a rejected reference costs no walk through its alternates.
    for (auto reference = getFirstReferenceName(); reference; reference = getNextReferenceName(*reference))
        if (passes(*reference) && symbolFitsKind(traits, {*reference, {}}, true))
            for (auto alternate = getFirstAlternateName(*reference); alternate;
                 alternate = getNextAlternateName(*reference, *alternate))
                choices.push_back(choiceOf(traits, modes, {*reference, *alternate}));
    return true;
}

bool listLibraryParts(Dialog owner, const KindTraits& traits, const ListModes& modes, std::vector<Choice>& choices)
{
    const kelpra::PartsLibraryScope parts;
    if (!parts) {
        const std::string reason = getLastErrorString();
        errorMessageBox(owner, loadString(str::noPartsLibrary) + reason);
        return false;
    }
    // Only components and test points narrow the search; the other kinds are offered parts of any
    // kind.
    const auto kind = traits.kind == Kind::Component   ? kelpra::PartKind::ordinary
                      : traits.kind == Kind::TestPoint ? kelpra::PartKind::testPoint
                                                       : kelpra::PartKind::any;
    const auto passes = filterFor(modes.partsFilter);
    // The flag is true on the first call alone, to start the walk; passing true again would start
    // it over.
    for (auto part = kelpra::getNextPartName(kind, true); part; part = kelpra::getNextPartName(kind, false))
        if (!part->name.empty() && passes(part->name))
            choices.push_back({part->name, {}});
    return true;
}

// The filters act on library lists only, and just the one that belongs to the chosen list is open
// for typing. Also runs on a click of any of the four radio buttons.
void enableFilters(Dialog dialog)
{
    const bool library = isChecked(dialog, control::fromLibrary);
    enableControl(dialog, control::symbolsFilter, library && isChecked(dialog, control::bySymbol));
    enableControl(dialog, control::partsFilter, library && isChecked(dialog, control::byPart));
}

void showModes(Dialog dialog, const KindTraits& traits, const ListModes& modes)
{
    // Tested by title, not by kind: outside a PCB design the Component kind has the title for
    // symbols, and then the dialog speaks of symbols.
    const bool components = traits.title == str::addComponent;
    setWindowString(dialog, components                       ? str::searchComponents
                            : traits.kind == Kind::TestPoint ? str::searchTestPoints
                                                             : str::searchSymbols);
    if (components)
        setWindowString(dialog, control::bySymbol, str::byComponent);
    setChecked(dialog, modes.bySymbol ? control::bySymbol : control::byPart, true);
    setChecked(dialog, modes.fromDesign ? control::fromDesign : control::fromLibrary, true);
    // Documentation symbols are listed by symbol only, so there is nothing to choose between.
    enableControls(dialog, {control::bySymbol, control::byPart}, traits.kind != Kind::DocSymbol);
    for (const auto& [field, text] :
         {std::pair{control::symbolsFilter, modes.symbolsFilter}, {control::partsFilter, modes.partsFilter}}) {
        limitText(dialog, field, longestFilter);
        setText(dialog, field, text);
    }
    // Comes last because it reads the radio buttons that were set above.
    enableFilters(dialog);
}

} // namespace

// Returns a copy, so the changes below never reach the table. A kind that is not in the table gets
// the first row, Component.
KindTraits traitsOf(AddSymbolKind kind)
{
    const auto found = std::ranges::find(kinds, kind, &KindTraits::kind);
    KindTraits traits = found == std::end(kinds) ? kinds[0] : *found;
    // The kind and the item class stay those of a component; only the template and the title
    // change. Code that must tell the two cases apart therefore compares the title.
    if (traits.kind == Kind::Component && getDesignType() != DesignType::Pcb) {
        traits.templateName = "ADD_SYMBOL_DIALOG";
        traits.title = str::addSymbol;
    }
    return traits;
}

// A kind with a fixed name is decided by the reference alone, ignoring case, so "edgeconn" fits
// the edge connector. For components and documentation symbols, the design's own definitions are
// looked into as well.
bool symbolFitsKind(const KindTraits& traits, const SymdefName& name, bool fromLibrary)
{
    const auto isNamedFor = [&](const KindTraits& kind) {
        return !kind.fixedName.empty() && equalsIgnoringCase(kind.fixedName, name.reference);
    };
    if (!traits.fixedName.empty())
        return isNamedFor(traits);
    // A library definition is not looked into, so documents stays false for it.
    const Handle symdef = fromLibrary ? none : findSymdefItem(name.reference, name.alternate);
    const bool documents = symdef != none && nextSymdefSymbol(ItemClass::DocSymbol, symdef, none) != none;
    // From a library every definition is accepted as a documentation symbol; from the design only
    // one that contains a DocSymbol item.
    if (traits.kind == Kind::DocSymbol)
        return fromLibrary || documents;
    // Names reserved for connectors and test points are kept out of the component list: SIGCONN is
    // offered by its own dialog, not by this one.
    return !documents && std::ranges::none_of(kinds, isNamedFor);
}

bool holdsDefinitionsFor(const KindTraits& traits)
{
    for (const Handle symdef : each(nextSymdefItem))
        if (symbolFitsKind(traits, nameOfSymdef(symdef), false))
            return true;
    return false;
}

ListModes loadListModes()
{
    // The values follow the order of the fields in ListModes. With nothing stored, the list shows
    // symbols from the library, without alternates.
    return {getTorvaneProfileInt(bySymbolKey, 1) > 0, getTorvaneProfileInt(fromDesignKey, 0) > 0,
            getTorvaneProfileInt(alternatesKey, 0) > 0, getTorvaneProfileString(symbolsFilterKey),
            getTorvaneProfileString(partsFilterKey)};
}

void saveListModes(const ListModes& modes)
{
    putTorvaneProfileInt(bySymbolKey, modes.bySymbol);
    putTorvaneProfileInt(fromDesignKey, modes.fromDesign);
    putTorvaneProfileInt(alternatesKey, modes.showAlternates);
    putTorvaneProfileString(symbolsFilterKey, modes.symbolsFilter);
    putTorvaneProfileString(partsFilterKey, modes.partsFilter);
}

// Changes modes, and stores them, only when the dialog is accepted; after a cancel both are as
// before. True means that the caller has to fill its list again. The handlers hold references to
// the arguments, which is sound because the dialog has ended before this returns.
bool changeListModes(Dialog owner, const KindTraits& traits, ListModes& modes)
{
    DialogHandler handler{.opened = [&](Dialog dialog) { showModes(dialog, traits, modes); }};
    handler.accepted = [&](Dialog dialog) {
        modes.bySymbol = isChecked(dialog, control::bySymbol);
        modes.fromDesign = isChecked(dialog, control::fromDesign);
        modes.symbolsFilter = getText(dialog, control::symbolsFilter);
        modes.partsFilter = getText(dialog, control::partsFilter);
        saveListModes(modes);
        endDialog(dialog, true);
    };
    for (const ControlId radio : {control::bySymbol, control::byPart, control::fromDesign, control::fromLibrary})
        handler.on.push_back(clicked(radio, enableFilters));
    const auto result = runDialog("ADD_SYM_SEARCH_DIALOG", owner, handler);
    // No result means that the dialog itself failed, which is reported here and then treated like
    // a cancel.
    if (!result)
        reportLastError();
    return result.value_or(false);
}

// Nothing is returned when a library could not be opened, and the user has been told by then. An
// empty list is a success: the source was read and held nothing that fits.
std::optional<std::vector<Choice>> listChoices(Dialog owner, const KindTraits& traits, const ListModes& modes)
{
    const CursorScope hourglass;
    std::vector<Choice> choices;
    if (modes.fromDesign)
        listDesign(traits, modes, choices);
    else if (!(modes.bySymbol ? listLibrarySymbols : listLibraryParts)(owner, traits, modes, choices))
        return std::nullopt;

    // While alternates are hidden, the first of them stands for all.
    std::set<std::string> listed;
    // Runs from the front and keeps the first choice of each text. The set is captured by
    // reference, so copies of the test made by the algorithm still share it.
    std::erase_if(choices, [&](const Choice& choice) { return !listed.insert(choice.text).second; });
    return choices;
}

// Fills in what can be found and leaves the rest empty. A missing parts library gives no message
// here, unlike in listLibraryParts.
PartChoice describePart(const std::string& part, bool fromDesign)
{
    PartChoice choice;
    if (const kelpra::PartsLibraryScope parts; parts)
        if (const auto location = kelpra::findPart(part)) {
            if (const auto header = kelpra::getPartHeaderData(*location))
                choice.definition = {header->reference, header->alternate};
            choice.stem = kelpra::getPartStemData(*location).value_or("");
        }
    // Comes after the library lookup so that the design wins: when a symbol there already uses the
    // part, its definition replaces the one from the part header. The stem still comes from the
    // library.
    if (const auto user = fromDesign ? findSymbolUsingPart(findPartIndex(part)) : std::nullopt)
        choice.definition = nameOfSymdef(getSymbolSymdefIndex(user->kind, user->handle));
    return choice;
}

// Tries the exact definition first and then the reference with any alternate, so the caller can
// say which of the two names is wrong. Nothing is returned when the library did not open, after
// the message from openOrComplain.
std::optional<Found> lookForDefinition(Dialog owner, const KindTraits& traits, const SymdefName& name, bool fromDesign)
{
    if (fromDesign) {
        if (findSymdefItem(name.reference, name.alternate) != none)
            return Found::Definition;
        // Here the missing alternate means any alternate, not an empty one.
        return findSymdefItem(name.reference, std::nullopt) != none ? Found::OtherAlternate : Found::Nothing;
    }
    if (!openOrComplain(owner, traits))
        return std::nullopt;
    const Finally close{closeLibrary};
    if (isSymdefInLibrary(name.reference, name.alternate))
        return Found::Definition;
    return getFirstAlternateName(name.reference) ? Found::OtherAlternate : Found::Nothing;
}

SymdefName nameOfSymdef(Handle symdef)
{
    return {getSymdefReferenceName(symdef), getSymdefAlternate(symdef)};
}

// The library follows from the item class, so components and edge connectors, which share
// ItemClass::Component, read the same one. After a success the caller has to call closeLibrary.
bool openKindLibrary(const KindTraits& traits)
{
    const LibraryType type = tolvin::libTypeForSymType(traits.symbolKind);
    return openLibraryRead(dynGetLibPath(type), type);
}

} // namespace torvane::fendal
