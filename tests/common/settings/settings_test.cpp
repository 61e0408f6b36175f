// The preferences and the set-up dialogs, as a user works them.
#include "common/settings/settings.hpp"

#include "common/settings/ids.hpp"
#include "common/tollam/tollam.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/board/board.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

using namespace settings::ids;

// Shared by the captureless hooks. It outlives a single test, so the fixture empties it.
std::vector<EventId> eventsSeen;

struct Settings : WindowTest {
    // Built before the constructor body runs, so the events of building it are not recorded.
    Board board;

    Settings()
    {
        initPreferences();
        eventsSeen.clear();
        // The explicit EventId gives the list one element type. Each hook notes its event and
        // returns true.
        for (const EventId id : {EventId{EV_UNITS_CHANGED}, EventId{EV_GRID_CHANGED}, EventId{EV_REDRAW_REQUESTED}})
            hookEvent(id, Window::any, [](EventRecord& event) { return eventsSeen.push_back(event.id), true; });
        // Building the board may have marked the design as modified. Clearing that lets a test see
        // whether a dialog did so.
        putDesignStatus({});
    }

    static void run(EventRoutine command, std::string_view templateName, std::function<void(DialogUser)> script)
    {
        // The script has to be in place first, because the command opens the dialog and returns
        // only when it has closed. Settling afterwards delivers queued events before the caller
        // checks them.
        expectDialog(templateName, std::move(script));
        EventRecord event{.window = GUIgetMainWindow()};
        EXPECT_TRUE(command(event));
        settle();
    }

    /// Presses OK, and expects to be sent back to a field.
    static void expectRefusal(DialogUser user, ControlId field, const std::string& words)
    {
        // Queued before OK is pressed, since the message appears during that press.
        expectMessage(HasSubstr(words));
        user.ok();
        EXPECT_TRUE(user.isOpen());
        EXPECT_EQ(user.focus(), field);
    }

    /// Adds an entry to the dialog's table, or changes the named one, and confirms it.
    static void edit(DialogUser user, const std::string& row, std::string_view templateName,
                     std::function<void(DialogUser)> script)
    {
        // An empty row name means a new entry, so nothing is selected and the add button is used
        // below.
        if (!row.empty())
            user.choose(control::list, row);
        expectDialog(templateName, [script](DialogUser entry) {
            script(entry);
            entry.ok();
        });
        user.press(row.empty() ? control::add : control::change);
    }
};

TEST_F(Settings, PreferencesAreCheckedAndOutliveTheRun)
{
    using namespace preferenceControl;
    // Writing a file creates the folder "mine", which the dialog then accepts. The folder
    // "missing" is not created.
    writeText("mine/note", "");
    run(setupPreferences, "SETTINGS_PREFERENCES", [](DialogUser user) {
        user.type(libraryFolder, pathOf("missing"));
        expectRefusal(user, libraryFolder, "does not exist");
        user.type(libraryFolder, pathOf("mine"));
        user.type(directTolerance, "7");
        // A refused OK leaves the dialog open with the earlier entries in place, so the script can
        // correct one field and go on.
        expectRefusal(user, directTolerance, "0 to 6");
        user.type(tolerance, "10");
        user.type(rotationStep, "22.5");
        user.choose(rotationDirection, "Clockwise");
        user.check(dynamicText, false);
        user.ok();
    });
    // Stepping the mode is stored too: after the reload below it is still AnyAngle.
    EXPECT_EQ(nextSegmentMode(), SegmentMode::Orthogonal);
    EXPECT_EQ(nextSegmentMode(), SegmentMode::AnyAngle);

    // Reads the profile again, as a new run of the program would.
    initPreferences();
    EXPECT_EQ(getLibraryDirectory(), pathOf("mine") + '/');
    // The step is held in tenths of a degree, so 22.5 becomes 225.
    EXPECT_EQ(getRotationStep(), 225);
    EXPECT_EQ(getRotationDirection(), RotationDirection::Clockwise);
    EXPECT_EQ(getSegmentMode(), SegmentMode::AnyAngle);
    EXPECT_FALSE(isDynamicText());
    EXPECT_TRUE(getDamageRepair());
}

