// The real message boxes, file dialog and help viewer, which other tests answer without opening.

#include "platform/gui/dialog_puppet.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

// Opens the real boxes, which the constructor makes possible by emptying the puppet's hooks that
// would otherwise answer for them. Each test calls answer() before it opens a box, because opening
// one blocks until it closes.
struct Boxes : WindowTest {
    Boxes() { puppet::hooks() = {}; }

    /// The next box is typed in, and then gets a key that must close it.
    static void answer(std::string picture, std::string text, std::string key)
    {
        // Runs when a box is waiting for input. The first call types and strikes the key; a second
        // one means the key did not close the box, so it reports the failure and closes the
        // window, which keeps the test from hanging.
        puppet::whenWaiting([=, answered = false](Window box) mutable {
            if (std::exchange(answered, true)) {
                ADD_FAILURE() << "The box stayed open";
                puppet::closeWindow(box);
                return true;
            }
            savePicture(box, picture);
            puppet::typeText(box, text);
            puppet::strikeKey(box, key);
            return true;
        });
    }
};

TEST_F(Boxes, EnterGivesAMessagesFirstAnswerAndEscItsLast)
{
    const std::tuple<MessageButtons, const char*, Answer> cases[] = {
        {MessageButtons::ok, "Esc", Answer::ok},
        {MessageButtons::okCancel, "Esc", Answer::cancel},
        {MessageButtons::yesNo, "Esc", Answer::no},
        {MessageButtons::yesNoCancel, "Return", Answer::yes},
    };
    for (const auto& [buttons, key, expected] : cases) {
        answer("MESSAGE_BOX", "", key);
        EXPECT_EQ(messageBox({}, "Save the changes to <board>.pcb?", "Torvane", MessageIcon::question, buttons),
                  expected);
    }
}

TEST_F(Boxes, TheFileDialogAddsTheExtensionKeepsItsFilterAndCancelsWithoutAnError)
{
    const std::string one = writeText("one.PCB", ""), two = writeText("two words.pcb", "");
    // One request serves all three dialogs, with only its kind changed. The filter index counts
    // from 1, so 2 selects "Designs".
    FileRequest request{.kind = FileDialogKind::save,
                        .title = "Save Design",
                        .initialName = "*.pcb",
                        .defaultExtension = "pcb",
                        .filters = {{"All files (*.*)", "*.*"}, {"Designs", "*.pcb *.scm"}},
                        .filterIndex = 2,
                        .checkBoxCaption = "Make this the current directory"};
    answer("FILE_DIALOG", "board", "Return");
    // The typed name gets the default extension and the full path; the filter and the unticked
    // check box come back unchanged.
    EXPECT_THAT(runFileDialog({}, request), Optional(FieldsAre(ElementsAre(pathOf("board.pcb")), 2, false)));

    request.kind = FileDialogKind::openSeveral;
    // Quotes keep the blank inside a name from splitting it, and an extension in capitals is left
    // as it is.
    answer("FILE_DIALOG", R"("one.PCB" "two words.pcb")", "Return");
    EXPECT_THAT(runFileDialog({}, request), Optional(Field(&FileChoice::paths, ElementsAre(one, two))));

    // An error is planted first, so that the later none shows that cancelling clears it and a
    // caller can tell it from a failed dialog.
    setLastError(SystemError::discFull);
    answer("FILE_DIALOG", "", "Esc");
    EXPECT_FALSE(runFileDialog({}, request));
    EXPECT_EQ(getLastError(), SystemError::none);
}

TEST_F(Boxes, TheHelpViewerShowsTheContentsForAMissingTopic)
{
    const std::string contents = writeText("help/index.html", "<title>Contents</title><h1>Contents</h1>");
    const std::string page =
        writeText("help/12.html", "<title>Grids</title><h1>Grids</h1><p>Items snap to the grid.</p>"
                                  "<ul><li><b>Step</b>: see <a href=index.html>more</a>.</li></ul>");
    EXPECT_TRUE(showHelpPage(pathOf("help"), 12));
    EXPECT_EQ(puppet::helpPage(), page);
    savePicture(puppet::helpViewer(), "HELP_VIEWER");
    // There is no page 13, so index.html is shown and the call still succeeds. Only a folder with
    // neither page fails, as the last line shows.
    EXPECT_TRUE(showHelpPage(pathOf("help"), 13));
    EXPECT_EQ(puppet::helpPage(), contents);
    closeHelpViewer();
    EXPECT_EQ(puppet::helpPage(), "");
    EXPECT_FALSE(showHelpPage(pathOf("nowhere"), 12));
}

} // namespace
} // namespace torvane::test
