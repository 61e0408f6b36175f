// The dialogs of the output commands, as a user works them.
#include "common/errors/errors.hpp"
#include "output/morvik/ids.hpp"
#include "output/morvik/morvik.hpp"
#include "output/morvik/placement.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/hovrel/commands.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace morvik;
using namespace tamblo;
namespace common = morvik::common;
namespace str = morvik::str;
using Script = std::function<void(DialogUser)>;

// Fixture for the dialog tests. A test first registers what should appear, through expectDialog,
// expectFileDialog or expectMessage, and only then triggers the command or button that brings it
// up. Nested scripts therefore read from the outermost dialog inwards, and the press or ok at the
// end of a script sets off what was registered above it.
struct OutputDialogs : BoardTest {
    OutputDialogs() { board.outline({1000_thou, 1000_thou, 3000_thou, 2000_thou}); }

    static std::string saved(std::string_view key) { return getTorvaneProfileStringWithSection("Morvikess", key); }

    /// Presses a button that opens a dialog.
    static void visit(DialogUser user, ControlId button, std::string_view name, Script script)
    {
        // The script must be registered before the press, which is what opens the dialog.
        expectDialog(name, std::move(script));
        user.press(button);
    }

    /// Works in a command's main dialog, and cancels it.
    static void within(EventId command, Script script)
    {
        // The script runs while the main dialog is open, so it may open further dialogs and look
        // at the main controls afterwards. The cancel comes last, so no plot is made, and any
        // dialog that the script opens has to be closed by the script itself.
        expectDialog("MORVIK_MORVIK", [=](DialogUser user) {
            script(user);
            user.cancel();
        });
        chooseCommand(command);
    }

    // One level deeper than within: the command opens its main dialog, the button opens the named
    // one, and the script works there. Once the script has closed it, the main dialog is
    // cancelled.
    static void behind(EventId command, ControlId button, std::string_view name, Script script)
    {
        within(command, [=](DialogUser user) { visit(user, button, name, script); });
    }
};

TEST_F(OutputDialogs, EveryShippedDeviceLoads)
{
    std::optional<PPselections> run;
    // Each pair holds the device key kept in the profile and the machine name that the loaded
    // description must report. Other tests write the first key as "PhotoPlot", so this one also
    // relies on letter case not mattering.
    for (const auto& [key, machine] : {std::pair{"photoplot", "GERBER"}, {"PenPlot", "HPGL"}, {"DXF", "DXF"}}) {
        putTorvaneProfileStringWithSection("Morvikess", "Device", key);
        initPPselections(run, RunType::Artwork, true);
        EXPECT_EQ(run->deviceName, machine);
    }
    // The last device initialised was DXF, yet the photo plotter's aperture table has to be
    // present in the same run.
    EXPECT_THAT(run->photoPlotter->apertures, SizeIs(405));
    initPPselections(run, RunType::NcDrill, true);
    for (const DrillTool& tool : run->ncDrill->tools) {
        // The letter table is indexed by tool number and holds internal units, while tools are
        // sized in thou, hence the factor.
        EXPECT_EQ(run->letters.sizes[tool.number], tool.size * unitsPerThou);
        // The size in thou becomes three decimals of an inch: tool 1 with size 33 must appear as
        // ":T1C0.033:".
        EXPECT_THAT(readText(run->ncDrill->preDrillFile),
                    HasSubstr(tsprintfNT(":T%dC0.%03d:", tool.number, tool.size)));
    }
    // A ratio with a zero divisor is not taken over; the run gets the default scale instead.
    putTorvaneProfileStringWithSection("Morvikess", "Scale", "3:0");
    initPPselections(run, RunType::Artwork, true);
    EXPECT_EQ(run->scale, Ratio{});
}