TEST_F(Settings, AFreshOrMangledProfileGivesUsableValues)
{
    // 30 is not a segment mode and falls back to Diagonal, while a rotation step of 0 is raised to
    // 1.
    putTorvaneProfileIntWithSection("Preferences", "SegmentMode", 30);
    putTorvaneProfileIntWithSection("Preferences", "RotationStep", 0);
    initPreferences();
    EXPECT_EQ(getSegmentMode(), SegmentMode::Diagonal);
    EXPECT_EQ(getRotationStep(), 1);
    EXPECT_EQ(directoryExists(getLibraryDirectory()), true);
}

TEST_F(Settings, ThePickRadiusFollowsTheWindowsScale)
{
    const Window window = GUIgetActiveGraphicsWindow();
    const NodeRef via = board.via({50_mm, 50_mm});
    // Makes one pixel cover 1 mm, so the tolerance of 6 mm is six pixels. The point picked lies 5
    // mm from the via's centre and hits it.
    GUIsetWorldRect(window, {0, 0, getClientRect(window).width() * 1_mm, 600_mm});
    EXPECT_EQ(getPickTolerance(), 6_mm);
    EXPECT_EQ(pickAtPoint({55_mm, 50_mm}), refTo(ItemClass::Via, via.item));
    // Zoomed in, six pixels cover far less: in a client area 800 pixels wide, 6 * 80 / 800 = 0.6
    // mm. The same point now misses.
    GUIsetWorldRect(window, {0, 0, 80_mm, 60_mm});
    EXPECT_EQ(pickAtPoint({55_mm, 50_mm}), std::nullopt);
}

TEST_F(Settings, UnitsBringTheirUsualDecimalsAndAreAnnounced)
{
    run(setupUnits, "SETTINGS_UNITS", [](DialogUser user) {
        user.choose(unitsControl::units, "Millimetres");
        // Choosing the unit also set its usual three decimals, before anything was typed in that
        // field.
        EXPECT_THAT(user.text(unitsControl::example), HasSubstr("25.400 mm"));
        user.type(unitsControl::decimals, "12");
        expectRefusal(user, unitsControl::decimals, "0 to 8");
        user.type(unitsControl::decimals, "2");
        user.ok();
    });
    EXPECT_EQ(dsuToUserUnitString(1_mm), "1.00");
    // One event for the whole dialog, although the unit and the decimals both changed.
    EXPECT_THAT(eventsSeen, ElementsAre(EV_UNITS_CHANGED));
}

TEST_F(Settings, ANamedGridBecomesTheWorkingOneAndUntouchedSizesStayExact)
{
    using namespace gridControl;
    // One decimal is too coarse to show some grid sizes. A field that the user leaves alone must
    // therefore not be read back from its rounded text, which the screen grid checks.
    putDesignTechnology({Units::Mm, 1, 2});
    const Grid screenGrid = getDesignGrid(GridId::Screen);
    // Gives the dialog a name to clash with, and an entry to remove later.
    addDesignUserGrid({.xStep = 5, .yStep = 5, .name = "OLD"});
    run(setupGrids, "SETTINGS_GRIDS", [](DialogUser user) {
        edit(user, "", "SETTINGS_GRID", [](DialogUser grid) {
            grid.type(control::name, "OLD");
            expectRefusal(grid, control::name, "already in use");
            grid.type(control::name, "THIRDS");
            grid.press(of(named, byFraction));
            grid.type(of(named, length), "1");
            grid.type(of(named, divisor), "0");
            expectRefusal(grid, of(named, divisor), "whole number");
            grid.type(of(named, divisor), "3");
        });
        user.press(useForWorking);
        user.choose(control::list, "OLD");
        user.press(control::remove);
        user.ok();
    });
    // A third of 1 mm is stored as 33333 whole units. The length and the divisor are kept beside
    // it, so the fraction is not lost to rounding.
    EXPECT_EQ(getDesignGrid(GridId::Working), (Grid{true, 1_mm, 3, 33333, 33333, "THIRDS"}));
    EXPECT_EQ(getDesignGrid(GridId::Screen), screenGrid);
    EXPECT_NE(findDesignUserGrid("THIRDS"), none);
    EXPECT_EQ(findDesignUserGrid("OLD"), none);
    // Adding, using and removing grids is announced once, when the dialog is confirmed.
    EXPECT_THAT(eventsSeen, ElementsAre(EV_GRID_CHANGED, EV_REDRAW_REQUESTED));
}

