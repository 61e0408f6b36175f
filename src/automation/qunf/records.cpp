// The layout of each record.

#include "ids.hpp"
#include "qunf.hpp"
#include "work_file.hpp"

#include "platform/catalogue/catalogue.hpp"
#include "platform/time/time.hpp"

namespace torvane::qunf {
namespace {

// Formats each record as text and hands it to appendToWorkFile, so a work file must have been
// created first. Renames of one kind in a row share one keyword line, tracked through
// currentSection; swap, part and pass records reset that section, so the next rename writes its
// keyword again.
constexpr std::size_t longestLine = 80;

bool writeRemark(const std::string& lines)
{
    // The text passed in must end with a newline, or .EOR would not stand on a line of its own.
    return appendToWorkFile(".REM\n" + lines + ".EOR\n\n");
}

/// Gives the keyword when the section changes.
std::string enterSection(Section section, std::string_view keyword = {})
{
    return std::string{std::exchange(currentSection(), section) == section ? "" : keyword};
}

} // namespace

bool outputQunfHeader(ChangeKind kind)
{
    // The order must follow the values of ChangeKind, which serve as indices: gateSwaps is 3 and
    // picks the fourth text.
    constexpr StringId kindTexts[] = {str::componentRenames, str::generalChanges, str::swaps,
                                      str::gateSwaps,        str::pinSwaps,       str::netRenames};
    const DateAndTime now = getDateAndTime();
    return writeRemark(loadString(str::openingRule) + loadString(str::heading) +
                       formatString(str::kindAndDate, loadString(kindTexts[static_cast<int>(kind)]), now.day, now.month,
                                    now.year % 100) +
                       formatString(str::timeOfDay, now.hour, now.minute, now.second) + loadString(str::advice) +
                       loadString(str::closingRule));
}

bool qunRenameComp(std::string_view oldName, std::string_view newName)
{
    return appendToWorkFile(enterSection(Section::componentRenames, ".REN_COM\n") +
                            tsprintfNT("%-10s %-10s\n\n", oldName, newName));
}

bool qunRenameSignal(std::string_view oldName, std::string_view newName)
{
    constexpr std::size_t quotesAndBlank = 5;
    // Four quotes and the separator make 5: names of 40 and 35 characters fill exactly 80 and
    // share a line, while 40 and 36 go on two.
    const char separator = oldName.size() + newName.size() + quotesAndBlank <= longestLine ? ' ' : '\n';
    return appendToWorkFile(enterSection(Section::netRenames, ".REN_TRE\n") +
                            tsprintfNT("\"%s\"%c\"%s\"\n\n", oldName, separator, newName));
}

bool qunfGateSwap(std::string_view firstComponent, std::string_view secondComponent, std::span<const int> firstPins,
                  std::span<const int> secondPins)
{
    enterSection(Section::none);
    std::string lines = tsprintfNT("\n.SWA_GAT    %-10s %-10s\n", firstComponent, secondComponent);
    // Indices count from 0 and the file from 1, so index 0 is written as 1. The second list must
    // be at least as long as the first.
    for (std::size_t i = 0; i < firstPins.size(); ++i)
        lines += tsprintfNT("            %-10d %-10d\n", firstPins[i] + 1, secondPins[i] + 1);
    return appendToWorkFile(lines);
}

bool qunfPinSwap(std::string_view component, int firstPin, int secondPin)
{
    enterSection(Section::none);
    return appendToWorkFile(tsprintfNT("\n.SWA_PIN    %-10s %-5d %-5d\n", component, firstPin + 1, secondPin + 1));
}

bool qunfPartName(std::string_view part)
{
    enterSection(Section::none);
    return writeRemark(formatString(str::part, part));
}

bool qunfSwapPass(int pass)
{
    enterSection(Section::none);
    return writeRemark(formatString(str::pass, pass));
}

} // namespace torvane::qunf
