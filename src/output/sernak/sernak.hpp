// Serial and parallel ports, and the sending of a file to the plotter on one. The direct send and the spooler share it.
#pragma once

#include "output/tamblo/utilities.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/ports.hpp"

#include <functional>

namespace torvane::sernak {

struct OpenPort {
    Port port;
    int readTimeout = 5000; ///< In milliseconds for each byte; 0 is for ever.
    int writeTimeout = 0;
    /// Asked again and again during a wait. To give up, it sets the last error and gives false.
    std::function<bool()> keepWaiting = [] { return true; };
};
using PortHandle = std::unique_ptr<OpenPort>;

/// Null on failure.
PortHandle openPort(std::string_view name, PortAccess access);
/// Waits until everything written has left; gives 0, or the reason for a failure. A failure of the port is also the
/// last error.
ErrorCode closePort(PortHandle handle);

/// Succeeds, with nothing, when no byte arrives in time.
bool readPortByte(OpenPort& handle, std::optional<char>& byte);
/// Fails with `timeOut` when fewer bytes arrive; those are given all the same.
bool readPort(OpenPort& handle, std::size_t count, std::string& bytes);
bool writePort(OpenPort& handle, std::string_view bytes);

enum class PortProtocol { None = 0, XonXoff = 1, Hardware = 2 };

std::optional<PortSettings> getPortStatus(const OpenPort& handle);
bool setPortBaudRate(OpenPort& handle, int baud);
bool setPortDataBits(OpenPort& handle, int bits);
bool setPortStopBits(OpenPort& handle, int bits);
bool setPortParity(OpenPort& handle, Parity parity);
bool setPortProtocol(OpenPort& handle, PortProtocol protocol);
void setPortTimeout(OpenPort& handle, int milliseconds);

// Plotters

/// The ports of the profile's [ports].
std::vector<std::string> listPlotterPorts();

enum class Handshake { None, Hpgl, Houston, Photo };

struct PlotterLink {
    std::string portName;
    Handshake handshake = Handshake::None;
    std::string stepLetter; ///< Tells a Houston plotter the size of its steps.
    /// Of the handshake and the initialisation; a spool file is in it already.
    tamblo::CharacterCode code = tamblo::CharacterCode::Ascii;
    PortHandle port;
};

/// Opens the link's port and sets it up as the profile says.
bool openPlotterLink(PlotterLink& link);
/// What a pen plotter is sent before a plot, in order: on a serial port its handshake set-up, then its initialisation.
std::vector<std::string> plotterPreamble(const PlotterLink& link);
/// Sends one of those strings, translated, when the plotter has room for it.
bool sendPlotterString(PlotterLink& link, std::string_view text);
/// Sends what a pen plotter needs before a plot, and stops at the first string that fails.
bool initialisePlotter(PlotterLink& link);
/// Sends the file unchanged, in pieces that the plotter has room for, and closes the port. After each piece `sent` gets
/// the count of bytes so far, and may stop the sending.
bool sendToPlotter(PlotterLink& link, File& file, Callback<bool(std::int64_t)> sent);

} // namespace torvane::sernak
