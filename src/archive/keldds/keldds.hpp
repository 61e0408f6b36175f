// One layout or library of the earlier product, held in its own packed arrays, and the dump files that hold those.
// Lengths are in thou and turns are quarter turns anticlockwise. An add that finds no room gives `none` and changes
// nothing. The arrays may have come from any file, so whatever reads them throws `BadData` when a record does not fit.
#pragma once

#include "archive/keldds/codes.hpp"
#include "archive/keldds/items.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::keldds {

struct BadData {};

inline void require(bool fits)
{
    if (!fits)
        throw BadData{};
}

// The store

/// Each starts an empty store. Only a library's items may outgrow their array.
void initialiseKELDDS();
void initialiseKELDLibrary();
void terminateKELDDS();

/// The used words of an array.
Words& getArray(int array);
int getUsedLength(int array);

/// As in the file.
struct GeneralParameters {
    std::uint16_t workingGrid[2];
    std::uint16_t screenGrid[2];
    std::uint8_t unknown8[3];
    std::uint8_t componentsMirrored;
    std::uint8_t routeLayers[2]; ///< From 0.
    std::uint8_t routeCode;
    std::uint8_t textsMirrored;
    std::uint8_t textCode;
    std::uint8_t textLayer;
    std::uint8_t copperCode;
    std::uint8_t unknown19[3];
    std::uint8_t viaCode;
    std::uint8_t layerPair;
    std::uint8_t unknown24[2];
    std::uint8_t routesNecked;
    std::uint8_t unknown27[5];
    std::uint16_t netCount;
    std::uint16_t unknown34;
    std::uint16_t minNeckedLength;
    std::uint16_t minUnneckedLength;
    std::uint8_t figureLayer;
    std::uint8_t figureCode;
    std::uint8_t unknown42[8];
    std::uint16_t filletRadius;
    std::uint8_t unknown52[10];
};
static_assert(sizeof(GeneralParameters) == 62);

inline constexpr int hatchedFill = 2;

/// As in the file.
struct DisplayInformation {
    std::uint8_t unknown[558];
    std::uint8_t copperFill;
    std::uint8_t figureFill;
    std::uint16_t copperHatchStep;
    std::uint16_t figureHatchStep;
};
static_assert(sizeof(DisplayInformation) == 564);

GeneralParameters& getGeneralParameters();
DisplayInformation& getDisplayInformation();

void setKELDJobFile(std::string_view path);
const std::string& getJobFile();
void setKELDJobTitle(std::string_view title);
const std::string& getJobTitle();

// Dump files. A read that meets a damaged file fails with `SystemError::badFormat`.

/// Both leave the file at its start.
bool isKELDLayout(File& file);
bool isKELDLibrary(File& file);
bool readKELDLayout(File& file);
bool readKELDLibrary(File& file);
/// Takes only the codes of a layout dump, and leaves them all unmarked.
bool readKELDassigns(File& file);
/// 0 when the layout was written, else -1.
int storeKELDLayout(const std::string& path);

} // namespace torvane::keldds