TEST_F(Settings, AGridTooLargeForALengthIsRefusedWithItsRange)
{
    using namespace gridControl;
    initTollam();
    const Grid workingGrid = getDesignGrid(GridId::Working);
    run(setupGrids, "SETTINGS_GRIDS", [](DialogUser user) {
        // Ranges from lengths about twice the limit to numbers too large for 64 bits and a huge
        // negative one. All must give the same range message, and none may wrap round to a value
        // that passes.
        for (const char* typed : {"845000", "846000", "1e12", "99999999999999999999", "-1e25"}) {
            user.type(of(working, xStep), typed);
            expectRefusal(user, of(working, xStep), "Enter a value from 0.1 to 422733.0.");
        }
        user.cancel();
    });
    // The limit is the same length in the new unit: 422733 thou * 0.0254 = 10737.418 mm. It is
    // rounded down to 10737.41, so the largest value offered is itself within range.
    putDesignTechnology({Units::Mm, 2});
    run(setupGrids, "SETTINGS_GRIDS", [](DialogUser user) {
        user.press(of(screen, byFraction));
        user.type(of(screen, length), "21475");
        expectRefusal(user, of(screen, length), "Enter a value from 0.01 to 10737.41.");
        user.cancel();
    });
    // Both dialogs were cancelled, so nothing typed in them reached the design.
    EXPECT_EQ(getDesignGrid(GridId::Working), workingGrid);
}

TEST_F(Settings, ABoardGainsAPowerPlane)
{
    // Read beforehand, as the script finds the layer's row by this name and expects it in a
    // refusal.
    const std::string bottom = getLayerName(board.bottom);
    run(setupLayers, "SETTINGS_LAYERS", [&](DialogUser user) {
        edit(user, "", "SETTINGS_LAYER", [](DialogUser layer) {
            layer.type(control::name, "GND");
            layer.choose(layerControl::type, "Power Plane");
            layer.type(layerControl::physical, "2");
        });
        // The entry dialog accepted physical layer 2, which the bottom layer still holds. The
        // clash is found when the whole table is confirmed, so entries may conflict while they are
        // being rearranged.
        expectRefusal(user, control::list, "both copper on physical layer 2");
        edit(user, bottom, "SETTINGS_LAYER", [](DialogUser layer) {
            layer.type(layerControl::physical, "3");
            layer.choose(layerControl::bias, "Y");
        });
        // Moving the bottom layer to 3 raised the highest layer by itself. Lowering it to 2 is
        // refused with the name of the layer that would be cut off.
        EXPECT_EQ(user.text(layerControl::highest), "3");
        user.type(layerControl::highest, "2");
        expectRefusal(user, layerControl::highest, bottom);
        user.type(layerControl::highest, "3");
        user.ok();
    });
    EXPECT_EQ(getMaxPhysicalLayer(), 3);
    EXPECT_EQ(findElecLayerForPhysicalLayer(2), findLayerName("GND"));
    EXPECT_EQ(getLayerType(findLayerName("GND")), LayerType::PowerPlane);
    EXPECT_EQ(getLayerRouteBias(board.bottom), RouteBias::Y);
    EXPECT_EQ(getLayerSwapLayer(board.top), board.bottom);
    EXPECT_THAT(eventsSeen, ElementsAre(EV_REDRAW_REQUESTED));
}

TEST_F(Settings, ALayerInUseStaysAndCancelChangesNothing)
{
    const Layer spare = addLayerItem(LayerType::Documentation);
    putLayerName(spare, "Spare");
    // Adding the spare layer changed the design, so the mark is cleared again before the dialogs
    // run.
    putDesignStatus({});
    // Cancel comes first, because the confirmed pass really removes the spare layer.
    for (const bool confirm : {false, true}) {
        run(setupLayers, "SETTINGS_LAYERS", [&](DialogUser user) {
            user.choose(control::list, getLayerName(board.top));
            expectMessage(HasSubstr("cannot be deleted"));
            user.press(control::remove);
            user.choose(control::list, "Spare");
            user.press(control::remove);
            user.press(confirm ? okButton : cancelButton);
        });
        EXPECT_EQ(isLayerDefined(spare), !confirm);
        EXPECT_EQ(getDesignStatus().modified, confirm);
    }
}

