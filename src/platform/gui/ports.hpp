// Serial and parallel ports. COMn is /dev/ttyS(n-1) and LPTn /dev/lp(n-1), unless the profile's [PortDevices] says
// otherwise.
#pragma once

#include "platform/base/base.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace torvane::inline gui {

enum class PortAccess { read, write, both };
enum class Parity { none, odd, even, mark, space };

struct PortSettings {
    int baud = 9600;
    int dataBits = 8;
    int stopBits = 1;
    Parity parity = Parity::none;
    bool xonXoff = false;
};

/// A port as a message names it, with the device that it stands for: "/dev/lp0 (port LPT1:)", or the name alone for
/// a port that stands for none.
std::string describePort(std::string_view name);

/// Reads a text such as "9600,n,8,1" or "9600,e,7,1,x".
std::optional<PortSettings> parsePortSettings(std::string_view text);

/// A port that is open for us alone; false when it could not be opened. Every failure of it gives the port and its
/// device, as `describePort` names them, as the file of the last error.
class Port : Pinned {
public:
    /// The name may end with a colon.
    Port(std::string_view name, PortAccess access);
    ~Port();

    explicit operator bool() const { return descriptor >= 0; }
    bool isSerial() const;
    std::optional<PortSettings> getSettings() const;
    bool configure(const PortSettings& settings);
    /// Writes what the port takes within the time, and gives the number of bytes.
    std::optional<std::size_t> write(std::string_view bytes, int milliseconds);
    /// Gives at least one byte, or fails with `timeOut`.
    std::optional<std::string> read(std::size_t most, int milliseconds = 5000);
    /// Waits until everything written has left.
    bool drain();
    /// Sets the last error on the port, and gives false: also for a failure that its user finds, such as a plotter
    /// that does not answer in time.
    bool fail(ErrorCode code) const;

private:
    std::string description; ///< The port and the device that it stood for when it opened.
    int descriptor = -1;
};

} // namespace torvane::inline gui
