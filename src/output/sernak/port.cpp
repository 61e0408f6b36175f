// Reads and writes that wait in short slices, so that the caller can give up; and a port's settings.
#include "output/sernak/sernak.hpp"

namespace torvane::sernak {
namespace {

// Moves bytes through a port in slices of 50 milliseconds, so that between slices keepWaiting can
// end the wait. readPort and writePort loop over such slices and share goOnWaiting, which adds up
// the idle time. The settings functions go through change, which replaces one field of the port's
// current settings.
constexpr int sliceMilliseconds = 50;

/// Counts a slice in which nothing moved; false when the wait is over.
bool goOnWaiting(OpenPort& handle, int& waited, int limit)
{
    // With a limit of 5000, the hundredth idle slice in a row fails with timeOut; a limit of 0
    // leaves the end to keepWaiting, which is asked first.
    waited += sliceMilliseconds;
    return handle.keepWaiting() && (limit == 0 || waited < limit || handle.port.fail(SystemError::timeOut));
}

template <class Value>
bool change(OpenPort& handle, Value PortSettings::*field, Value value)
{
    // Starts from the current settings, so that the fields not named stay as they are.
    auto settings = handle.port.getSettings();
    if (!settings)
        return false;
    (*settings).*field = value;
    return handle.port.configure(*settings);
}

} // namespace

PortHandle openPort(std::string_view name, PortAccess access)
{
    PortHandle handle{new OpenPort{Port{name, access}}};
    return handle->port ? std::move(handle) : nullptr;
}

ErrorCode closePort(PortHandle handle)
{
    // An empty handle is reported without touching a port. Otherwise the handle is owned here and
    // the port goes when this returns, after the drain.
    if (!handle)
        return SystemError::invalidHandle;
    return handle->port.drain() ? SystemError::none : getLastError();
}

bool readPortByte(OpenPort& handle, std::optional<char>& byte)
{
    std::string bytes;
    const bool arrived = readPort(handle, 1, bytes);
    byte = arrived ? std::optional{bytes.front()} : std::nullopt;
    // Only a timeout counts as success without a byte; giving up through keepWaiting with another
    // error is a failure.
    return arrived || getLastError() == SystemError::timeOut;
}

bool readPort(OpenPort& handle, std::size_t count, std::string& bytes)
{
    bytes.clear();
    for (int waited = 0; bytes.size() < count;) {
        if (const auto more = handle.port.read(count - bytes.size(), sliceMilliseconds)) {
            bytes += *more;
            // Any arrival starts the count afresh, so the limit bounds each silence and not the
            // whole read.
            waited = 0;
        } else if (getLastError() != SystemError::timeOut || !goOnWaiting(handle, waited, handle.readTimeout)) {
            return false;
        }
    }
    return true;
}

bool writePort(OpenPort& handle, std::string_view bytes)
{
    for (int waited = 0; !bytes.empty();) {
        const auto written = handle.port.write(bytes, sliceMilliseconds);
        // A slice that sends nothing is counted as idle, and a failed write ends at once.
        if (!written || (*written == 0 && !goOnWaiting(handle, waited, handle.writeTimeout)))
            return false;
        // The port may take part of the bytes: if 40 of 128 go, the next turn offers the other 88.
        bytes.remove_prefix(*written);
        waited = *written > 0 ? 0 : waited;
    }
    return true;
}

std::optional<PortSettings> getPortStatus(const OpenPort& handle)
{
    return handle.port.getSettings();
}

bool setPortBaudRate(OpenPort& handle, int baud)
{
    return change(handle, &PortSettings::baud, baud);
}

bool setPortDataBits(OpenPort& handle, int bits)
{
    return change(handle, &PortSettings::dataBits, bits);
}

bool setPortStopBits(OpenPort& handle, int bits)
{
    return change(handle, &PortSettings::stopBits, bits);
}

bool setPortParity(OpenPort& handle, Parity parity)
{
    return change(handle, &PortSettings::parity, parity);
}

bool setPortProtocol(OpenPort& handle, PortProtocol protocol)
{
    // An enumeration can hold a number outside its names, so the range is checked before the port
    // is changed.
    if (protocol < PortProtocol::None || protocol > PortProtocol::Hardware)
        return handle.port.fail(SystemError::invalidParameter);
    return change(handle, &PortSettings::xonXoff, protocol == PortProtocol::XonXoff);
}

void setPortTimeout(OpenPort& handle, int milliseconds)
{
    handle.readTimeout = handle.writeTimeout = milliseconds;
}

} // namespace torvane::sernak
