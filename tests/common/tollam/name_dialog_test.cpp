// The new-name and rename dialogs.

#include "common/errors/errors.hpp"
#include "common/tollam/ids.hpp"
#include "common/tollam/name_dialog.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

namespace str = tollam::str;

struct NameDialog : WindowTest {
    const NameRules rules{
        .longest = 5,
        .exists = [](const std::string& name) { return equalsIgnoringCase(name, "GND") || name == "VCC"; },
        .isValid = [](const std::string& name) { return !name.empty() || fail(SystemError::invalidName); },
    };
};

TEST_F(NameDialog, StaysOpenUntilTheNameIsValidAndFree)
{
    expectDialog("TOLLAM_GET_NEW_NAME", [](DialogUser user) {
        expectMessage(getErrorString(SystemError::invalidName));
        // The field is still empty, so the name is refused and the dialog stays open for the next
        // try.
        user.ok();

        user.type(naming::name, "VCC");
        expectMessage(str::newNameTaken);
        user.ok();
        EXPECT_EQ(user.selectedText(naming::name), "VCC");

        user.type(naming::name, "CLOCK2");
        EXPECT_EQ(user.text(naming::name), "CLOCK") << "the field takes only what will be kept";
        user.ok();
    });
    EXPECT_EQ(displayNewNameDialog(GUIgetMainWindow(), 0, 0, rules), "CLOCK");
}

TEST_F(NameDialog, OnlyRenamingMayKeepTheOldName)
{
    expectDialog("TOLLAM_RENAME");
    // The rules report gnd as taken, but it is the item's own name in another case, so renaming
    // accepts it.
    EXPECT_EQ(displayRenameDialog(GUIgetMainWindow(), 0, "GND", "gnd", rules), "gnd");

    expectDialog("TOLLAM_RENAME", [](DialogUser user) {
        expectMessage(str::renameTaken);
        user.ok();
        user.cancel();
    });
    // With the same two names this dialog makes no such exception: OK brings the message, and the
    // cancel gives no name.
    EXPECT_EQ(displayCustomNewNameDialog(GUIgetMainWindow(), 0, "GND", "gnd", {}, rules), std::nullopt);
}

} // namespace
} // namespace torvane::test
