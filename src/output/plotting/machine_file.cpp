// Writes the files of machines.
#include "output/plotting/machine_file.hpp"

#include <filesystem>

namespace torvane::plotting {
namespace {

constexpr std::size_t flushSize = 1 << 16;

/// The smallest step that the format can express.
std::int64_t resolutionOf(const NumberFormat& format)
{
    const Length finest = tamblo::coordResolution(format.metric);
    Length step = format.metric ? unitsPerMm : unitsPerInch;
    for (int digit = 0; digit < format.decimalDigits && step > finest; ++digit)
        step /= 10;
    return step;
}

} // namespace

MachineFile& MachineFile::operator<<(std::string_view text)
{
    pending += text;
    if (pending.size() >= flushSize)
        flush();
    return *this;
}

MachineFile& MachineFile::operator<<(int number)
{
    return *this << std::to_string(number);
}

bool MachineFile::flush()
{
    sound = sound && writeFile(file, tamblo::convertCharacters(code, pending));
    pending.clear();
    return sound;
}

bool writeMachineFile(const std::string& path, tamblo::CharacterCode code, Callback<bool(MachineFile&)> write)
{
    bool begun = false;
    const bool whole = replaceFile(path, [&](File& file) {
        begun = true;
        MachineFile out{file, code};
        return write(out) && out.flush();
    });
    if (begun && !whole)
        discardOutput(path);
    return whole;
}

void discardOutput(const std::string& path)
{
    const SavedError reason = saveLastError();
    // A device or pipe must stay what it is.
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored))
        deleteFile(path);
    restoreLastError(reason);
}

void AxisWriter::write(MachineFile& out, std::int64_t position)
{
    // Steps are taken between truncated positions, so that the errors do not add up.
    if (format.incremental) {
        position -= position % resolutionOf(format);
        position -= std::exchange(reached, position);
    }
    if (const auto digits =
            tamblo::formatCoord(position, format.metric, format.integerDigits, format.decimalDigits, format.zeros))
        out << letter << *digits;
    else
        out.sound = false;
}

} // namespace torvane::plotting
