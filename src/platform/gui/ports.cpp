// Serial and parallel ports, over the terminal interface.

#include "ports.hpp"

#include "platform/mollet/mollet.hpp"
#include "platform/palmor/palmor.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace torvane::inline gui {
namespace {

using Clock = std::chrono::steady_clock;

/// A setting and the terminal interface's code for it.
struct Coded {
    int value;
    tcflag_t code;
};

// A speed outside this table is refused by `isPossible` and reads back as 0.
constexpr Coded speeds[] = {{75, B75},       {110, B110},     {150, B150},     {300, B300},       {600, B600},
                            {1200, B1200},   {1800, B1800},   {2400, B2400},   {4800, B4800},     {9600, B9600},
                            {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400}};
constexpr Coded dataSizes[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};
constexpr Coded stopSizes[] = {{1, 0}, {2, CSTOPB}};
// CMSPAR turns odd and even parity into mark and space, so the three bits have a meaning only
// together.
constexpr tcflag_t parityBits = PARENB | PARODD | CMSPAR;
constexpr Coded parities[] = {{int(Parity::none), 0},
                              {int(Parity::odd), PARENB | PARODD},
                              {int(Parity::even), PARENB},
                              {int(Parity::mark), PARENB | CMSPAR | PARODD},
                              {int(Parity::space), PARENB | CMSPAR}};
/// In the order of `Parity`.
constexpr std::string_view parityLetters = "noems";

// Empty rather than 0 for an unknown value, because 0 is a real code: one stop bit, or no parity.
std::optional<tcflag_t> codeOf(std::span<const Coded> table, int value)
{
    const auto row = std::ranges::find(table, value, &Coded::value);
    return row != table.end() ? std::optional{row->code} : std::nullopt;
}

// Gives 0 when no row has exactly this code. As a speed that is one `isPossible` refuses; as a
// parity it reads as `Parity::none`.
int valueOf(std::span<const Coded> table, tcflag_t code)
{
    const auto row = std::ranges::find(table, code, &Coded::code);
    return row != table.end() ? row->value : 0;
}

bool isPossible(const PortSettings& settings)
{
    return codeOf(speeds, settings.baud) && codeOf(dataSizes, settings.dataBits) &&
           codeOf(stopSizes, settings.stopBits) && codeOf(parities, int(settings.parity));
}

/// Why the system call that has just failed did.
ErrorCode callError()
{
    // Reads errno, so no other call may come between the failure and this.
    return errno == ENOTTY ? SystemError::invalidParameter : errorFromErrno(errno);
}

bool succeeded(int result)
{
    return result >= 0 || fail(callError());
}

/// Empty for a name that stands for no device.
std::string deviceOf(std::string_view name)
{
    if (name.ends_with(':'))
        name.remove_suffix(1);
    // The profile is asked first, without and then with the colon, so an entry there also
    // overrides the built-in COM and LPT names.
    for (const std::string& key : {std::string{name}, std::string{name} + ':'})
        if (hasTorvaneProfileKey("PortDevices", key))
            return getTorvaneProfileStringWithSection("PortDevices", key);
    // "COM3" gives /dev/ttyS2. "COM0" gives 0, which is no port number, and falls through to the
    // empty name.
    for (const auto& [prefix, device] : {std::pair<std::string_view, std::string_view>{"COM", "ttyS"}, {"LPT", "lp"}})
        if (startsWithIgnoringCase(name, prefix))
            if (const int number = parseInteger(name.substr(prefix.size())).value_or(0); number > 0)
                return tsprintfNT("/dev/%s%d", device, number - 1);
    return {};
}

/// Keeps others out, and makes a serial line pass every byte unchanged.
bool claim(int descriptor)
{
    // Refuses at once instead of waiting for the holder. The lock lasts until the descriptor is
    // closed, and binds only programs that use flock too.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return fail(SystemError::sharingViolation);
    termios line{};
    if (tcgetattr(descriptor, &line) != 0)
        return true;
    cfmakeraw(&line);
    // CLOCAL ignores the modem's carrier line, so a cable without one still works; CREAD turns the
    // receiver on.
    line.c_cflag |= CLOCAL | CREAD;
    return succeeded(tcsetattr(descriptor, TCSANOW, &line)) && succeeded(ioctl(descriptor, TIOCEXCL));
}

/// Waits until the port may be ready; false when the time is up.
bool await(int descriptor, short readiness, Clock::time_point deadline)
{
    // Rounded up, so that 0.4 ms left still waits for 1 ms instead of counting as over.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    pollfd wanted{descriptor, readiness, 0};
    // The result is not needed: the caller tries its read or write again, which finds any error,
    // and the next call here notices that the time is up.
    poll(&wanted, 1, static_cast<int>(left));
    return true;
}

bool isOnlyBusy()
{
    return errno == EAGAIN || errno == EINTR;
}

/// Why the write that has just failed did. A device that takes no more, such as a printer out of paper, refuses the
/// write: it holds no disc to free. A port may stand for a file, and then its disc is full.
ErrorCode writeError(int descriptor)
{
    // Saved first, since fstat may overwrite errno.
    const int number = errno;
    struct stat status {};
    const bool onDisc = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    return number == EIO || (number == ENOSPC && !onDisc) ? SystemError::writeFault : errorFromErrno(number);
}

} // namespace

