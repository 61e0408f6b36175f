// Turning the router's status into the lines of the report.
#include "report.hpp"

#include "ids.hpp"

#include "platform/catalogue/catalogue.hpp"

namespace torvane::vembric {
namespace {

/// A line that says how far the work has come, if there is more to say than that it goes on.
using Progress = std::optional<std::string>;

// Whole division drops the odd tenths. 36125 tenths are 3612 seconds, shown as "   1:00:12". The
// result is ten characters wide up to 9999 hours, which the report's columns count on.
std::string timeText(Figure tenths)
{
    const Figure seconds = tenths / 10;
    return tsprintfNT("%4d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The status gives lengths in ten-thousandths of an inch, and the fraction is cut off rather than
// rounded: 25999 becomes 2.
Figure inches(Figure length)
{
    return length / 10000;
}

// The multiplication comes first, because part / whole alone would be 0 for every part below the
// whole. 3 of 8 gives 300 / 8, so 37. An empty whole counts as 0 percent instead of dividing by
// zero.
Figure percent(Figure part, Figure whole)
{
    return whole == 0 ? 0 : part * 100 / whole;
}

// The dialog shows one row for each entry, so a text with line breaks, such as a two-line header,
// has to be split before it is stored.
void addLines(Report& report, std::string_view text)
{
    for (const std::string_view line : splitAt(text, '\n'))
        report.lines.emplace_back(line);
}

void addTitle(Report& report)
{
    // The order must be that of Strategy, whose value is the index. There are nine names for the
    // values 0 to 8; interactive is 9 and has none, so no report may be started for it.
    constexpr StringId names[] = {str::simpleName, str::singlePassName, str::multiPassName,
                                  str::smoothName, str::mitreName,      str::fattenName,
                                  str::checkName,  str::unrouteName,    str::noChangeName};
    addLines(report, formatString(str::firstLine, loadString(names[static_cast<int>(report.strategy)]), report.netCount,
                                  report.layerCount));
    addLines(report, " ");
}

// Every update calls this again, but the flag lets the header in once. Its figures are therefore
// those of the first update that showed it, even if a later start record raises them.
void addHeader(Report& report, StringId header, const auto&... figures)
{
    if (!std::exchange(report.headerShown, true))
        addLines(report, formatString(header, figures...));
}

Progress showSimple(Report& report, const Pass& pass)
{
    addHeader(report, str::simpleHeader);
    return pass.finished ? formatString(str::simpleDone, pass.routed, pass.failed, timeText(pass.time)) : Progress{};
}

// Failed connections are not told apart here: whatever is not routed counts as left. With 40 of 50
// routed, the line shows 10 left and 80% done.
Progress showSinglePass(Report& report, const SinglePass& pass)
{
    addHeader(report, str::singlePassHeader, pass.passes, pass.total);
    const Figure left = pass.total - pass.routed;
    const Figure done = percent(pass.routed, pass.total);
    if (!pass.finished)
        return formatString(str::singlePassSoFar, pass.routed, left, timeText(pass.time), done);
    return formatString(str::singlePassDone, pass.routed, left, pass.vias, inches(pass.length), pass.segments,
                        timeText(pass.time), done);
}

std::string multiPassLine(const Stage& stage, Figure number, const Pass& pass)
{
    // The router does not report the routed count of a finished pass. The reader sets tried to the
    // stage's total at the end of a pass, so a total of 200 with 8 failed and 2 errors gives 190
    // routed and 95%.
    const Figure routed = pass.tried - pass.failed - pass.errors;
    const Figure done = percent(routed, stage.total);
    if (!pass.finished)
        return formatString(str::multiPassSoFar, number, routed, pass.errors, pass.failed, timeText(pass.time), done);
    return formatString(str::multiPassDone, number, routed, pass.errors, pass.failed, pass.vias, inches(pass.length),
                        pass.segments, timeText(pass.time), done);
}

std::string smoothLine(const Stage&, Figure number, const Pass& pass)
{
    if (!pass.finished)
        return formatString(str::smoothSoFar, number, pass.tried, timeText(pass.time));
    return formatString(str::smoothDone, number, pass.tried, pass.vias, inches(pass.length), pass.segments,
                        timeText(pass.time));
}

Progress showPasses(Report& report, const Stage& stage, auto lineOf)
{
    Progress progress;
    for (const auto& [number, pass] : stage.passes) {
        if (number <= report.lastFinishedPass)
            continue;
        progress = lineOf(stage, number, pass);
        if (pass.finished) {
            // Emptying progress keeps the finished line from being returned as well and so shown
            // twice.
            addLines(report, *std::exchange(progress, {}));
            report.lastFinishedPass = number;
        }
    }
    return progress;
}

/// Ends a stage's table, with the pass that was cut short if there is one.
Progress addTotal(Report& report, const Progress& unfinished, StringId text, const Stage& stage)
{
    if (unfinished)
        addLines(report, *unfinished);
    // The sum is taken afresh over the whole stage, including passes whose lines were added by
    // earlier updates and the one that was cut short.
    Figure time = 0;
    for (const auto& [number, pass] : stage.passes)
        time += pass.time;
    addLines(report, formatString(text, timeText(time)));
    return {};
}

Progress showSmoothing(Report& report, const Stage& stage, bool ended, StringId total)
{
    addHeader(report, str::smoothHeader, stage.lastPass, stage.total);
    const Progress progress = showPasses(report, stage, smoothLine);
    return ended ? addTotal(report, progress, total, stage) : progress;
}

Progress showMultiPass(Report& report, const RouterStatus& status, bool ended)
{
    const Stage& stage = *status.multiPass;
    addHeader(report, str::multiPassHeader, stage.lastPass, stage.ripUps, stage.total);
    const Progress progress = showPasses(report, stage, multiPassLine);
    // The total has to wait until no further pass of this stage can come, which is when smoothing
    // has begun or the router has ended.
    if (!status.smoothing && !ended)
        return progress;
    addTotal(report, progress, str::multiPassTotal, stage);
    if (!status.smoothing)
        return {};
    // Assigning a whole new report clears headerShown, lastFinishedPass and progressLine, so
    // smoothing gets its own header and its passes are counted from the start again. The lines so
    // far are carried over. From the next update on, showStrategy goes straight to smoothing, so
    // this happens once.
    report = {Strategy::smooth, report.netCount, report.layerCount, std::move(report.lines)};
    addLines(report, " ");
    addTitle(report);
    return showSmoothing(report, *status.smoothing, ended, str::multiPassTotal);
}

Progress showMitring(Report& report, const Mitring& mitring)
{
    addHeader(report, str::mitreHeader);
    if (!mitring.finished)
        return {};
    return formatString(str::mitreDone, inches(mitring.lengthBefore), inches(mitring.lengthAfter),
                        timeText(mitring.time));
}

Progress showFattening(Report& report, const Stage& stage)
{
    addHeader(report, str::fattenHeader);
    if (stage.passes.empty() || !stage.passes.begin()->second.finished)
        return {};
    // Only the first pass is shown. Its second value is taken as a share of its first: 30 of 40
    // gives 75%.
    const Pass& pass = stage.passes.begin()->second;
    return formatString(str::fattenDone, percent(pass.values[1], pass.values[0]), timeText(pass.time));
}

Progress showStrategy(Report& report, const RouterStatus& status, bool ended)
{
    switch (report.strategy) {
    case Strategy::simple: return status.simple ? showSimple(report, *status.simple) : Progress{};
    case Strategy::singlePass: return status.singlePass ? showSinglePass(report, *status.singlePass) : Progress{};
    case Strategy::multiPass: return status.multiPass ? showMultiPass(report, status, ended) : Progress{};
    case Strategy::smooth:
        return status.smoothing ? showSmoothing(report, *status.smoothing, ended, str::smoothTotal) : Progress{};
    case Strategy::mitre: return status.mitring ? showMitring(report, *status.mitring) : Progress{};
    case Strategy::fatten: return status.fattening ? showFattening(report, *status.fattening) : Progress{};
    default: return {};
    }
}

} // namespace

Report startReport(const RouterRun& run)
{
    Report report{run.strategy, run.netCount, run.layerCount};
    addTitle(report);
    return report;
}

// Lines before progressLine are lasting, the rest is rewritten each time. For a route without
// rip-up, two title lines and two header lines put the mark at 4, and the next update cuts back to
// there. An update with ended set adds totals and messages for good, so it must be the last.
void updateReport(Report& report, const RouterStatus& status, bool ended)
{
    report.lines.resize(report.progressLine.value_or(report.lines.size()));
    const Progress progress = showStrategy(report, status, ended);
    // The mark is set after the lasting lines and before the progress line; set any later, old
    // progress lines would pile up.
    report.progressLine = report.lines.size();
    addLines(report, progress.value_or(ended ? " " : loadString(str::working)));
    if (ended)
        for (const std::string& message : status.messages)
            addLines(report, message);
}

} // namespace torvane::vembric
