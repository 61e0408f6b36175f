// Ports, with a pseudo-terminal as the plotter.

#include "platform/gui/ports.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/sandbox/sandbox.hpp"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace torvane::test {
namespace {

// Drives serial and parallel ports against devices the test controls and checks both the bytes and
// the errors they report. The fixture opens one end of a pseudo-terminal and enters the name of
// the other end as COM1 in the PortDevices profile section, so a Port opened under that name talks
// to the terminal. The test plays the plotter through its own descriptor, sending with says and
// collecting with hears. Failures are read back through getLastError and getLastErrorFile straight
// after the call. The entry must be in place before a Port is made, and closing the descriptor
// hangs the line up.
struct Plotter : Test {
    const int plotter = posix_openpt(O_RDWR | O_NOCTTY);

    Plotter()
    {
        // The other end cannot be opened until it is unlocked, so this comes before any Port.
        unlockpt(plotter);
        putTorvaneProfileStringWithSection("PortDevices", "COM1", ptsname(plotter));
    }

    // A short write fails the test, but the assertion leaves only this helper; the test that
    // called it goes on.
    void says(std::string_view bytes) const
    {
        ASSERT_EQ(write(plotter, bytes.data(), bytes.size()), std::ssize(bytes));
    }

    // Reads one byte at a time so that nothing beyond count is taken from the line. It waits for
    // bytes that have not come yet, and an error or end of input gives back a shorter string.
    std::string hears(std::size_t count) const
    {
        std::string bytes;
        for (char c; bytes.size() < count && read(plotter, &c, 1) == 1;)
            bytes += c;
        return bytes;
    }
};

TEST_F(Plotter, ExchangesEveryByteUnchanged)
{
    // The small letters and the colon still lead to the entry made for COM1.
    Port port{"com1:", PortAccess::both};
    // The fields left out keep their defaults, which the next line shows: 8 data bits, no parity
    // and no XON/XOFF.
    ASSERT_TRUE(port.isSerial() && port.configure({.baud = 300, .stopBits = 2}));
    EXPECT_THAT(port.getSettings(), Optional(FieldsAre(300, 8, 2, Parity::none, false)));
    std::string bytes;
    // All 256 values include line ends, XON, XOFF and the interrupt character, which a terminal
    // line would translate or act on unless it is set to pass raw bytes.
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);

    EXPECT_EQ(port.write(bytes, 1000), bytes.size());
    EXPECT_EQ(hears(bytes.size()), bytes);
    EXPECT_TRUE(port.drain());
    says(bytes);
    for (const char c : bytes)
        ASSERT_EQ(port.read(1), std::string(1, c));
    // Everything sent has been read, so the wait runs out and gives no string at all, not an empty
    // one.
    EXPECT_EQ(port.read(1, 20), std::nullopt);
    EXPECT_EQ(getLastError(), SystemError::timeOut);
}

TEST_F(Plotter, HoldsOutputBackBetweenXoffAndXon)
{
    Port port{"COM1", PortAccess::both};
    ASSERT_TRUE(port.configure({.xonXoff = true}));
    // 0x13 is XOFF. Bytes arrive in order, so once "!" has been read the XOFF before it has taken
    // effect, and it is not handed on as data.
    says("\x13!");
    ASSERT_EQ(port.read(1), "!");
    // Output that is held back counts as zero bytes written, which differs from the nullopt of a
    // failed write.
    EXPECT_EQ(port.write("PU;", 20), 0u);
    says("\x11");
    EXPECT_EQ(port.write("PU;", 5000), 3u);
    EXPECT_EQ(hears(3), "PU;");
}

TEST_F(Plotter, ThatIsUnpluggedFailsAWrite)
{
    Port port{"COM1", PortAccess::write};
    // Closing this end hangs up the line, so the write fails at once as a fault and is not taken
    // for a slow device.
    close(plotter);
    EXPECT_EQ(port.write("PU;", 1000), std::nullopt);
    EXPECT_EQ(getLastError(), SystemError::writeFault);
}

TEST(PortThatTakesNoMore, FailsTheWriteOfADeviceAndFindsTheDiscOfAFileFull)
{
    // A device, like a printer out of paper, holds no disc to free; a file that a port stands for does.
    const SmallDiscFolder disc{"disc"};
    std::vector<std::pair<std::string, ErrorCode>> cases = {{ownDevice("/dev/full"), SystemError::writeFault}};
    // Without a small file system the file case is left out, and the test ends as skipped after
    // trying the device.
    if (!disc.path.empty())
        cases.emplace_back(writeText("disc/plot.prn", ""), SystemError::discFull);
    // The file system rounds its room up to whole pages, which are larger on some machines.
    const std::size_t beyond =
        2 * (disc.path.empty() ? SmallDiscFolder::room : std::filesystem::space(disc.path).capacity);
    for (const auto& [device, code] : cases) {
        putTorvaneProfileStringWithSection("PortDevices", "LPT1", device);
        Port port{"LPT1", PortAccess::write};
        // Opening succeeds for both; the lack of room shows only when something is written.
        ASSERT_TRUE(port) << device;
        EXPECT_EQ(port.write(std::string(beyond, 'x'), 1000), std::nullopt) << device;
        EXPECT_EQ(getLastError(), code) << device;
        EXPECT_EQ(getLastErrorFile(), device + " (port LPT1)");
    }
    if (disc.path.empty())
        GTEST_SKIP() << "No file system can be mounted here, so only the device was tried";
}

