// Reading and checking a map, and writing the standard one.
#include "keldqpx.hpp"
#include "map.hpp"

#include "common/errors/errors.hpp"
#include "common/utility/utility.hpp"

namespace torvane::keldqpx {
namespace pmp {

// Reads, checks and writes maps in a form model of their own. `readMap` runs `readValidMap` inside
// a trap and hands the result to the conversion or to `readKELDMapFile`, which keeps it in
// `keptMap` for `getKELDSymdefMap` until it is closed or another is read. In the other direction,
// `generateKELDMapFile` writes what `makeStandardMap` builds from the built-in names and the
// store's library items.
const QemDataModel& getMapModel()
{
    static QemDataModel model{
        .name = "PMP",
        .version = 1,
        .checkNamedForms = true,
        .text = {.stringCoding = false, .identifierChecking = true, .identifierCase = LetterCase::upper},
        .rules = grammarRules};
    return QEMinitDataModel(model);
}

namespace {

constexpr std::size_t longestSymbolName = 20;

/// What `readKELDMapFile` has read. It is no `Root`, which might outlive the form store.
VosEntity keptMap;

/// Reports each name that an earlier entry has too.
bool areNamesUnique(VosEntity entries, Keyword keyword, Callback<std::string(VosEntity)> nameOf)
{
    bool unique = true;
    std::set<std::string> seen;
    for (const VosEntity entry : items(entries, keyword)) {
        // `insert` tells whether the name was new, so a name that stands three times is reported
        // twice.
        if (const std::string name = nameOf(entry); !seen.insert(name).second) {
            OXUoutputMessage(str::repeatedName, Severity::error, name, QEMdmGetKwPtr(getMapModel(), keyword)->text);
            unique = false;
        }
    }
    return unique;
}

// A name of 20 characters passes and one of 21 is too long. The length is tested first, so a bad
// name gets one message.
bool isSymbolName(std::string_view name)
{
    if (name.size() > longestSymbolName)
        OXUoutputMessage(str::nameTooLong, Severity::error, name, longestSymbolName);
    else if (!validRefName(name))
        OXUoutputMessage(str::invalidName, Severity::error, name, getLastErrorString());
    else
        return true;
    return false;
}

/// Pad codes may share a name: that is how one becomes a turned use of another.
bool areNamesValid(VosEntity map)
{
    const auto plainName = [](VosEntity entry) { return std::string{getText(entry, word::NAME)}; };
    bool valid = areNamesUnique(layerMapsOf(map), kw::LAYER, plainName);
    // `&=` still makes the call when `valid` is already false, so one reading reports the faults
    // of all the lists.
    for (const Keyword keyword : {kw::LINECODE, kw::CMPOUTLINE, kw::CMPTEXT, kw::CMPCOPPER, kw::TEXTCODE,
                                  kw::COPPERCODE, kw::HATCHCODE, kw::ROUTECODE, kw::VIACODE})
        valid &= areNamesUnique(codeMapsOf(map), keyword, plainName);

    const VosEntity symbols = get(map, kw::LIBMAPS);
    for (const VosEntity entry : items(symbols, kw::SYMDEF)) {
        const std::string_view alternate = getText(entry, word::ALTNAME);
        valid &= isSymbolName(getText(entry, word::NEWNAME));
        valid &= alternate.empty() || isSymbolName(alternate);
    }
    // Entries clash only when both names agree: RES with alternate A and RES with alternate B may
    // stand together.
    const auto bothNames = [](VosEntity entry) {
        return tsprintfNT("%s (%s)", getText(entry, word::NEWNAME), getText(entry, word::ALTNAME));
    };
    // The call comes before `valid` so that it runs even after an earlier fault.
    return areNamesUnique(symbols, kw::SYMDEF, bothNames) && valid;
}

Root readValidMap(File& file)
{
    Root map{QEMformRead(getMapModel(), file)};
    QEMallCheckingOn();
    QEMfullSyntaxChk();
    // The order matters: names are looked up only in a map that could be read and has passed the
    // syntax check.
    const bool valid = map && QEMformCheckSyntax(getMapModel(), kw::TORVANE7PCBMAP, map) && areNamesValid(map);
    return valid ? std::move(map) : Root{};
}

void addStandardCodes(VosEntity codes)
{
    // Writes the entries from 0 up to `ds::itemCodes`, while `first` picks the names: with
    // `ds::itemCodes` as `first`, CMPTEXT entry 2 gets the name of text code `ds::itemCodes` + 2.
    const auto addEight = [&](Keyword keyword, const Family& family, int first, const auto&... layers) {
        for (int index = 0; index < ds::itemCodes; ++index)
            addForm(codes, keyword, index, family.nameOf(first + index), layers...);
    };
    addForm(codes, kw::CMPNAMES, topSilkName, bottomSilkName);
    addForm(codes, kw::PARTNAMES, topSilkName, bottomSilkName);
    addEight(kw::LINECODE, lineCodes, 0);
    addEight(kw::CMPOUTLINE, lineCodes, ds::itemCodes, topSilkName, bottomSilkName);
    addEight(kw::TEXTCODE, textCodes, 0);
    addEight(kw::CMPTEXT, textCodes, ds::itemCodes, topSilkName, bottomSilkName);
    addEight(kw::COPPERCODE, copperCodes, 0);
    addEight(kw::CMPCOPPER, copperCodes, ds::itemCodes);
    addForm(codes, kw::HATCHCODE, 0, "0");
    addEight(kw::ROUTECODE, routeCodes, 0);
    addEight(kw::VIACODE, viaCodes, 0);
    for (int index = 0; index < padCodes.count; ++index)
        addForm(codes, kw::PADCODE, index, padCodes.nameOf(index));
    addForm(get(codes, kw::PADCODE), kw::ORIENT, 0);
}

Root makeStandardMap()
{
    Root map{makeForm(kw::TORVANE7PCBMAP,
                      makeForm(kw::HEADER, makeForm(kw::FORMAT, sym::TORVANE7PCBMAP, 1, 1),
                               makeForm(kw::TITLE, "Standard PCB Mapping")),
                      makeForm(kw::ASSIGNMENTS, makeForm(kw::LAYERMAPS), makeForm(kw::CODEMAPS)),
                      makeForm(kw::LIBMAPS))};
    // Layers count from 1 and include the last number, unlike the codes, which start at 0.
    for (int number = 1; number <= ds::numberedLayers; ++number)
        addForm(layerMapsOf(map), kw::LAYER, number, layerName(number));
    addStandardCodes(codeMapsOf(map));
    for (const int offset : ds::recordOffsets(ds::Array::libraryItems)) {
        const int number = ds::getLibItem(offset).number;
        addForm(get(map, kw::LIBMAPS), kw::SYMDEF, number, libraryName(number), "");
    }
    return map;
}

} // namespace
} // namespace pmp

VosEntity layerMapsOf(VosEntity map)
{
    return get(get(map, pmp::kw::ASSIGNMENTS), pmp::kw::LAYERMAPS);
}

VosEntity codeMapsOf(VosEntity map)
{
    return get(get(map, pmp::kw::ASSIGNMENTS), pmp::kw::CODEMAPS);
}

Root readMap(File file)
{
    Root map;
    // The file is tested first, so nothing is parsed without one. A missing file, a trapped
    // failure and a refused map share one message.
    if (!file || runTrapped([&] { map = pmp::readValidMap(file); }) != 0 || !map)
        OXUoutputMessage(str::mapNotRead, Severity::error);
    return map;
}

bool readKELDMapFile(const std::string& path)
{
    // Done before the file is opened, so a failed reading leaves no map at all, not the previous
    // one.
    closeKELDMap();
    File file = openTextFile(path, FileMode::read);
    // The reason for a failed opening is saved before `readMap` can replace it. Once the file is
    // open, a failure counts as invalid data.
    const SavedError reason = file ? SavedError{SystemError::invalidData, {}} : saveLastError();
    // Ownership passes to the plain `keptMap`, and from then on `closeKELDMap` has to destroy the
    // form.
    pmp::keptMap = readMap(std::move(file)).release();
    if (!pmp::keptMap)
        restoreLastError(reason);
    return static_cast<bool>(pmp::keptMap);
}

bool getKELDSymdefMap(int number, std::string& reference, std::string& alternate)
{
    const VosEntity entry = findNamed(get(pmp::keptMap, pmp::kw::LIBMAPS), pmp::kw::SYMDEF, number);
    // Without an entry both strings keep what the caller had in them.
    if (!entry)
        return false;
    reference = getText(entry, pmp::word::NEWNAME);
    alternate = getText(entry, pmp::word::ALTNAME);
    return true;
}

void closeKELDMap()
{
    // `keptMap` is emptied as its form is handed over, so it does not go on naming a destroyed
    // form.
    QEMformKill(std::exchange(pmp::keptMap, {}));
}

bool generateKELDMapFile(File output)
{
    try {
        if (writeAndClose(pmp::getMapModel(), pmp::makeStandardMap(), std::move(output)))
            return true;
    } catch (const ds::BadData&) {
        // Damaged library items set this error; a failed write goes straight to the message and
        // sets none here.
        setLastError(SystemError::badFormat);
    }
    OXUoutputMessage(str::mapNotWritten, Severity::error);
    return false;
}

} // namespace torvane::keldqpx
