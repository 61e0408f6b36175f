// The display options and the named views, as the user works them.

#include "display/dorvix/ids.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace dorvix;

// Drives the display and view dialogs through scripts and then looks at the settings they left
// behind. A test queues a script for each dialog, message and file choice it expects, in the order
// they will appear, and only then chooses the command that opens the first one. The scripts run
// inside that command. This counter is raised by a hook on the display-changed event, so a test
// can tell whether a dialog caused a redraw.
int redraws = 0;

class Display : public BoardTest {
protected:
    Display()
    {
        // The comparison counts the event and yields false in one expression. The lambda captures
        // nothing, which is why the counter lives at file scope.
        hookEvent(EV_DISPLAY_CHANGED, Window::any, [](EventRecord&) { return ++redraws < 0; });
    }

    // The script is kept and runs later, during chooseCommand, so whatever it captures by
    // reference must live until then. The loops below meet this by choosing the command in the
    // same pass.
    static void inOptions(std::function<void(DialogUser)> script) { expectDialog("DORVIX_MAIN", std::move(script)); }
    static void inViews(std::function<void(DialogUser)> script) { expectDialog("DORVIX_VIEW_INFO", std::move(script)); }

    static void expectName(std::string_view dialog, const std::string& name)
    {
        // The name is captured by value because the caller's string, often a temporary made from a
        // literal, is gone by the time the dialog opens.
        expectDialog(dialog, [name](DialogUser user) {
            user.type(user.focus(), name);
            user.ok();
        });
    }
};

TEST_F(Display, SwitchesAreWrittenOnlyByOk)
{
    // Cancel is tried first. It must change nothing, so the pass with OK starts from the same
    // settings and needs no reset.
    for (const bool confirm : {false, true}) {
        inOptions([&](DialogUser user) {
            user.choose(options::categories, "Components");
            EXPECT_FALSE(user.enabled(options::colours));
            user.chooseSeveral(options::categories, {"Routes", "Pads", "Highlights"});
            EXPECT_FALSE(user.enabled(options::colours));
            user.press(visibleOff);
            // A double click in column 1 flips the true size switch and not the visibility, which
            // is why the vias must still be visible after OK.
            user.doubleClick(options::categories, findRow(user.dialog, options::categories, "Vias"), 1);
            confirm ? user.ok() : user.cancel();
        });
        chooseCommand(ID_DISPLAY);
        EXPECT_EQ(isDisCategoryVisible(ItemClass::Route), !confirm);
        EXPECT_EQ(isDisSymbolVisible(ItemClass::Component, ItemClass::Pin), !confirm);
        EXPECT_EQ(isDisCategoryTruesize(ItemClass::Via), !confirm);
        EXPECT_TRUE(isDisCategoryVisible(ItemClass::Via));
        EXPECT_EQ(redraws, confirm);
    }
}

TEST_F(Display, AConfirmedColourOutlivesCancel)
{
    // Remembered because only the entry for the top layer is chosen in the dialog, so the one for
    // the bottom must come out unchanged.
    const DisplayEntry below = getDisCategoryByLayer(ItemClass::Route, board.bottom);
    inOptions([](DialogUser user) {
        user.choose(options::categories, "Routes");
        user.press(options::colours);
        user.cancel();
    });
    expectDialog("DORVIX_SELECT_COLOURS", [&](DialogUser user) {
        EXPECT_EQ(getCaption(user.dialog), "Colours - Routes");
        user.choose(selecting::entries, getLayerName(board.top));
        // A fixed colour cannot be redefined, so the button is disabled until a free colour is
        // chosen. The fifth free one is colour 20 in the checks below, which means the free
        // colours start at 16.
        user.press(selecting::firstFixed + 3);
        EXPECT_FALSE(user.enabled(selecting::define));
        user.press(selecting::firstFree + 4);
        user.press(selecting::define);
        user.press(visibleOff);
        user.ok();
    });
    expectDialog("DORVIX_DEFINE_COLOUR", [](DialogUser user) {
        // Steps through the three bars and their levels together. The bars take the level negated:
        // sliding the second one to -128 makes the value beside it read 128.
        for (int primary = 0; const int level : {255, 128, 0})
            user.slide(defining::firstBar + primary++, -level);
        EXPECT_EQ(user.text(defining::firstValue + 1), "128");
        user.ok();
    });
    chooseCommand(ID_DISPLAY);

    EXPECT_EQ(getDisCategoryByLayer(ItemClass::Route, board.top), (DisplayEntry{20, false}));
    EXPECT_EQ(getDisCategoryByLayer(ItemClass::Route, board.bottom), below);
    EXPECT_EQ(getColour(20), paletteColour(255, 128, 0));
    // The inner dialogs ended with OK, so their changes stand and are redrawn once, although the
    // options dialog itself was cancelled.
    EXPECT_EQ(redraws, 1);
}

