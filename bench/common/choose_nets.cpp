// What Choose Nets does for a keystroke, and to load a list of every net.

#include "common/tollam/ids.hpp"
#include "common/tollam/net_lists.hpp"
#include "platform/gui/gui.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

// Times the refilling of the net chooser's list and the reading of a net list file. The two filter
// cases share one routine, which opens the dialog with no parent and hands it the timed loop as
// its idle callback, so every pass fills and pumps a live list. The file case needs no dialog: it
// writes the nets found by a default filter, then opens and parses that file in each pass.
void answerKeystroke(benchmark::State& state, const NetFilter& filter)
{
    // The final 0 keeps any platform that the environment already sets.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static const bool ready = GUIinit() && GUIloadResourceLibrary("RESOURCE.DLL");
    loadBoard(state);
    const auto refill = [&](Dialog dialog) {
        for (auto _ : state) {
            listNets(dialog, chooseNets::candidates, findCandidateNets(filter));
            pumpDialog(dialog);
        }
        state.counters["nets"] = countRows(dialog, chooseNets::candidates);
        // Lets runDialog return once the timed loop is over.
        endDialog(dialog, 0);
    };
    if (!ready || !runDialog("TOLLAM_CHOOSE_NETS", Window::none, {.idle = refill}))
        state.SkipWithError("The dialog cannot be opened");
}

void offerByName(benchmark::State& state)
{
    answerKeystroke(state, {.netPattern = "*"});
}
TORVANE_BENCH("choose_nets_by_name", offerByName);

void offerByPin(benchmark::State& state)
{
    answerKeystroke(state, {.pinPattern = "*.3", .mode = NetFilterMode::componentPin});
}
TORVANE_BENCH("choose_nets_by_pin", offerByPin);

void loadNetList(benchmark::State& state)
{
    loadBoard(state);
    const TempFile list;
    writeNetList(list.path, findCandidateNets({}));
    for (auto _ : state) {
        File file = openTextFile(list.path, FileMode::read);
        benchmark::DoNotOptimize(readNetList(file));
    }
}
TORVANE_BENCH("load_net_list", loadNetList);

} // namespace
} // namespace torvane::bench
