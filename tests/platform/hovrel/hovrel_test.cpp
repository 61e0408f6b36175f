// The delivery of events, and the runs of networks.

#include "platform/hovrel/hovrel.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

// Checks how events travel through hooks and networks by having each routine add a letter to one
// shared trace. A network is loaded with rows and with start and stop routines, then started, and
// events are sent, delivered or posted to it. The order of letters in the trace then shows who ran
// and when. The fixture puts its three networks in one set, where starting one stops another,
// while a modal run only suspends it. The last tests nest such runs and leave them in different
// ways.
constexpr Window frame{1}, graphics{2};
enum : EventId { go = 2000, other, finish };

/// A letter for each routine that has run.
std::string trace;
// Global because the templates below take a network by reference as a template argument, which
// needs static storage.
Network first, second, third;

template <char letter, bool result = true>
bool note(EventRecord&)
{
    trace += letter;
    return result;
}

template <char letter>
void mark()
{
    trace += letter;
}

template <Network& network, auto how = startTN>
bool starts(EventRecord&)
{
    how(network);
    return true;
}

struct Networks : Test {
    Networks()
    {
        setEventHost({.mainWindow = [] { return frame; }, .graphicsWindow = [] { return graphics; }});
        const SetId set = getUniqueSetId();
        // Fresh ids for each test keep rows and hooks of earlier networks from applying to these.
        for (Network* network : {&first, &second, &third})
            *network = {set, getUniqueNetworkId()};
    }

    /// Its start is traced by a capital letter, and its stop by the small one.
    template <char letter>
    static void load(Network network, std::initializer_list<Row> rows, Window window = graphics)
    {
        loadTN(
            network, window, [](Network) {}, "Test");
        onEvent(network, rows);
        onStartNetwork(network, mark<letter>);
        onStopNetwork(network, mark<letter - 'A' + 'a'>);
    }

    // Clears the trace first, so the result covers this one delivery. Tests that compare the trace
    // after several steps use sendEvent instead, which lets it grow.
    static std::string traceOf(EventId id, Window window = frame, Reach reach = Reach::usual)
    {
        trace.clear();
        EventRecord event{.id = id, .window = window};
        deliverEvent(event, reach);
        return trace;
    }
};

TEST_F(Networks, TryRowsInOrderUntilOneEndsTheSearch)
{
    // For go, the first check fails, so its action and its move to state 9 are skipped. The second
    // row acts without ending the search. The third passes its check and ends it, so the fourth is
    // never reached.
    load<'A'>(first, {{0, go, note<'1', false>, note<'x'>, 9},
                      {0, go, nullptr, note<'2'>, stay},
                      {0, go, note<'3'>, note<'4'>, stay},
                      {0, go, nullptr, note<'x'>, stay},
                      {0, other, nullptr, note<'5'>, 1},
                      {1, other, nullptr, note<'6'>, endRun}});
    EXPECT_EQ(traceOf(go), "");
    startTN(first);
    EXPECT_EQ(traceOf(go), "1234");
    // The row of state 0 moves the network to state 1, but the row of state 1 waits for the next
    // event. That one gives "6a", the action followed by the stop.
    EXPECT_EQ(traceOf(other), "5");
    EXPECT_EQ(traceOf(other), "6a");
    EXPECT_FALSE(isNetworkRunning(first));
}

TEST_F(Networks, GiveTheAnswerToTheSenderAndTheVetoToTheWindowLayer)
{
    const auto answer = [](EventRecord& event) {
        event.answer = argumentOf<int>(event) + event.pointer.x;
        return false;
    };
    load<'A'>(first, {{1, go, nullptr, answer, stay}, {1, EV_CLOSE_REQUEST, nullptr, note<'v'>, stay}}, frame);
    startTN(first);
    setLastPointer({40, 0});
    // The argument 2 plus the last pointer's x of 40 gives 42. The answer travels in the event,
    // while the routine's false is not a veto.
    EXPECT_EQ(sendEvent(go, 2), 42);
    // The row returns true here, but a veto is not an answer, so the sender gets 0.
    EXPECT_EQ(sendEvent(EV_CLOSE_REQUEST), 0);

    hookEvent(go, Window::any, note<'h'>);
    EventRecord vetoed{.id = EV_CLOSE_REQUEST, .window = frame}, allowed{.id = go};
    EXPECT_TRUE(deliverEvent(vetoed));
    // The hook returns true for go, yet that does not count as a veto.
    EXPECT_FALSE(deliverEvent(allowed));
}

TEST_F(Networks, HearWindowEventsOnlyFromTheirOwnWindow)
{
    // In a set of its own, the second network can run beside the first.
    second.set = getUniqueSetId();
    load<'A'>(first, {}, frame);
    load<'B'>(second, {});
    for (const EventId id : std::initializer_list<EventId>{EV_WINDOW_RESIZED, EV_CANCEL, go}) {
        onEvent(first, {0, id, nullptr, note<'f'>, stay});
        onEvent(second, {0, id, nullptr, note<'g'>, stay});
        hookEvent(id, graphics, note<'h'>);
        // Hooking the same routine twice must not run it twice: the traces below hold a single h.
        hookEvent(id, graphics, note<'h'>);
    }
    startTN(second);
    startTN(first);
    EXPECT_EQ(traceOf(EV_WINDOW_RESIZED, frame), "f");
    // The hook runs before the network, and the first network stays silent because it belongs to
    // the other window. A cancel or a command does reach both.
    EXPECT_EQ(traceOf(EV_WINDOW_RESIZED, graphics), "hg");
    EXPECT_EQ(traceOf(EV_CANCEL, graphics), "hfg");
    EXPECT_EQ(traceOf(EV_CANCEL, frame, Reach::ownWindowOnly), "f");
    EXPECT_EQ(traceOf(go), "hfg");

    // The first hook removes the second during the delivery, and the removed one must not run any
    // more.
    hookEvent(other, Window::any, [](EventRecord&) { return unhookEvent(other, frame, note<'x'>), true; });
    hookEvent(other, frame, note<'x'>);
    EXPECT_EQ(traceOf(other), "");
}

