// The five designs last used, which the profile keeps and the File menu offers.

#include "design_files.hpp"

#include "platform/palmor/palmor.hpp"

namespace torvane::filbo {
namespace {

// The identifiers from ID_RECENT_1 to ID_RECENT_5 must be consecutive, since entries are also
// addressed as ID_RECENT_1 + index.
constexpr int mostRecentFiles = ID_RECENT_5 - ID_RECENT_1 + 1;

// The newest path comes first, and there are never more than mostRecentFiles.
struct RecentFiles {
    std::vector<std::string> paths;
    bool hasSeparator = false;
} recent;

std::string keyOf(int index)
{
    // Keys count from one: index 0 is "FileList1".
    return tsprintfNT("FileList%d", index + 1);
}

// A menu takes a single '&' as the mark of a mnemonic, so each is doubled: "R&D.pcb" becomes
// "R&&D.pcb".
std::string withoutMnemonics(std::string_view path)
{
    std::string text;
    for (const char character : path)
        text.append(character == '&' ? 2 : 1, character);
    return text;
}

void rebuildMenu()
{
    if (recent.paths.empty())
        return;
    // The exchange sets the flag and returns its old value, so the separator is added only once
    // per loaded menu.
    if (!std::exchange(recent.hasSeparator, true))
        appendMenuEntry(EventId{}, {});
    for (int index = 0; index < mostRecentFiles; ++index)
        deleteMenuEntry(ID_RECENT_1 + index);
    for (int index = 0; index < std::ssize(recent.paths); ++index)
        appendMenuEntry(ID_RECENT_1 + index, tsprintfNT("&%d %s", index + 1, withoutMnemonics(recent.paths[index])));
}

} // namespace

void initFileList()
{
    // This also clears hasSeparator, as a freshly loaded menu has no separator of ours yet.
    recent = {};
    // Reading stops at the first missing key, so "FileList4" is ignored when there is no
    // "FileList3".
    for (int index = 0; index < mostRecentFiles && hasTorvaneProfileKey(keyOf(index)); ++index)
        recent.paths.push_back(getTorvaneProfileString(keyOf(index)));
    rebuildMenu();
}

void addRecentFile(const std::string& path)
{
    // A known path moves to the front instead of appearing twice: adding "b.pcb" to A.pcb, B.pcb,
    // C.pcb gives b.pcb, A.pcb, C.pcb.
    std::erase_if(recent.paths, [&](const std::string& known) { return equalsIgnoringCase(known, path); });
    recent.paths.insert(recent.paths.begin(), path);
    if (std::ssize(recent.paths) > mostRecentFiles)
        recent.paths.pop_back();
    for (int index = 0; index < std::ssize(recent.paths); ++index)
        putTorvaneProfileString(keyOf(index), recent.paths[index]);
    rebuildMenu();
}

std::optional<std::string> recentFile(EventId command)
{
    // Any command outside the filled entries gives nothing, and processFileListEvent then returns
    // false.
    const int index = command - ID_RECENT_1;
    if (index < 0 || index >= std::ssize(recent.paths))
        return std::nullopt;
    return recent.paths[index];
}

} // namespace torvane::filbo