TEST_F(OutputDialogs, ABadDescriptionNamesItsLineAndBlocksTheRun)
{
    within(ID_ARTWORK, [](DialogUser main) {
        visit(main, common::setUp, "MORVIK_DEVICE_SETUP", [](DialogUser user) {
            visit(user, common::setUp, "MORVIK_PHOTO_PLOTTER_SETUP", [](DialogUser plotter) {
                // Two file dialogs and two messages are queued for the one press below. The first
                // file fails on its opening line. The second has four acceptable lines, so the
                // error must name the fifth, "COD MORSE".
                expectFileDialog({writeText("letter.usr", "Dear Sir\n")});
                expectMessage(HasSubstr("Line 1 "));
                expectFileDialog({writeText("bad.usr", "PCB PHOTO\nFORMAT 2\nMAC G\nTYP PHOTO\nCOD MORSE\n")});
                expectMessage(HasSubstr("Line 5 "));
                plotter.press(setup::chooseDescription);
                plotter.ok();
            });
            user.cancel();
        });
        // Without a usable description the main dialog offers neither the run nor its options. The
        // expectation fails if even one of the two buttons is enabled.
        EXPECT_FALSE(main.enabled(okButton) || main.enabled(common::options));
    });
}

TEST_F(OutputDialogs, ACheckPlotBorrowsThePenPlotterAndCancelRestoresTheChoice)
{
    within(ID_CHECK_PLOT, [](DialogUser main) {
        visit(main, common::setUp, "MORVIK_DEVICE_SETUP", [](DialogUser user) {
            // A check plot may not go to the photo plotter, although that is the device in force
            // here.
            EXPECT_FALSE(user.enabled(devices::photoPlotter));
            visit(user, common::setUp, "MORVIK_PEN_PLOTTER_SETUP", [](DialogUser plotter) {
                EXPECT_THAT(plotter.rows(setup::ports), ElementsAre("COM1:", "COM2:", "LPT1:"));
                // The plotter's own dialog is closed with ok, so its output and port are saved
                // even though the device dialog around it is cancelled below.
                plotter.press(setup::toBoth);
                plotter.choose(setup::ports, "COM2:");
                plotter.ok();
            });
            user.press(devices::dxf);
            // The name follows the button at once, before anything is confirmed; the cancel then
            // has to bring HPGL back in the main dialog.
            EXPECT_EQ(user.text(common::deviceName), "DXF");
            user.cancel();
        });
        EXPECT_EQ(main.text(common::deviceName), "HPGL");
    });
    EXPECT_EQ(getTorvaneProfileStringWithSection("PenPlot", "Output"), "Port & File");
    EXPECT_EQ(getTorvaneProfileStringWithSection("PenPlot", "Port"), "COM2:");
    // The pen plotter only stood in for the photo plotter, which stays the device of the next artwork.
    EXPECT_EQ(saved("Device"), "PhotoPlot");
    within(ID_ARTWORK, [](DialogUser main) { EXPECT_EQ(main.text(common::deviceName), "GERBER"); });
    // Chosen by the user, it is the device from now on.
    within(ID_CHECK_PLOT, [](DialogUser main) {
        visit(main, common::setUp, "MORVIK_DEVICE_SETUP", [](DialogUser user) {
            user.press(devices::penPlotter);
            user.ok();
        });
    });
    EXPECT_EQ(saved("Device"), "PenPlot");
}

TEST_F(OutputDialogs, SendingASpoolFileLeavesWhereThePlotsGo)
{
    struct Case {
        const char* plotter;
        const char* output; ///< Empty for none in the profile.
        bool toPort;
    };
    // With no output in the profile, a plot goes to a file only. With "Port & File" both buttons
    // must be enabled.
    for (const auto& [plotter, output, toPort] : {Case{"PhotoPlot", "", false}, Case{"PenPlot", "Port & File", true}}) {
        putTorvaneProfileStringWithSection("Morvikess", "Device", plotter);
        // An empty output leaves the key unwritten, which is the case to test, rather than storing
        // an empty value.
        if (*output)
            putTorvaneProfileStringWithSection(plotter, "Output", output);
        // Escape and cancel are both tried, as each is a way to leave the spool dialog.
        for (const bool escape : {false, true}) {
            expectDialog("MORVIK_OUTPUT_SPOOL", [=](DialogUser user) {
                // The spool dialog enables the port even for a plotter whose plots go to a file.
                // The run dialog opened afterwards shows whether that leaked into the plotter's
                // own output choice.
                EXPECT_TRUE(user.enabled(launch::port));
                escape ? user.escape() : user.cancel();
            });
            chooseCommand(ID_OUTPUT_SPOOL);
        }
        within(ID_ARTWORK, [=](DialogUser main) {
            EXPECT_TRUE(main.enabled(launch::file)) << plotter;
            EXPECT_EQ(main.enabled(launch::port), toPort) << plotter;
        });
    }
}