TEST_F(Display, LayersAreAppliedToCategoriesAtOnceButSwitchedOnlyByOk)
{
    for (const bool confirm : {false, true}) {
        inOptions([](DialogUser user) {
            user.press(options::layers);
            user.press(options::pickable);
            user.cancel();
        });
        expectDialog("DORVIX_LAYERS", [&](DialogUser user) {
            user.doubleClick(layers::names, findRowByData(user.dialog, layers::names, board.bottom));
            // Applying writes the layer's new state into the categories immediately. The category
            // on the bottom layer is therefore hidden in both passes, while the layer and the
            // pickable colour change only in the pass with OK.
            user.press(layers::applyToCategories);
            confirm ? user.ok() : user.cancel();
        });
        expectDialog("DORVIX_PICKABLE_COLOURS", [&](DialogUser user) {
            user.chooseRow(pickable::colours, 5);
            user.press(pickable::off);
            confirm ? user.ok() : user.cancel();
        });
        chooseCommand(ID_DISPLAY);
        EXPECT_EQ(isDisLayerVisible(board.bottom), !confirm);
        EXPECT_EQ(isDisColourPickable(5), !confirm);
        EXPECT_FALSE(getDisCategoryByLayer(ItemClass::CopperShape, board.bottom).visible);
        EXPECT_TRUE(getDisCategoryByLayer(ItemClass::CopperShape, board.top).visible);
    }
}

TEST_F(Display, TheBoardOutlineIsAppliedOffOnlyWithEveryLayer)
{
    for (const bool allOff : {false, true}) {
        inOptions([](DialogUser user) {
            user.press(options::layers);
            user.cancel();
        });
        expectDialog("DORVIX_LAYERS", [&](DialogUser user) {
            // With just the bottom layer off, the outline still belongs to layers that are shown,
            // so it stays visible. Only when all rows are chosen may applying switch it off.
            if (allOff)
                user.chooseSeveral(layers::names, user.rows(layers::names));
            else
                user.chooseRow(layers::names, findRowByData(user.dialog, layers::names, board.bottom));
            user.press(visibleOff);
            user.press(layers::applyToCategories);
            user.cancel();
        });
        chooseCommand(ID_DISPLAY);
        EXPECT_EQ(getDisCategoryByLayer(ItemClass::Board, board.top).visible, !allOff);
    }
}

TEST_F(Display, ASchematicHasItsOwnCategoriesAndNoLayers)
{
    beDeveloper();
    startNewDesign(DesignType::Schematic);
    inOptions([](DialogUser user) {
        EXPECT_FALSE(isControlShown(user.dialog, options::layers));
        EXPECT_THAT(user.rows(options::categories), AllOf(SizeIs(32), Contains("Buses"), Not(Contains("Vias"))));
        // A double click without a column opens the colours of the row. The background can have a
        // colour but cannot be hidden, so its visibility button is disabled.
        user.doubleClick(options::categories, findRow(user.dialog, options::categories, "Background"));
        user.ok();
    });
    expectDialog("DORVIX_SELECT_COLOURS", [](DialogUser user) {
        EXPECT_FALSE(user.enabled(visibleOff));
        user.press(selecting::firstFixed + 9);
        user.ok();
    });
    chooseCommand(ID_DISPLAY);
    // The tenth fixed button gives colour 9, so the fixed colours count from 0.
    EXPECT_EQ(getDisBackgroundColour(), 9);
}

