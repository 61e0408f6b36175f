// Reading, changing and writing ini files.

#include "ini.hpp"

#include "platform/drevak/drevak.hpp"

#include <algorithm>

namespace torvane::inline palmor {
namespace {

// Turns ini text into sections of lines and back, so that changing one key leaves the other lines
// as they were read. readIni passes the file through addLine, which keeps each line's raw text
// beside its parsed entry. writeIni puts out the raw text alone, so a change meant for the file
// has to reach both, as in setIniValue.
bool isQuoted(std::string_view text)
{
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
}

/// A value that a bare line would not give back unchanged goes in quotes, with its line ends escaped.
std::string encoded(std::string_view value)
{
    // Backslashes alone need no quotes, since decoded returns bare text untouched: C:\new is
    // written as it is.
    if (trimmed(value) == value && !isQuoted(value) && value.find('\n') == value.npos)
        return std::string{value};
    std::string text = "\"";
    for (const char c : value)
        text += c == '\n' ? "\\n" : c == '\\' ? "\\\\" : std::string(1, c);
    return text + '"';
}

std::string decoded(std::string_view text)
{
    if (!isQuoted(text))
        return std::string{text};
    std::string value;
    // Escapes are taken in pairs from the left, so a doubled backslash followed by n gives a
    // backslash and an n, not a line end. Before other characters a backslash stands for itself.
    for (text = text.substr(1, text.size() - 2); !text.empty();) {
        const bool escaped = text.starts_with("\\n") || text.starts_with("\\\\");
        value += escaped && text[1] == 'n' ? '\n' : text[0];
        text.remove_prefix(escaped ? 2 : 1);
    }
    return value;
}

void addLine(Ini& ini, const std::string& text)
{
    const std::string_view line = trimmed(text);
    const std::size_t equals = line.find('=');
    ProfileEntry entry;
    // Without a closing bracket the count is huge and the name runs to the end of the line:
    // "[Fonts" opens Fonts.
    if (line.starts_with('['))
        ini.push_back({std::string{trimmed(line.substr(1, line.find(']') - 1))}, {}});
    else if (equals != line.npos && !line.starts_with(';') && !line.starts_with('#'))
        entry = {std::string{trimmed(line.substr(0, equals))}, decoded(trimmed(line.substr(equals + 1)))};
    ini.back().lines.push_back({text, std::move(entry)});
}

template <class AnyIni>
auto findLine(AnyIni& ini, std::string_view section, std::string_view key) -> decltype(&ini[0].lines[0])
{
    // Sections of the same name are searched in turn and the first match wins. An empty key finds
    // nothing, because headings and comments carry one too.
    for (auto& candidate : ini)
        if (equalsIgnoringCase(candidate.name, section))
            for (auto& line : candidate.lines)
                if (!key.empty() && equalsIgnoringCase(line.entry.key, key))
                    return &line;
    return nullptr;
}

} // namespace

std::optional<Ini> readIni(const std::string& path)
{
    const SavedError before = saveLastError();
    // The nameless first section takes the lines above any heading; addLine needs a last section
    // to append to.
    Ini ini(1);
    if (fileExists(path) != false) {
        File file = openTextFile(path, FileMode::read);
        if (!file)
            return std::nullopt;
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        for (std::string line; readTextFile(file, line);)
            addLine(ini, line.starts_with(byteOrderMark) ? line.substr(byteOrderMark.size()) : line);
        // The loop ends both at the end of the file and on a failure, and only the last error
        // tells them apart.
        if (getLastError() != SystemError::endOfFile)
            return std::nullopt;
    }
    restoreLastError(before);
    return ini;
}

bool writeIni(const std::string& path, const Ini& ini)
{
    std::string content;
    for (const IniSection& section : ini)
        for (const IniLine& line : section.lines)
            content.append(line.text) += '\n';
    return replaceFile(path, content);
}

const std::string* findIniValue(const Ini& ini, std::string_view section, std::string_view key)
{
    const IniLine* line = findLine(ini, section, key);
    return line ? &line->entry.value : nullptr;
}

bool setIniValue(Ini& ini, std::string_view section, std::string_view key, std::string_view value)
{
    IniLine* old = findLine(ini, section, key);
    if (old && old->entry.value == value)
        return false;
    IniLine line{std::string{key} + '=' + encoded(value), {std::string{key}, std::string{value}}};
    if (old) {
        *old = std::move(line);
        return true;
    }
    auto home = std::ranges::find_if(ini, [&](const IniSection& s) { return equalsIgnoringCase(s.name, section); });
    if (home == ini.end())
        home = ini.insert(home, {std::string{section}, {{tsprintfNT("[%s]", section), {}}, {}}});
    auto place = home->lines.end();
    // The new line goes below the last line that is not blank, so the gap before the next heading
    // stays. In a new section that is between the heading and its blank line.
    while (place != home->lines.begin() && trimmed(place[-1].text).empty())
        --place;
    home->lines.insert(place, std::move(line));
    return true;
}

bool putIniString(const std::string& path, std::string_view section, std::string_view key, std::string_view value)
{
    std::optional<Ini> ini = readIni(path);
    return ini && (!setIniValue(*ini, section, key, value) || writeIni(path, *ini));
}

} // namespace torvane::inline palmor