TEST_F(OutputDialogs, CancellingEveryRunLeavesTheSettingsAsTheyWere)
{
    constexpr std::string_view sections[] = {"Morvikess", "Windows", "PenPlot", "PhotoPlot", "NCdrill", "DXF"};
    // Takes a copy of every entry in the listed sections, keyed by section and key, so that a
    // snapshot is not touched by later writes.
    const auto settings = [&] {
        std::map<std::pair<std::string, std::string>, std::string> values;
        for (const std::string_view section : sections)
            for (const ProfileEntry& entry : getTorvaneProfileSection(section))
                values[{std::string{section}, entry.key}] = entry.value;
        return values;
    };
    constexpr EventId commands[] = {ID_ARTWORK, ID_CHECK_PLOT, ID_DRILL_DRAWING, ID_NC_DRILL, ID_OUTPUT_SPOOL};
    const auto cancelEach = [&](bool escape) {
        for (const EventId command : commands) {
            // The spool command opens a dialog of its own; the other four share the main one.
            expectDialog(command == ID_OUTPUT_SPOOL ? "MORVIK_OUTPUT_SPOOL" : "MORVIK_MORVIK",
                         [=](DialogUser user) { escape ? user.escape() : user.cancel(); });
            chooseCommand(command);
        }
    };
    for (const char* device : {"Windows", "PenPlot", "PhotoPlot", "DXF"}) {
        putTorvaneProfileStringWithSection("Morvikess", "Device", device);
        // Once every run has written its keys, some are given choices that no run makes for itself: a scale for the
        // plots, an output of each plotter's own.
        cancelEach(false);
        putTorvaneProfileStringWithSection("Morvikess", "Scale", "2:1");
        putTorvaneProfileIntWithSection("Morvikess", "AutoScale", 1);
        putTorvaneProfileIntWithSection("Morvikess", "Rotation", 900);
        putTorvaneProfileStringWithSection("PenPlot", "Output", "Port & File");
        putTorvaneProfileStringWithSection("PenPlot", "Port", "COM2:");
        putTorvaneProfileStringWithSection("PhotoPlot", "Output", "File");
        putTorvaneProfileStringWithSection("PhotoPlot", "Port", "LPT1:");
        putTorvaneProfileStringWithSection("Morvikess", "InputSpool", writeText("earlier.SPL", "U"));
        // Taken after the first round of cancelled runs and after the choices above, so the keys
        // that those runs write are already part of it.
        const auto before = settings();
        for (const bool escape : {false, true}) {
            cancelEach(escape);
            // A key that was there before must keep its value. One that turns up only now may hold
            // nothing but "(none)".
            for (const auto& [key, value] : settings())
                EXPECT_EQ(value, before.contains(key) ? before.at(key) : "(none)")
                    << device << (escape ? " escaped: " : " cancelled: ") << key.first << " " << key.second;
        }
    }
}

