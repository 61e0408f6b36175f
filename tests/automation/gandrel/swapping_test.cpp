// The Gate and Pin Swap command, on small crossed boards and on random ones.

#include "automation/gandrel/ids.hpp"
#include "automation/gandrel/report.hpp"
#include "automation/gandrel/trials.hpp"
#include "automation/qunf/qunf.hpp"
#include "automation/recon/recon.hpp"
#include "common/reports/ids.hpp"
#include "common/tollam/ids.hpp"
#include "platform/hovrel/commands.hpp"
#include "support/partsupport/parts.hpp"
#include "support/program/program.hpp"

#include <random>
#include <sstream>

namespace torvane::test {
namespace {

using namespace gandrel;
namespace text = gandrel::str;
using Circuit = std::set<std::set<std::string>>;
using Script = std::function<void(DialogUser)>;

/// The circuit that a schematic would have after following the swaps of a back-annotation file.
Circuit afterFollowing(Circuit nets, const std::string& annotation)
{
    // Builds a new set, as the members of a set cannot be changed in place. Both names are
    // replaced in one go: exchanging U1.1 and U1.2 turns {P1.1, U1.1} into {P1.1, U1.2}. Two
    // separate replacements would merge the pins. A pin on no net changes nothing.
    const auto exchange = [&](const std::string& a, const std::string& b) {
        Circuit changed;
        for (const auto& net : nets) {
            std::set<std::string> pins;
            for (const std::string& pin : net)
                pins.insert(pin == a ? b : pin == b ? a : pin);
            changed.insert(pins);
        }
        nets = changed;
    };
    // The names outlive the line they come from: a .SWA_GAT line only notes two components, and
    // the indented lines below it each exchange one pair of their pins. Swaps are followed in file
    // order, because a later one acts on the result of those before it.
    std::string first, second;
    for (const std::string_view line : splitAt(annotation, '\n')) {
        std::istringstream words{std::string{line}};
        std::string keyword, a, b;
        if (line.starts_with(".SWA_GAT"))
            words >> keyword >> first >> second;
        else if (line.starts_with(".SWA_PIN") && words >> keyword >> first >> a >> b)
            exchange(first + '.' + a, first + '.' + b);
        else if (line.starts_with("     ") && words >> a >> b)
            exchange(first + '.' + a, second + '.' + b);
    }
    return nets;
}

/// What the starter parts library lets change places, as its text says: the gates of each part, by pin numbers from 1
/// in the same order for all, and the pins that are equivalent.
struct StarterPart {
    std::string name;
    int pins = 0;
    std::vector<std::vector<int>> gates;
    std::set<std::set<int>> equivalentPins;
};

// Equal places in two gates belong together: swapping the first and third gates of a 74HC00
// exchanges 1 with 9, 2 with 10 and 3 with 8. With no equivalent pins, as in the other two parts,
// a recorded pin swap counts as illegal.
const std::vector<StarterPart> starterParts = {
    {"74HC00", 14, {{1, 2, 3}, {4, 5, 6}, {9, 10, 8}, {12, 13, 11}}, {{1, 2}, {4, 5}, {9, 10}, {12, 13}}},
    {"74HC04", 14, {{1, 2}, {3, 4}, {5, 6}, {9, 8}, {11, 10}, {13, 12}}, {}},
    {"358", 8, {{3, 2, 1}, {5, 6, 7}}, {}},
};

/// The swaps of a back-annotation file that the parts of their components do not allow.
std::vector<std::string> illegalSwaps(const std::string& annotation, const std::map<std::string, StarterPart>& partOf)
{
    std::vector<std::string> illegal;
    std::string first, second;
    std::vector<int> firstPins, secondPins;
    // Judges the gate swap collected so far, if there is one. Each pin list must equal a whole
    // gate, order included: for a 74HC00, 1 2 3 passes but 2 1 3 or 1 2 does not. Clearing the
    // first name marks that nothing is pending.
    const auto checkGates = [&] {
        if (first.empty())
            return;
        const auto& gates = partOf.at(first).gates;
        if (partOf.at(first).name != partOf.at(second).name || std::ranges::count(gates, firstPins) == 0 ||
            std::ranges::count(gates, secondPins) == 0)
            illegal.push_back(first + " and " + second);
        first.clear();
        firstPins.clear();
        secondPins.clear();
    };
    for (const std::string_view line : splitAt(annotation, '\n')) {
        std::istringstream words{std::string{line}};
        std::string keyword, component;
        int a = 0, b = 0;
        // Only an indented line with two numbers adds to the pending swap. Any other line ends it.
        if (line.starts_with("     ") && words >> a >> b) {
            firstPins.push_back(a);
            secondPins.push_back(b);
            continue;
        }
        // This must come before the line is read, since a new .SWA_GAT overwrites the names that
        // the check needs.
        checkGates();
        // The pin swap has a component variable of its own, so it does not look like a pending
        // gate swap. Its two pins are looked up as a set, so their order does not matter.
        if (line.starts_with(".SWA_GAT"))
            words >> keyword >> first >> second;
        else if (line.starts_with(".SWA_PIN") && words >> keyword >> component >> a >> b &&
                 partOf.at(component).equivalentPins.count({a, b}) == 0)
            illegal.push_back(std::string{line});
    }
    // A swap that runs to the end of the text has no line after it to close it.
    checkGates();
    return illegal;
}

struct SwapTest : BoardTest {
    SwapTest() { board.outline({0, 0, 8000_thou, 8000_thou}); }

