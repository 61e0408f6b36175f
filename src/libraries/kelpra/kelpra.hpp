// Reads parts libraries through their index. The index and one library are open at a time, and all that is read is in
// capitals. Pins go by index, which is their number less one.
//
//     if (const kelpra::PartsLibraryScope parts; parts)
//         if (const auto where = kelpra::findPart("74HC00"))
//             header = kelpra::getPartHeaderData(*where);
#pragma once

#include "libraries/kelpra/checking.hpp"
#include "libraries/kelpra/index_file.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::kelpra {

inline constexpr int partsModule = 48;

namespace PartsError {
enum : ErrorCode {
    partNotFound = moduleError(partsModule, 0),
    noMoreParts = moduleError(partsModule, 1),
    notAnIndex = moduleError(partsModule, 2),
    badRecord = moduleError(partsModule, 3),
    cannotRead = moduleError(partsModule, 4),
    cannotCheck = moduleError(partsModule, 5),
};
}

// The index

/// Opens the index of the library directory, and its first library.
bool openPartsLibrary();
/// False when no index was open. It leaves the last error as it is.
bool closePartsLibrary();

/// Keeps the parts library open until the scope ends; false, with the last error set, when it could not be opened.
struct [[nodiscard]] PartsLibraryScope : Pinned {
    const bool opened = openPartsLibrary();
    ~PartsLibraryScope() { closePartsLibrary(); }
    explicit operator bool() const { return opened; }
};

int getNumberPartsInLibrary();
/// Case counts, so ask in capitals.
std::optional<PartLocation> findPart(std::string_view name);
/// The next record of a kind in name order. When only other kinds are left, it gives one record with an empty name;
/// after the last it fails with `PartsError::noMoreParts`.
std::optional<partsIndexRecord> getNextPartName(PartKind kind, bool restart);

// A part's data. Each call fails with `PartsError::badRecord` when the lines that it needs are faulty.

struct partHeader {
    std::string name;
    std::string number;
    std::string description;
    std::string reference; ///< Of the component's symbol, like the alternate.
    std::string alternate;
};
std::optional<partHeader> getPartHeaderData(PartLocation part);

/// By pin, up to the highest that has a name; empty for a pin without one.
std::optional<std::vector<std::string>> getPartPinNameData(PartLocation part);
/// What the names of the part's components begin with; empty when it has no stem.
std::optional<std::string> getPartStemData(PartLocation part);
/// The text for a model of 1 to 19 characters, else the default text, else an empty one.
std::optional<std::string> getPartSpiceData(std::string_view model, PartLocation part);

inline constexpr int maxPartPins = 2000;
inline constexpr char unknownPinType = 'U';

struct PartPin {
    int pin = 0;
    int position = 0;           ///< Within its gate, 0 to 3.
    char type = unknownPinType; ///< One of G, I, N, P, Q, T, U and Y.

    bool operator==(const PartPin&) const = default;
};

/// A gate symbol, and the pins of each time that the part holds it.
struct Gate {
    std::string reference;
    std::string alternate;
    std::vector<std::vector<PartPin>> instances;
};
std::optional<std::vector<Gate>> getPartAllocData(PartLocation part);

enum class SwapKind {
    withinComponent = 1,
    betweenComponents = 2, ///< Among all components of the part.
};

/// Lists of pins, all of one length, that may change places with each other.
struct SwapGroup {
    SwapKind kind = SwapKind::betweenComponents;
    std::vector<std::vector<int>> elements;

    bool operator==(const SwapGroup&) const = default;
};

struct SwapPin {
    int swapCode = unknownPinType; ///< The pin's type.
    int next = 0;                  ///< In its ring of equivalent pins; itself when it has no equivalent.
};

struct SwapData {
    std::vector<SwapGroup> groups; ///< The gates, when the part lists no groups.
    std::vector<SwapPin> pins;     ///< `maxPartPins` of them.
};
std::optional<SwapData> getPartSwapData(PartLocation part);

// The two walks end with an empty name. Any other read ends a walk too.

struct PartSignal {
    std::string name;
    std::vector<PartPin> pins;
};
std::optional<PartSignal> getPartSignameDataFirst(PartLocation part);
std::optional<PartSignal> getPartSignameDataNext();

/// The first character of an attribute's line. Lines that begin with @ are for both.
enum class AttributeKind : char { schematic = '$', board = '%' };

struct PartAttribute {
    std::string name;
    std::string value;
};
std::optional<PartAttribute> getPartAttributeDataFirst(AttributeKind kind, PartLocation part);
std::optional<PartAttribute> getPartAttributeDataNext(AttributeKind kind);

} // namespace torvane::kelpra
