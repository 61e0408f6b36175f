// Every kind of control, worked as a user would, and the way that templates are laid out.

#include "platform/catalogue/templates.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

// Puts controls of many kinds into one dialog, works them from scripts and checks what they show,
// what they report and where they stand. The fixture declares the template, and its inDialog
// queues a script, runs the dialog and collects the notices that arrive meanwhile. Scripts mix
// calls that a program would make with acts of a DialogUser, and compare the collected notices
// after either. The numbers run unbroken from 100 to 128 and palette begins at 200, so a loop from
// name to palette also crosses numbers that no control has.
enum Control {
    name = 100,
    width,
    widthArrows,
    units,
    layer,
    file,
    browse,
    total,
    notes,
    nets,
    add,
    removeAll,
    colours,
    swatch,
    top,
    bottom,
    both,
    near,
    far,
    mirror,
    locked,
    placed,
    level,
    preview,
    prompt,
    metric,
    imperial,
    sides,
    help,
    palette = 200,
};

void declareTemplate()
{
    using namespace templates;
    // Some neighbours here matter to the tests: metric and imperial share one stack with imperial
    // hidden, the radio buttons of Sides are split over a nested row yet form one group, and the
    // three check boxes differ in style. The swatches after palette take the numbers 201 to 203.
    dialog(
        "EVERY_CONTROL", "Every Kind of Control",
        column(text("A wrapped text says at some length what the dialog is for, and takes as many lines as it needs to "
                    "say so, however wide the dialog is.")
                   .with(Style::wrapped),
               labelled("Name:", edit(name, 20).with(Style::upperCase)),
               labelled("Track width:", row(spinEdit(width, widthArrows),
                                            stack(text(metric, "mm"), text(imperial, "thou").with(Style::hidden)))),
               row(labelled("Units:", combo(units, 10)), labelled("Layer:", combo(layer, 12).with(Style::editable))),
               labelled("&File:", row(edit(file, 24), button(browse, "Browse..."))), labelled("Total:", field(total)),
               row(group("Sides", radio(top, "Top"), row(radio(bottom, "Bottom"), radio(both, "Both"))).numbered(sides),
                   group("Reach", radio(near, "Near"), radio(far, "Far")),
                   group("Options", checkBox(mirror, "Mirror"), checkBox(locked, "Locked").with(Style::threeState),
                         checkBox(placed, "Placed").with(Style::readOnly))),
               row(labelled("Nets:", list(nets, 16, 6).with(Style::multiple)),
                   column(button(add, "Add"), button(removeAll, "Remove All"), swatchButton(swatch, "Colour")),
                   labelled("Colours:", list(colours, 24, 5).with(Style::swatches))),
               row(labelled("Notes:", multiLineEdit(notes, 24, 3)), labelled("Preview:", paintedArea(preview, 16, 4)),
                   scrollBar(level).sized(0, 4),
                   grid(2, swatchButton(palette), swatchButton(palette + 1), swatchButton(palette + 2),
                        swatchButton(palette + 3))),
               text(prompt), buttons(ok(), cancel(), helpButton(help))));
}

using Heard = std::pair<ControlId, Notice>;

// The constructor declares the template before a test body runs, so a script can open it by name
// at once. Each handler call appends to both vectors, but takeHeard empties heard alone;
// places.back() therefore still belongs to the latest notice after a check.
struct Controls : WindowTest {
    std::vector<Heard> heard;
    std::vector<NoticePlace> places;

    Controls() { declareTemplate(); }

