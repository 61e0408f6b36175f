// Gives each size of hole a tool, and reports them.
#include "output/norvel/drill_job.hpp"
#include "output/norvel/ids.hpp"
#include "output/norvel/norvel.hpp"
#include "platform/catalogue/catalogue.hpp"

namespace torvane::norvel {
namespace {

// Matches each hole size in a drawing to a drill tool, writes the result as a report and keeps it
// for a later drilling run. ncDrillCheck has readJob fill a job and reportOf lay it out, and
// stores it here only once the report has been replaced and appended. takeCheckedJob then hands
// the job over once and leaves this empty, so each take needs a successful check before it.
std::optional<DrillJob> checkedJob;

int toolNumber(const NcDrill& device, int size, int place)
{
    // Without a table, numbers go by place and begin again after the highest: with highestTool 3,
    // places 0 to 3 get 1, 2, 3 and 1. A highestTool below 1 counts as 1, which keeps the
    // remainder defined.
    if (!device.toolsFromTable)
        return place % std::max(device.highestTool, 1) + 1;
    const auto tool = std::ranges::find(device.tools, size, &DrillTool::size);
    return tool == device.tools.end() ? none : tool->number;
}

bool readJob(DrillJob& job)
{
    const auto device = idfFindRecord<NcDrill>();
    const auto view = device ? idfFindRecord<IdfView>() : std::nullopt;
    if (!view)
        return false;
    job = {*device, *view};
    HolesBySize holes;
    // A stray record only ends the tally; it is the tape that refuses it.
    if (!collectHoles(job, holes) && getLastError() != SystemError::invalidData)
        return false;
    for (const auto& [size, positions] : holes) {
        const auto count = static_cast<int>(positions.size());
        job.tools.push_back({size, count, toolNumber(*device, size, static_cast<int>(job.tools.size()))});
        job.totalHoles += count;
    }
    return true;
}

std::string reportOf(const DrillJob& job)
{
    const std::string rule = "----------------------------------------\n";
    std::string report;
    for (const StringId heading : {str::entryHeading, str::toolHeading, str::sizeHeading, str::holesHeading})
        report += tsprintfNT("%10s", loadString(heading));
    report += '\n' + rule;
    for (int entry = 0; const ToolUse& tool : job.tools)
        report += tsprintfNT("%10d%10s%10d%10d\n", ++entry,
                             tool.number == none ? loadString(str::missing) : std::to_string(tool.number), tool.size,
                             tool.holes);
    return report + rule + tsprintfNT("%20s%10s%10d\n", " ", loadString(str::total), job.totalHoles);
}

} // namespace

std::optional<DrillJob> takeCheckedJob()
{
    return std::exchange(checkedJob, std::nullopt);
}

bool ncDrillCheck(const std::string& drawingFile, const std::string& reportFile, bool& allFound)
{
    allFound = false;
    // Cleared before anything can fail, so that a failed check leaves no earlier job to be taken.
    checkedJob.reset();
    idfSetFileName(drawingFile);
    DrillJob job;
    // A drawing file that cannot be read fails the check, so that no run goes on to drill from it.
    if (!withDrawingFile([&] { return readJob(job); }) || !replaceFile(reportFile, reportOf(job)) ||
        !appendToPPreport(reportFile))
        return false;
    // A size without a tool does not fail the check: the job is still kept, and only allFound
    // tells the caller.
    allFound = std::ranges::count(job.tools, none, &ToolUse::number) == 0;
    checkedJob = std::move(job);
    return true;
}

} // namespace torvane::norvel
