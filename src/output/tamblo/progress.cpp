// The progress dialog and the report of a run.
#include "output/tamblo/progress.hpp"

#include "common/tollam/tollam.hpp"
#include "database/stromel/designs.hpp"
#include "output/tamblo/ids.hpp"
#include "output/tamblo/utilities.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::tamblo {
namespace {

struct Progress {
    Dialog dialog = Dialog::none;
    std::int64_t maximum = 0;
    int shown = none;
    bool cancelled = false;
} progress;

struct Report {
    std::string path; ///< Empty while none is being written.
    File file;
} report;

void dropReport()
{
    const SavedError reason = saveLastError();
    report.file = {};
    if (generatingPPreport())
        deleteFile(std::exchange(report.path, {}));
    restoreLastError(reason);
}

} // namespace

bool showMorvikessProgressDialog(Callback<bool(Dialog)> worker)
{
    registerErrorTexts();
    const ValueScope thisRun{progress, {}};
    std::optional<SavedError> failure;
    const auto work = [&](Dialog dialog) {
        progress.dialog = dialog;
        if (!worker(dialog))
            failure = saveLastError();
        return okButton;
    };
    if (displayProcessingDialog(GUIgetMainWindow(), "TAMBLO_PROGRESS", {}, work) == processFailed)
        return false;
    if (progress.cancelled)
        return fail(OutputError::cancelled);
    if (failure)
        restoreLastError(*failure);
    return !failure;
}

void setMorvikessProgressMax(std::int64_t maximum)
{
    progress.maximum = maximum;
    progress.shown = none;
    if (progress.dialog != Dialog::none)
        setProgressBar(progress.dialog, working::bar, 0);
}

bool updateMorvikessProgress(std::int64_t done)
{
    const std::int64_t maximum = std::max<std::int64_t>(progress.maximum, 1);
    const auto percent = static_cast<int>((100 * done + maximum / 2) / maximum);
    if (progress.dialog == Dialog::none || std::exchange(progress.shown, percent) == percent)
        return true;
    setProgressBar(progress.dialog, working::bar, percent);
    progress.cancelled = isProcessDlgCancelled();
    return !progress.cancelled || fail(OutputError::cancelled);
}

void updateMorvikessStage(StringId stage)
{
    if (progress.dialog != Dialog::none)
        setWindowString(progress.dialog, working::stage, stage);
}

std::string nameAfterDesign(std::string_view extension)
{
    const std::string name = fileNameOf(getDesignName());
    return name.empty() ? name : setFileNameExtension(name, extension);
}

std::string defaultReportName()
{
    return getDesignName().empty() ? "MORVR.REP" : nameAfterDesign("REP");
}

void initReportParams(std::optional<ReportOptions>& options)
{
    if (!options)
        options = ReportOptions{.view = false, .fileName = defaultReportName()};
}

bool initPPreport(const ReportOptions* options, StringId title)
{
    dropReport();
    if (!options)
        return true;
    report.path = makeTempFile();
    report.file = openTextFile(report.path, FileMode::create);
    if (report.file && reportHeader(report.file, ReportLayout::wholeDesign, title))
        return true;
    dropReport();
    return false;
}

bool outputPPreport(const ReportOptions* options)
{
    if (!generatingPPreport())
        return true;
    const Finally drop{dropReport};
    if (!reportFooter(report.file) || !closeTextFile(report.file))
        return false;
    if (options)
        processReport(report.path, *options);
    return true;
}

bool generatingPPreport()
{
    return !report.path.empty();
}

File& getPPreportFileHandle()
{
    return report.file;
}

bool appendToPPreport(const std::string& path)
{
    if (!generatingPPreport())
        return true;
    const auto lines = readWholeFile(path);
    return lines && writeFile(report.file, *lines);
}

} // namespace torvane::tamblo