    /// Runs a script in the dialog, listening to every notice but `exposed`.
    std::optional<int> inDialog(std::function<void(DialogUser, Dialog)> script)
    {
        DialogHandler handler;
        // Registers one handler for each pair of number and notice kind, including numbers without
        // a control. The inner loop ends at rightPressed, so a kind placed after it in Notice
        // would go unheard.
        for (ControlId id = name; id <= palette; ++id)
            for (int kind = 0; kind <= static_cast<int>(Notice::rightPressed); ++kind)
                if (const auto notice = static_cast<Notice>(kind); notice != Notice::exposed)
                    handler.on.push_back({id, notice, [=, this](Dialog dialog) {
                                              // The number and the kind are captured by value,
                                              // because the handler runs long after these loop
                                              // variables are gone.
                                              heard.emplace_back(id, notice);
                                              places.push_back(getNoticePlace(dialog));
                                          }});
        // The script has to be queued first: runDialog does not return until the dialog has ended,
        // and the script is what ends it.
        expectDialog("EVERY_CONTROL", [&](DialogUser user) {
            // Gives each script the same starting focus, on a button and not in an edit.
            focusControl(user.dialog, add);
            script(user, user.dialog);
            // A script may have ended the dialog itself, as the one that strikes Enter does, and
            // then there is nothing left to cancel.
            if (user.isOpen())
                user.cancel();
        });
        return runDialog("EVERY_CONTROL", GUIgetMainWindow(), handler);
    }

    std::vector<Heard> takeHeard() { return std::exchange(heard, {}); }
};

TEST_F(Controls, WhatTheProgramDoesRaisesNoNoticeAndAnAbsentControlIsHarmless)
{
    inDialog([&](DialogUser, Dialog dialog) {
        // Runs to 204, one past the last swatch, so that the calls also meet a number that is
        // surely absent. Each call is made on each number whether or not it suits the control
        // there, such as a slider position for an edit.
        for (ControlId id = name; id <= palette + 4; ++id) {
            addRow(dialog, id, "row");
            selectRow(dialog, id, 0);
            setText(dialog, id, "row");
            setChecked(dialog, id, true);
            setSliderPosition(dialog, id, -3);
            selectField(dialog, id);
            enableControl(dialog, id, false);
        }
        // The check waits for this so that a notice that arrives late would count as well.
        settle();
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_EQ(getText(dialog, palette + 4), "");
        EXPECT_EQ(getSelectedRow(dialog, palette + 4), none);
    });
}

TEST_F(Controls, EditsCountBytesAndGiveBackThoseThatTheUserLeftAlone)
{
    inDialog([&](DialogUser user, Dialog dialog) {
        setText(dialog, file, "caf\xE9");
        limitText(dialog, name, 3);
        // The limit counts bytes of UTF-8: A takes one and é two, which makes three, so the 1 is
        // refused. The style raises the a but leaves é as it is.
        user.type(name, "aé1");
        EXPECT_EQ(user.text(name), "Aé");
        // One change for each character that was accepted and none for the refused one.
        EXPECT_THAT(takeHeard(), ElementsAre(Heard{name, Notice::changed}, Heard{name, Notice::changed},
                                             Heard{name, Notice::focusLost}));
        // A lone E9 byte is not valid UTF-8, so a round trip through conversion could alter it.
        // The edit was not touched and must return the very bytes that it was given.
        EXPECT_EQ(user.text(file), "caf\xE9");
        EXPECT_TRUE(isEdited(dialog, name));
        EXPECT_FALSE(isEdited(dialog, file));

        setText(dialog, notes, "a\nb\r\nc");
        EXPECT_EQ(user.text(notes), "a\r\nb\r\nc");
        // A line break counts as two bytes: x, the break and y make four, z is the fifth, and the
        // exclamation mark no longer fits.
        limitText(dialog, notes, 5);
        user.type(notes, "x\nyz!");
        EXPECT_EQ(user.text(notes), "x\r\nyz");

        takeHeard();
        user.spin(widthArrows, 1);
        user.spin(widthArrows, -1);
        EXPECT_THAT(heard, ElementsAre(Heard{widthArrows, Notice::spunUp}, Heard{widthArrows, Notice::spunDown}));
    });
}

TEST_F(Controls, EnterPressesTheDefaultButtonAndTabFollowsTheTemplate)
{
    // Enter is struck while the layer combo has the focus, and still ends the dialog with 1, the
    // result of OK.
    EXPECT_EQ(inDialog([&](DialogUser user, Dialog dialog) {
                  // Tab must pass over a disabled control: from width the next stop is layer,
                  // since units is disabled and the arrows take no focus.
                  enableControl(dialog, units, false);
                  focusControl(dialog, name);
                  for (const ControlId next : {width, layer}) {
                      puppet::strikeKey(dialog, "Tab");
                      EXPECT_EQ(user.focus(), next);
                  }
                  user.enter();
              }),
              1);
}