TEST_F(Plotter, NamesItselfAndItsDeviceInEveryFailure)
{
    // The name is taken while the descriptor is open, because ptsname cannot give it after the
    // close below.
    const std::string named = std::string{ptsname(plotter)} + " (port COM1)";
    Port port{"COM1", PortAccess::both};
    using Failure = std::pair<ErrorCode, std::string>;
    // A success gives an empty pair, so a call that wrongly succeeds matches none of the expected
    // failures.
    const auto failure = [](bool succeeded) {
        return succeeded ? Failure{} : Failure{getLastError(), getLastErrorFile()};
    };
    // COM1 is already open here, yet the answer is not a sharing violation: the access value is
    // checked first.
    EXPECT_EQ(failure(bool(Port{"COM1", PortAccess{3}})), Failure(SystemError::invalidParameter, named));
    EXPECT_EQ(failure(port.configure({.baud = 9601})), Failure(SystemError::invalidParameter, named));
    EXPECT_EQ(failure(port.read(1, 20).has_value()), Failure(SystemError::timeOut, named));
    // Unplugged, the line is hung up: it ends what is read, and refuses writes and settings.
    close(plotter);
    EXPECT_EQ(failure(port.write("PU;", 1000).has_value()), Failure(SystemError::writeFault, named));
    EXPECT_EQ(failure(port.read(1, 20).has_value()), Failure(SystemError::readFault, named));
    EXPECT_EQ(failure(port.getSettings().has_value()), Failure(SystemError::fileFailure, named));
}

TEST_F(Plotter, IsOpenToOneUserAtATime)
{
    const auto failure = [](std::string_view name, PortAccess access) {
        // The temporary Port lasts until the return is complete, so it is closed again before the
        // next attempt.
        return Port{name, access} ? 0 : getLastError();
    };
    {
        // The block ends the life of this port, and the same request then succeeds.
        const Port first{"COM1", PortAccess::write};
        EXPECT_EQ(failure("COM1", PortAccess::write), SystemError::sharingViolation);
    }
    EXPECT_EQ(failure("COM1", PortAccess::write), SystemError::none);
    EXPECT_EQ(failure("COM1", PortAccess{3}), SystemError::invalidParameter);
    EXPECT_EQ(failure("COM0", PortAccess::write), SystemError::fileNotFound);
}

TEST_F(Plotter, ThatCannotBeOpenedNamesItselfAndItsDevice)
{
    const std::string missing = pathOf("lp0");
    putTorvaneProfileStringWithSection("PortDevices", "LPT1:", missing);
    // Held open for the whole test, so that the COM1 case below meets a port in use.
    const Port first{"COM1", PortAccess::write};
    const struct {
        const char* name;
        ErrorCode code;
        std::string file;
    } cases[] = {
        {"LPT1:", SystemError::fileNotFound, missing + " (port LPT1:)"},
        {"COM1", SystemError::sharingViolation, std::string{ptsname(plotter)} + " (port COM1)"},
        {"PLOTTER", SystemError::fileNotFound, "PLOTTER"},
    };
    // The port is named as the caller wrote it, colon included. PLOTTER has no entry and so no
    // device, and its name stands alone.
    for (const auto& [name, code, file] : cases) {
        EXPECT_FALSE(Port(name, PortAccess::both)) << name;
        EXPECT_EQ(getLastError(), code) << name;
        EXPECT_EQ(getLastErrorFile(), file);
    }
}

TEST(PortSettingsText, IsReadOrRefused)
{
    // The text gives parity before the data bits, while the settings hold it after the stop bits:
    // "E, 7, 2" becomes 7, 2, even.
    EXPECT_THAT(parsePortSettings("1200, E, 7, 2, X"), Optional(FieldsAre(1200, 7, 2, Parity::even, true)));
    EXPECT_THAT(parsePortSettings("4800"), Optional(FieldsAre(4800, 8, 1, Parity::none, false)));
    // The longer texts each spoil one field of "9600,n,8,1": the rate, the parity, the data bits,
    // the stop bits, or the handshake added at the end.
    for (const char* text : {"", "x", "9601,n,8,1", "9600,q,8,1", "9600,n,9,1", "9600,n,8,3", "9600,n,8,1,y"})
        EXPECT_FALSE(parsePortSettings(text)) << text;
}

} // namespace
} // namespace torvane::test
