// The Connection Check command: it opens the second design beside the current one, and closes it again.

#include "ids.hpp"
#include "nettar.hpp"

#include "common/dyn/qpxpcb.hpp"
#include "common/dyn/trandel.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/reports/reports.hpp"
#include "database/stromel/designs.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::nettar {
namespace {

// Compares the current design, A, with a second one, B, that the user picks. B is read or imported
// into a scratch design, then A is made current again and the report dialog and the comparison
// follow. The functions pass failures on through the last error, which the command shows. This
// table ties each check box to its option and serves both the opening and the accepting of the
// options dialog, so a new option needs one line here.
constexpr std::pair<ControlId, bool ComparisonOptions::*> optionBoxes[] = {
    {reporting::netNames, &ComparisonOptions::netNames},
    {reporting::routeCodes, &ComparisonOptions::routeCodes},
    {reporting::detailsOfA, &ComparisonOptions::detailsOfA},
    {reporting::detailsOfB, &ComparisonOptions::detailsOfB}};

void askForOptions(Window owner, ComparisonOptions& options)
{
    const HelpScope help{HelpTopic::options};
    const auto open = [&](Dialog dialog) {
        for (const auto& [box, option] : optionBoxes)
            setChecked(dialog, box, options.*option);
    };
    const auto accept = [&](Dialog dialog) {
        // Options are written only on acceptance, so leaving the dialog any other way keeps the
        // earlier settings.
        for (const auto& [box, option] : optionBoxes)
            options.*option = isChecked(dialog, box);
        endDialog(dialog, okButton);
    };
    if (!runDialog("NETTAR_OPTIONS", owner, {.opened = open, .accepted = accept}))
        reportLastError();
}

struct DesignFile {
    std::string path;
    DesignType type = DesignType::None;
    trandel::ImportKind kind = trandel::ImportKind::designFile;
};

std::optional<DesignFile> chooseDesignFile()
{
    int typeNumber = 1;
    const auto path = getTypedFileName(
        GUIgetMainWindow(),
        {.title = str::caption,
         .types = {{str::boardFiles, "*.pcb"}, {str::archiveFiles, "*.qpx"}, {str::earlierFiles, "*.qdi *.qdo"}}},
        typeNumber);
    if (!path)
        return std::nullopt;
    DesignFile file{*path, typeOfDesignFile(*path)};
    // Only a file that is not recognised as a design is tried as an import. That call also
    // receives the kind, by which loadBoard() later chooses between reading and importing.
    if (file.type == DesignType::None)
        file.type = dynTypeOfImportFile(file.path, file.kind);
    return file.type == DesignType::None ? std::nullopt : std::optional{file};
}

/// Into the current, empty design. An import may take definitions and codes from design A.
bool loadBoard(DesignFile file, DesignHandle designA)
{
    const CursorScope hourglass;
    // Only boards can be compared. The user is told so, rather than seeing the command end without a word.
    if (file.type != DesignType::Pcb)
        return fail(DatabaseError::WrongDesignType);
    if (file.kind == trandel::ImportKind::designFile)
        return readDesign(file.path);
    dynSetSymdefDesignHandle(designA);
    // Runs on every way out, so design A does not stay set as the source of definitions. Resetting
    // it might change the last error, which the caller still needs to explain a failed import;
    // hence it is saved and put back.
    const Finally forget{[] {
        const SavedError error = saveLastError();
        dynSetSymdefDesignHandle(none);
        restoreLastError(error);
    }};
    // Clears what an earlier step may have left. If the import fails without setting an error, the
    // command then ends quietly instead of showing an old one.
    setLastError(SystemError::none);
    return dynImportDesignFile(file.path, file.type, file.kind, designA);
}

void reportOn(const NamedDesign& a, const NamedDesign& b)
{
    ComparisonOptions options;
    ReportOptions destination{.fileName = loadString(str::reportFileName)};
    if (!displayReportDialog(GUIgetMainWindow(), str::caption, HelpTopic::connectionCheck, destination,
                             [&](Dialog owner) { askForOptions(owner, options); }))
        return;
    const TempFile report;
    // The wait cursor ends with this function, before the report is processed or an error is
    // shown.
    const auto compare = [&] {
        const CursorScope hourglass;
        return doConnectionCheck(a, b, report.path, options);
    };
    if (compare())
        processReport(report.path, destination);
    else
        reportLastError();
}

} // namespace

bool connectionCheck(EventRecord&)
{
    const HelpScope help{HelpTopic::connectionCheck};
    // Name and handle are taken now, while A is the current design; the scratch design takes its
    // place further down.
    const std::string name = getDesignName();
    const NamedDesign a{getDesignHandle(), name.empty() ? loadString(str::untitledDesign) : name};

    // Declared before the scratch design, so on an early return it is destroyed after it, and
    // nothing is repainted until B is closed. It is optional so that it can also be ended by hand.
    std::optional<vistrel::RepaintSuspended> suspended{std::in_place};
    const auto file = chooseDesignFile();
    if (!file)
        return true;
    const ScratchDesign b{DesignType::Pcb};
    if (!b || !loadBoard(*file, a.handle)) {
        if (getLastError() != SystemError::none)
            reportLastError();
        return true;
    }
    // A must be current again before repainting resumes, or the screen could show B.
    selectDesign(a.handle);
    suspended.reset();
    reportOn(a, {b.handle, file->path});
    return true;
}

} // namespace torvane::nettar