TEST_F(Controls, RadiosExcludeThoseOfTheirGroupAndBoxesKeepToTheirStates)
{
    inDialog([&](DialogUser user, Dialog dialog) {
        // Near belongs to another group and survives the presses in Sides. The second press of
        // both shows that a radio button that is on stays on.
        for (const ControlId radio : {near, top, both, both})
            user.press(radio);
        EXPECT_TRUE(user.checked(near) && user.checked(both));
        EXPECT_FALSE(user.checked(top));
        // Naming no control clears all three, a state that a user cannot reach by pressing.
        checkRadio(dialog, std::array<ControlId, 3>{top, bottom, both}, noControl);
        EXPECT_FALSE(user.checked(both));

        setCheck(dialog, mirror, Check::undecided);
        // Each pair is the state after one more press. Mirror starts undecided, goes on, and from
        // there merely alternates; locked goes from off to on, undecided and back to off. Placed
        // is read-only and ignores all three presses.
        for (const auto& [twoStates, threeStates] :
             {std::pair{Check::on, Check::on}, {Check::off, Check::undecided}, {Check::on, Check::off}}) {
            for (const ControlId box : {mirror, locked, placed})
                user.press(box);
            EXPECT_EQ(getCheck(dialog, mirror), twoStates);
            EXPECT_EQ(getCheck(dialog, locked), threeStates);
            EXPECT_FALSE(user.checked(placed));
        }
    });
}

TEST_F(Controls, ALongListKeepsItsSelectionThroughChanges)
{
    inDialog([&](DialogUser user, Dialog dialog) {
        // Each row carries its negated index as data, so a row can still be recognised after its
        // index has changed.
        for (int row = 0; row < 30000; ++row)
            addRow(dialog, nets, "N" + std::to_string(row), -row);
        user.chooseSeveral(nets, {"N29999", "N6"});
        insertRow(dialog, nets, 0, "GND", -6);
        deleteRow(dialog, nets, 100);
        // The insertion moves the selected rows from 6 and 29999 to 7 and 30000; deleting row 100,
        // above the second but below the first, brings only the second back to 29999.
        EXPECT_THAT(getSelectedRows(dialog, nets), ElementsAre(7, 29999));
        // The value is that of N6, the first selected row. GND has the same data but is not
        // selected.
        EXPECT_EQ(getSelectedData(dialog, nets), -6);
        // A whole text is sought without regard to case, so N10 is found at 11, one lower down
        // because of GND, and N1 is passed over.
        EXPECT_EQ(findRow(dialog, nets, "n10"), 11);
        // Row 100 was N99, which is now deleted, so the first match is N990. GND moved it down by
        // one and the deletion moved it up again, which leaves it at 990.
        EXPECT_EQ(findRowByPrefix(dialog, nets, "n99"), 990);

        setTopRow(dialog, nets, 500);
        EXPECT_EQ(getTopRow(dialog, nets), 500);
        selectRow(dialog, nets, 20000);
        // Selecting a row far below must scroll it into view, but the exact top row is left open
        // within ten rows.
        EXPECT_THAT(getTopRow(dialog, nets), AllOf(Gt(19990), Le(20000)));
        // Extends from the row that the program selected, which must therefore also be the anchor
        // for the keyboard.
        puppet::strikeKey(dialog, "Shift+Down");
        EXPECT_THAT(getSelectedRows(dialog, nets), ElementsAre(20000, 20001));
    });
}

TEST_F(Controls, CombosStartWithNothingChosenAndAnEditableOneTakesAnyText)
{
    inDialog([&](DialogUser user, Dialog dialog) {
        for (const ControlId combo : {units, layer}) {
            addRow(dialog, combo, "Top", -2);
            addRow(dialog, combo, "Bottom", -3);
            settle();
            // Adding rows must not choose the first of them.
            EXPECT_EQ(user.text(combo), "");
            user.choose(combo, "Bottom");
            EXPECT_THAT(takeHeard(), Contains(Heard{combo, Notice::selected}));
            EXPECT_EQ(user.text(combo), "Bottom");
            EXPECT_EQ(getSelectedData(dialog, combo), -3);
        }
        user.type(layer, "Inner 1");
        EXPECT_EQ(user.text(layer), "Inner 1");
        // The typed text matches no row, so the earlier choice of Bottom must not linger.
        EXPECT_EQ(getSelectedRow(dialog, layer), none);
        // Inner 1 has seven characters, the space included, and each raises a change.
        EXPECT_THAT(takeHeard(), Contains(Heard{layer, Notice::changed}).Times(7));
    });
}