std::string describePort(std::string_view name)
{
    const std::string device = deviceOf(name);
    return device.empty() ? std::string{name} : tsprintfNT("%s (port %s)", device, name);
}

std::optional<PortSettings> parsePortSettings(std::string_view text)
{
    // The fields are views into this string, so it has to outlive them.
    const std::string lowerCase = toLower(text);
    std::vector<std::string_view> fields = splitAt(lowerCase, ',');
    std::ranges::transform(fields, fields.begin(), trimmed);
    PortSettings settings;
    settings.xonXoff = fields.back() == "x";
    // "p" asks for the hardware handshake, which is left as the system has it.
    if (fields.size() > 1 && (settings.xonXoff || fields.back() == "p"))
        fields.pop_back();

    enum Field { baud, parity, dataBits, stopBits, fieldCount };
    // Has to be asked before the resize, which cuts surplus fields and pads missing ones with
    // empty views.
    const bool tooMany = fields.size() > fieldCount;
    fields.resize(fieldCount);
    // An empty field takes the usual value; one that is no number becomes 0, which no table holds,
    // so `isPossible` refuses it.
    const auto number = [&](Field field, int usual) {
        return fields[field].empty() ? usual : parseInteger(fields[field]).value_or(0);
    };
    // A speed of 0 is never possible, so it also serves to refuse a text with too many fields.
    // "9600" alone is enough: the other fields keep their defaults.
    settings.baud = tooMany ? 0 : number(baud, 0);
    settings.dataBits = number(dataBits, settings.dataBits);
    // A line with five data bits makes one and a half stop bits of two.
    settings.stopBits = fields[stopBits] == "1.5" ? 2 : number(stopBits, settings.stopBits);
    // Only the first letter counts: "e" is at 2, which is `Parity::even`. An unknown letter gives
    // npos, which becomes a value that no row of `parities` has.
    if (!fields[parity].empty())
        settings.parity = static_cast<Parity>(parityLetters.find(fields[parity].front()));
    if (!isPossible(settings)) {
        setLastError(SystemError::invalidParameter);
        return std::nullopt;
    }
    return settings;
}

