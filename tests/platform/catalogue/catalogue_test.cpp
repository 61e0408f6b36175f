// Declaring and finding resources.

#include "platform/catalogue/templates.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

using namespace templates;

// The first declaration wins, and the later one is reported under its own spelling. A missing
// string gives an empty text and is noted for takeMissingStringsAsked(), while names are looked up
// per kind: the dialog "Ask" is no menu help.
TEST(Catalogue, FindsNamesInAnyCaseAndNotesWhatIsDeclaredTwice)
{
    strings({{1000, "%d nets"}, {1000, "again"}});
    dialog("Ask", "First", buttons(ok()));
    dialog("ASK", "Second", buttons(ok()));

    EXPECT_EQ(formatString(1000, 3), "3 nets");
    EXPECT_EQ(loadString(1001), "");
    EXPECT_THAT(takeMissingStringsAsked(), ElementsAre(1001));
    EXPECT_THAT(findDialog("ask"), Pointee(Field(&DialogTemplate::caption, "First")));
    EXPECT_THAT(duplicateResources(), ElementsAre("string 1000", "dialog ASK"));
    EXPECT_EQ(findData(DataType::menuHelp, "ask"), std::nullopt);
    EXPECT_EQ(getLastError(), SystemError::resourceNameNotFound);
}

} // namespace
} // namespace torvane::test
