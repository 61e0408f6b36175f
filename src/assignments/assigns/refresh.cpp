// Brings the design's codes, or its layer names, into line with the library's.

#include "assigns.hpp"
#include "dialog_parts.hpp"
#include "differences.hpp"
#include "editors.hpp"
#include "report_file.hpp"

#include "common/creation/creation.hpp"
#include "common/dyn/shelvo.hpp"

namespace torvane::assigns {
namespace {

/// The user's last choices for the preview.
ReportOptions previewOptions{.view = true, .copy = false, .fileName = "download.rep"};

// What sets the two refreshes apart for the user. The caption serves both the dialog and the
// question asked before anything is stored.
struct Wording {
    HelpContext help;
    StringId caption;
    StringId question;
    StringId reportTitle;
};

LibraryType libraryTypeOfDesign()
{
    // Asked first, so that a document symbol gets its own library type whatever its design class.
    if (getDesignType() == DesignType::DocSymbol)
        return LibraryType::DocSymbol;
    return isDesignClassPcb() ? LibraryType::Component : LibraryType::Symbol;
}

/// Reads the library's tables into a scratch design, and compares the current design with that.
template <class Differences>
std::optional<Differences> compareWithLibrary(const std::string& path, Differences (*find)(DesignHandle))
{
    // Taken while the user's design is still the current one, because the answer depends on it.
    const LibraryType type = libraryTypeOfDesign();
    // Declared ahead of the scratch design, so on each return it runs last, after that design is
    // gone. It also runs when opening fails.
    const Finally close{[] { closeLibrary(); }};
    if (!openLibraryRead(path, type) || !canCreateDesign(designTypeOf(type)))
        return std::nullopt;
    const ScratchDesign library{designTypeOf(type)};
    if (!library || !readLibrary())
        return std::nullopt;
    // Goes back to the design that was current before the scratch one. `find` then sees the user's
    // design as the current one and gets the library's tables by handle.
    const DesignScope design{library.earlier};
    return find(library.handle);
}

// Each gives false when the database refuses, and sets `changed` when it stored anything.

bool applyAll(const std::vector<KindDifferences>& kinds, bool& changed)
{
    // Stops at the first refusal and leaves the codes before it stored. `changed` is then already
    // true, so the caller still learns that the design was altered.
    for (const KindDifferences& found : kinds)
        for (const CodeDifference& difference : found.codes) {
            if (!putCode(found.kind, difference.code, difference.layer, difference.libraryValue))
                return false;
            changed = true;
        }
    return true;
}

/// The old names go first, so that one layer can take another's.
bool renameLayers(const std::vector<LayerRename>& renames)
{
    // With layer 1 going from A to B and layer 2 from B to A, both names are cleared before B and
    // A are given. Only the second pass decides the result.
    for (const LayerRename& rename : renames)
        putLayerName(rename.layer, {});
    return std::ranges::all_of(renames,
                               [](const LayerRename& rename) { return putLayerName(rename.layer, rename.name); });
}

// All or nothing, unlike the overload for codes: a refused name brings the earlier names back, and
// `changed` stays as it was.
bool applyAll(const std::vector<LayerRename>& renames, bool& changed)
{
    std::vector<LayerRename> wayBack;
    // Collected before `renameLayers` clears the names, since they could not be read afterwards.
    for (const LayerRename& rename : renames)
        wayBack.push_back({rename.layer, getLayerName(rename.layer)});
    if (!renameLayers(renames)) {
        // Kept aside because the renames back can set an error of their own, and the user should
        // see the first one.
        const SavedError reason = saveLastError();
        renameLayers(wayBack);
        restoreLastError(reason);
        return false;
    }
    changed = !renames.empty();
    return true;
}

// The type that `find` returns selects the overloads of `describe` and `applyAll`. The comparison
// is made once, before the dialog opens, so preview and refresh work from the same list.
template <class Differences>
bool refreshFromLibrary(Window owner, const Wording& wording, Differences (*find)(DesignHandle))
{
    const std::string path = dynGetLibPath(libraryTypeOfDesign());
    if (path.empty())
        return false;
    const auto differences = compareWithLibrary(path, find);
    if (!differences) {
        reportLastError();
        return false;
    }

    bool changed = false;
    const auto open = [&](Dialog dialog) {
        setWindowString(dialog, wording.caption);
        setText(dialog, refresh::libraryPath, path);
    };
    const auto preview = [&](Dialog dialog) {
        // The report gets an empty library path, which gives it the layout of a whole design. The
        // path is therefore written at the top of the body.
        if (displayReportDialog(dialog, wording.reportTitle, HelpTopic::assignments, previewOptions))
            issueReport(previewOptions, wording.reportTitle, {},
                        '\n' + loadString(str::library) + path + "\n\n" + describe(*differences));
    };
    const auto apply = [&](Dialog dialog) {
        // Answering no leaves the dialog open, with nothing stored.
        if (!dlgMessageYesNo(wording.caption, wording.question, wording.help))
            return;
        if (!applyAll(*differences, changed))
            reportLastError();
        endDialog(dialog, true);
    };
    runWithHelp("ASSIGNS_DOWNLOAD", wording.help, owner,
                {.opened = open, .accepted = apply, .on = {clicked(refresh::preview, preview)}});
    // Tells whether something was stored, not how the dialog was closed: it can be true after an
    // error, and is false when nothing differed.
    return changed;
}

} // namespace

bool refreshCodesFromLibrary(Window owner)
{
    return refreshFromLibrary(
        owner, {HelpTopic::refreshCodes, str::refreshCodesCaption, str::refreshCodesQuestion, str::codeRefreshReport},
        findCodeDifferences);
}

bool refreshLayersFromLibrary(Window owner)
{
    return refreshFromLibrary(
        owner,
        {HelpTopic::refreshLayers, str::refreshLayersCaption, str::refreshLayersQuestion, str::layerRefreshReport},
        findLayerRenames);
}

} // namespace torvane::assigns
