// The user's profile, which lies key by key over the shipped default.ini. Sections and keys ignore case.
// What the profile keeps about windows is read and written by the window layer.
#pragma once

#include "platform/base/base.hpp"

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline palmor {

/// Chooses the section of the calls that name none.
void setProfileSection(std::string_view section);

std::string getTorvaneProfileString(std::string_view key, std::string_view fallback = {});
int getTorvaneProfileInt(std::string_view key, int fallback);
void putTorvaneProfileString(std::string_view key, std::string_view value);
void putTorvaneProfileInt(std::string_view key, int value);

bool hasTorvaneProfileKey(std::string_view key);
bool hasTorvaneProfileKey(std::string_view section, std::string_view key);

std::string getTorvaneProfileStringWithSection(std::string_view section, std::string_view key,
                                               std::string_view fallback = {});
/// The fallback when the value is missing or no number, else the value brought into the range.
int getTorvaneProfileIntWithSection(std::string_view section, std::string_view key, int fallback,
                                    int lowest = std::numeric_limits<int>::min(),
                                    int highest = std::numeric_limits<int>::max());
void putTorvaneProfileStringWithSection(std::string_view section, std::string_view key, std::string_view value);
void putTorvaneProfileIntWithSection(std::string_view section, std::string_view key, int value);

struct ProfileEntry {
    std::string key;
    std::string value;
};
std::vector<ProfileEntry> getTorvaneProfileSection(std::string_view section);

/// Writes the profile if a put has changed it. The window layer calls this after each event, and it runs at exit.
bool flushProfile();

/// Sets one key of any ini file, which is written only when that changes it.
bool putIniString(const std::string& path, std::string_view section, std::string_view key, std::string_view value);

/// Where this user's own data lives, ending with a separator.
std::string getUserDataPath();

/// False selects the spooler and the plainer printer drawing: [System] WindowsNT=0.
bool isWindowsNT();
/// Unlocks schematic and symbol designs and the developer's dumps: [System] Developer=1.
bool isDevEnabled();

/// A plain Shell sort, for orders that are not strict. `compare` is positive when its first value belongs later.
void shellSort(std::span<std::int32_t> values, Callback<int(std::int32_t, std::int32_t)> compare);

/// Opens a file in the user's text editor: [System] Editor, else the desktop's choice.
bool editFile(const std::string& path);

} // namespace torvane::inline palmor