TEST_F(Controls, SwatchesSlidersAndPaintedAreasSayWhereTheUserActed)
{
    inDialog([&](DialogUser user, Dialog dialog) {
        setColumnHeadings(dialog, colours, {"Item", "Visible", "Colour"});
        for (int level = 0; const char* item : {"Routes", "Pads", "Board outline"}) {
            // Gives the rows the levels 80, 160 and 240, so their colours differ and only the
            // first has a dimmed cell. This level hides the control of that name inside the loop.
            level += 80;
            setRowCells(dialog, colours, addRow(dialog, colours, item),
                        {{item}, {.text = "Yes", .dimmed = level == 80}, {.colour = rgb(level, 160, 255 - level)}});
            addRow(dialog, nets, item);
        }
        setSwatch(dialog, swatch, rgb(220, 60, 60));
        setSwatch(dialog, palette, rgb(60, 160, 60), true);
        setSwatch(dialog, palette + 1, rgb(60, 60, 220));
        fillPixels(Drawing{dialog, preview}, {10, 10, 60, 40}, rgb(0, 0, 255));

        user.doubleClick(colours, 1, 2);
        EXPECT_THAT(takeHeard(), ElementsAre(Heard{colours, Notice::selected}, Heard{colours, Notice::doubleClicked}));
        // Row and column count from zero: the double click fell on the Colour cell of Pads.
        EXPECT_THAT(places.back(), FieldsAre(_, 1, 2));
        user.doubleClick(palette);
        EXPECT_THAT(takeHeard(), ElementsAre(Heard{palette, Notice::clicked}, Heard{palette, Notice::doubleClicked}));
        // Asks for more than the slider allows; it stops at -255 and still reports a single
        // change.
        user.slide(level, -300);
        EXPECT_THAT(takeHeard(), ElementsAre(Heard{level, Notice::changed}));
        EXPECT_EQ(getSliderPosition(dialog, level), -255);
        // The drag ends far outside the area, which must go on hearing it and give the pixel as it
        // is, without forcing it inside.
        user.drag(preview, {5, 6}, {-20, 900});
        EXPECT_THAT(takeHeard(), ElementsAre(Heard{preview, Notice::pressed}, Heard{preview, Notice::dragged},
                                             Heard{preview, Notice::released}));
        EXPECT_EQ(places.back().pixel, (Point{-20, 900}));
        savePicture(dialog, "EVERY_CONTROL_FILLED");
    });
}

TEST_F(Controls, LabelsLineUpHiddenControlsGiveUpTheirRoomAndListsTakeTheSlack)
{
    inDialog([&](DialogUser, Dialog dialog) {
        const auto place = [&](ControlId id) { return getControlRect(dialog, id); };
        EXPECT_THAT(puppet::layoutFaults(dialog), IsEmpty());
        for (const ControlId id : {width, units, file, total})
            EXPECT_EQ(place(id).left, place(name).left) << id;

        const Rect first = place(name), unit = place(metric);
        showControl(dialog, metric, false);
        showControl(dialog, imperial, true);
        // The two units share one place in the stack, so swapping which is shown must not move
        // anything.
        EXPECT_EQ(place(imperial), unit);
        showControl(dialog, name, false);
        // With name hidden its whole row closes up, label included, and the track width rises to
        // where name was.
        EXPECT_EQ(place(width).top, first.top);
        showControl(dialog, sides, false);
        EXPECT_FALSE(isControlShown(dialog, top));

        // Measured only now, because hiding the controls above has already changed the layout.
        const Rect list = place(nets), button = place(add), window = getClientRect(dialog);
        puppet::resizeWindow(dialog, {window.width() + 200, window.height() + 200});
        // The list gets 100 of the 200 added in each direction, and the rest goes elsewhere, while
        // the button keeps its height.
        EXPECT_EQ(place(nets).width(), list.width() + 100);
        EXPECT_EQ(place(nets).height(), list.height() + 100);
        EXPECT_EQ(place(add).height(), button.height());
        // Words of 40 and 60 wide letters offer no place to break, so the layout has to cope with
        // a text that ordinary wrapping cannot narrow.
        setText(dialog, prompt, std::string(40, 'W') + " is far too long a name, and so is " + std::string(60, 'M'));
        EXPECT_THAT(puppet::layoutFaults(dialog), IsEmpty());
    });
}

