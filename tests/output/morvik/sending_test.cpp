// Sending to a plotter that listens on a pseudo-terminal, directly and through the spooler.
#include "common/errors/errors.hpp"
#include "output/sernak/sernak.hpp"
#include "output/spooler/spooler.hpp"
#include "platform/hovrel/commands.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/program/program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace torvane::test {
namespace {

using spooler::runSpooler;
using spooler::SpoolResult;

// The HP-GL escape sequence that asks how much room is left in the plotter's buffer.
const std::string query = "\033.B";

// Fixture that plays the plotter: the test holds the master side of a pseudo-terminal, and the
// program opens the other side as COM1:. A test calls listen, sends, and then calls heard for all
// that arrived. The thread is declared last, so it is stopped and joined before the string it
// appends to is destroyed.
struct Sending : ProgramTest {
    const int line = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    std::string plot;
    std::string received;
    std::jthread plotter;

    Sending()
    {
        // The other side cannot be opened until it is unlocked.
        unlockpt(line);
        putTorvaneProfileStringWithSection("PortDevices", "COM1:", ptsname(line));
        putTorvaneProfileStringWithSection("Morvikess", "Device", "PenPlot");
        putTorvaneProfileStringWithSection("PenPlot", "Port", "COM1:");
        // All 256 byte values and then the first 44 again, so control characters must pass
        // unchanged and the last block is a short one.
        for (int byte = 0; byte < 300; ++byte)
            plot += static_cast<char>(byte);
        putTorvaneProfileStringWithSection("Morvikess", "InputSpool", writeText("my plots/a.SPL", plot));
    }

    /// The plotter is busy at first, and then always ready. An empty answer is none.
    void listen(std::string question, std::string busy, std::string ready)
    {
        plotter = std::jthread{[=, this](std::stop_token stop) mutable {
            for (char byte;;) {
                // Read before the poll, so that after a stop request the loop still collects what
                // is waiting and returns only once a poll finds nothing.
                const bool last = stop.stop_requested();
                if (pollfd event{line, POLLIN}; poll(&event, 1, 20) > 0 && read(line, &byte, 1) == 1) {
                    received += byte;
                    // The answer is sent when the bytes so far end with the question. After the
                    // first question the answer becomes the ready one for good; an empty answer
                    // skips the write but still counts as that first turn.
                    if (received.ends_with(question) && (busy.empty() || write(line, busy.data(), busy.size()) > 0))
                        busy = ready;
                } else if (last) {
                    return;
                }
            }
        }};
    }

    std::string heard()
    {
        // Assigning an empty thread requests the stop and joins, so the string is complete and no
        // longer shared when it is returned.
        plotter = {};
        return received;
    }

    static void sendSpoolFile()
    {
        expectDialog("MORVIK_OUTPUT_SPOOL");
        bool done = false;
        perform([&] {
            sendEvent(ID_OUTPUT_SPOOL);
            done = true;
        });
        // The flag is captured by reference, so this must wait until the command has finished.
        settleUntil([&] { return done; });
    }

