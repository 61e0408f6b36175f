// The message channel of the format readers, writers and converters: numbered messages, the error trap through which a
// deep routine abandons a whole operation, and a progress dialog with Cancel.
#pragma once

#include "platform/base/base.hpp"
#include "platform/mollet/mollet.hpp"

#include <string_view>

namespace torvane::inline oxu {

// Messages

enum class Severity {
    fatal = 0, ///< The message is followed by `OXUfatalError`.
    severe = 1,
    error = 2,
    warning = 3,
    finding = 4, ///< Of a syntax check.
    note = 5,
};

/// Formats a string of the resource library and hands it to the output routine. When the string is missing, a text that
/// says so goes instead, nothing aborts and the result is false.
bool OXUvaOutputMessage(StringId message, Severity severity, FormatArguments arguments);

template <class... Arguments>
bool OXUoutputMessage(StringId message, Severity severity, const Arguments&... arguments)
{
    const std::initializer_list<FormatArgument> list{arguments...};
    return OXUvaOutputMessage(message, severity, list);
}

using MessageOutput = void (*)(std::string_view text, Severity severity);

/// Installs an output routine and gives the previous one. The first prints on the standard output.
MessageOutput OXUsetErrOutput(MessageOutput output);

/// Sends messages to another routine until the scope ends.
class [[nodiscard]] MessageOutputScope : Pinned {
public:
    explicit MessageOutputScope(MessageOutput output) : previous(OXUsetErrOutput(output)) {}
    ~MessageOutputScope() { OXUsetErrOutput(previous); }

private:
    MessageOutput previous;
};

/// Collects the messages from now on, starting with none.
void OXUinitBrowser();
/// Shows and forgets the collected messages and clears the last error; false, and does nothing, when there are none.
bool OXUbrowseErrorList(Window owner, std::string_view caption);

// The error trap

/// What `qabort` takes.
namespace AbortReason {
enum : int {
    tokenTooLong = 1,
    badSyntax = 2,
    cannotOpen = 3,
    cannotRead = 4,
    cannotClose = 5,
    cannotWrite = 6,
    noMemory = 100,
    badVersion = 101,
    badArgument = 102,
    badState = 103,
    outOfRange = 104,
    internalError = 105,
};
}

/// What the trap receives for each reason, and for Cancel. An abort code is the number of the string that explains it.
namespace AbortCode {
enum : StringId {
    tokenTooLong = 91001,
    badSyntax = 91002,
    cannotOpen = 91003,
    cannotRead = 91004,
    cannotClose = 91005,
    cannotWrite = 91006,
    noMemory = 91007,
    badVersion = 91008,
    badArgument = 91009,
    badState = 91010,
    outOfRange = 91011,
    internalError = 91012,
    cancelled = 91040, ///< The last error is 0: show nothing.
};
}

/// Runs the work under a trap that unwinds it, and gives the abort code, or 0 when the work ran to its end. The
/// previous trap is put back on every way out.
[[nodiscard]] StringId runTrapped(Callback<void()> work);

using ErrorTrap = void (*)(StringId code);

/// Installs a trap, or none, and gives the previous one. Most callers want `runTrapped`.
ErrorTrap OXUregisterErrorTrap(ErrorTrap trap);
/// Calls the trap. It returns when there is none.
void OXUfatalError(StringId code);
/// `OXUfatalError` with the code for an `AbortReason`; any other number is passed on as it is. When a write or close
/// met a full disc, the last error says so.
void qabort(int reason);

// Progress

/// Runs the work under the hourglass and, when there is a main window, the progress dialog. An abort that the work does
/// not trap itself closes the dialog and goes on to the caller's trap.
void OXUstartReportingProgress(StringId title, Callback<void()> work, int expectedSteps);
/// Sets the number of steps that make 100 per cent.
void OXUsetExpectedProgress(int steps);
/// Counts a step. After Cancel it clears the last error and calls the trap with `AbortCode::cancelled`.
/// This and the next two do nothing while no dialog runs.
void OXUmadeSomeProgress();
void OXUshowProgressStage(StringId stage);
void OXUshowProgressText(std::string_view text);

} // namespace torvane::inline oxu
