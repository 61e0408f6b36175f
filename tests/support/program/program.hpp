// The whole main program, offscreen.
#pragma once

#include "support/board/board.hpp"
#include "support/user/user.hpp"

namespace torvane::test {

/// The program before it has started, for tests of the start itself.
class UnstartedProgramTest : public WindowTest {
protected:
    UnstartedProgramTest();

    /// Starts it with these words on its command line, and waits until it is idle.
    static void start(const std::vector<std::string>& arguments = {});
    /// Sets [System] Developer=1, which unlocks schematics and symbols.
    static void beDeveloper();
    /// Goes through File > New or Open, discarding any changes.
    static void startNewDesign(DesignType type);
    static void openFile(const std::string& path);
    static void saveAs(const std::string& path);
    static std::string prompt();

    /// Also checks the invariants of the design that the test leaves.
    void TearDown() override;
};

/// The program, started on a new board.
class ProgramTest : public UnstartedProgramTest {
protected:
    ProgramTest() { start(); }
};

/// The same, with a builder for that board.
class BoardTest : public ProgramTest {
protected:
    Board board;
};

/// Whether a message says that the code or a dialog of a command is missing from the program folder.
bool tellsOfAMissingPart(std::string_view message);

} // namespace torvane::test