TEST_F(Settings, AttributeNamesInUseCanBeExchangedButNotDeleted)
{
    const ItemClass value = addSymOriginName("Value"), maker = addSymOriginName("Maker");
    Text attribute = newRecord<Text>(value);
    attribute.code = board.lettering;
    // Attaching the attribute to a component is what puts the name "Value" in use.
    ASSERT_TRUE(addExtraAttrib(ItemClass::Component, board.component("R1", {10_mm, 10_mm}), value, attribute));
    run(changeUdaNames, "SETTINGS_ATTRIBUTE_NAMES", [](DialogUser user) {
        user.choose(control::list, "Value");
        expectMessage(HasSubstr("cannot be deleted"));
        user.press(control::remove);
        // Two entries cannot bear the same name, so the exchange goes through a third: Value
        // becomes Spare, Maker becomes Value, and Spare becomes Maker.
        for (const auto& names : {std::pair{"Value", "Spare"}, {"Maker", "Value"}, {"Spare", "Maker"}})
            edit(user, names.first, "SETTINGS_ATTRIBUTE_NAME",
                 [names](DialogUser name) { name.type(control::name, names.second); });
        edit(user, "", "SETTINGS_ATTRIBUTE_NAME", [](DialogUser name) {
            name.type(control::name, "Finish");
            name.choose(attributeControl::owner, getItemClassName(ItemClass::Board));
        });
        user.ok();
    });
    // Attributes refer to the item class and not to the name, so existing ones follow the
    // renaming.
    EXPECT_EQ(getUdaName(value), "Maker");
    EXPECT_EQ(getUdaName(maker), "Value");
    EXPECT_EQ(getUdaOwnerType(findUdaName("Finish")), ItemClass::Board);
}

TEST_F(Settings, ALibrarysLayersAreEditedInItsFileAndTheDesignComesBack)
{
    constexpr LibraryType type = LibraryType::Component;
    const std::string path = pathOf("parts.clb"), silk = getLayerName(board.topSilk);
    // Compared at the end, to show that editing a library leaves the same design current.
    const DesignHandle design = getDesignHandle();
    {
        // Everything in this block is built in a temporary design, so the library gets its own
        // tables. The block ends before the dialog runs, which puts the original design back.
        const ScratchDesign scratch{designTypeOf(type)};
        const Board tables;
        // Each step needs the one before it, and the chain stops at the first failure.
        ASSERT_TRUE(createLibrary(path, type) && openLibraryWrite(path, type) && writeLibrary() &&
                    writeSymdefToLibrary(tables.inlineDefinition(2), "AXIAL", "") && closeLibrary());
    }
    expectDialog("SETTINGS_LAYERS", [&](DialogUser user) {
        EXPECT_FALSE(isControlShown(user.dialog, layerControl::refresh));
        user.choose(control::list, silk);
        // The symbol written to the library uses this layer, so it can be renamed but not deleted.
        expectMessage(HasSubstr("cannot be deleted"));
        user.press(control::remove);
        edit(user, silk, "SETTINGS_LAYER", [](DialogUser layer) { layer.type(control::name, "Legend"); });
        user.ok();
    });
    EXPECT_TRUE(changeLibraryLayers(GUIgetMainWindow(), type, path));
    EXPECT_FALSE(changeLibraryUdaNames(GUIgetMainWindow(), type, pathOf("missing.clb")));
    EXPECT_EQ(getLastError(), SystemError::fileNotFound);
    EXPECT_EQ(getDesignHandle(), design);
    // The new name went to the library file and not into the open design. Reading the library into
    // a scratch design below finds it there.
    EXPECT_EQ(findLayerName("Legend"), none);

    const ScratchDesign scratch{designTypeOf(type)};
    ASSERT_TRUE(openLibraryRead(path, type) && readLibrary());
    EXPECT_NE(findLayerName("Legend"), none);
}

} // namespace
} // namespace torvane::test
