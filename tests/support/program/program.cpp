// Starts the main program and takes it through its file commands.

#include "program.hpp"

#include "common/errors/ids.hpp"
#include "common/molvan/molvan.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/palmor/palmor.hpp"
#include "shell/filbo/ids.hpp"
#include "shell/torvane/torvane.hpp"

namespace torvane::test {

UnstartedProgramTest::UnstartedProgramTest() : WindowTest(false) {}

// The program's name comes first, as in any argument list. The pointers belong to the caller's
// strings and hold only while those live. A failed start ends this function at the assertion, not
// the test that called it.
void UnstartedProgramTest::start(const std::vector<std::string>& arguments)
{
    std::vector<const char*> words{"torvane"};
    for (const std::string& argument : arguments)
        words.push_back(argument.c_str());
    parseCommandLine(static_cast<int>(words.size()), words.data());
    ASSERT_TRUE(shell::startProgram());
    settle();
}

void UnstartedProgramTest::beDeveloper()
{
    putTorvaneProfileIntWithSection("System", "Developer", 1);
}

void UnstartedProgramTest::startNewDesign(DesignType type)
{
    using namespace filbo::newdesign;
    // Indexed by the value of DesignType, so the order must match that enumeration.
    constexpr Control buttons[] = {board, schematic, component, symbol, docSymbol};
    if (type == DesignType::Schematic || type == DesignType::Symbol)
        beDeveloper();
    // Clears the status first, so that no question about unsaved changes comes before the expected
    // dialog.
    putDesignStatus({});
    // The answer has to be in place before the command is chosen, as the command opens the dialog.
    // The same goes for the file dialogs below.
    expectDialog("FILBO_NEW_DESIGN",
                 [button = buttons[static_cast<int>(type)]](DialogUser user) { user.press(button); });
    chooseCommand(ID_NEW);
}

void UnstartedProgramTest::openFile(const std::string& path)
{
    putDesignStatus({});
    expectFileDialog({path});
    chooseCommand(ID_OPEN);
}

void UnstartedProgramTest::saveAs(const std::string& path)
{
    expectFileDialog({path});
    chooseCommand(ID_SAVE_AS);
}

std::string UnstartedProgramTest::prompt()
{
    return statusText(StatusItem::prompt);
}

// The check comes before the base class takes things down, and is skipped when no design is open.
void UnstartedProgramTest::TearDown()
{
    if (getDesignType() != DesignType::NoDesign) {
        EXPECT_EQ(checkInvariants(), "");
    }
    WindowTest::TearDown();
}

// Compares the whole message with each loaded text, so one that merely contains it does not count.
bool tellsOfAMissingPart(std::string_view message)
{
    return message == loadString(errorText::programIncomplete) || message == loadString(errorText::resourceNotFound);
}

} // namespace torvane::test
