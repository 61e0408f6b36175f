// The user's profile over the shipped defaults.

#include "ini.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"

#include <algorithm>
#include <cstdlib>

namespace torvane::inline palmor {
namespace {

// Answers from two ini files held in memory, the user's before the shipped one. Calls that name no
// section pass currentSection to those that take one. A put changes the user's copy, which later
// reads see at once, and notes the same change in unsaved. flushProfile reads the file afresh,
// adds the noted changes and writes it.
constexpr std::string_view systemSection = "System";

/// Our folder in one of the desktop's standard places.
std::string userFolder(const char* variable, std::string_view belowHome)
{
    // Only an absolute path counts, as the desktop's standard asks; anything else falls back to
    // the folder below HOME.
    if (const char* chosen = std::getenv(variable); chosen && *chosen == '/')
        return tsprintfNT("%s/torvane/", chosen);
    const char* home = std::getenv("HOME");
    return getFullFileName(tsprintfNT("%s/%s/torvane/", home && *home ? home : ".", belowHome));
}

/// A file that cannot be read counts as empty, and is no error of whoever asked for a key.
Ini readOrEmpty(const std::string& path)
{
    const SavedError before = saveLastError();
    Ini ini = readIni(path).value_or(Ini{});
    restoreLastError(before);
    return ini;
}

Ini readShipped()
{
    constexpr std::string_view placeholder = "$PROGRAM/";
    Ini ini = readOrEmpty(getProgramPath() + "default.ini");
    // Only the parsed value changes, not the line's text, which is enough because the shipped file
    // is never written from here.
    for (IniSection& section : ini)
        for (IniLine& line : section.lines)
            if (line.entry.value.starts_with(placeholder))
                line.entry.value.replace(0, placeholder.size(), getProgramPath());
    return ini;
}

struct Profile {
    // Members are initialised in this order, and user reads from path, so path has to stay above
    // it.
    std::string path = userFolder("XDG_CONFIG_HOME", ".config") + "profile.ini";
    Ini shipped = readShipped();
    Ini user = readOrEmpty(path);
    // Holds the changes that have not reached the file, one line for each key with its latest
    // value.
    Ini unsaved;
    // Kept apart from unsaved because a failed flush clears this but leaves the changes there.
    bool putSinceFlush = false;
};

std::string currentSection = "Torvane";
// Null until something asks for the profile, so a flush before that reads no file.
Profile* opened = nullptr;

/// Read on first use and never destroyed, so that it serves to the very end of the process.
Profile& profile()
{
    if (!opened) {
        opened = new Profile;
        std::atexit([] {
            // Raises the flag again for changes that an earlier failed flush left behind, which
            // flushProfile would otherwise pass over.
            opened->putSinceFlush = !opened->unsaved.empty();
            flushProfile();
        });
    }
    return *opened;
}

// The result points into the profile's own lines, so use it before the next put. A key that the
// user has set to nothing still hides the shipped value.
const std::string* findValue(std::string_view section, std::string_view key)
{
    const std::string* value = findIniValue(profile().user, section, key);
    return value ? value : findIniValue(profile().shipped, section, key);
}

} // namespace

void setProfileSection(std::string_view section)
{
    currentSection = section;
}

std::string getTorvaneProfileString(std::string_view key, std::string_view fallback)
{
    return getTorvaneProfileStringWithSection(currentSection, key, fallback);
}

int getTorvaneProfileInt(std::string_view key, int fallback)
{
    return getTorvaneProfileIntWithSection(currentSection, key, fallback);
}

void putTorvaneProfileString(std::string_view key, std::string_view value)
{
    putTorvaneProfileStringWithSection(currentSection, key, value);
}

void putTorvaneProfileInt(std::string_view key, int value)
{
    putTorvaneProfileIntWithSection(currentSection, key, value);
}

bool hasTorvaneProfileKey(std::string_view key)
{
    return hasTorvaneProfileKey(currentSection, key);
}

bool hasTorvaneProfileKey(std::string_view section, std::string_view key)
{
    return findValue(section, key) != nullptr;
}

std::string getTorvaneProfileStringWithSection(std::string_view section, std::string_view key,
                                               std::string_view fallback)
{
    const std::string* value = findValue(section, key);
    return value ? *value : std::string{fallback};
}

int getTorvaneProfileIntWithSection(std::string_view section, std::string_view key, int fallback, int lowest,
                                    int highest)
{
    const auto number = parseInteger(getTorvaneProfileStringWithSection(section, key));
    // With a range of 1 to 10, a stored 25 gives 10 and -3 gives 1. The fallback is returned as
    // given, even from outside the range.
    return number ? std::max(lowest, std::min(*number, highest)) : fallback;
}

void putTorvaneProfileStringWithSection(std::string_view section, std::string_view key, std::string_view value)
{
    // The comparison is with the user's copy alone, so putting a value equal to the shipped one
    // still stores it.
    if (setIniValue(profile().user, section, key, value)) {
        setIniValue(profile().unsaved, section, key, value);
        profile().putSinceFlush = true;
    }
}

void putTorvaneProfileIntWithSection(std::string_view section, std::string_view key, int value)
{
    putTorvaneProfileStringWithSection(section, key, std::to_string(value));
}

std::vector<ProfileEntry> getTorvaneProfileSection(std::string_view section)
{
    std::vector<ProfileEntry> entries;
    const auto add = [&](const std::string& key) {
        const auto isListed = [&](const ProfileEntry& entry) { return equalsIgnoringCase(entry.key, key); };
        // The key was just met in one of the two files under this section, so findValue cannot
        // return null here.
        if (!key.empty() && std::ranges::none_of(entries, isListed))
            entries.push_back({key, *findValue(section, key)});
    };
    // Shipped keys come first and keep their place and spelling, though with the user's value;
    // keys that only the user has follow.
    for (const Ini* ini : {&profile().shipped, &profile().user})
        for (const IniSection& candidate : *ini)
            if (equalsIgnoringCase(candidate.name, section))
                for (const IniLine& line : candidate.lines)
                    add(line.entry.key);
    return entries;
}

bool flushProfile()
{
    // After a failure the changes wait for the next put, or the exit, so that a full disc does not slow every event.
    if (!opened || !std::exchange(opened->putSinceFlush, false))
        return true;
    // Only our own changes go into the file as it is now: another copy of the program may have written it meanwhile.
    std::optional<Ini> onDisc = readIni(opened->path);
    // Stopping here keeps a file that could not be read from being replaced by our few changes.
    if (!onDisc)
        return false;
    for (const IniSection& section : opened->unsaved)
        for (const IniLine& line : section.lines)
            if (!line.entry.key.empty())
                setIniValue(*onDisc, section.name, line.entry.key, line.entry.value);
    if (!makeDirectory(decomposeFileName(opened->path).folder) || !writeIni(opened->path, *onDisc))
        return false;
    // Reached only after a successful write. The user's copy in memory is not refreshed from the
    // file, so what another copy of the program wrote shows only after a restart.
    opened->unsaved.clear();
    return true;
}

std::string getUserDataPath()
{
    return userFolder("XDG_DATA_HOME", ".local/share");
}

bool isWindowsNT()
{
    // A missing value counts as 1, and so does any number but 0; Developer below must be exactly
    // 1.
    return getTorvaneProfileIntWithSection(systemSection, "WindowsNT", 1) != 0;
}

bool isDevEnabled()
{
    return getTorvaneProfileIntWithSection(systemSection, "Developer", 0) == 1;
}

} // namespace torvane::inline palmor