    /// Six pins in a row, from a position in thou.
    Handle place(std::string_view name, const std::string& part, int x = 1000, int y = 1000)
    {
        return board.component(name, sixPins, {x * unitsPerThou, y * unitsPerThou}, {.part = part});
    }

    /// Connects a pin, by number, to a terminal post of its own.
    Handle wire(Handle component, int pin, int x, int y = 2000)
    {
        // Posts are numbered in the order of wiring, which lets tests name them: the first call
        // makes post P1 on net NP1. Pins are numbered from 1 here and from 0 in Board::pin.
        const std::string post = "P" + std::to_string(++posts);
        return board.connect("N" + post, Board::pin(component, pin - 1),
                             Board::pin(board.component(post, {x * unitsPerThou, y * unitsPerThou}, 1), 0));
    }

    /// The first gate is wired to what lies above the second, with its inputs crossed as well.
    Handle crossedComponent(std::string_view name, const std::string& part, int y = 1000)
    {
        // At x = 1000 the pins stand at 1000 to 1500, and the second gate's at 1300, 1400 and
        // 1500. A gate swap takes pin 1 to pin 4 and pin 2 to pin 5, which leaves their posts at
        // 1400 and 1300 crossed. Exchanging pins 4 and 5 then puts all three pins straight below
        // their posts, 200 thou away.
        const Handle component = place(name, part, 1000, y);
        wire(component, 1, 1400, y + 200);
        wire(component, 2, 1300, y + 200);
        wire(component, 3, 1500, y + 200);
        return component;
    }

    /// Answers the main dialog with OK, after any other acts.
    static void expectOptions(const Script& script = {})
    {
        // The script is captured by copy because the dialog opens after this function has
        // returned, when a temporary argument is gone.
        expectDialog("GANDREL_MAIN_DIALOG", [=](DialogUser user) {
            if (script)
                script(user);
            user.press(choices::start);
        });
    }

    /// Gives the numbers of gate and pin swaps.
    static std::pair<int, int> swapAll(const Script& options = {})
    {
        // The dialog fills this in while chooseCommand runs, so a reference is enough and the
        // value is ready on return. Both dialogs are queued before the command that opens them.
        std::pair<int, int> counts;
        expectOptions(options);
        expectDialog("GANDREL_COMPLETE_DIALOG", [&](DialogUser user) {
            counts = {std::stoi(user.text(complete::gateSwaps)), std::stoi(user.text(complete::pinSwaps))};
            user.ok();
        });
        chooseCommand(ID_SWAP);
        return counts;
    }