TEST_F(Networks, TakeTurnsInASetAndANewRunMissesTheEventThatStartedIt)
{
    // On other, the network restarts itself from a row that ends the run. That end belongs to the
    // old run, so the trace is "aA" and not "aAa".
    load<'A'>(first, {{1, go, nullptr, starts<second>, stay}, {1, other, nullptr, starts<first>, endRun}});
    load<'B'>(second, {{1, go, nullptr, note<'x'>, stay}});
    startTN(first);
    EXPECT_EQ(traceOf(other), "aA");
    EXPECT_EQ(traceOf(go), "aB");

    // The stop routine tries to restart the network that is just being stopped for the first one;
    // that attempt must not succeed.
    onStopNetwork(second, [] { startTN(second); });
    startTN(first);
    EXPECT_FALSE(isNetworkRunning(second));
}

TEST_F(Networks, StartInAChosenStateOnlyUntilAnEventIsHandled)
{
    load<'A'>(first, {{1, other, nullptr, nullptr, stay},
                      {2, go, nullptr, [](EventRecord&) { return setNetworkState(first, 3), true; }, stay}});
    startTN(first);
    // The chosen state survives the restart that follows, because no event has been handled in
    // between. After go has been handled, a restart begins in state 1 again.
    setNetworkState(first, 2);
    startTN(first);
    sendEvent(go);
    EXPECT_EQ(getNetworkState(first), 3);
    startTN(first);
    EXPECT_EQ(getNetworkState(first), 1);
}

TEST_F(Networks, RunTheEpilogOnEveryWayOutOfItsState)
{
    load<'A'>(
        first,
        {{1, other, nullptr, note<'1'>, 1}, {1, go, nullptr, note<'2'>, 2}, {1, finish, nullptr, note<'3'>, endRun}});
    stateEpilog(first, 1, mark<'x'>);
    // Replaces the epilog set just before, so x never shows in the trace.
    stateEpilog(first, 1, mark<'e'>);
    startTN(first);
    sendEvent(other);
    sendEvent(go);
    startTN(first);
    startTN(first);
    sendEvent(finish);
    // Naming the state already held, as row 1 does, is no exit and runs no epilog. The first
    // restart happens in state 2 and gives only "aA", the second leaves state 1 and gives "eaA".
    // The epilog comes before the stop.
    EXPECT_EQ(trace, "A12eaAeaA3ea");
}

struct ModalRuns : Networks {
    ModalRuns()
    {
        load<'A'>(first, {{1, other, nullptr, note<'1'>, stay}});
        load<'B'>(second, {{1, other, nullptr, note<'2'>, stay},
                           {1, go, nullptr, starts<third, runModalTN>, stay},
                           {1, finish, nullptr, nullptr, endRun}});
        startTN(first);
    }

    /// Posts the events and runs the second network, in which `go` runs the third.
    static void run(EventRoutine innermostOnGo, std::initializer_list<EventId> events)
    {
        load<'C'>(third, {{1, other, nullptr, note<'3'>, stay},
                          {1, go, nullptr, innermostOnGo, stay},
                          {1, finish, nullptr, nullptr, endRun}});
        // The events must be queued before the run starts, since runModalTN does not return until
        // the run is over.
        for (const EventId id : events)
            postEvent(id);
        runModalTN(second);
    }
};

TEST_F(ModalRuns, NestAndLeaveLaterEventsToTheSuspendedNetwork)
{
    run(nullptr, {other, go, other, finish, other, finish, other});
    // The first network gets none of these events while it is suspended, and it is not stopped
    // either. The last other stays in the queue after the second finish and goes to the first
    // network below.
    EXPECT_EQ(trace, "AB2C3c2b");
    EXPECT_TRUE(deliverPostedEvent());
    EXPECT_EQ(trace, "AB2C3c2b1");
}

TEST_F(ModalRuns, AreStoppedInnermostFirstByAStart)
{
    run(starts<first>, {go, go});
    sendEvent(other);
    EXPECT_EQ(trace, "ABCcbaA1");
}

TEST_F(ModalRuns, AreStoppedByTheProgramsEnd)
{
    run([](EventRecord&) { return stopModalRuns(), true; }, {go, go});
    // The first network is stopped as well, although it was started without a modal run.
    EXPECT_EQ(trace, "ABCcba");
}

TEST_F(ModalRuns, AreUnwoundByAnException)
{
    EXPECT_THROW(run([](EventRecord&) -> bool { throw std::bad_alloc{}; }, {go, go}), std::bad_alloc);
    sendEvent(other);
    // Only the two modal runs are stopped on the way out; the suspended network still answers.
    EXPECT_EQ(trace, "ABCcb1");
}

} // namespace
} // namespace torvane::test