Port::Port(std::string_view name, PortAccess access) : description{describePort(name)}
{
    if (access < PortAccess::read || access > PortAccess::both) {
        fail(SystemError::invalidParameter);
        return;
    }
    const int mode = access == PortAccess::read ? O_RDONLY : access == PortAccess::write ? O_WRONLY : O_RDWR;
    // O_NONBLOCK keeps open from waiting for a carrier and makes reads and writes return at once,
    // so that `await` governs the time. O_NOCTTY keeps the line from becoming our controlling
    // terminal, and O_CLOEXEC keeps child programs from inheriting the port and its lock.
    descriptor = open(deviceOf(name).c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (succeeded(descriptor) && claim(descriptor))
        return;
    // The helpers recorded a bare code; it is kept over the close and then set again with the
    // port's description.
    const ErrorCode code = getLastError();
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
    fail(code);
}

Port::~Port()
{
    // Exclusive mode belongs to the terminal, not to this descriptor, so it could outlast the
    // close while another program has the line open.
    if (isSerial())
        ioctl(descriptor, TIOCNXCL);
    if (*this)
        close(descriptor);
}

bool Port::isSerial() const
{
    return isatty(descriptor);
}

std::optional<PortSettings> Port::getSettings() const
{
    termios line{};
    if (tcgetattr(descriptor, &line) != 0) {
        fail(callError());
        return std::nullopt;
    }
    return PortSettings{.baud = valueOf(speeds, cfgetospeed(&line)),
                        .dataBits = valueOf(dataSizes, line.c_cflag & CSIZE),
                        .stopBits = valueOf(stopSizes, line.c_cflag & CSTOPB),
                        .parity = static_cast<Parity>(valueOf(parities, line.c_cflag & parityBits)),
                        .xonXoff = hasFlag(line.c_iflag, IXON)};
}

bool Port::configure(const PortSettings& settings)
{
    if (!isPossible(settings))
        return fail(SystemError::invalidParameter);
    // A port that is not open goes on to tcgetattr and reports its error.
    if (*this && !isSerial())
        return true; // A parallel port has nothing to set.
    termios line{};
    if (tcgetattr(descriptor, &line) != 0)
        return fail(callError());
    cfsetspeed(&line, *codeOf(speeds, settings.baud));
    // Cleared first, because the sizes share bits: CS7 added to CS8 would still be CS8.
    line.c_cflag &= ~(CSIZE | CSTOPB | parityBits);
    line.c_cflag |= *codeOf(dataSizes, settings.dataBits) | *codeOf(stopSizes, settings.stopBits) |
                    *codeOf(parities, int(settings.parity));
    // With IXANY, any received byte would restart output that XOFF had stopped.
    line.c_iflag = withFlag(line.c_iflag & ~IXANY, IXON | IXOFF, settings.xonXoff);
    line.c_iflag = withFlag(line.c_iflag, INPCK, settings.parity != Parity::none);
    return tcsetattr(descriptor, TCSANOW, &line) == 0 || fail(callError());
}

// Tries at least once, even with no time. When the time runs out it gives the count so far,
// perhaps 0; an error gives nothing, even after some bytes have gone.
std::optional<std::size_t> Port::write(std::string_view bytes, int milliseconds)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds{milliseconds};
    std::size_t written = 0;
    do {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && !isOnlyBusy()) {
            fail(writeError(descriptor));
            return std::nullopt;
        }
        // A busy port gives -1, which must not move the position back.
        written += std::max<ssize_t>(count, 0);
    } while (written < bytes.size() && await(descriptor, POLLOUT, deadline));
    return written;
}

std::optional<std::string> Port::read(std::size_t most, int milliseconds)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds{milliseconds};
    std::string bytes(most, '\0');
    do {
        const ssize_t count = ::read(descriptor, bytes.data(), most);
        if (count > 0)
            return bytes.substr(0, count);
        // cfmakeraw asks for at least one byte, so an idle serial line reports EAGAIN. A count of
        // 0 means an end or a hang-up, and errno says nothing then.
        if (count == 0 || !isOnlyBusy()) {
            fail(count == 0 || errno == EIO ? SystemError::readFault : errorFromErrno(errno));
            return std::nullopt;
        }
    } while (await(descriptor, POLLIN, deadline));
    fail(SystemError::timeOut);
    return std::nullopt;
}

bool Port::drain()
{
    if (*this && !isSerial())
        return true;
    int result = 0;
    while ((result = tcdrain(descriptor)) != 0 && errno == EINTR) {
    }
    return result == 0 || fail(callError());
}

// Hides the free `fail` inside the members, so what they report carries the description.
bool Port::fail(ErrorCode code) const
{
    // What failed is the port's device: the error names both, or a user told of a missing file or a full disc looks
    // for the plot's.
    return failOnFile(code, description);
}

} // namespace torvane::inline gui
