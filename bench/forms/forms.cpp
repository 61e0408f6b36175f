// The form engine on an archive's layout section: building, finding by name, checking, writing and reading.
#include "archive/qpx/qpx.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace torvane::bench {
namespace {

using namespace qpx;

std::string numbered(std::string_view prefix, int number)
{
    return std::string{prefix} + std::to_string(number);
}

/// As many nets as components, each with four pins and three routes whose corners lie off any grid. Beyond some 1800
/// components the x coordinates fill their table, and the further points go to the point table, which costs a third
/// look-up that soon outgrows the caches: that, and no step of the work, is why larger layouts read more slowly.
Root buildLayout(int components)
{
    std::mt19937 random;
    std::uniform_int_distribution coordinate{0, 20 * unitsPerInch};
    const auto anywhere = [&] { return DsPoint{coordinate(random), coordinate(random)}; };
    Root layout{makeForm(kw::LAYOUT)};
    for (int number = 0; number < components; ++number) {
        const std::string id = numbered("CMP", number);
        const VosEntity comp = addForm(layout, kw::COMP, id, numbered("U", number), "PAR0", "L0", anywhere());
        addForm(comp, kw::ORIENT, quarterTurn);
        addForm(comp, kw::TEXTLOC, sym::COMP_NAME, "TC0", "LAY6", anywhere());

        const VosEntity net = addForm(layout, kw::NET, numbered("N", number));
        addForm(net, kw::SIGNAME, numbered("SIGNAL", number));
        for (int pin = 0; pin < 4; ++pin)
            addForm(net, kw::PIN, numbered("P", pin), id, pin + 1);
        for (int pin = 1; pin < 4; ++pin) {
            const VosEntity connection = addForm(net, kw::CONN, "P0", numbered("P", pin), "W0");
            const VosEntity route = addForm(connection, kw::ROUTE, "LAY4", anywhere());
            for (int corner = 0; corner < 4; ++corner)
                put(route, word::CORNER, anywhere());
        }
    }
    return layout;
}

/// Times some work on a layout and its text, in bytes of text per second.
void measure(benchmark::State& state, void (*work)(int components, VosEntity layout, const std::string& text))
{
    const auto components = static_cast<int>(state.range());
    const Root layout = buildLayout(components);
    const std::string text = formText(getQPXdataModel(), layout);
    for (auto _ : state)
        work(components, layout, text);
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void build(int components, VosEntity, const std::string&)
{
    const Root layout = buildLayout(components);
}

void findEveryNet(int components, VosEntity layout, const std::string&)
{
    for (int number = 0; number < components; ++number)
        benchmark::DoNotOptimize(findNamed(layout, kw::NET, numbered("N", number)));
}

void check(int, VosEntity layout, const std::string&)
{
    benchmark::DoNotOptimize(QEMformCheckSyntax(getQPXdataModel(), kw::LAYOUT, layout));
}

void write(int, VosEntity layout, const std::string&)
{
    const TempFile target;
    File file = openFile(target.path, FileMode::create);
    QEMformWrite(getQPXdataModel(), layout, file);
}

void read(int, VosEntity, const std::string& text)
{
    const Root layout{QEMformRead(getQPXdataModel(), text)};
}

/// As an archive is read: from a file on disc.
void readFromFile(benchmark::State& state)
{
    const Root layout = buildLayout(static_cast<int>(state.range()));
    const TempFile source;
    File out = openFile(source.path, FileMode::create);
    const auto size = QEMformWrite(getQPXdataModel(), layout, out) ? getFileSize(out) : std::nullopt;
    if (!size || !closeFile(out))
        state.SkipWithError("The layout cannot be written");
    for (auto _ : state) {
        File file = openFile(source.path, FileMode::read);
        const Root read{QEMformRead(getQPXdataModel(), file)};
    }
    state.SetBytesProcessed(state.iterations() * size.value_or(0));
}

void atThreeSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(measure, build, build)->Name("forms_build")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(measure, find, findEveryNet)->Name("forms_find")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(measure, check, check)->Name("forms_check")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(measure, write, write)->Name("forms_write")->Apply(atThreeSizes);
BENCHMARK_CAPTURE(measure, read, read)->Name("forms_read")->Apply(atThreeSizes);
BENCHMARK(readFromFile)->Name("forms_read_file")->Apply(atThreeSizes);

} // namespace
} // namespace torvane::bench