    void expectHpglSession()
    {
        listen(query, "100\r", "1024\r");
        sendSpoolFile();
        // The answer of 100 is too little, so the query is repeated before the set-up. After that
        // a query precedes the initialisation and each block: 300 bytes go out as 128, 128 and 44.
        EXPECT_EQ(heard(), query + query + "\033.@;2:\033.N10:\033.M10:\r\n" + query + "IN;PA0,0;AP3;\r\n" + query +
                               plot.substr(0, 128) + query + plot.substr(128, 128) + query + plot.substr(256));
    }
};

TEST_F(Sending, DirectlyArrivesByteForByteWithTheHandshake)
{
    expectHpglSession();
}

TEST_F(Sending, ThroughTheSpoolerArrivesTheSame)
{
    // With this setting at 0 the file goes through the spooler; the bytes on the line must not
    // differ.
    putTorvaneProfileIntWithSection("System", "WindowsNT", 0);
    expectHpglSession();
}

TEST_F(Sending, SilenceTimesOutNamingThePortAndItsDevice)
{
    // Nobody listens here, so the first query stays unanswered.
    expectDialog("MORVIK_OUTPUT_SPOOL");
    expectMessage(getErrorString(SystemError::timeOut) + "\nFile: " + ptsname(line) + " (port COM1:)");
    chooseCommand(ID_OUTPUT_SPOOL);
}

TEST_F(Sending, APortThatRefusesTheWriteOrItsSettingsIsNamedWithItsDevice)
{
    // This device can be opened but fails every write as if it were full.
    const std::string full = ownDevice("/dev/full");
    putTorvaneProfileStringWithSection("PortDevices", "LPT1:", full);
    const std::string missing = pathOf("lp1");
    putTorvaneProfileStringWithSection("PortDevices", "LPT2:", missing);
    const struct {
        const char* port;
        const char* settings;
        ErrorCode code;
        std::string device;
    } cases[] = {
        // The pen plotter's initialisation is the first write.
        {"LPT1:", "", SystemError::writeFault, full + " (port LPT1:)"},
        {"COM1:", "9600,q,8,1", SystemError::invalidParameter, std::string{ptsname(line)} + " (port COM1:)"},
        // The port is opened before its settings are read: a missing device is what the user is told of.
        {"LPT2:", "9600,q,8,1", SystemError::fileNotFound, missing + " (port LPT2:)"},
    };
    for (const auto& [port, settings, code, device] : cases) {
        putTorvaneProfileStringWithSection("PenPlot", "Port", port);
        putTorvaneProfileStringWithSection("ports", port, settings);
        expectDialog("MORVIK_OUTPUT_SPOOL");
        expectMessage(getErrorString(code) + "\nFile: " + device);
        chooseCommand(ID_OUTPUT_SPOOL);
    }
}

TEST_F(Sending, APortKeepsItsSettingsAndGivesWhatArrivedInTime)
{
    using namespace sernak;
    const PortHandle port = openPort("COM1:", PortAccess::both);
    ASSERT_TRUE(port && setPortBaudRate(*port, 2400) && setPortProtocol(*port, PortProtocol::XonXoff));
    // A value outside the enumeration is refused, and the status below must still show the earlier
    // baud rate and protocol.
    EXPECT_FALSE(setPortProtocol(*port, PortProtocol{5}));
    EXPECT_EQ(getLastErrorFile(), std::string{ptsname(line)} + " (port COM1:)");
    EXPECT_THAT(*getPortStatus(*port), FieldsAre(2400, _, _, _, true));

    setPortTimeout(*port, 200);
    ASSERT_EQ(write(line, "abc", 3), 3);
    std::string bytes;
    // Four bytes are asked for and three have arrived: the read fails, but still hands over those
    // three.
    EXPECT_FALSE(readPort(*port, 4, bytes));
    EXPECT_EQ(getLastError(), SystemError::timeOut);
    EXPECT_EQ(bytes, "abc");
    // Closing no port is no failure of a port, and the read's reason stays.
    EXPECT_EQ(closePort(nullptr), SystemError::invalidHandle);
    EXPECT_EQ(getLastError(), SystemError::timeOut);
}

TEST_F(Sending, TheSpoolerSpeaksToAHoustonPlotter)
{
    writeText("short.SPL", "U");
    listen("%", "x", "\r");
    // The extension is left out, the port is in lower case, and options begin with either a slash
    // or a dash: all must be accepted. The answer "x" is not the ready one, so "%" is asked twice
    // before the set-up.
    EXPECT_EQ(runSpooler({pathOf("short"), "com1:", "/hi", "-IN"}), SpoolResult::sent);
    EXPECT_EQ(heard(), "%%;:I 25 0,\r\n%H A ECN,\r\n%U");
}

TEST_F(Sending, AHoustonPlotterHearsTheStepOfItsPlotFileDirectlyAndThroughTheSpooler)
{
    // Numbers in millimetres over 40 are no steps that the plotter knows: it takes its usual ones, as the file says.
    putTorvaneProfileStringWithSection("PenPlot", "File",
                                       writeText("houston.usr", "PCB PEN\nFORMAT 2\nMAC HOUSTON\nTYP PEN\nCOD ASCII\n"
                                                                "UNI METRIC\nFILEUNITS METRIC\nMUL 40\nDIV 1\n"
                                                                "COO ABSOLUTE\nXLO 0\nYLO 0\nXHI 400\nYHI 275\n"
                                                                "PEN 1\nHWF N\nHWA Y\n1 0 0 0 0.25\n"));
    putTorvaneProfileStringWithSection("Morvikess", "InputSpool", writeText("short.SPL", "U"));
    for (const int windowsNT : {1, 0}) {
        putTorvaneProfileIntWithSection("System", "WindowsNT", windowsNT);
        // The string keeps growing across sessions; it can be cleared here because no thread is
        // running.
        received.clear();
        listen("%", "\r", "\r");
        sendSpoolFile();
        EXPECT_EQ(heard(), "%;:I 25 0,\r\n%H A ECM,\r\n%U") << windowsNT;
    }
}

TEST_F(Sending, TheSpoolerStopsAtTheFirstQuestionThatThePlotterLeavesUnanswered)
{
    writeText("short.SPL", "U");
    // Ready from the second question on, too late.
    listen("%", "", "\r");
    expectMessage("Read Port Timeout");
    EXPECT_EQ(runSpooler({pathOf("short"), "COM1:", "-HI", "-I5"}), SpoolResult::timedOut);
    EXPECT_EQ(heard(), "%");
}

TEST_F(Sending, TheSpoolerShowsASetUpThatThePortDidNotTakeAndGoesOn)
{
    // A port that takes nothing: the initialisation fails, and so does the plot after it.
    putTorvaneProfileStringWithSection("PortDevices", "LPT1:", ownDevice("/dev/full"));
    // Two messages, one for the set-up and one for the plot: the first failure does not end the
    // run.
    expectMessage("Write Port Error");
    expectMessage("Write Port Error");
    EXPECT_EQ(runSpooler({pathOf("my plots/a.SPL"), "LPT1:", "-HP"}), SpoolResult::sendFailed);
}

TEST_F(Sending, TheSpoolerSaysWhatWentWrong)
{
    const std::string file = pathOf("my plots/a.SPL");
    // No plotter option, then a Houston plotter without a step, a missing file and an unknown
    // port: each has its own result.
    EXPECT_EQ(runSpooler({file, "COM1:"}), SpoolResult::noDevice);
    EXPECT_EQ(runSpooler({file, "COM1:", "-HI"}), SpoolResult::noStep);
    EXPECT_EQ(runSpooler({"missing", "COM1:", "-PH"}), SpoolResult::noFile);
    EXPECT_EQ(runSpooler({file, "NOWHERE", "-PH"}), SpoolResult::noPort);
    expectMessage("Read Port Timeout");
    EXPECT_EQ(runSpooler({file, "COM1:", "-HP"}), SpoolResult::timedOut);
    // The user cancels from the progress dialog while the plotter is still silent, which must be
    // told apart from the timeout above.
    expectDialog("SPOOLER_PROGRESS", [](DialogUser user) { user.cancel(); });
    EXPECT_EQ(runSpooler({file, "COM1:", "-HP"}), SpoolResult::cancelled);
}

} // namespace
} // namespace torvane::test
