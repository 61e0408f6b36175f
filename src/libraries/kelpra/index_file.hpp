// The parts index: a header that names the libraries, and then a record for each part name, in byte order.
#pragma once

#include "platform/drevak/drevak.hpp"

#include <array>
#include <optional>
#include <string>

namespace torvane::kelpra {

inline constexpr int maxLibraries = 120;
inline constexpr int libraryNameLength = 8;
inline constexpr int indexHeaderSize = 1008;
inline constexpr int indexRecordSize = 32;

/// Where a part's header line stands.
struct PartLocation {
    std::int32_t position = 0; ///< A byte offset.
    int library = 0;           ///< Its place in the index's header.

    auto operator<=>(const PartLocation&) const = default;
};

enum class PartKind { ordinary = 0, testPoint = 1, any = 2 };

struct partsIndexRecord {
    std::string name;
    PartKind kind = PartKind::ordinary;
    PartLocation location;
};

struct IndexHeader {
    std::array<std::string, maxLibraries> libraries;
};

/// The header of the index that was opened last.
IndexHeader& getBrennicHeader();

/// In the library directory. A file that exists is found whatever the case of its name.
std::string getPartsIndexPath();
std::string getPartsLibraryPath(std::string_view library);

// These act at the file's present position.

bool writeIndexHeader(File& file, const IndexHeader& header);
bool writeIndexRecord(File& file, const partsIndexRecord& record);
std::optional<partsIndexRecord> readIndexRecord(File& file);

} // namespace torvane::kelpra
