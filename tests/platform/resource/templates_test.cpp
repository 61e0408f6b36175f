// Every dialog template of the resource library, as it looks before its handler has touched it.

#include "platform/catalogue/templates.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

using Resources = WindowTest;

TEST_F(Resources, NothingIsDeclaredTwice)
{
    EXPECT_THAT(templates::duplicateResources(), IsEmpty());
}

TEST_F(Resources, EveryTemplateOpensWithItsControlsWholeAndApart)
{
    ASSERT_THAT(templates::dialogNames(), Not(IsEmpty()));
    for (const std::string& name : templates::dialogNames()) {
        SCOPED_TRACE(name);
        expectDialog(name, [](DialogUser user) {
            EXPECT_THAT(puppet::layoutFaults(user.dialog), IsEmpty());
            EXPECT_THAT(puppet::accessKeyFaults(user.dialog), IsEmpty());
            user.closeWindow();
        });
        EXPECT_EQ(runDialog(name, GUIgetMainWindow(), {.closed = [](Dialog dialog) { endDialog(dialog, 1); }}), 1);
    }
}

} // namespace
} // namespace torvane::test
