// The preferences as one record.
#pragma once

#include "settings.hpp"

namespace torvane::inline settings::detail {

inline constexpr int largestPickRadius = 100;

struct Preferences {
    std::string defaultsFolder; ///< Empty for the usual one, which moves with the program.
    std::string libraryFolder;  ///< Empty for the user's own.
    bool compressDesign = true;
    bool damageRepair = true;
    bool dynamicText = true;
    SegmentMode segmentMode = SegmentMode::Diagonal;
    Angle rotationStep = quarterTurn;
    RotationDirection rotationDirection = RotationDirection::Anticlockwise;
    int pickRadius = 6; ///< Both in pixels.
    int directPickRadius = 2;
    bool showPickRadii = false;
};

const Preferences& getPreferences();
/// Also writes them to the profile.
void putPreferences(const Preferences& changed);
/// The absolute path, ending with a separator.
std::string asFolder(const std::string& path);

} // namespace torvane::inline settings::detail
