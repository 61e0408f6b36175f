// The handshakes of pen plotters, and the sending of a spool file.
#include "output/sernak/sernak.hpp"
#include "platform/palmor/palmor.hpp"

#include <algorithm>

namespace torvane::sernak {
namespace {

constexpr std::string_view portsSection = "ports";
/// A spool file goes in pieces of this size rather than line by line, so that it arrives unchanged whatever its line
/// ends, and each piece fits the room that the plotter's handshake asks for.
constexpr int pieceSize = 128;
constexpr std::size_t longestAnswer = 16;
/// What a port runs at when the profile does not say: baud, parity, data bits and stop bits.
constexpr std::string_view defaultPortSettings = "9600,n,8,1";

std::string settingsOf(std::string_view portName)
{
    for (const ProfileEntry& entry : getTorvaneProfileSection(portsSection))
        if (startsWithIgnoringCase(entry.key, portName) && !entry.value.empty())
            return entry.value;
    return std::string{defaultPortSettings};
}

bool isSerial(const PlotterLink& link)
{
    return startsWithIgnoringCase(link.portName, "COM");
}

/// Sends a query, and reads up to a carriage return or so many bytes.
std::optional<std::string> ask(PlotterLink& link, std::string_view query, std::size_t most)
{
    if (!writePort(*link.port, tamblo::convertCharacters(link.code, query)))
        return {};
    std::string answer;
    for (std::string byte; answer.size() < most && !answer.ends_with('\r'); answer += byte)
        if (!readPort(*link.port, 1, byte))
            return {};
    return answer;
}

bool awaitRoom(PlotterLink& link)
{
    const bool hpgl = link.handshake == Handshake::Hpgl;
    if (!isSerial(link) || (!hpgl && link.handshake != Handshake::Houston))
        return true;
    do {
        const auto answer = hpgl ? ask(link, "\033.B", longestAnswer) : ask(link, "%", 1);
        if (!answer)
            return false;
        if (hpgl ? std::strtol(answer->c_str(), nullptr, 10) > pieceSize : *answer == "\r")
            return true;
    } while (link.port->keepWaiting());
    return false;
}

bool sendPiece(PlotterLink& link, std::string_view bytes)
{
    return awaitRoom(link) && writePort(*link.port, bytes);
}

} // namespace

std::vector<std::string> listPlotterPorts()
{
    std::vector<std::string> names;
    for (const ProfileEntry& entry : getTorvaneProfileSection(portsSection))
        if (!equalsIgnoringCase(entry.key, "FILE:"))
            names.push_back(entry.key);
    return names;
}

bool openPlotterLink(PlotterLink& link)
{
    link.port = openPort(link.portName, PortAccess::both);
    if (!link.port)
        return false;
    // A text of settings that cannot be read fails the port as settings that it refuses do.
    const auto settings = parsePortSettings(settingsOf(link.portName));
    return settings ? link.port->port.configure(*settings) : link.port->port.fail(SystemError::invalidParameter);
}

std::vector<std::string> plotterPreamble(const PlotterLink& link)
{
    std::vector<std::string> texts;
    const auto add = [&](std::string_view setUp, std::string initialisation) {
        if (isSerial(link))
            texts.emplace_back(setUp);
        texts.push_back(std::move(initialisation));
    };
    if (link.handshake == Handshake::Hpgl)
        add("\033.@;2:\033.N10:\033.M10:\r\n", "IN;PA0,0;AP3;\r\n");
    else if (link.handshake == Handshake::Houston)
        add(";:I 25 0,\r\n", "H A EC" + link.stepLetter + ",\r\n");
    return texts;
}

bool sendPlotterString(PlotterLink& link, std::string_view text)
{
    return sendPiece(link, tamblo::convertCharacters(link.code, text));
}

bool initialisePlotter(PlotterLink& link)
{
    return std::ranges::all_of(plotterPreamble(link),
                               [&](const std::string& text) { return sendPlotterString(link, text); });
}

bool sendToPlotter(PlotterLink& link, File& file, Callback<bool(std::int64_t)> sent)
{
    char piece[pieceSize];
    std::int64_t total = 0;
    while (const auto size = readSomeOfFile(file, piece, pieceSize)) {
        if (*size == 0)
            return closePort(std::move(link.port)) == SystemError::none;
        total += static_cast<std::int64_t>(*size);
        if (!sendPiece(link, {piece, *size}) || !sent(total))
            break;
    }
    return false;
}

} // namespace torvane::sernak
