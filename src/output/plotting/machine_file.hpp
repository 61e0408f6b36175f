// The file that a machine will read, and the coordinate words of photo plotters and drills.
#pragma once

#include "output/tamblo/utilities.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::plotting {

/// Takes text and writes it in the machine's code. After a failure nothing more is written, so a writer need only look
/// at `sound` now and then.
struct MachineFile {
    File& file;
    tamblo::CharacterCode code;
    bool sound = true;
    std::string pending;

    MachineFile& operator<<(std::string_view text);
    MachineFile& operator<<(int number);
    bool flush();
};

/// Makes a whole file or none: after a failure not even an earlier one remains, which might pass for this run's.
bool writeMachineFile(const std::string& path, tamblo::CharacterCode code, Callback<bool(MachineFile&)> write);
/// Deletes the output of a failed run, and keeps the reason for the failure.
void discardOutput(const std::string& path);

struct NumberFormat {
    bool metric = false;
    int integerDigits = 0;
    int decimalDigits = 0;
    tamblo::ZeroMode zeros = tamblo::ZeroMode::Both;
    bool incremental = false;
};

/// Writes the words of one axis.
struct AxisWriter {
    std::string_view letter;
    NumberFormat format;
    std::int64_t reached = 0; ///< Where the words so far have brought the machine.

    /// A number that does not fit the format spoils the file.
    void write(MachineFile& out, std::int64_t position);
};

} // namespace torvane::plotting