TEST_F(Controls, EveryCaptionGetsAMnemonicOfItsOwn)
{
    inDialog([&](DialogUser, Dialog dialog) {
        std::set<std::string> letters{"f"}; // The template gives it to a label.
        for (const ControlId id : {browse, top, bottom, both, near, far, mirror, locked, add, removeAll, help}) {
            const std::string caption = puppet::shownCaption(dialog, id);
            // Must stop the script here: without an ampersand find gives npos, and adding one
            // wraps to 0, so the first letter would pass for a mnemonic.
            ASSERT_THAT(caption, HasSubstr("&"));
            // Insertion fails for a letter already present, and lower case makes S and s the same
            // key.
            EXPECT_TRUE(letters.insert(toLower(caption.substr(caption.find('&') + 1, 1))).second) << caption;
        }
        // The program reads its caption back without the mark that was added for display.
        EXPECT_EQ(getText(dialog, add), "Add");
        setText(dialog, prompt, "R&D");
        // A plain text has nothing to press, so its ampersand is kept as an ordinary character.
        EXPECT_EQ(puppet::shownCaption(dialog, prompt), "R&D");
    });
}

TEST_F(Controls, ANumberUsedTwiceIsFound)
{
    templates::dialog("TWICE", "Twice", templates::column(templates::edit(name), templates::edit(name)));
    expectDialog("TWICE", [](DialogUser user) {
        // The pair is reported as one fault, not once for each of the two edits.
        EXPECT_THAT(puppet::layoutFaults(user.dialog), ElementsAre(HasSubstr("number of another")));
        user.escape();
    });
    runDialog("TWICE", {}, {});
}

TEST_F(Controls, AListAsWideAsSomeCharactersShowsARowOfThatManyWhole)
{
    // Shaped as the message list, the output check list and the router's progress list. A list of fixed pitch gives
    // every character the same room, so the start of one message serves for each length.
    using namespace templates;
    // The first number repeats the width given to the list beside it; the two must be changed
    // together.
    const struct {
        int characters;
        Node content;
    } lists[] = {
        {84, column(list(nets, 84, 28).with(Style::fixedPitch), buttons(ok(), button(add, "&Save...")))},
        {82, column(list(nets, 82, 20).with(Style::fixedPitch), buttons(ok("Continue"), cancel()))},
        {84, column(labelled("Progress:", list(nets, 84, 20).with(Style::fixedPitch)), buttons(ok(), cancel()))},
    };
    const std::string message = "Fatal: Line No 13 - More follows the end of the outermost form; a Form Start '(' may "
                                "follow only the Form End ')' of another.";
    // The strokes of W, w and _ reach a little past their advance at many sizes, and a row's ink must fit too.
    for (int shape = 0; const auto& [characters, content] : lists) {
        // A name for each shape, since its template is declared once and then opened eight times,
        // for two lengths and four last letters.
        const std::string name = "LIST_OF_CHARACTERS_" + std::to_string(shape++);
        dialog(name, "Rows", content);
        for (const int length : {characters, characters + 1})
            for (const char last : {'y', 'W', 'w', '_'}) {
                // Takes one character less than the length and adds the last: for 84, the first 83
                // of the message and then y, W, w or _. The message must be at least 84 long to
                // serve the longest case, 85.
                const std::string text = message.substr(0, length - 1) + last;
                expectDialog(name, [&](DialogUser user) {
                    addRow(user.dialog, nets, text);
                    settle();
                    EXPECT_EQ(puppet::scrollsSideways(user.dialog, nets), length > characters) << name << ": " << text;
                    user.ok();
                });
                runDialog(name, GUIgetMainWindow(), {});
            }
    }
}

} // namespace
} // namespace torvane::test