// Three sends to the port: one that succeeds, one that fails with the system's error text, and one
// that fails with the program's own port message. Which text appears depends on the WindowsNT
// setting. In all three the spool file offered afterwards must be the earlier one, because a plot
// for the port alone leaves no file behind.
TEST_F(OutputDialogs, APlotSentToThePortSaysWhenItFailedAndLeavesNoFileToSendAgain)
{
    struct Case {
        const char* device;
        bool windowsNT;
        std::string message; ///< Empty for none.
    };
    const std::string earlier = writeText("earlier.SPL", "U");
    const std::string port = "/nowhere (port COM1:)";
    // Case keeps only a pointer to the device name, so this string has to outlive the loop.
    const std::string null = ownDevice("/dev/null");
    for (const auto& [device, windowsNT, message] :
         {Case{null.c_str(), true, ""}, Case{"/nowhere", true, getErrorString(SystemError::fileNotFound)},
          Case{"/nowhere", false, formatString(str::portFailed, port)}}) {
        putTorvaneProfileStringWithSection("PortDevices", "COM1:", device);
        putTorvaneProfileIntWithSection("System", "WindowsNT", windowsNT);
        putTorvaneProfileStringWithSection("PhotoPlot", "Output", "Port");
        putTorvaneProfileStringWithSection("PhotoPlot", "Port", "COM1:");
        putTorvaneProfileStringWithSection("Morvikess", "InputSpool", earlier);
        expectDialog("MORVIK_MORVIK", [=](DialogUser user) {
            // Registered inside the main dialog's script because the check dialog, and any failure
            // message after it, come up in answer to the ok below.
            expectDialog("MORVIK_CHECK_CONTINUE", [](DialogUser check) { check.ok(); });
            if (!message.empty())
                expectMessage(AllOf(HasSubstr(message), HasSubstr(port)));
            user.ok();
        });
        chooseCommand(ID_ARTWORK);
        // What the plot's dialog keeps is saved again when it closes.
        within(ID_ARTWORK, [](DialogUser) {});
        expectDialog("MORVIK_OUTPUT_SPOOL", [&](DialogUser user) {
            EXPECT_EQ(user.text(launch::spoolFile), earlier) << device;
            user.cancel();
        });
        chooseCommand(ID_OUTPUT_SPOOL);
    }
}

// The counterpart of the port-only test: here the plot is also written to a file, so a failed send
// must still leave a complete film, and that film replaces the earlier file in the spool dialog.
TEST_F(OutputDialogs, APlotForThePortAndAFileSaysWhenTheSendFailedAndOffersTheFile)
{
    putTorvaneProfileStringWithSection("PortDevices", "COM1:", "/nowhere");
    putTorvaneProfileStringWithSection("PhotoPlot", "Output", "Port & File");
    putTorvaneProfileStringWithSection("PhotoPlot", "Port", "COM1:");
    putTorvaneProfileStringWithSection("Morvikess", "InputSpool", writeText("earlier.SPL", "U"));
    const std::string film = pathOf("film.SPL");
    const std::string port = "/nowhere (port COM1:)";
    for (const bool windowsNT : {true, false}) {
        putTorvaneProfileIntWithSection("System", "WindowsNT", windowsNT);
        // Removes the film of the previous pass, so that the text read below can only come from
        // this one.
        deleteFile(film);
        expectDialog("MORVIK_MORVIK", [=](DialogUser user) {
            expectFileDialog({film});
            expectDialog("MORVIK_CHECK_CONTINUE", [](DialogUser check) { check.ok(); });
            expectMessage(AllOf(
                HasSubstr(windowsNT ? getErrorString(SystemError::fileNotFound) : formatString(str::portFailed, port)),
                HasSubstr(port)));
            user.ok();
        });
        chooseCommand(ID_ARTWORK);
        // M02* ends a Gerber file, so finding it shows that the film was written to its end
        // although the send failed.
        EXPECT_THAT(readText(film), HasSubstr("M02*")) << windowsNT;
        within(ID_ARTWORK, [](DialogUser) {});
        expectDialog("MORVIK_OUTPUT_SPOOL", [&](DialogUser user) {
            EXPECT_EQ(user.text(launch::spoolFile), film) << windowsNT;
            user.cancel();
        });
        chooseCommand(ID_OUTPUT_SPOOL);
    }
}

TEST_F(OutputDialogs, APortThatCannotBeOpenedIsNamedWithItsDevice)
{
    // A path in the test's own directory at which no file was created, so opening it fails with
    // fileNotFound.
    const std::string device = pathOf("lp0");
    putTorvaneProfileStringWithSection("PortDevices", "LPT1:", device);
    putTorvaneProfileIntWithSection("System", "WindowsNT", 1);
    putTorvaneProfileStringWithSection("Morvikess", "Device", "PenPlot");
    putTorvaneProfileStringWithSection("PenPlot", "Port", "LPT1:");
    putTorvaneProfileStringWithSection("Morvikess", "InputSpool", writeText("plot.SPL", "IN;PU;"));
    expectDialog("MORVIK_OUTPUT_SPOOL", [&](DialogUser user) {
        // The port offered is that of the current device's section, here PenPlot.
        EXPECT_EQ(user.text(launch::port), "LPT1:");
        expectMessage(AllOf(HasSubstr(getErrorString(SystemError::fileNotFound)), HasSubstr(device + " (port LPT1:)")));
        user.ok();
    });
    chooseCommand(ID_OUTPUT_SPOOL);
}

