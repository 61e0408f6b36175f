// Applies a map to the archive that was built: names, layers for lettering and outlines, exits and turned pads.
#include "map.hpp"

#include <algorithm>

namespace torvane::keldqpx {
namespace {

// Edits the finished archive in place as a map directs. `applyMap` names the layers first, because
// labels and pieces then look for layers by name, and goes on to labels, definitions and codes. An
// entry for a code or definition that the archive lacks is mostly passed over, though a missing
// pair of layers or an unturned pad code can be created. Ids that come into use are entered in
// `work.used`.
constexpr std::string_view testPointName = "TESTPOINT";
constexpr int wholeTurn = 3600;

std::string_view nameIn(VosEntity entry)
{
    return getText(entry, pmp::word::NAME);
}

VosEntity firstWhere(Items forms, Callback<bool(VosEntity)> fits)
{
    for (const VosEntity form : forms)
        if (fits(form))
            return form;
    return {};
}

/// Changes the pieces of all definitions that refer to a code.
void changePieces(const Conversion& work, Keyword piece, Word reference, VosEntity id, Callback<void(VosEntity)> change)
{
    // Reaches only pieces inside definitions; layout forms with the same code stay as they are.
    for (const auto& [offset, definition] : work.definitions)
        for (const VosEntity form : items(definition.form, piece))
            if (get(form, reference) == id)
                change(form);
}

// Layers

void mapLayers(const Conversion& work, VosEntity entries)
{
    for (const VosEntity entry : items(entries, pmp::kw::LAYER)) {
        const int number = getInteger(entry, pmp::word::LAYINDEX);
        const VosEntity layer = findNamed(work.layers(), kw::LAYER, layerId(number));
        put(layer, word::NAME, nameIn(entry));
        // POWER wins over BIAS when an entry has both, and BIAS counts only for a layer that is
        // electrical.
        if (has(entry, pmp::kw::POWER))
            put(layer, word::LAYRTYPE, makeForm(kw::POWER, number));
        else if (has(entry, pmp::kw::BIAS) && has(layer, kw::ELEC))
            addForm(get(layer, kw::ELEC), kw::BIAS, getText(entry, pmp::kw::BIAS));
    }
}

VosEntity swapPairOf(const Conversion& work, VosEntity layer)
{
    const VosEntity id = get(layer, word::LAYDEF);
    // The layer may stand on either side of its pair. An empty result means that it has none.
    return firstWhere(items(work.layers(), kw::SWAPPAIR),
                      [&](VosEntity pair) { return get(pair, word::LAYERA) == id || get(pair, word::LAYERB) == id; });
}

/// The id of a layer, which must then stay in the archive.
VosEntity keep(Conversion& work, VosEntity layer)
{
    if (layer)
        work.used.emplace(getText(layer, word::LAYDEF));
    return get(layer, word::LAYDEF);
}

/// Makes the two layers swap, creating them when both are new; gives the warning when that cannot be done.
StringId pairUp(Conversion& work, std::string_view top, std::string_view bottom)
{
    // Case is ignored here, while `layersOf` compares exactly: when a layer is called Silk, an
    // entry for SILK creates no second layer, and does not find the first one there either.
    const auto find = [&](std::string_view name, VosEntity other) {
        return firstWhere(items(work.layers(), kw::LAYER), [&](VosEntity layer) {
            return layer != other && equalsIgnoringCase(getText(layer, word::NAME), name);
        });
    };
    const VosEntity a = find(top, {});
    // Leaving out `a` keeps a layer from being paired with itself when an entry gives the same
    // name twice.
    const VosEntity b = find(bottom, a);
    if (has(a, kw::ELEC) || has(b, kw::ELEC))
        return str::electricalPair;
    // Two new names are created as a pair, but one new name beside an existing layer is refused.
    // Existing layers must share a pair or both have none; as that is tested first, looking at `a`
    // alone then tells whether they still need joining. Layers that already swap with each other
    // give 0 unchanged.
    if (!a && !b)
        addLayerPair(work, top, bottom);
    else if (!a || !b)
        return str::halfOfPair;
    else if (swapPairOf(work, a) != swapPairOf(work, b))
        return str::pairedElsewhere;
    else if (!swapPairOf(work, a))
        addForm(work.layers(), kw::SWAPPAIR, keep(work, a), keep(work, b));
    return 0;
}

/// The layers that have exactly an entry's two names, once they have been paired.
std::pair<VosEntity, VosEntity> layersOf(Conversion& work, VosEntity entry)
{
    const std::string top{getText(entry, pmp::word::LAYERNAME)};
    const std::string bottom{getText(entry, pmp::word::SWAPLAYER)};
    // A warning does not end the search: two electrical layers are not made to swap, yet both are
    // found and can still take labels.
    if (const StringId warning = pairUp(work, top, bottom))
        OXUoutputMessage(warning, Severity::warning, top, bottom);
    const auto find = [&](std::string_view name) {
        return firstWhere(items(work.layers(), kw::LAYER),
                          [&](VosEntity layer) { return getText(layer, word::NAME) == name; });
    };
    return {find(top), find(bottom)};
}

void mapLabels(Conversion& work, VosEntity entry, qem::Symbol label)
{
    // Without an entry, or when either layer is not found, the labels stay where they are.
    const auto layers = entry ? layersOf(work, entry) : std::pair<VosEntity, VosEntity>{};
    if (!layers.first || !layers.second)
        return;
    const VosEntity top = keep(work, layers.first);
    const VosEntity bottom = keep(work, layers.second);
    // Used for definitions and components alike: an owner with a MIRROR flag takes the bottom
    // layer, any other the top one.
    const auto move = [&](VosEntity owner) {
        for (const VosEntity location : items(owner, kw::TEXTLOC))
            if (has(location, label))
                put(location, word::LAYERID, has(owner, kw::MIRROR) ? bottom : top);
    };
    std::ranges::for_each(items(get(work.root, kw::LIBRARY)), move);
    std::ranges::for_each(items(get(work.root, kw::LAYOUT), kw::COMP), move);
}

// Symbol definitions

void mapDefinition(const Conversion& work, VosEntity symdef, VosEntity entry)
{
    // Only the names change. PACKDEF, by which components refer to their definition, stays, so no
    // component has to follow.
    put(symdef, word::PACKNAME, get(entry, pmp::word::NEWNAME));
    put(symdef, word::ALTNAME, get(entry, pmp::word::ALTNAME));
    // The name must match exactly; the flag then depends on whether a component's PACKID is this
    // definition.
    if (getText(entry, pmp::word::NEWNAME) == testPointName)
        for (const VosEntity component : items(get(work.root, kw::LAYOUT), kw::COMP))
            addFlag(component, kw::TESTPOINT, get(component, word::PACKID) == get(symdef, word::PACKDEF));
    // Exits are copied, as the map still owns its forms. Entries for pads that the definition
    // lacks are passed over.
    for (const VosEntity padEntry : items(entry, pmp::kw::PAD))
        if (const VosEntity pad = findNamed(symdef, kw::PAD, getInteger(padEntry, pmp::word::PADNO)))
            attach(getQPXdataModel(), pad, QEMformCopy(get(padEntry, pmp::kw::EXITS)));
}

void mapDefinitions(const Conversion& work, VosEntity entries)
{
    // Found before any is renamed, as a new name may well be another's old one.
    std::map<std::string, VosEntity> byName;
    // The keys are still the names that `buildLibrary` made from item numbers, which is how an
    // entry's number leads to its definition.
    for (const auto& [offset, definition] : work.definitions)
        byName.emplace(getText(definition.form, word::PACKNAME), definition.form);
    for (const VosEntity entry : items(entries, pmp::kw::SYMDEF))
        if (const auto found = byName.find(libraryName(getInteger(entry, pmp::word::LIBNO))); found != byName.end())
            mapDefinition(work, found->second, entry);
}

// Codes

/// Gives the code that it has named, if the archive has it.
VosEntity nameCode(const Conversion& work, VosEntity entry, const Family& family, int first = 0)
{
    // `first` shifts the index to the codes of definitions: with `ds::itemCodes`, entry 2 names
    // code `ds::itemCodes` + 2.
    const VosEntity code = work.findCode(family, first + getInteger(entry, pmp::word::INDEX7));
    if (code)
        put(code, word::NAME, nameIn(entry));
    return code;
}

VosEntity unturnedPadCode(Conversion& work, VosEntity entries, std::string_view name)
{
    if (const VosEntity code = firstWhere(items(work.codes(), kw::PADCODE),
                                          [&](VosEntity each) { return getText(each, word::NAME) == name; }))
        return code;
    // No code has the name yet, so the entry that will give it without a turn is carried out
    // early. Turned entries may therefore stand before the unturned one in the map.
    const VosEntity entry = firstWhere(items(entries, pmp::kw::PADCODE), [&](VosEntity each) {
        return nameIn(each) == name && getInteger(each, pmp::kw::ORIENT) == 0;
    });
    if (!entry)
        return {};
    const int number = getInteger(entry, pmp::word::PADINDEX7);
    const VosEntity existing = work.findCode(padCodes, number);
    // A code that the archive lacks is made here, since turned pads are about to refer to it.
    const VosEntity code = existing ? existing : addPadCode(work, number);
    put(code, word::NAME, name);
    return code;
}

/// The pads of a code become turned pads of the code that has the entry's name.
void turnPadCode(Conversion& work, VosEntity entries, VosEntity entry, VosEntity code)
{
    const std::string name{nameIn(entry)};
    const VosEntity unturned = unturnedPadCode(work, entries, name);
    if (!unturned) {
        OXUoutputMessage(str::cannotTurnPad, Severity::error, name);
        return;
    }
    changePieces(work, kw::PAD, word::PADCODID, get(code, word::PCDEF), [&](VosEntity pad) {
        // Entered only when a pad really changes over, so a code without such pads is not marked
        // as used.
        work.used.emplace(getText(unturned, word::PCDEF));
        put(pad, word::PADCODID, get(unturned, word::PCDEF));
        // Whole turns are dropped: 4500 is stored as 900, and 3600 as 0.
        addForm(pad, kw::ORIENT, getInteger(entry, pmp::kw::ORIENT) % wholeTurn);
    });
    // The old code has lost its pads to the other one. When it already had the entry's name it is
    // itself the unturned code, and its pads only gain the turn.
    if (code != unturned)
        removeForm(getQPXdataModel(), code);
}

void mapPadCodes(Conversion& work, VosEntity entries)
{
    for (const VosEntity entry : items(entries, pmp::kw::PADCODE)) {
        const VosEntity code = work.findCode(padCodes, getInteger(entry, pmp::word::PADINDEX7));
        // An entry for an absent code does nothing here, but `unturnedPadCode` may still use it to
        // make that code.
        if (code && getInteger(entry, pmp::kw::ORIENT) != 0)
            turnPadCode(work, entries, entry, code);
        else if (code)
            put(code, word::NAME, nameIn(entry));
    }
}

/// Names the codes of outlines or texts in definitions, and moves those pieces to the entries' layers.
void mapPieceCodes(Conversion& work, Items entries, const Family& family, Keyword piece, Word reference)
{
    for (const VosEntity entry : entries) {
        const VosEntity code = nameCode(work, entry, family, ds::itemCodes);
        // In the other branch `code` is empty and serves as an empty layer. `layersOf` is then not
        // called, so an entry for an absent code creates no layers.
        if (const VosEntity layer = code ? layersOf(work, entry).first : code)
            changePieces(work, piece, reference, QEMformGetNmId(code),
                         [&](VosEntity form) { put(form, word::LAYERID, keep(work, layer)); });
    }
}

/// A library has no hatch, route or via codes, so their entries find nothing there.
void mapCodes(Conversion& work, VosEntity entries)
{
    const auto nameCodes = [&](Keyword keyword, const Family& family, int first = 0) {
        for (const VosEntity entry : items(entries, keyword))
            nameCode(work, entry, family, first);
    };
    nameCodes(pmp::kw::LINECODE, lineCodes);
    nameCodes(pmp::kw::TEXTCODE, textCodes);
    nameCodes(pmp::kw::COPPERCODE, copperCodes);
    mapPadCodes(work, entries);
    // Copper hatches are tried only when no figure hatch has the entry's index, so an entry names
    // one of the two at most.
    for (const VosEntity entry : items(entries, pmp::kw::HATCHCODE))
        if (!nameCode(work, entry, figureHatches))
            nameCode(work, entry, copperHatches);
    nameCodes(pmp::kw::ROUTECODE, routeCodes);
    nameCodes(pmp::kw::VIACODE, viaCodes);
    mapPieceCodes(work, items(entries, pmp::kw::CMPOUTLINE), lineCodes, kw::FIGURE, word::LINCODID);
    mapPieceCodes(work, items(entries, pmp::kw::CMPTEXT), textCodes, kw::TEXT, word::TXTCODID);
    // Copper in definitions keeps its layer; only its code gets a name.
    nameCodes(pmp::kw::CMPCOPPER, copperCodes, ds::itemCodes);
}

} // namespace

void applyMap(Conversion& work, VosEntity map)
{
    const VosEntity codes = codeMapsOf(map);
    mapLayers(work, layerMapsOf(map));
    mapLabels(work, get(codes, pmp::kw::CMPNAMES), sym::COMP_NAME);
    mapLabels(work, get(codes, pmp::kw::PARTNAMES), sym::PART_NAME);
    mapDefinitions(work, get(map, pmp::kw::LIBMAPS));
    mapCodes(work, codes);
}

} // namespace torvane::keldqpx