    static std::string savedAnnotation(const std::string& name = "logic")
    {
        // Saving is what brings the .qun file up to date beside the board, under the same name. If
        // there is none, the result is empty.
        saveAs(pathOf(name + ".pcb"));
        return readWholeFile(pathOf(name + ".qun")).value_or("");
    }

    static double length() { return recon::getDesignConnectionLength(false).total; }

    /// Most gates are in use, on nets of a few pins each.
    std::vector<Handle> buildRandomBoard(int components, unsigned seed)
    {
        std::mt19937 random{seed};
        std::vector<Handle> placed;
        std::vector<NodeRef> pins;
        for (int i = 0; i < components; ++i) {
            placed.push_back(place(tsprintfNT("U%d", i + 1), "DUAL", 100 + random() % 7000, 100 + random() % 7000));
            // The limit is drawn anew at each turn: the first three pins always go in, and each
            // later one with a chance of two in three, so a component gives three to six pins.
            for (int pin = 0; pin < (random() % 3 ? 6 : 3); ++pin)
                pins.push_back(Board::pin(placed.back(), pin));
        }
        std::ranges::shuffle(pins, random);
        // Neighbours in the shuffled list are joined three times in five, so each net is a run of
        // the list and a missing link starts the next one. Two links and then a gap make a net of
        // three pins.
        for (std::size_t i = 1; i < pins.size(); ++i)
            if (random() % 5 < 3)
                board.connect("", pins[i - 1], pins[i]);
        return placed;
    }

    /// The gates of starter parts, wired at random. Gives the part of each component.
    std::map<std::string, StarterPart> buildStarterBoard(int components, unsigned seed)
    {
        std::mt19937 random{seed};
        std::map<std::string, StarterPart> partOf;
        std::vector<NodeRef> pins;
        for (int i = 0; i < components; ++i) {
            // The parts take turns, so 15 components give five of each.
            const StarterPart& part = starterParts[i % starterParts.size()];
            const std::string name = tsprintfNT("U%d", i + 1);
            const auto anywhere = [&] { return static_cast<Length>(100 + random() % 7000) * unitsPerThou; };
            // Braces are evaluated from left to right, so x is drawn before y.
            const DsPoint at{anywhere(), anywhere()};
            const Handle component = board.component(name, board.inlineDefinition(part.pins), at, {.part = part.name});
            partOf[name] = part;
            // Only gate pins are wired. Pins outside the gates, such as 7 and 14 of the 74HC00,
            // stay free.
            for (const auto& gate : part.gates)
                for (const int pin : gate)
                    pins.push_back(Board::pin(component, pin - 1));
        }
        std::ranges::shuffle(pins, random);
        for (std::size_t i = 1; i < pins.size(); ++i)
            if (random() % 5 < 3)
                board.connect("", pins[i - 1], pins[i]);
        return partOf;
    }