TEST_F(OutputDialogs, OptionsAreCheckedAndSavedEvenAfterCancel)
{
    // Both helpers cancel the main dialog at the end, yet the options have to be saved, because
    // the options dialogs themselves are closed with ok.
    behind(ID_NC_DRILL, common::options, "MORVIK_NCDRILL_OPTIONS", [](DialogUser user) {
        user.check(option::plated, false);
        // A refused value brings a message and leaves the dialog open, so the same script can type
        // a better one and press ok again.
        user.type(option::columns, "-2");
        expectMessage(_);
        user.ok();
        user.type(option::columns, "3");
        user.ok();
    });
    behind(ID_DRILL_DRAWING, common::options, "MORVIK_DRILL_DRAWING_OPTIONS", [](DialogUser options) {
        visit(options, option::letters, "MORVIK_DRILL_LETTERS", [](DialogUser user) {
            // Row 27 holds the letter "a", and its size is saved under the same number, as
            // DrillLetter27.
            user.chooseRow(lettering::sizes, 27);
            visit(user, lettering::change, "MORVIK_CHANGE_DRILL_LETTER", [](DialogUser letter) {
                EXPECT_EQ(letter.text(lettering::letter), "a");
                letter.type(lettering::size, "33");
                letter.ok();
            });
            // One above the limit of 500 that the message has to mention.
            user.type(lettering::lineWidth, "501");
            expectMessage(HasSubstr("500"));
            user.ok();
            user.type(lettering::lineWidth, "5");
            user.ok();
        });
        options.ok();
    });
    // Two values joined: "0" for plated switched off and "3" for the columns. The refused -2 must
    // not be what was kept.
    EXPECT_EQ(saved("Plated") + saved("XCount"), "03");
    // The size is typed in thou but stored in internal units.
    EXPECT_EQ(saved("DrillLetter27"), std::to_string(33_thou));
}

TEST_F(OutputDialogs, ThePlotIsScaledTypedAndDraggedIntoPlace)
{
    behind(ID_ARTWORK, launch::placement, "MORVIK_SCALE_AND_POSITION", [](DialogUser user) {
        // A zero numerator, both parts zero, and a numerator just above 1000. Each is reported in
        // the dialog while it is typed, and again as a message when ok is pressed, which leaves
        // the dialog open for the next.
        for (const char* bad : {"0:1", "0:0", "1001:1"}) {
            user.type(placing::scale, bad);
            EXPECT_EQ(user.text(placing::message), loadString(str::badScale));
            expectMessage(str::badScale);
            user.ok();
        }
        // A valid scale with too large a result: the outline is 2000 thou wide, so 20:1 makes it
        // 40000. This is shown as a notice, not as a bad scale.
        user.type(placing::scale, "20:1");
        EXPECT_EQ(user.text(placing::message), loadString(str::outsidePage));
        user.type(placing::scale, "5:1");
        user.choose(placing::rotation, "90 degrees");
        // Typing the position that is already there still counts as placing by hand, and switches
        // automatic positioning off.
        user.type(placing::x, user.text(placing::x));
        EXPECT_FALSE(user.checked(placing::autoPosition));
        user.choose(placing::type, "Centre");
        EXPECT_NEAR(std::stod(user.text(placing::x)), 16000, 0.1);
        // The drag is purely horizontal: x must grow from 16000 to more than 17000, while y stays
        // at 16000.
        user.drag(placing::preview, {100, 100}, {130, 100});
        EXPECT_GT(std::stod(user.text(placing::x)), 17000);
        EXPECT_NEAR(std::stod(user.text(placing::y)), 16000, 0.1);
        savePicture(user.dialog, "placed");
        user.ok();
    });
    // Two values joined: "5:1" and "900", as 90 degrees is kept in tenths of a degree.
    EXPECT_EQ(saved("Scale") + saved("Rotation"), "5:1900");
}

