// Reading all of a board as the painter and the checks do, and editing all of it.

#include "support/bench.hpp"

namespace torvane::bench {
namespace {

// Times whole-board reads through area searches, a walk over every component pin, and the deletion
// of items class by class. The reading case shares one handle vector and one record per class
// across its passes, so their storage can be reused. The two reading cases load the board once,
// while the deleting case needs a new one for each pass.
template <class Record>
void readAllInView(ItemClass itemClass, std::vector<Handle>& found, Record& record)
{
    findItemsInRect(itemClass, getDesignArea(), found);
    for (const Handle item : found)
        getItem(itemClass, item, record);
}

void readInView(benchmark::State& state)
{
    loadBoard(state);
    std::vector<Handle> found;
    Symbol symbol;
    Connection connection;
    Via via;
    for (auto _ : state) {
        readAllInView(ItemClass::Component, found, symbol);
        readAllInView(ItemClass::Connection, found, connection);
        readAllInView(ItemClass::Via, found, via);
    }
}
TORVANE_BENCH("readInView", readInView);

void walkPins(benchmark::State& state)
{
    loadBoard(state);
    // Serves only to probe whether a pin exists. The index rises until getSymbolPin fails, so a
    // component with 14 pins costs 15 probes and 14 net look-ups.
    Pin pin;
    for (auto _ : state)
        for (const Handle symbol : each(nextSymbolItem, ItemClass::Component))
            for (int index = 0; getSymbolPin(ItemClass::Component, symbol, index, pin); ++index)
                benchmark::DoNotOptimize(getNodeNet({symbol, index, ItemClass::Component}));
}
TORVANE_BENCH("walkPins", walkPins);

void deleteEverything(benchmark::State& state)
{
    for (auto _ : state) {
        // The clock stands still during loading, because each pass uses up the board that it
        // deletes from.
        state.PauseTiming();
        loadBoard(state);
        state.ResumeTiming();
        for (const ItemClass itemClass :
             {ItemClass::Connection, ItemClass::Via, ItemClass::Copper, ItemClass::Component})
            for (const Handle item : each(nextItem, itemClass))
                delItem(itemClass, item);
    }
}
TORVANE_BENCH("deleteEverything", deleteEverything);

} // namespace
} // namespace torvane::bench
