// With a full disc, every command that writes a file says so, and leaves the design and its file as they were.

#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

/// Confirms every dialog with the files that it asks for, and notes every message.
struct ConfirmingUser {
    std::vector<std::string> messages;
    const ValueScope<decltype(puppet::hooks().dialogShown)> dialogs{
        puppet::hooks().dialogShown, [](Dialog dialog, const std::string&) -> std::function<void()> {
            if (puppet::doesWork(dialog))
                return [] {};
            return [dialog] {
                if (!puppet::clickButton(dialog, okButton))
                    puppet::closeWindow(dialog);
            };
        }};
    const ValueScope<decltype(puppet::hooks().answerMessage)> boxes{
        puppet::hooks().answerMessage, [this](std::string_view text, const std::vector<Answer>& offered) {
            messages.emplace_back(text);
            return offered.front();
        }};
    /// A design to compare with, where one is asked for; elsewhere a new file.
    const ValueScope<decltype(puppet::hooks().chooseFiles)> files{
        puppet::hooks().chooseFiles, [](const FileRequest& request) -> std::optional<FileChoice> {
            return FileChoice{.paths = {pathOf(request.kind == FileDialogKind::open ? "other.pcb" : "written")}};
        }};
};

struct FullDiscCase {
    const char* name;
    EventId command;
    /// An output run also fails to write its report, and says so too.
    std::size_t messages = 1;
};

class WithAFullDisc : public ProgramTest, public WithParamInterface<FullDiscCase> {
protected:
    WithAFullDisc()
    {
        EXPECT_TRUE(copyFile(getProgramPath() + "samples/sample.pcb", pathOf("board.pcb")) &&
                    copyFile(getProgramPath() + "samples/sample.pcb", pathOf("other.pcb")));
        openFile(pathOf("board.pcb"));
    }
};

TEST_P(WithAFullDisc, TheCommandSaysSo)
{
    const std::string original = readText(pathOf("board.pcb"));
    putDesignStatus({.modified = true});
    ConfirmingUser user;
    {
        const FullDisc full;
        chooseCommand(GetParam().command);
        pressKey("Esc");
        settle();
    }
    EXPECT_THAT(user.messages, AllOf(SizeIs(GetParam().messages), Each(HasSubstr("disc"))));
    EXPECT_EQ(getDesignName(), pathOf("board.pcb"));
    EXPECT_EQ(readText(pathOf("board.pcb")), original);
    EXPECT_FALSE(isFilePresent(pathOf("written")));
}

INSTANTIATE_TEST_SUITE_P(Commands, WithAFullDisc,
                         Values(FullDiscCase{"Save", ID_SAVE}, FullDiscCase{"SaveAs", ID_SAVE_AS},
                                FullDiscCase{"Export", ID_EXPORT}, FullDiscCase{"ExportToRouter", ID_EXPORT_TO_ROUTER},
                                FullDiscCase{"Artwork", ID_ARTWORK, 2}, FullDiscCase{"NcDrill", ID_NC_DRILL, 2},
                                FullDiscCase{"BoardStatus", ID_BOARD_STATUS}, FullDiscCase{"PartsList", ID_PARTS_LIST},
                                FullDiscCase{"ConnectionCheck", ID_CONNECTION_CHECK},
                                FullDiscCase{"RenameByPosition", ID_RENAME_BY_POSITION},
                                FullDiscCase{"DrillDrawing", ID_DRILL_DRAWING, 2},
                                FullDiscCase{"CheckPlot", ID_CHECK_PLOT, 2}, FullDiscCase{"Print", ID_PRINT}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
} // namespace torvane::test