TEST(Placement, AutomaticScaleTurnsThePlotWhenThatFitsBetter)
{
    // The plot is 30 by 10 mm and the area 10 by 20 mm, offset by 5 units. Upright, the width
    // limits the scale to 10/30. Turned, the plot is 10 by 30, and the smaller of 10/10 and 20/30
    // gives 2/3, the 200:300 expected below.
    PPselections run{.bounds = {0, 0, 30_mm, 10_mm}, .deviceArea = {5, 5, 10_mm + 5, 20_mm + 5}, .autoScale = true};
    placeAutomatically(run);
    EXPECT_EQ(run.rotation, 900);
    EXPECT_EQ(run.scale, (Ratio{200, 300}));
    EXPECT_TRUE(placeAndTestFit(run));
}

TEST_F(OutputDialogs, AFailedCheckCannotBeClosedIntoARun)
{
    // A drilled hole whose size has no drill letter makes the check fail.
    board.via({1500_thou, 1500_thou}, board.viaCode({.width = 60_thou, .drill = 33_thou}));
    expectDialog("MORVIK_MORVIK", [](DialogUser user) {
        expectFileDialog({pathOf("holes.SPL")});
        expectDialog("MORVIK_CHECK_CONTINUE", [](DialogUser check) {
            EXPECT_THAT(check.rows(checking::lines), Contains(HasSubstr("No letter")));
            EXPECT_FALSE(check.enabled(okButton));
            // Closing the window has to count as a cancel, since ok is disabled and the run must
            // not go on.
            expectMessage(HasSubstr("cancelled"));
            check.closeWindow();
        });
        user.ok();
    });
    chooseCommand(ID_DRILL_DRAWING);
}

TEST_F(OutputDialogs, APowerPlaneNeedsItsLayerAloneAndItsNet)
{
    // Expects the command to end in a message. No dialog is registered, as a refused command must
    // not get as far as opening one.
    const auto refused = [](Matcher<std::string> why) {
        expectMessage(why);
        chooseCommand(ID_POWER_PLANE);
    };
    refused(loadString(str::notOneLayer));
    // Leaves only the top layer visible, which satisfies the first condition and exposes the
    // second: it is not a power plane.
    for (const Layer layer : each(nextLayerItem))
        setDisLayerVisible(layer, layer == board.top);
    refused(HasSubstr("not a power plane"));
    const Layer plane = addLayerItem(LayerType::PowerPlane);
    // The layer's name is also the name of the net that is looked up, so GND is missing until the
    // net is added below.
    putLayerName(plane, "GND");
    setDisLayerVisible(board.top, false);
    refused(HasSubstr("no net \"GND\""));

    addNetItem("GND");
    setDisCategoryVisible(ItemClass::Via, false);
    setDisCategoryTruesize(ItemClass::Route, false);
    // The plane is now accepted, and two warnings follow: first the hidden vias as the sole entry
    // in the list of what is left out, then the routes not shown at true size. Cancelling the
    // second ends the command without a dialog.
    expectMessage(HasSubstr("plotted:\n\nVias\n\n"));
    expectMessage(HasSubstr("Routes"), Answer::cancel);
    chooseCommand(ID_POWER_PLANE);
}

TEST_F(OutputDialogs, ACancelledPrintKeepsItsOptions)
{
    for (const bool again : {false, true}) {
        expectDialog("MORVIK_PRINT", [=](DialogUser print) {
            EXPECT_TRUE(print.checked(printing::wholeDesign));
            visit(print, common::options, "MORVIK_PRINT_OPTIONS", [=](DialogUser user) {
                // Unchecked on the first pass and checked on the second: the options' ok keeps the
                // choice although the print itself is cancelled.
                EXPECT_EQ(user.checked(printing::oneColour), again);
                user.check(printing::oneColour);
                user.ok();
            });
            print.cancel();
        });
        chooseCommand(ID_PRINT);
    }
}

TEST_F(OutputDialogs, TheDesignReferenceIsStored)
{
    expectDialog("MORVIK_DESIGN_REF", [](DialogUser user) {
        // The fields are in thou, so "120" is stored as 120_thou.
        user.type(morvik::reference::x, "120");
        user.type(morvik::reference::y, "30");
        user.ok();
    });
    chooseCommand(ID_DESIGN_REFERENCE);
    EXPECT_EQ(getDesignReference(), (DsPoint{120_thou, 30_thou}));
}

} // namespace
} // namespace torvane::test
