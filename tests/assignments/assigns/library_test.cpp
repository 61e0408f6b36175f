// The report, a library's own codes, and the refresh from the library.

#include "assignments.hpp"

#include "assignments/assigns/assigns.hpp"
#include "common/dyn/shelvo.hpp"
#include "common/reports/ids.hpp"
#include "common/settings/ids.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::test {
namespace {

/// Sends a report to a file alone.
void expectReport(const std::string& name, const Script& first = {})
{
    // The script runs after this function has returned, so the name and the inner script are
    // captured by copy.
    expectDialog("REPORTS_REPORT", [=](DialogUser user) {
        // Calling an empty function would throw, so the default is skipped. A given script runs
        // before the destinations are set.
        if (first)
            first(user);
        user.check(destination::copy);
        user.check(destination::view, false);
        expectFileDialog({pathOf(name)});
        user.press(destination::browse);
        user.ok();
    });
}

/// A component library of two layers, one pad and one text code.
std::string makeLibrary()
{
    // This is the path where the refresh looks for the component library, so the file made here is
    // the one it reads.
    const std::string path = dynGetLibPath(LibraryType::Component);
    // The library is built in a design of its own, and the tests go on with their board
    // afterwards.
    const ScratchDesign library{DesignType::ComponentLibrary};
    for (const auto& [name, physical] : {std::pair{"Top Copper", 1}, {"Solder Side", 2}}) {
        const Layer layer = addLayerItem(LayerType::Electrical);
        putLayerName(layer, name);
        putLayerPhysicalLayer(layer, physical);
    }
    // The pad is 62 wide in general and 66 on Top Copper, against 60 on the board. A refresh thus
    // has one general and one layer difference to carry over.
    putAssPad(addAssPad("Round 60/32", {.width = 62_thou, .drill = 32_thou}), findLayerName("Top Copper"),
              {.width = 66_thou, .drill = 32_thou});
    addAssTex("Small", {34_thou, 44_thou, 6_thou});
    // The board has no such code. It shows that a refresh updates shared codes but brings in no
    // new ones.
    addAssTex("Only Here", {1_thou, 1_thou, 1_thou});
    deleteFile(path);
    // The steps depend on one another, and the chain stops at the first that fails. Writing takes
    // the current design, so it has to happen while the scratch design is still in place.
    EXPECT_TRUE(createLibrary(path, LibraryType::Component) && openLibraryWrite(path, LibraryType::Component) &&
                writeLibrary() && closeLibrary());
    return path;
}

TEST_F(Assignments, TheReportListsTheKindsInOrderAndCanKeepToUsedCodes)
{
    // Puts Power to use, so that it stays in the report of used codes while Heavy drops out.
    board.route("A", board.top, {{0, 0}, {100_thou, 0}}, findAssName(Kind::Route, "Power"));
    expectDialog("ASSIGNS_MAIN_PCB", [](DialogUser user) {
        expectReport("all.rep");
        user.press(overview::report);
        expectReport("used.rep", [](DialogUser destinations) {
            expectDialog("ASSIGNS_REPORT_OPTIONS", [](DialogUser options) {
                options.press(report::usedCodes);
                options.ok();
            });
            destinations.press(destination::options);
        });
        user.press(overview::report);
        // Reporting changes nothing, so the button has not turned to Close.
        EXPECT_EQ(user.text(cancelButton), "Cancel");
        user.cancel();
    });
    chooseCommand(ID_ASSIGNMENTS);

    EXPECT_THAT(readText("all.rep"),
                ContainsRegex("Line Width Codes.*Text Codes.*Copper Codes.*Crosshatch Codes.*Route Codes.*Layer Pair "
                              "Codes.*Spacing Codes.*Pad Codes.*Via Codes"));
    EXPECT_THAT(
        readText("all.rep"),
        HasSubstr("  Oblong 24x60         Top Resist                   32.0       Finger          0.0          Yes\n"
                  "                                                     0.0         18.0         18.0\n\n"));
    // Spacing rules are listed even when the report keeps to used codes.
    EXPECT_THAT(readText("used.rep"), AllOf(HasSubstr("  Power "), Not(HasSubstr("  Heavy ")),
                                            HasSubstr(getAssSpcName(SpacingCode::HoleHole))));
}

TEST_F(Assignments, RefreshPreviewsTheDifferencesAndAppliesJustThose)
{
    makeLibrary();
    const Code round = findAssName(Kind::Pad, "Round 60/32");
    // Compared at the end to show that the refresh neither adds Only Here nor deletes the codes
    // that the library lacks.
    const int textCodes = getAssNumberCodes(Kind::Text);
    inEditor(overview::refresh, "ASSIGNS_DOWNLOAD", [&](DialogUser user) {
        expectReport("preview.rep");
        user.press(refresh::preview);
        // Answering no leaves the dialog open and the pad at 60. The second OK asks again and goes
        // ahead.
        expectMessage(assigns::str::refreshCodesQuestion, Answer::no);
        user.ok();
        EXPECT_EQ(getAssPad(round).width, 60_thou);
        expectMessage(assigns::str::refreshCodesQuestion, Answer::yes);
        user.ok();
    });

    EXPECT_THAT(
        readText("preview.rep"),
        AllOf(HasSubstr("     Round 60/32\n"
                        "          (All layers)\n"
                        "               Width                    60.0                62.0\n"
                        "          Top Copper\n"
                        "               Width                    60.0                66.0\n"),
              HasSubstr(
                  "Text Codes that the library lacks\n---------------------------------\n     Normal\n     Large\n"),
              Not(HasSubstr("Only Here"))));
    // The bottom layer has no definition of its own in the library, so it follows the general 62,
    // while the top gets 66.
    EXPECT_EQ(getAssPad(round, board.bottom).width, 62_thou);
    EXPECT_EQ(getAssPad(round, board.top).width, 66_thou);
    EXPECT_EQ(getAssTex(findAssName(Kind::Text, "Small")).height, 44_thou);
    EXPECT_EQ(getAssNumberCodes(Kind::Text), textCodes);
}

TEST_F(Assignments, RefreshKeepsALayerThatAlreadyHadTheLibrarysSize)
{
    makeLibrary();
    const Code round = findAssName(Kind::Pad, "Round 60/32");
    // The board already has 66 on all layers, so the top layer seems to need no change. But the
    // general width drops to 62, and the top would drop with it unless the refresh gives it a
    // definition of its own.
    putAssPad(round, PseudoLayer::All, {.width = 66_thou, .drill = 32_thou});
    inEditor(overview::refresh, "ASSIGNS_DOWNLOAD", [](DialogUser user) {
        expectMessage(assigns::str::refreshCodesQuestion, Answer::yes);
        user.ok();
    });
    EXPECT_EQ(getAssPad(round).width, 62_thou);
    EXPECT_EQ(getAssPad(round, board.top).width, 66_thou);
}

TEST_F(Assignments, TheLayersDialogTakesTheLibrarysNamesEvenFromOneAnother)
{
    makeLibrary();
    // Each layer now bears the name that the other should get, so renaming them one at a time
    // would meet a name still in use. The top layer gives up its name here before the bottom takes
    // it.
    ASSERT_TRUE(putLayerName(board.top, "Solder Side") && putLayerName(board.bottom, "Top Copper"));
    expectDialog("SETTINGS_LAYERS", [](DialogUser user) {
        expectDialog("ASSIGNS_DOWNLOAD", [](DialogUser refresher) {
            expectMessage(assigns::str::refreshLayersQuestion, Answer::yes);
            refresher.ok();
        });
        user.press(settings::ids::layerControl::refresh);
        // This OK must keep the refreshed names and not write back those that the dialog opened
        // with.
        user.ok();
    });
    chooseCommand(ID_LAYERS);
    EXPECT_EQ(getLayerName(board.top), "Top Copper");
    EXPECT_EQ(getLayerName(board.bottom), "Solder Side");
}

TEST_F(Assignments, ALibraryIsEditedInItsFileAndKeepsItsOwnLayerCount)
{
    const std::string path = makeLibrary();
    const DesignHandle design = getDesignHandle();
    // Units and layer count differ from the library's on purpose: the units should carry over into
    // its editor, the count of 6 should not.
    putDesignTechnology({.units = Units::Mm, .precision = 2, .maxPhysicalLayer = 6});
    expectDialog("ASSIGNS_MAIN_COM", [](DialogUser user) {
        // A library is itself the source of a refresh, so the button is hidden.
        EXPECT_FALSE(isControlShown(user.dialog, overview::refresh));
        expectDialog("ASSIGNS_LWIDASS", [](DialogUser widths) {
            widths.type(editor::width, "0.3");
            expectName("TOLLAM_GET_NEW_NAME", "Metric");
            widths.press(editor::add);
            // Add has already stored the width, so Cancel here and in the overview still leaves it
            // in the library file.
            widths.cancel();
        });
        user.press(overview::lineWidths);
        user.cancel();
    });
    changeLibraryAssignments(GUIgetMainWindow(), LibraryType::Component, path);
    EXPECT_EQ(getDesignHandle(), design);

    // For a file that does not exist a message comes, whatever its text, and no overview is
    // expected.
    expectMessage(_);
    changeLibraryAssignments(GUIgetMainWindow(), LibraryType::Component, pathOf("absent.lib"));

    const ScratchDesign library{DesignType::ComponentLibrary};
    // Reads the file afresh, so the checks see what was written to it. The typed 0.3 was taken as
    // millimetres, the unit of the open board.
    ASSERT_TRUE(openLibraryRead(path, LibraryType::Component) && readLibrary() && closeLibrary());
    EXPECT_EQ(getAssLwid(findAssName(Kind::LineWidth, "Metric")), 0.3_mm);
    EXPECT_EQ(getMaxPhysicalLayer(), 2);
}

} // namespace
} // namespace torvane::test
