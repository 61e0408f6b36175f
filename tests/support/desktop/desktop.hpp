// A real X server of the test's own, with programs on it that get real clicks and keys.
#pragma once

#include "support/sandbox/sandbox.hpp"

#include <map>
#include <optional>
#include <vector>

namespace torvane::test {

/// Waits until the condition holds, and tells whether it came to.
[[nodiscard]] bool eventually(Callback<bool()> condition, int seconds = 60);

/// Runs a shell command and gives what it printed; a failure fails the test.
std::string outputOf(const std::string& command);

/// While it lasts, DISPLAY names its screen, which has no window manager. It ends what it has started.
class Desktop : Pinned {
public:
    explicit Desktop(int width = 1280, int height = 1024);
    ~Desktop();

    /// Starts a program of the program directory, or one with a whole path, and gives its process.
    int start(std::string_view program, std::vector<std::string> arguments = {});
    /// Waits for that program to end; a signal gives -1, and a program that goes on gives nothing.
    std::optional<int> exitCodeOf(int process, int seconds = 60);

    /// Waits for a window whose caption matches a regular expression, gives it the keyboard, and gives its X number.
    std::string focus(std::string_view caption) const;
    /// Runs xdotool with these words, such as "mousemove 10 20 click 1" or "key ctrl+s".
    std::string xdotool(std::string_view words) const;
    /// The colour of a pixel of the screen, as "RRGGBB".
    std::string colourAt(int x, int y) const;
    /// How many pixels of a part of the screen have each colour, by "RRGGBB".
    std::map<std::string, int> coloursIn(int left, int top, int width, int height) const;
    /// Saves NAME.png of the whole screen in the folder that TORVANE_PICTURES names, if that is set.
    void savePicture(std::string_view name) const;

private:
    int spawn(std::vector<std::string> words);

    std::vector<int> children;
};

} // namespace torvane::test
