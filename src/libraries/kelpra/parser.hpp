// The grammar of a part's lines. Reading and checking share it, and differ in what they do about a fault.
#pragma once

#include "kelpra.hpp"
#include "lines.hpp"

#include <bitset>
#include <functional>

namespace torvane::kelpra {

/// Hears of a fault at a column of the current line. The rest of that line is then passed over.
using FaultRoutine = std::function<void(StringId fault, int column)>;

/// The rest of the current line. A parsing routine gives false after it has told of a fault.
struct Scanner {
    const FaultRoutine& faultFound;
    std::string_view rest = currentLine().text;

    bool fault(StringId code) const { return faultAt(code, rest); }
    /// At the start of a piece of the line.
    bool faultAt(StringId code, std::string_view piece) const;
    /// Skips blanks, and tells whether anything follows.
    bool more();
    /// Moves past a character if it comes next.
    bool take(char character);
    std::string_view takeWhile(bool (*wanted)(char));
    /// The text before any of these characters, without blanks at its ends.
    std::string_view takeUpTo(std::string_view stops);
};

/// The pins that lines of one kind have named so far.
using PinSet = std::bitset<maxPartPins>;

/// A pin number that is not yet in the set, as an index.
std::optional<int> parsePinNumber(Scanner& scanner, PinSet& used);
/// The rest of the line as one or more pins, each with any position, type and loading.
bool parsePinItems(Scanner& scanner, PinSet& used, std::vector<PartPin>& pins);

// These parse the current line and stay on it.

bool parseHeaderLine(const FaultRoutine& faultFound, partHeader& header);
bool parseComponentLine(const FaultRoutine& faultFound, partHeader& header);
bool parseSymbolNames(const FaultRoutine& faultFound, std::string& reference, std::string& alternate);
bool parseAttributeLine(const FaultRoutine& faultFound, PartAttribute& attribute);
bool parseSignalLine(const FaultRoutine& faultFound, PinSet& used, PartSignal& signal);

// These parse all lines of their kind from the current one on, and stop on the line after them.

std::vector<Gate> parseGates(const FaultRoutine& faultFound);

namespace Section {
enum : Flags { pinNames = 1, swapping = 2, stem = 4, spice = 8, all = 15 };
}

struct SpiceLine {
    std::optional<std::string> model;
    std::string text;
};

struct Sections {
    std::vector<std::string> pinNames;
    std::vector<std::vector<int>> equivalentPins;
    std::vector<SwapGroup> swapGroups;
    std::string stem;
    std::vector<SpiceLine> spice;
};

/// Passes over the sections that are not wanted.
Sections parseSections(const FaultRoutine& faultFound, Flags wanted);

} // namespace torvane::kelpra
