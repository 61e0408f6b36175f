// The batch router's dialogs and files, and routers that misbehave.
#include "platform/catalogue/catalogue.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "router/vembric/command_file.hpp"
#include "router/vembric/ids.hpp"
#include "router/vembric/report.hpp"
#include "support/program/program.hpp"

#include <filesystem>

namespace torvane::test {
namespace {

using namespace vembric;

// Plays a user at the batch router's dialogs, with the real router or with shell scripts in its
// place. Expected dialogs and messages are announced first, and the command or key press that
// raises them follows; an announced script then runs inside the dialog. BatchRouter supplies two
// parts joined by a routed connection and the helpers that open the dialog or build a scripted
// run. The report tests need no router: they feed status text to the reader and compare the lines
// shown. The last test checks the command file that tells the router what to do.
void expectReport(std::function<void(DialogUser)> whenEnded)
{
    expectDialog("VEMBRIC_ROUTER_REPORT", [=](DialogUser user) {
        // The OK button is enabled only once the router has ended, so waiting for it is how a
        // script waits for the run.
        user.waitFor([&] { return user.enabled(okButton); });
        whenEnded(user);
    });
}

void expectReport()
{
    expectReport([](DialogUser user) { user.ok(); });
}

struct BatchRouter : BoardTest {
    const Handle route = board.route("A", board.top, Board::pin(board.component("U1", {1000_thou, 1000_thou}), 0),
                                     Board::pin(board.component("U2", {1000_thou, 2000_thou}), 0));

