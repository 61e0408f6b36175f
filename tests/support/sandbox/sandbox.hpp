// Every test runs in a process of its own, inside a fresh folder that also holds its profile and its libraries.
#pragma once

#include "platform/base/base.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::test {

using namespace ::testing;

/// The absolute path of a name in the test's folder, which is also the current directory.
std::string pathOf(std::string_view name);

/// Writes a file in the test's folder, making the folders above it, and gives its path.
std::string writeText(std::string_view name, std::string_view content);

/// The bytes of a file; a missing one fails the test.
std::string readText(const std::string& path);

/// A device of the test's folder that acts as the system's `device`, such as /dev/full: a port takes its device for
/// itself, and the system's is there for every other test and program at once. Where the system lets a test make no
/// device, the system's.
std::string ownDevice(const std::string& device);

/// While it lasts, a write that would take any file beyond this size fails as on a full disc.
class FullDisc : Pinned {
public:
    explicit FullDisc(std::size_t room = 0);
    ~FullDisc();
};

/// While it lasts, files are reached with the rights of an ordinary user, so that the permissions of a folder hold
/// even when the tests run as root. The test's folder is open to that user meanwhile.
class WithoutRootRights : Pinned {
public:
    WithoutRootRights();
    ~WithoutRootRights();
};

/// A new folder of the test's on a file system that may only be read, for as long as it lasts. Where the system
/// lets a test mount nothing, `path` is empty.
class ReadOnlyFolder : Pinned {
public:
    explicit ReadOnlyFolder(std::string_view name);
    ~ReadOnlyFolder();
    std::string path;
};

/// A new folder of the test's on a file system with room for `room` bytes of files, for as long as it lasts: a write
/// beyond finds the disc full. Where the system lets a test mount nothing, `path` is empty.
class SmallDiscFolder : Pinned {
public:
    static constexpr std::size_t room = 4096;
    explicit SmallDiscFolder(std::string_view name);
    ~SmallDiscFolder();
    std::string path;
};

/// A random run's seed and its length (in antics, edits or steps): its own, unless TORVANE_RANDOM_SEED and
/// TORVANE_RANDOM_ANTICS give others, for the long runs that are made by hand (under the sanitizers, say). Unset, every
/// run keeps its own.
unsigned randomSeed(unsigned usual);
int randomAntics(int usual);
/// A run made at several seeds is made at the one given alone.
std::vector<unsigned> randomSeeds(std::vector<unsigned> usual);

/// Runs a write of the file at `path` again and again in a child process and kills the child inside the write, which
/// the parent sees in the file's folder: from the moment that the write makes a file beside its target (or changes the
/// target itself, as a write in place would) until it renames a file onto the target (or closes the target written).
/// Each other kill comes at a moment drawn at random after the write began, within about twice the time that the
/// children's writes take, so that some kills land inside a write and others after its end however loaded the machine
/// is; the rest come when the bytes written reach a size drawn below that of the whole file. Only the kills seen to
/// land inside a write count, and runs go on until `kills` of them have and a write has ended, within a bound, past
/// which too few are a failure. A write that ends must succeed, and one that has not begun or ended `longestWrite`
/// after its start is taken to hang and ends the runs with a failure. After each run, `check` must find the file
/// whole and may put the old one back. Gives the number of kills that landed inside a write.
int killDuring(const std::string& path, const std::function<bool()>& write, int kills,
               const std::function<void()>& check, std::chrono::milliseconds longestWrite = std::chrono::seconds{10});

} // namespace torvane::test

namespace torvane::inline base {

inline void PrintTo(const DsPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const Offset& way, std::ostream* out)
{
    *out << '(' << way.x << ", " << way.y << ')';
}

inline void PrintTo(const DsRect& rect, std::ostream* out)
{
    *out << '(' << rect.xmin << ", " << rect.ymin << ")-(" << rect.xmax << ", " << rect.ymax << ')';
}

} // namespace torvane::inline base
