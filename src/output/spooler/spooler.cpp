// The spooler's command line and its dialog. It carries its own texts, and needs no resource library.
#include "output/spooler/spooler.hpp"

#include "common/tollam/progress.hpp"
#include "output/sernak/sernak.hpp"
#include "platform/catalogue/templates.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>
#include <set>

namespace torvane::spooler {
namespace {

using sernak::Handshake;

constexpr std::string_view title = "Plot Spool File";
constexpr ControlId bar = 101;
constexpr ControlId label = 103;

const templates::Contribution contribution{[] {
    using namespace templates;
    dialog("SPOOLER_PROGRESS", "Post Process",
           column(text(label, title), paintedArea(bar, 40, 1), buttons(cancel("&Cancel"))));
}};

constexpr std::string_view knownSwitches[] = {"PH", "HP", "HI", "IM", "IN", "I1", "I5"};

struct CommandLine {
    std::vector<std::string> names;
    std::set<std::string> switches;
};

CommandLine parse(const std::vector<std::string>& words)
{
    CommandLine line;
    for (const std::string& word : words) {
        const std::string rest = word.empty() ? word : toUpper(word.substr(1));
        if (word.starts_with('-') || (word.starts_with('/') && std::ranges::count(knownSwitches, rest) != 0))
            line.switches.insert(rest);
        else
            line.names.push_back(word);
    }
    line.names.resize(2);
    return line;
}

/// Shows why a string or a piece did not go: a plotter that did not answer in time, or else a port that did not take
/// it.
SpoolResult failure(Dialog dialog)
{
    if (isProcessDlgCancelled())
        return SpoolResult::cancelled;
    const bool timedOut = getLastError() == SystemError::timeOut;
    messageBox(dialog, timedOut ? "Read Port Timeout" : "Write Port Error", title, MessageIcon::error);
    return timedOut ? SpoolResult::timedOut : SpoolResult::sendFailed;
}

SpoolResult send(Dialog dialog, const std::string& path, sernak::PlotterLink& link)
{
    File file = openFile(fileNameOf(path).find('.') == std::string::npos ? path + ".SPL" : path, FileMode::read);
    const auto size = file ? getFileSize(file) : std::nullopt;
    if (!size)
        return SpoolResult::noFile;
    if (!sernak::openPlotterLink(link))
        return SpoolResult::noPort;
    link.port->keepWaiting = [] { return !isProcessDlgCancelled() || fail(SystemError::none); };
    const auto showProgress = [&](std::int64_t sent) {
        setProgressBar(dialog, bar, static_cast<int>(sent * 100 / std::max(*size, sent)));
        return !isProcessDlgCancelled();
    };
    // A plotter that missed a string of its set-up may still take the rest and the plot: a string that the port did
    // not take is shown, and the sending goes on. A plotter that does not answer, and Cancel, end it.
    for (const std::string& text : sernak::plotterPreamble(link))
        if (!sernak::sendPlotterString(link, text))
            if (const SpoolResult result = failure(dialog); result != SpoolResult::sendFailed)
                return result;
    return sernak::sendToPlotter(link, file, showProgress) ? SpoolResult::sent : failure(dialog);
}

} // namespace

SpoolResult runSpooler(const std::vector<std::string>& words)
{
    const CommandLine line = parse(words);
    sernak::PlotterLink link{.portName = line.names[1]};
    if (line.switches.contains("PH")) {
        link.handshake = Handshake::Photo;
    } else if (line.switches.contains("HP")) {
        link.handshake = Handshake::Hpgl;
    } else if (line.switches.contains("HI")) {
        link.handshake = Handshake::Houston;
        for (const std::string letter : {"M", "N", "1", "5"})
            if (link.stepLetter.empty() && line.switches.contains("I" + letter))
                link.stepLetter = letter;
        if (link.stepLetter.empty())
            return SpoolResult::noStep;
    } else {
        return SpoolResult::noDevice;
    }

    SpoolResult result = SpoolResult::cancelled;
    const auto work = [&](Dialog dialog) {
        result = send(dialog, line.names[0], link);
        return okButton;
    };
    const bool shown = displayProcessingDialog(Window::none, "SPOOLER_PROGRESS", {}, work) != processFailed;
    return shown ? result : SpoolResult::sendFailed;
}

} // namespace torvane::spooler
