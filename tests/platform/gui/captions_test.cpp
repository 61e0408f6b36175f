// The mnemonics that dialogs give their captions: each control its own letter, whenever distinct letters can be found.

#include "platform/catalogue/templates.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

constexpr ControlId firstCaption = 100;
constexpr ControlId firstEdit = 200;

/// A caption that ends in a colon labels an edit; the others are buttons.
void declareCaptions(std::string_view name, const std::vector<std::string>& captions)
{
    using namespace templates;
    std::vector<Node> controls;
    for (int at = 0; at < static_cast<int>(captions.size()); ++at) {
        const std::string& caption = captions[at];
        controls.push_back(caption.ends_with(':') ? labelled(caption, edit(firstEdit + at)).numbered(firstCaption + at)
                                                  : button(firstCaption + at, caption));
    }
    controls.push_back(buttons(ok(), cancel()));
    dialog(name, "Captions", arrangement(Kind::column, {}, std::move(controls)));
}

std::vector<std::string> shownCaptions(Dialog dialog, std::size_t count)
{
    puppet::deliver(dialog);
    std::vector<std::string> shown;
    for (int at = 0; at < static_cast<int>(count); ++at)
        shown.push_back(puppet::shownCaption(dialog, firstCaption + at));
    return shown;
}

struct Captions : WindowTest {
    int dialogs = 0;

    /// Opens a dialog of its own for the captions, runs the script in it and closes it.
    void inDialog(const std::vector<std::string>& captions, const std::function<void(Dialog)>& script)
    {
        const std::string name = "CAPTIONS_" + std::to_string(++dialogs);
        declareCaptions(name, captions);
        expectDialog(name, [&](DialogUser user) {
            script(user.dialog);
            user.cancel();
        });
        runDialog(name, GUIgetMainWindow(), {});
    }
};

TEST_F(Captions, ControlsMoveAlongTheirOwnLettersToMakeRoomForOneThatWouldHaveNone)
{
    const struct {
        std::vector<std::string> captions, shown;
    } cases[] = {
        // The first letter of a word, then the first free one, for as long as that leaves nobody out.
        {{"Open", "Options", "Other"}, {"&Open", "O&ptions", "O&ther"}},
        {{"Ab", "A"}, {"A&b", "&A"}},
        {{"Abc", "Ab", "A"}, {"Ab&c", "A&b", "&A"}},
        {{"Yz", "Xy", "X"}, {"Y&z", "X&y", "&X"}},
        {{"Size:", "Snap", "S"}, {"S&ize:", "S&nap", "&S"}},
        // Of two ways to make room, the one that moves fewer controls.
        {{"Ac", "Ce", "Ef", "Bd", "Ab"}, {"&Ac", "&Ce", "&Ef", "B&d", "A&b"}},
        // A letter that the template marks stays put; when no letters are left, nothing moves in vain.
        {{"&Zed", "Yz", "Xy", "X"}, {"&Zed", "&Yz", "&Xy", "X"}},
        {{"Obi", "Bo", "&Bx"}, {"Ob&i", "B&o", "&Bx"}},
    };
    for (const auto& [captions, shown] : cases)
        inDialog(captions, [&](Dialog dialog) {
            EXPECT_EQ(shownCaptions(dialog, captions.size()), shown);
            EXPECT_THAT(puppet::accessKeyFaults(dialog), IsEmpty());
        });
}

TEST_F(Captions, TwoMarksOfOneLetterAreAFault)
{
    inDialog({"&Add", "&Apply", "Close"}, [](Dialog dialog) {
        EXPECT_THAT(puppet::accessKeyFaults(dialog), ElementsAre(HasSubstr("has the access key of")));
    });
}

TEST_F(Captions, ARenamedControlTakesALetterThatLeavesTheOthersTheirs)
{
    inDialog({"Go", "Stop", "Slow"}, [](Dialog dialog) {
        using Shown = std::vector<std::string>;
        const struct {
            std::string name;
            Shown shown;
        } renames[] = {
            {"Start", {"S&tart", "&Stop", "S&low"}},
            {"Go", {"&Go", "&Stop", "S&low"}},
            // Only a name without a letter of its own moves another.
            {"S", {"&S", "S&top", "S&low"}},
        };
        EXPECT_EQ(shownCaptions(dialog, 3), (Shown{"&Go", "&Stop", "S&low"}));
        for (const auto& [name, shown] : renames) {
            setText(dialog, firstCaption, name);
            EXPECT_EQ(shownCaptions(dialog, 3), shown) << name;
        }
    });
}

} // namespace
} // namespace torvane::test