TEST_F(Display, AColourFileBringsBackWhatWasSaved)
{
    const std::string file = pathOf("night.col");
    inOptions([&](DialogUser user) {
        user.choose(options::categories, "Vias");
        user.press(visibleOff);
        // Saving writes the settings in force, not those pending in the dialog. With a switch
        // still unapplied the user is asked first, and the answer yes puts the hidden vias into
        // the file even though the dialog is then cancelled.
        user.press(options::save);
        EXPECT_EQ(user.text(options::source), file);
        user.cancel();
    });
    expectMessage(str::applyFirst, Answer::yes);
    expectFileDialog({file});
    chooseCommand(ID_DISPLAY);

    // Undoes the saved state, so that the vias can only be hidden again by loading the file.
    setDisCategoryVisible(ItemClass::Via, true);
    inOptions([](DialogUser user) {
        user.press(options::load);
        user.ok();
    });
    expectFileDialog({file});
    chooseCommand(ID_DISPLAY);
    EXPECT_FALSE(isDisCategoryVisible(ItemClass::Via));
    EXPECT_EQ(redraws, 2);
}

TEST_F(Display, AColourFileThatFailsIsReported)
{
    inOptions([](DialogUser user) {
        user.press(options::save);
        user.press(options::load);
        EXPECT_EQ(user.text(options::source), "Untitled");
        user.cancel();
    });
    // A folder that does not exist makes the save fail, and a file of plain text makes the load
    // fail. Neither may change the name shown as the source or cause a redraw.
    expectFileDialog({pathOf("missing/night.col")});
    expectMessage(HasSubstr("could not be saved"));
    expectFileDialog({writeText("other.col", "Not an archive")});
    expectMessage(HasSubstr("No colours could be loaded"));
    chooseCommand(ID_DISPLAY);
    EXPECT_EQ(redraws, 0);
}

TEST_F(Display, ViewsAreNamedAppliedRenamedAndDeleted)
{
    inViews([](DialogUser user) {
        EXPECT_FALSE(user.enabled(views::update));
        user.type(views::x, dsuToUserUnitString(9000_thou));
        user.type(views::y, dsuToUserUnitString(8000_thou));
        user.type(views::scale, "65:1");
        // The scale 65:1 is refused with a message and the dialog stays open, so the script can go
        // on to type 4:1 and create the view.
        user.ok();
        user.type(views::scale, "4:1");
        user.press(views::create);
        user.ok();
    });
    expectMessage(_);
    expectName("TOLLAM_GET_NEW_NAME", "Corner");
    chooseCommand(ID_VIEWS);
    EXPECT_EQ(getDisCurrentView(), (ViewRecord{{9000_thou, 8000_thou}, 4, 1}));
    const DsRect world = GUIgetWorldRect(GUIgetActiveGraphicsWindow());
    // The window is centred on the view to within one unit, as halving its width may round.
    EXPECT_NEAR((world.xmin + world.xmax) / 2, 9000_thou, 1);

    // One unit off in x, and the dialog must still recognise the current view as Corner; exact
    // equality would miss it.
    putDisCurrentView({{9000_thou + 1, 8000_thou}, 4, 1});
    inViews([](DialogUser user) {
        EXPECT_EQ(user.text(views::names), "Corner");
        user.press(views::rename);
        EXPECT_THAT(user.rows(views::names), ElementsAre("Supply"));
        user.press(views::remove);
        user.ok();
    });
    expectName("TOLLAM_RENAME", "Supply");
    expectMessage(HasSubstr("Supply"), Answer::yes);
    chooseCommand(ID_VIEWS);
    EXPECT_EQ(findDisUserView("Supply"), none);
    EXPECT_EQ(redraws, 1);
}

TEST_F(Display, ThereIsNoEleventhView)
{
    // Fills all the slots. The name for one more is still asked for, and only then comes the
    // refusal.
    for (int slot = 0; slot < maxUserViews; ++slot)
        putDisUserView(slot, {.name = "View" + std::to_string(slot)});
    inViews([](DialogUser user) {
        user.press(views::create);
        user.cancel();
    });
    expectName("TOLLAM_GET_NEW_NAME", "More");
    expectMessage(str::tooManyViews);
    chooseCommand(ID_VIEWS);
}

} // namespace
} // namespace torvane::test
