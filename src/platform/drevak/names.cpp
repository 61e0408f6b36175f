// Taking file names apart, putting them together and checking them.

#include "drevak.hpp"

#include <algorithm>
#include <climits>
#include <filesystem>

namespace torvane::inline drevak {

// Treats file names as text with '/' as the separator; `getFullFileName` alone needs the current
// directory. `decomposeFileName` splits at the last slash and the last dot, so `a/b.tar.gz` gives
// `a/`, `b.tar` and `gz`. `composeFileName` joins such parts again, and `setFileNameExtension`
// does both with the extension swapped in between.
FileName decomposeFileName(std::string_view path)
{
    const std::string name = fileNameOf(path);
    const std::string folder{path.substr(0, path.size() - name.size())};
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos || name == "." || name == "..")
        return {folder, name, {}};
    return {folder, name.substr(0, dot), name.substr(dot + 1)};
}

std::string composeFileName(const FileName& name)
{
    std::string path = name.folder;
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    path += name.base;
    if (!name.extension.empty() && !name.extension.starts_with('.'))
        path += '.';
    return path + name.extension;
}

std::string setFileNameExtension(std::string_view path, std::string_view extension)
{
    FileName name = decomposeFileName(path);
    name.extension = extension;
    return composeFileName(name);
}

std::string fileNameOf(std::string_view path)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which takes the whole
    // path. A path that ends with a slash gives an empty name.
    return std::string{path.substr(path.rfind('/') + 1)};
}

std::string getFullFileName(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

bool validateFileName(std::string_view path)
{
    // The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 names, do not turn
    // negative and count as control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\x7F' || c == '\\'; };
    const std::vector<std::string_view> steps = splitAt(path, '/');
    const std::string_view name = steps.back();
    const bool valid = !name.empty() && name != "." && name.size() <= NAME_MAX &&
                       (steps.size() == 1 || path.starts_with('/')) && std::ranges::count(steps, "..") == 0 &&
                       std::ranges::none_of(path, isForbidden);
    return valid || fail(SystemError::invalidName);
}

} // namespace torvane::inline drevak
