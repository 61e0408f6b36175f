// A run without a window: the command file in, the routed file and the status records out.
#include "ids.hpp"
#include "jobs.hpp"

#include "platform/catalogue/catalogue.hpp"
#include "router/nollet/nollet.hpp"
#include "router/routekit/tokens.hpp"

#include <csignal>

namespace torvane::nollet {
namespace {

using namespace routekit;

// Runs one job from files alone. readCommands turns the command file into a job, the input
// document is read and checked for the job's area, and runJob gets callbacks that record status,
// write the output and tell whether to stop. An abort comes back from runTrapped as a string
// number and a refused job through objection; either one ends as an .err record, a line on stderr
// and false.
constexpr int commandVersion = 2;
constexpr std::string_view everything = "*";
constexpr std::string_view netPattern = "*$";

// The signal handler may do little more than set a flag of this type; the job asks for it through
// its last callback.
volatile std::sig_atomic_t terminated = 0;

void expect(TokenStream& in, std::string_view word)
{
    if (!TOKaccept(in, word))
        TOKfail(in, AbortReason::badSyntax);
}

void readJobLine(TokenStream& in, Job& job)
{
    expect(in, ".job");
    job.kind = JobKind{*TOKreadLetter(in, "EFMSCWDUN")};
    // The order of these tests is the order of the numbers on the line. A rip-up job has three:
    // passes, most ripped, smoothing passes. A smoothing job has only the last.
    if (job.kind == JobKind::singlePass || job.kind == JobKind::ripUpAndRetry)
        job.passes = *TOKreadInteger(in);
    if (job.kind == JobKind::ripUpAndRetry)
        job.mostRipped = *TOKreadInteger(in);
    if (job.kind == JobKind::ripUpAndRetry || job.kind == JobKind::smooth)
        job.smoothingPasses = *TOKreadInteger(in);
}

Scope readScope(TokenStream& in)
{
    // An empty set selects no net, while an absent one selects all. So "*" resets it, and patterns
    // after that change nothing; "*$GND" adds "GND".
    Scope scope{.nets = std::set<std::string>{}};
    expect(in, ".ran");
    if (const std::string area = TOKunquote(*TOKreadString(in)); area != everything)
        scope.area = area;
    expect(in, ".lay");
    while (const auto layer = TOKreadInteger(in, Need::optional))
        scope.layers.insert(*layer);
    // An empty set of layers would stand for all, so a line without layers has to put in none. A 0
    // anywhere, as in "3 0", selects all.
    if (scope.layers.empty())
        scope.layers.insert(none);
    else if (scope.layers.contains(0))
        scope.layers.clear();
    expect(in, ".sig");
    while (const auto quoted = TOKreadString(in, Need::optional)) {
        if (const std::string pattern = TOKunquote(*quoted); pattern == everything)
            scope.nets.reset();
        else if (scope.nets && pattern.starts_with(netPattern))
            scope.nets->insert(pattern.substr(netPattern.size()));
    }
    return scope;
}

Job readCommands(const std::string& path)
{
    TokenStream in = TOKopen(path, "r");
    expect(in, ".rcf");
    if (*TOKreadInteger(in) != commandVersion)
        TOKfail(in, AbortReason::badVersion);
    Job job;
    readJobLine(in, job);
    job.scope = readScope(in);
    // A command file that was cut short fails here, before the design is read.
    expect(in, ".eof");
    return job;
}

/// What keeps the job from being done, or 0.
StringId objectionTo(const Job& job, const jxf::Document& document)
{
    const bool areaExists = std::ranges::count(document.areas, job.scope.area, &jxf::RoutingArea::name) != 0;
    return job.scope.area.empty() || areaExists ? 0 : str::noSuchArea;
}

} // namespace

bool runBatch(const BatchFiles& files)
{
    // Cleared before the handler is set, so that a signal from an earlier run does not stop this
    // one.
    terminated = 0;
    std::signal(SIGTERM, [](int) { terminated = 1; });
    File status = openTextFile(files.status, FileMode::append);
    const auto record = [&](const std::string& line) {
        // If the status file could not be opened, the records are dropped and the job still runs.
        // Flushing each line lets a reader follow the job as it goes.
        if (status && writeFile(status, line + '\n'))
            std::fflush(status.stream());
    };
    StringId objection = 0;
    const StringId abort = runTrapped([&] {
        const Job job = readCommands(files.commands);
        jxf::Document document;
        jxf::readJxfDocument(files.input, document);
        objection = objectionTo(job, document);
        if (objection == 0)
            runJob(document, job,
                   {record, [&](const Totals&) { jxf::writeJxfDocument(files.output, document); },
                    [] { return terminated != 0; }});
    });
    if (abort == 0 && objection == 0)
        return true;
    const std::string& text = loadString(abort != 0 ? abort : objection);
    // Cut after quoting, so that the token stays short enough to be read back however many escapes it needs.
    record(".err " + TOKquote(text, maxTokenLength));
    std::fprintf(stderr, "%s\n", text.c_str());
    return false;
}

} // namespace torvane::nollet
