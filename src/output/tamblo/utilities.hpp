// Character codes, coordinate texts, pad symbols and thermal-relief outlines. Everything is pure.
#pragma once

#include "database/stromel/records.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::tamblo {

inline constexpr int tambloModule = 75;

namespace OutputError {
enum : ErrorCode {
    cancelled = moduleError(tambloModule, 0),
    badDescriptionLine = moduleError(tambloModule, 1),
    unknownDeviceType = moduleError(tambloModule, 2),
    wrongDeviceType = moduleError(tambloModule, 3),
    coordinateTooLarge = moduleError(tambloModule, 4),
};
}

enum class CharacterCode : std::int32_t { Ascii = 0, Ebcdic = 1, Eia = 2, Iso = 3 };

/// The text in a machine's code; a character that the code lacks becomes a zero byte. ASCII is never cut to `most`.
std::string convertCharacters(CharacterCode code, std::string_view text, std::size_t most = std::string_view::npos);

/// Which zeros of a coordinate are kept.
enum class ZeroMode : std::int32_t { Leading = 0, Trailing = 1, Both = 2 };

/// The step to which `formatCoord` truncates.
constexpr Length coordResolution(bool metric)
{
    return metric ? unitsPerMm / 100 : unitsPerThou;
}

/// Inches or millimetres with an implied point; fails when the value needs more integer digits.
std::optional<std::string> formatCoord(std::int64_t value, bool metric, int integerDigits, int decimalDigits,
                                       ZeroMode zeros);

/// What a pad is plotted as: plain, as a thermal relief of a negative plane (Pwr), or isolated from it (Iso).
enum class PlotSymbol : std::int32_t {
    Annulus = 0,
    Box = 1,
    Bullet = 2,
    Circle = 3,
    Finger = 4,
    Octagon = 5,
    Plus = 6,
    Pointer = 7,
    Rectangle = 8,
    Star = 9,
    Triangle = 10,
    Square = 11,
    Diamond = 12,
    PwrBullet = 100,
    PwrCircle,
    PwrFinger,
    PwrOctagon,
    PwrRectangle,
    PwrSquare,
    IsoBullet = 200,
    IsoCircle,
    IsoFinger,
    IsoOctagon,
    IsoRectangle,
    IsoSquare,
};

/// The opening of an annulus for which no other is given.
inline constexpr Length standardAnnulusHole = 20_thou;

/// The name in description files, or "Undefined".
std::string_view getPhotoPlotterSymbolShapeName(PlotSymbol symbol);
std::optional<PlotSymbol> findPhotoPlotterSymbol(std::string_view name);

inline constexpr int drillLetterCount = 53;
/// '@', then the capitals, then the small letters.
char getDrillLetter(int index);

/// A pad, and the line that is to be drawn round it with gaps for the spokes that join it to the plane.
struct ThermalRelief {
    DsPoint centre;
    Length size = 0;
    Length size2 = 0;
    Length size3 = 0;
    Length lineWidth = 0;
    Length gap = 0;
    double angle = 0; ///< In radians.
};

/// Open pieces, one after the other, each ending with a point of kind `End`. Where the gaps leave no room for a line,
/// every point is of that kind.
using ReliefOutline = std::vector<SbPoint>;

ReliefOutline getPadPointsThermalReliefCircle(const ThermalRelief& pad);
ReliefOutline getPadPointsThermalReliefOctagon(const ThermalRelief& pad);
ReliefOutline getPadPointsThermalReliefFinger(const ThermalRelief& pad);
ReliefOutline getPadPointsThermalReliefBullet(const ThermalRelief& pad);
ReliefOutline getPadPointsThermalReliefRectangle(const ThermalRelief& pad);

} // namespace torvane::tamblo