    // Looks at the first connection only, which is enough because the fixture makes just one.
    static bool isRouted() { return isConRouted(nextConItem(none)); }
    static void unroute(DialogUser user)
    {
        user.press(batch::unroute);
        // Must be announced before the run button is pressed, since the press brings up the
        // report.
        expectReport();
        user.press(batch::run);
    }
    void useDialog(std::function<void(DialogUser)> script) const
    {
        board.outline({0, 0, 3000_thou, 3000_thou});
        // The dialog is opened with the connection selected, so that the run has something to work
        // on.
        setItemSelection({.itemClass = ItemClass::Connection, .handle = route}, true);
        expectDialog("VEMBRIC_BATCH_ROUTER", script);
        chooseCommand(ID_BATCH_ROUTER);
    }
    /// A run of a shell script in the router's place; $4 is its output and $5 its status file.
    static RouterRun scripted(const std::string& script, Strategy strategy = Strategy::multiPass)
    {
        // Both the program and the board file have a space in their names, so a command line that
        // did not quote them would fail.
        const std::string program = writeText("a router", "#!/bin/sh\n" + script + '\n');
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return {strategy, writeText("my board.jxf", "old"), "commands", GUIgetMainWindow(), 1, 2, program};
    }
};

TEST_F(BatchRouter, RefusesBadSettings)
{
    // Without a biased layer the simple strategy has nothing to go by; the last refusal below
    // depends on this.
    putLayerRouteBias(board.top, RouteBias::Unbiased);
    putLayerRouteBias(board.bottom, RouteBias::Unbiased);
    useDialog([](DialogUser user) {
        // Each refusal must bring its message and put the focus back on the field at fault. The
        // good value then lets the next check be reached.
        const auto refuses = [&](ControlId field, std::string_view bad, StringId message, std::string_view good) {
            user.type(field, bad);
            expectMessage(message);
            user.press(batch::run);
            EXPECT_EQ(user.focus(), field);
            user.type(field, good);
        };
        refuses(batch::routerGrid, "0", str::badNumber, "10");
        // The router grid is 10 by now, so 25 is no multiple of it and 20 is.
        refuses(batch::viaGrid, "25", str::viaGridNoMultiple, "20");
        // The field is left bad on purpose. Smoothing disables it, and the next refusal must then
        // be about the smoothing passes and not about this one.
        refuses(batch::ripUps, "x", str::badNumber, "still bad");
        user.press(batch::smooth);
        EXPECT_FALSE(user.enabled(batch::ripUps));
        refuses(batch::smoothPasses, "x", str::badNumber, "1");
        user.press(batch::simple);
        expectMessage(str::noBiasedLayer);
        user.press(batch::run);
        user.ok();
    });
}

TEST_F(BatchRouter, EveryControlHasAnAccessKeyOfItsOwn)
{
    using namespace batch;
    constexpr ControlId strategies[] = {simple, singlePass, multiPass,      smooth,  mitre,
                                        fatten, check,      batch::unroute, noChange};
    constexpr ControlId buttons[] = {chooseNets, run, discard, exportFile, help};
    constexpr std::pair<ControlId, ControlId> fields[] = {
        {passesLabel, passes},         {ripUpsLabel, ripUps},   {smoothPassesLabel, smoothPasses},
        {routerGridLabel, routerGrid}, {viaGridLabel, viaGrid}, {areaLabel, area},
        {layersLabel, layers}};
    useDialog([&](DialogUser user) {
        // The access key is the character after the ampersand in the caption, put in lower case so
        // that S and s count as the same key.
        const auto keyOf = [&](ControlId control) {
            const std::string caption = puppet::shownCaption(user.dialog, control);
            const std::size_t mark = caption.find('&');
            EXPECT_NE(mark, std::string::npos) << caption;
            return mark == std::string::npos ? std::string{} : toLower(caption.substr(mark + 1, 1));
        };
        // The run button takes the strategy's name, so each strategy gives the dialog other captions. The
        // strategies' own keys stay.
        std::map<ControlId, std::string> strategyKeys;
        for (const ControlId strategy : strategies) {
            user.press(strategy);
            EXPECT_THAT(puppet::accessKeyFaults(user.dialog), IsEmpty()) << user.text(run);
            // Maps a key to its holder, afresh for each strategy. emplace() returns false in
            // second when the key is already taken, which names the clash.
            std::map<std::string, ControlId> holders;
            for (const ControlId control : strategies) {
                EXPECT_TRUE(holders.emplace(keyOf(control), control).second) << user.text(control);
                // The first strategy records the key and later ones find it there, so emplace()
                // gives back the recorded key to compare with.
                EXPECT_EQ(strategyKeys.emplace(control, keyOf(control)).first->second, keyOf(control));
            }
            for (const ControlId control : buttons)
                EXPECT_TRUE(holders.emplace(keyOf(control), control).second) << user.text(control);
            for (const auto& [label, field] : fields)
                EXPECT_TRUE(holders.emplace(keyOf(label), field).second) << user.text(label);
        }
        // The choice of strategy can disable fields, and a disabled one cannot take the focus, so
        // a definite strategy is set before the keys are struck.
        user.press(multiPass);
        for (const auto& [label, field] : fields) {
            // A label cannot hold the focus, so its key must move it to the field that belongs to
            // it.
            puppet::strikeKey(user.dialog, "Alt+" + toUpper(keyOf(label)));
            puppet::deliver(user.dialog);
            EXPECT_EQ(user.focus(), field) << user.text(label);
        }
        user.ok();
    });
}

TEST_F(BatchRouter, MergesItsRunsAndKeepsTheLatestGrids)
{
    useDialog([](DialogUser user) {
        user.type(batch::routerGrid, "25");
        user.type(batch::viaGrid, "25");
        unroute(user);
        user.type(batch::viaGrid, "50");
        unroute(user);
        // The file has 2540 units to a thou: 25 thou are 63500 and 50 thou are 127000. The second
        // run must have written its own via grid.
        EXPECT_THAT(readText("untitled.jxf"), HasSubstr("63500\t127000"));
        // Two runs were made, yet the question comes once, when the dialog is closed.
        expectMessage(str::mergeResults, Answer::yes);
        user.ok();
    });
    EXPECT_FALSE(isRouted());
    EXPECT_EQ(getRouterViaGrid(), 50_thou);
}

TEST_F(BatchRouter, MergesBesideACircleThatReachesBelowTheDesignArea)
{
    // The first visit only removes the tracks, so that the second has something to route.
    useDialog([](DialogUser user) {
        unroute(user);
        expectMessage(str::mergeResults, Answer::yes);
        user.ok();
    });
    ASSERT_FALSE(isRouted());

    putDesignGrid(GridId::Working, {.xStep = 50_thou, .yStep = 50_thou});
    putDefaultShapeType(ItemClass::Figure);
    chooseCommand(ID_ADD_CIRCLE);
    // The circle has its centre at y = 200 thou and a radius of 300, so it reaches down to -100,
    // below the outline's edge at 0.
    click({500_thou, 200_thou});
    click({800_thou, 200_thou});
    chooseCommand(ID_POINTER);
    const auto circle = [] {
        Shape shape;
        EXPECT_TRUE(getItem(ItemClass::Figure, nextItem(ItemClass::Figure, none), shape));
        return shape.points;
    };
    const auto drawn = circle();
    ASSERT_THAT(drawn, Contains(pointAt<SbPoint>({500_thou, -100_thou}, PointKind::End)));

    setItemSelection({.itemClass = ItemClass::Connection, .handle = nextConItem(none)}, true);
    expectDialog("VEMBRIC_BATCH_ROUTER", [](DialogUser user) {
        user.press(batch::multiPass);
        expectReport();
        user.press(batch::run);
        expectMessage(str::mergeResults, Answer::yes);
        user.ok();
    });
    chooseCommand(ID_BATCH_ROUTER);
    EXPECT_TRUE(isRouted());
    // Merging must bring in the new tracks and leave the drawn points exactly as they were.
    EXPECT_EQ(circle(), drawn);
}

TEST_F(BatchRouter, CancelDiscardsWithoutAskingToMerge)
{
    useDialog([](DialogUser user) {
        unroute(user);
        expectMessage(str::discardResults, Answer::yes);
        user.cancel();
    });
    // The run removed the tracks in its file only; the board keeps them, and the file goes with
    // the results.
    EXPECT_TRUE(isRouted());
    EXPECT_FALSE(isFilePresent("untitled.jxf"));
}

TEST_F(BatchRouter, OnlyAGoodResultReplacesTheFile)
{
    // The program's name is changed after the script is written, so there is nothing to start. No
    // report is expected, just a message with the path.
    RouterRun missing = scripted("");
    missing.program += "-gone";
    expectMessage(HasSubstr("a router-gone"));
    EXPECT_FALSE(startRouteEditor(missing));

    // One script ends with an error code and the other kills itself by signal. Both have already
    // written an output, which must not replace the board file.
    for (const std::string ending : {"exit 1", "kill -KILL $$"}) {
        expectReport();
        expectMessage(str::routerFailed);
        EXPECT_FALSE(startRouteEditor(scripted("echo new >\"$4\"; " + ending)));
        EXPECT_EQ(readText("my board.jxf"), "old");
        expectMessage(str::routerFailed);
        // An interactive run shows no report, so only the message is expected.
        EXPECT_FALSE(startRouteEditor(scripted(ending, Strategy::interactive)));
    }

    expectReport();
    // An empty output from a router that ended well is no failure, but there is nothing in it
    // worth putting in the file's place.
    EXPECT_TRUE(startRouteEditor(scripted(": >\"$4\"")));
    EXPECT_EQ(readText("my board.jxf"), "old");

    std::optional<FullDisc> full;
    expectReport([&](DialogUser user) {
        // The disc fills up only after the router has ended, so its output is complete and it is
        // the replacing of the file that fails.
        full.emplace();
        expectMessage(_);
        user.ok();
    });
    EXPECT_FALSE(startRouteEditor(scripted("echo new >\"$4\"")));
    full.reset();
    EXPECT_EQ(readText("my board.jxf"), "old");

    // The interactive router edits the board file itself, given as $1, and has no separate output
    // to move.
    EXPECT_TRUE(startRouteEditor(scripted("echo new >\"$1\"", Strategy::interactive)));
    EXPECT_EQ(readText("my board.jxf"), "new\n");
}

TEST_F(BatchRouter, AStoppedRunSaysSoAndCanBeKeptOrDiscarded)
{
    for (const bool keep : {true, false}) {
        // Left over from the first round, the marker would end the wait before the second script
        // had written its files.
        deleteFile("ready");
        expectDialog("VEMBRIC_ROUTER_REPORT", [&](DialogUser user) {
            user.waitFor([] { return isFilePresent("ready"); });
            expectMessage(str::stopRun, Answer::yes);
            user.cancel();
            EXPECT_EQ(user.rows(report::lines).back(), loadString(str::runStopped));
            savePicture(user.dialog, "stopped_run");
            expectFileDialog({pathOf("run.rep")});
            user.press(report::save);
            // OK keeps what a stopped run has produced, while Cancel asks once more before it is
            // thrown away.
            if (!keep)
                expectMessage(str::abandonRun, Answer::yes);
            user.press(keep ? okButton : cancelButton);
        });
        // The marker is made last, when the output and status are complete. exec puts sleep in the
        // shell's own process, so stopping that process leaves no child behind.
        EXPECT_EQ(
            startRouteEditor(scripted("echo pass >\"$4\"; echo .mp_str 3 0 4 8 .mp_end 1 0 2 5 9 70000 12 >\"$5\";"
                                      ": >ready; exec sleep 60")),
            keep);
        EXPECT_EQ(readText("my board.jxf"), keep ? "pass\n" : "old");
        // Of 8 connections the finished pass left 0 + 2 open, so 6 are done, which is 75%.
        EXPECT_THAT(readText("run.rep"), HasSubstr("75%"));
    }
}

TEST_F(BatchRouter, TheReportFollowsThePassesIntoSmoothing)
{
    Report report = startReport({.strategy = Strategy::multiPass, .netCount = 3, .layerCount = 2});
    std::string status;
    const auto update = [&](std::string_view more, bool ended) {
        // The text grows and is read again from its start each time, as a router's status file
        // would be.
        updateReport(report, readRouterStatus(writeText("status", status += more), true), ended);
    };
    update(".status N .unknown 5 .mp_cur 1 S 9\n", false);
    // An unknown word is passed over, and progress that comes before the strategy's start record
    // adds no row.
    EXPECT_THAT(report.lines, ElementsAre("Rip up and retry   Nets: 3   Layers: 2", " ", "Working..."));
    update(".mp_str 2 0 4 10 .mp_cur 1 S 5 .mp_cur 1 F 5 .mp_m_cur 1 2 1 0 600\n", false);
    // Times are in tenths of a second: 5 + 5 + 600 make 61 seconds, shown as 0:01:01.
    EXPECT_THAT(report.lines.back(), MatchesRegex(" +1 +3 +1 +1 +0:01:01 +30%"));
    // The passes end out of order but are listed by number. Pass 1 now shows its final figures in
    // place of the running ones: 10 connections less 1 and 2 leave 7, or 70%. The times of 700 and
    // 36000 tenths add up to 1:01:10.
    update(".mp_end 2 0 0 7 30 125000 36000 S .mp_end 1 1 2 4 20 90000 700\n"
           ".sm_str 1 0 10 .sm_end 1 6 25 110000 50 .err \"No room\"\n",
           true);
    EXPECT_THAT(std::span{report.lines}.subspan(4),
                ElementsAre(MatchesRegex(" +1 +7 +1 +2 +4 +9 +20 +0:01:10 +70%"),
                            MatchesRegex(" +2 +10 +0 +0 +7 +12 +30 +1:00:00 +100%"), EndsWith("1:01:10"), " ",
                            StartsWith("Smooth"), " ", _, _, MatchesRegex(" +1 +10 +6 +11 +25 +0:00:05"),
                            EndsWith("0:00:05"), " ", "\"No room\""));
}

TEST_F(BatchRouter, TheReportShowsEachStrategyInItsOwnWords)
{
    struct Case {
        Strategy strategy;
        std::string status;
        bool ended;
        std::vector<Matcher<std::string>> lines; ///< After the title and the blank line.
    };
    // Percentages are rounded down: 1 of 40 shows as 2%, and 38 of 40 as 95%. With no connections
    // the result is 0% and nothing is divided by zero. Unrouting shows no figures even when the
    // status holds some.
    const Case cases[] = {
        {Strategy::singlePass, ".status N\n", false, {"Working..."}},
        {Strategy::singlePass,
         ".sp_str 2 40 .sp_cur S 3 .sp_cur F 2\n",
         false,
         {"Passes: 2   Connections: 40", StartsWith("Routed"), MatchesRegex(" +1 +39 +0:00:00 +2%")}},
        {Strategy::singlePass,
         ".sp_str 2 40 .sp_cur S 3 .sp_end 38 12 140 250000 900\n",
         true,
         {_, _, MatchesRegex(" +38 +2 +12 +25 +140 +0:01:30 +95%")}},
        {Strategy::singlePass, ".sp_str 1 0\n", false, {_, _, MatchesRegex(" +0 +0 .* 0%")}},
        {Strategy::simple, ".mr_str .mr_end 10 2 35\n", true, {_, MatchesRegex(" +10 +2 +0:00:03")}},
        {Strategy::mitre, ".mi_str 240000 .mi_cur 9 .mi_end 231000 45\n", true, {_, MatchesRegex(" +24 +23 +0:00:04")}},
        {Strategy::fatten,
         ".fat_str 1 12 .fat_cur 1 3 1 8 .fat_end 1 12 9 40 .err \"No room\"\n",
         true,
         {_, MatchesRegex(" +75% +0:00:04"), "\"No room\""}},
        {Strategy::unroute, ".mp_str 2 0 4 10\n", true, {" "}},
    };
    for (const Case& each : cases) {
        Report report = startReport({.strategy = each.strategy, .netCount = 3, .layerCount = 2});
        updateReport(report, readRouterStatus(writeText("status", each.status), true), each.ended);
        EXPECT_THAT(std::vector(report.lines.begin() + 2, report.lines.end()), ElementsAreArray(each.lines))
            << each.status;
    }
}

TEST(RouterCommandFile, NamesCannotBreakOutOfTheirQuotes)
{
    // With default settings the stars stand for no restriction on area or nets.
    writeRouterCommandFile("all", {});
    EXPECT_EQ(readText("all"), ".rcf 2\n.job M 10 4 2  \n.ran \"*\"\n.lay 0\n.sig \"*\"\n.eof\n");
    writeRouterCommandFile("some", {{Strategy::smooth}, "a\" .eof", std::vector{4, 1}, {{"B\\", "C"}}});
    EXPECT_EQ(readText("some"), ".rcf 2\n.job S 2\n.ran \"a\\\" .eof\"\n.lay 4 1 \n.sig \"*$B\\\\\" \"*$C\" \n.eof\n");
}

} // namespace
} // namespace torvane::test
