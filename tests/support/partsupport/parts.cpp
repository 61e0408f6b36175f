// Writes a library and its index into the library directory.

#include "parts.hpp"

#include "common/settings/settings.hpp"
#include "libraries/kelpra/kelpra.hpp"

#include <stdexcept>

namespace torvane::test {

void installParts(const std::map<std::string, std::string>& parts)
{
    std::string library;
    const auto writeIndex = [&](File& index) {
        bool written = kelpra::writeIndexHeader(index, {{"TEST"}});
        for (const auto& [name, lines] : parts) {
            // A location is the library's size before the part is added. If the first part is A
            // with the line "x", it takes 5 bytes with its header and newlines, and the second is
            // at 5.
            const kelpra::PartLocation location{static_cast<std::int32_t>(library.size())};
            written &= kelpra::writeIndexRecord(index, {.name = name, .location = location});
            library += '.' + name + '\n' + lines;
        }
        return written;
    };
    // The order matters: writing the index is what fills `library`, which the last call then
    // stores.
    if (!makeDirectory(getLibraryDirectory()) || !replaceFile(kelpra::getPartsIndexPath(), writeIndex) ||
        !replaceFile(kelpra::getPartsLibraryPath("TEST"), library + ".END\n"))
        throw std::runtime_error{"The parts library cannot be written"};
}

} // namespace torvane::test