    const Handle sixPins = board.inlineDefinition(6);
    int posts = 0;
};

struct Swapping : SwapTest {
    Swapping()
    {
        // The tests lean on the differences between these parts. DUAL has two like gates whose
        // inputs may change places, INSIDE has gates that stay in their component, and UNLIKE has
        // gates whose pins carry different letters. WIDE names a pin 900 that a component of six
        // pins lacks, and EVEN has no gates, only two equivalent pins.
        installParts({{"DUAL", "DIL6\n*EQU 1=2, 4=5\nNAND\n1 2 3\n4 5 6\n"},
                      {"INSIDE", "DIL6\n*SYM\n*INT 1 2 3\n*INT 4 5 6\n"},
                      {"UNLIKE", "DIL6\n*EQU 1=2, 4=5\nNAND\n1!I 2!I 3\n4!Q 5!Q 6\n"},
                      {"WIDE", "DIL6\n*EQU 1=900\nNAND\n1 2 3\n4 5 900\n"},
                      {"EVEN", "DIL6\n*EQU 2=4\n"}});
    }
};

TEST_F(Swapping, UncrossesGatesAndPinsAndReportsThem)
{
    crossedComponent("U1", "DUAL");
    // U2 is left unwired to fill the report's lists of unused gates, pins and components. X1's
    // part is not in the library, which raises the message about unusable parts and the count of 1
    // below.
    place("U2", "INSIDE", 5000, 5000);
    place("X1", "UNKNOWN", 5000, 6000);
    expectOptions([](DialogUser user) {
        EXPECT_FALSE(user.enabled(choices::selectedOnly));
        EXPECT_TRUE(user.checked(choices::useArea));
    });
    expectMessage(text::unusableParts);
    expectDialog("GANDREL_COMPLETE_DIALOG", [](DialogUser user) {
        // Three uncrossed connections of 200 thou each.
        EXPECT_EQ(user.text(lengths::end), "600.0");
        EXPECT_EQ(user.text(complete::passes), "2");
        EXPECT_EQ(user.text(complete::unusableParts), "1");
        // The report is made twice in one dialog, so that the second time meets the file of the
        // first and has to ask before replacing it.
        user.press(complete::report);
        user.press(complete::report);
        user.ok();
    });
    expectDialog("REPORTS_REPORT", [](DialogUser user) {
        user.check(destination::view, false);
        user.check(destination::copy);
        user.press(destination::options);
        user.ok();
    });
    expectDialog("GANDREL_REPORT_OPTIONS_DIALOG", [](DialogUser user) {
        for (const ControlId box : {unused::gates, unused::pins, unused::components})
            user.check(box);
        user.ok();
    });
    expectDialog("REPORTS_REPORT");
    expectMessage(HasSubstr("already exists"), Answer::yes);
    chooseCommand(ID_SWAP);

    // P1 was wired to pin 1, went to pin 4 with the gate, and then to pin 5 with the exchange of
    // inputs. P2 went from pin 2 by way of 5 to 4, and P3 from 3 to 6.
    EXPECT_EQ(circuit(), (Circuit{{"P1.1", "U1.5"}, {"P2.1", "U1.4"}, {"P3.1", "U1.6"}}));
    const std::string report = readText(pathOf("GANDREL.REP"));
    for (const char* piece :
         {"Part UNKNOWN is not", "\nA=1,2,3   B=4,5,6   \n", "\nU1-B         U1-A         U1-A         U1-B ",
          "\nU1 5         U1 4         U1 4         U1 5 ", "Free gates\nU1-A ", "\nU2-A         U2-B ",
          "\nU2           1            2            3            4            5           \n             6 ",
          "--\nU2\n"})
        EXPECT_THAT(report, HasSubstr(piece));
    // Equal first and last positions mean that the heading does not come twice.
    EXPECT_EQ(report.find("Pins without"), report.rfind("Pins without"));
}

TEST_F(Swapping, TheBackAnnotationTurnsTheOldCircuitIntoTheNew)
{
    buildRandomBoard(20, 3);
    const Circuit before = circuit();
    // Reconnecting alone can shorten the connections, so it is done before measuring. What is
    // gained after that comes from the swaps.
    recon::reconnectDesign();
    const double longer = length();

    EXPECT_THAT(swapAll(), Pair(Gt(10), Gt(3)));
    EXPECT_LT(length(), longer * 0.8);
    EXPECT_EQ(afterFollowing(before, savedAnnotation()), circuit());
    // The first run must go on until no swap is left that pays, so a second finds none.
    EXPECT_THAT(swapAll(), Pair(0, 0));
}

TEST_F(SwapTest, WithTheStarterPartsOnlyLegalSwapsAreMadeAndRecorded)
{
    const auto partOf = buildStarterBoard(15, 11);
    recon::reconnectDesign();
    // A rename is recorded before any swap, to show that the cancelled run and the finished one
    // both keep earlier records.
    ASSERT_TRUE(qunf::createQunWorkFile() && qunf::qunRenameComp("IC1", "U1") && qunf::closeQunWorkFile());
    const std::string annotationBefore = savedAnnotation();
    // Saves under the name that savedAnnotation gave the board, so the same .qun file is read
    // again.
    const auto savedAgain = [] {
        chooseCommand(ID_SAVE);
        return readWholeFile(pathOf("logic.qun")).value_or("");
    };
    const Circuit before = circuit();
    const double longer = length();

    // The first run is cancelled at its last dialog, when the swaps are already made and the
    // design is shorter. Circuit, length and annotation must all come back exactly.
    expectOptions();
    expectDialog("GANDREL_COMPLETE_DIALOG", [&](DialogUser user) {
        EXPECT_LT(length(), longer);
        user.cancel();
    });
    expectMessage(text::runCancelled);
    chooseCommand(ID_SWAP);
    EXPECT_EQ(circuit(), before);
    EXPECT_EQ(length(), longer);
    EXPECT_EQ(savedAgain(), annotationBefore);

    const auto [gateSwaps, pinSwaps] = swapAll();
    EXPECT_GT(gateSwaps, 0);
    EXPECT_GT(pinSwaps, 0);
    EXPECT_LT(length(), longer);
    const std::string annotation = savedAgain();
    // New records go in before the closing .END, so the old text up to there must still open the
    // file unchanged.
    EXPECT_TRUE(annotation.starts_with(annotationBefore.substr(0, annotationBefore.rfind(".END"))));
    EXPECT_THAT(illegalSwaps(annotation, partOf), IsEmpty());
    EXPECT_EQ(afterFollowing(before, annotation), circuit());
    const auto records = [&](std::string_view keyword) {
        return std::ranges::count_if(splitAt(annotation, '\n'),
                                     [&](std::string_view line) { return line.starts_with(keyword); });
    };
    // The file must hold as many records as the dialog counted, and the earlier rename just once.
    EXPECT_EQ(records(".SWA_GAT"), gateSwaps);
    EXPECT_EQ(records(".SWA_PIN"), pinSwaps);
    EXPECT_EQ(records(".REN_COM"), 1);
}

TEST_F(Swapping, TheSieveLosesNoSwap)
{
    std::vector<Candidate> gates;
    // Two gates for each component, with pins counted from 0.
    for (const Handle component : buildRandomBoard(20, 5))
        gates.insert(gates.end(), {{component, {0, 1, 2}}, {component, {3, 4, 5}}});
    recon::reconnectDesign();
    // The oracle changes the board, so the start is saved and read back for tryAllPairs. Otherwise
    // the two would not judge the same design.
    writeDesign(pathOf("start.pcb"));

    // The oracle really makes every swap, and measures the whole design.
    const auto exchange = [&](int i, int j) {
        // The junction holds the first gate's connections while the second's move over. Without
        // it, both nets would meet on one pin and could not be told apart again.
        const NodeRef parking = Board::junction({}, board.top);
        for (int pin = 0; pin < 3; ++pin) {
            replaceNode(gates[i].node(pin), parking);
            replaceNode(gates[j].node(pin), gates[i].node(pin));
            replaceNode(parking, gates[j].node(pin));
        }
    };
    std::vector<std::pair<int, int>> expected, kept;
    for (int i = 0; i < std::ssize(gates); ++i)
        for (int j = i + 1; j < std::ssize(gates); ++j) {
            // Measured anew for each pair, because swaps that were kept have changed the design
            // since the last one.
            const double before = recon::reconnectMarkedNets({}).length;
            exchange(i, j);
            // A swap counts only if it saves more than 1. Otherwise the same exchange is made
            // again, which undoes it.
            if (recon::reconnectMarkedNets({}).length < before - 1)
                expected.emplace_back(i, j);
            else
                exchange(i, j);
        }

    readDesign(pathOf("start.pcb"));
    recon::markAllNets(recon::NetMark::chosen, true);
    const auto nothing = [] {};
    // The last of the three callbacks notes the pairs that were kept. The lists are compared in
    // order too, so tryAllPairs has to go through the pairs as the loops above do, and decide each
    // on the board that the earlier swaps left.
    const auto keep = [&](int i, int j) { kept.emplace_back(i, j); };
    tryAllPairs(gates, {nothing, nothing, keep});
    // Keeps the comparison from passing on a board where hardly any swap pays.
    EXPECT_THAT(expected, SizeIs(Gt(20)));
    EXPECT_EQ(kept, expected);
}

TEST_F(Swapping, CancelAtTheEndRestoresTheDesignAndTheBackAnnotation)
{
    buildRandomBoard(8, 3);
    ASSERT_TRUE(qunf::createQunWorkFile() && qunf::qunRenameComp("IC1", "U1") && qunf::closeQunWorkFile());
    const Circuit before = circuit();
    const double lengthBefore = length();
    expectOptions();
    expectDialog("GANDREL_COMPLETE_DIALOG", [&](DialogUser user) {
        // Shows that swaps were made before the cancel, so that finding the old circuit afterwards
        // means something.
        EXPECT_NE(circuit(), before);
        user.cancel();
    });
    expectMessage(text::runCancelled);
    chooseCommand(ID_SWAP);

    EXPECT_EQ(circuit(), before);
    EXPECT_EQ(length(), lengthBefore);
    EXPECT_THAT(savedAnnotation(), AllOf(HasSubstr(".REN_COM"), Not(HasSubstr(".SWA"))));
}

TEST_F(Swapping, CancelInALaterPassUndoesOnlyThatPass)
{
    buildRandomBoard(20, 3);
    // Both rounds start from the same saved board, as the first leaves its swaps behind.
    writeDesign(pathOf("start.pcb"));
    // In the summary of the second pass, or in the progress dialog as that pass begins.
    for (const bool inSummary : {true, false}) {
        openFile(pathOf("start.pcb"));
        const Circuit before = circuit();
        Circuit afterFirstPass;
        Dialog progress = Dialog::none;
        expectOptions([](DialogUser user) { user.press(choices::singlePass); });
        // The progress dialog is only remembered when it opens. It is cancelled later, from inside
        // the summary's script, once the next pass has been asked for.
        expectDialog("GANDREL_PROGRESS_DIALOG", [&](DialogUser user) { progress = user.dialog; });
        expectDialog("GANDREL_PASS_SUMMARY_DIALOG", [&](DialogUser user) {
            afterFirstPass = circuit();
            user.press(passSummary::nextPass);
            if (!inSummary)
                DialogUser{progress}.cancel();
        });
        // A pass cancelled in the progress dialog never gets as far as its summary, so a second
        // one is expected in the other round only.
        if (inSummary)
            expectDialog("GANDREL_PASS_SUMMARY_DIALOG", [](DialogUser user) {
                EXPECT_EQ(user.text(passSummary::pass), "Pass : 2");
                user.cancel();
            });
        expectMessage(text::passCancelled);
        expectDialog("GANDREL_COMPLETE_DIALOG", [](DialogUser user) {
            // The cancelled pass is not counted.
            EXPECT_EQ(user.text(complete::passes), "1");
            user.ok();
        });
        chooseCommand(ID_SWAP);

        EXPECT_EQ(circuit(), afterFirstPass);
        // The annotation must lead to the circuit after the first pass, so nothing of the
        // cancelled pass may remain in it. Each round saves under a name of its own.
        EXPECT_EQ(afterFollowing(before, savedAnnotation(inSummary ? "summary" : "progress")), afterFirstPass);
    }
}

TEST_F(Swapping, CancelInTheProgressDialogOrAMissingLibraryChangesNothing)
{
    crossedComponent("U1", "DUAL");
    const Circuit before = circuit();
    expectOptions();
    expectDialog("GANDREL_PROGRESS_DIALOG", [](DialogUser user) { user.cancel(); });
    expectMessage(text::runCancelled);
    chooseCommand(ID_SWAP);

    // Without the parts index the run stops with a message before any progress dialog. The circuit
    // is compared once, after both runs.
    deleteFile(kelpra::getPartsIndexPath());
    expectOptions();
    expectMessage(text::libraryFailed);
    chooseCommand(ID_SWAP);
    EXPECT_EQ(circuit(), before);
}

TEST_F(Swapping, AFullDiscEndsTheRunAndChangesNothing)
{
    buildRandomBoard(8, 3);
    const double lengthBefore = length();
    expectOptions();
    expectMessage(text::designCopyFailed);
    {
        // The disc is full only within this block, which covers the whole run.
        const FullDisc full;
        chooseCommand(ID_SWAP);
    }
    EXPECT_EQ(length(), lengthBefore) << "not even reconnected";
}

TEST_F(Swapping, LeavesUnlikeGatesLockedPinsAndMissingPinsAlone)
{
    crossedComponent("U1", "UNLIKE", 1000);
    // The second gate of U2 has a pin that U2 lacks. Moving the first gate's connections there would move only two of
    // them, which would look shorter.
    const Handle wide = place("U2", "WIDE", 50, 100);
    wire(wide, 1, 450, 300);
    wire(wide, 2, 350, 300);
    wire(wide, 3, 250, 300);
    const Handle locked = crossedComponent("U3", "DUAL", 5000);
    // This tie to a via is all that sets U3 apart from the crossed DUAL of the first test, which
    // does swap. Here neither its gates nor its inputs may.
    board.connect("", Board::pin(locked, 0), board.via({900_thou, 4000_thou}));

    // Only U1's two inputs change places.
    EXPECT_THAT(swapAll(), Pair(0, 1));
    EXPECT_THAT(savedAnnotation(), HasSubstr(".SWA_PIN    U1         1     2"));
}

TEST_F(Swapping, InternalGatesStayInTheirComponent)
{
    // The post stands above pin 1 of U2, so going there would be shortest. The connection may only
    // move from pin 1 to pin 4 of U1, which is 300 thou nearer.
    wire(place("U1", "INSIDE", 1000), 1, 5000);
    place("U2", "INSIDE", 5000);
    EXPECT_THAT(swapAll(), Pair(1, 0));
    EXPECT_EQ(circuit(), (Circuit{{"P1.1", "U1.4"}}));
}

TEST_F(Swapping, PinsNumberedEvenOnlySwapToo)
{
    const Handle component = place("U1", "EVEN");
    // Pin 2 is at 1100 and pin 4 at 1300, each wired to the post above the other, so one exchange
    // makes both straight.
    wire(component, 2, 1300);
    wire(component, 4, 1100);
    EXPECT_THAT(swapAll(), Pair(0, 1));
    EXPECT_EQ(circuit(), (Circuit{{"P1.1", "U1.4"}, {"P2.1", "U1.2"}}));
}

TEST_F(Swapping, ANetThatIsNotChosenGivesNoFalseGain)
{
    const Handle component = place("U1", "INSIDE");
    wire(component, 1, 1000);
    // The chosen net is as long from pin 5 as from pin 2, and close enough to pin 5 to be worth a trial.
    const NodeRef left = Board::pin(board.component("L", {1000_thou, 1500_thou}, 1), 0);
    const NodeRef right = Board::pin(board.component("R", {1500_thou, 1500_thou}, 1), 0);
    board.connect("N", Board::pin(component, 1), left);
    board.connect("N", left, right);
    // Were the swap kept, the next pass would swap back, and so on for ever.
    expectOptions([](DialogUser user) {
        user.press(choices::singlePass);
        user.press(choices::chooseNets);
    });
    expectDialog("TOLLAM_CHOOSE_NETS", [](DialogUser user) {
        // NP1 joins pin 1 to the post straight above it. A gate swap would take it to pin 4 and
        // make it longer, but as it is not chosen, the measured length does not show that.
        user.chooseSeveral(chooseNets::chosen, {"NP1"});
        user.press(chooseNets::remove);
        user.ok();
    });
    expectDialog("GANDREL_COMPLETE_DIALOG", [](DialogUser user) {
        // From pin 2 to L is the root of 100² + 500², or 509.9, and from L to R is 500. The 1000
        // of NP1 is not in the sum.
        EXPECT_EQ(user.text(lengths::start), "1009.9");
        EXPECT_EQ(user.text(complete::gateSwaps), "0");
        user.ok();
    });
    chooseCommand(ID_SWAP);
}

TEST_F(Swapping, KeepsToTheAreaTheSelectionAndWhatIsNotFixed)
{
    crossedComponent("U1", "INSIDE", 1000);
    const Handle second = crossedComponent("U2", "INSIDE", 3000);
    setSymbolFixed(ItemClass::Component, crossedComponent("U3", "INSIDE", 5000), true);
    crossedComponent("U4", "INSIDE", 7000);
    board.area(AreaType::Placement, board.top, {0, 0, 4000_thou, 2000_thou}, "LOW");

    // Each run frees one more component, and INSIDE has no equivalent pins, so each gives exactly
    // one gate swap: U1 by the area, U2 by the selection, U4 by the whole board and U3 by
    // including what is fixed.
    EXPECT_THAT(swapAll([](DialogUser user) { user.choose(choices::area, "LOW"); }), Pair(1, 0));
    // This point is outside LOW, so the limit to the area must be lifted when the run ends.
    EXPECT_TRUE(recon::isInReconArea({5000_thou, 5000_thou}));

    setItemSelection(refTo(ItemClass::Component, second), true);
    EXPECT_THAT(swapAll([](DialogUser user) {
                    EXPECT_TRUE(user.checked(choices::selectedOnly));
                    EXPECT_FALSE(user.enabled(choices::area));
                }),
                Pair(1, 0));
    deselectAll();
    // The first row of the list takes the place of LOW, so that U4 at y = 7000 is reached. U3 is
    // still left out, being fixed.
    EXPECT_THAT(swapAll([](DialogUser user) { user.chooseRow(choices::area, 0); }), Pair(1, 0));
    EXPECT_THAT(swapAll([](DialogUser user) { user.check(choices::includeFixed); }), Pair(1, 0));
}

TEST_F(Swapping, SaysWhenThereIsNothingToSwap)
{
    expectOptions();
    expectMessage(text::nothingToSwap);
    chooseCommand(ID_SWAP);

    // Without a board outline or an area, there is nothing to keep to.
    delBoardItem(nextBoardItem(none));
    expectOptions([](DialogUser user) {
        EXPECT_FALSE(user.enabled(choices::useArea));
        EXPECT_FALSE(user.checked(choices::useArea));
        EXPECT_FALSE(user.enabled(choices::area));
    });
    expectMessage(text::nothingToSwap);
    chooseCommand(ID_SWAP);
}

TEST(SwapReport, LabelsGoOnWithTwoLetters)
{
    // Labels count from 0: 25 is the last single letter, 26 to 51 begin with A, and 52 is the
    // first that begins with B.
    EXPECT_THAT((std::array{elementLabel(0), elementLabel(25), elementLabel(26), elementLabel(52)}),
                ElementsAre("A", "Z", "AA", "BA"));
}

} // namespace
} // namespace torvane::test
