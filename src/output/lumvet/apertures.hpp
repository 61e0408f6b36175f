// Which apertures expose an item. The plot and its check both ask here, so they always agree.
#pragma once

#include "output/plotting/plotting.hpp"

#include <unordered_map>

namespace torvane::lumvet {

using namespace plotting;
using namespace tamblo;

/// What was asked for, in device terms, and the D code that gives it.
struct ApertureChoice {
    int dCode = none;
    Length size = 0;
    PlotSymbol symbol = PlotSymbol::Circle;
    Angle angle = 0;
    Length secondSize = 0;
    bool flash = false;

    bool found() const { return dCode != none; }
    auto operator<=>(const ApertureChoice&) const = default;
};

/// A pad is flashed, drawn, or drawn and then given square ends by flashes.
struct PadApertures {
    std::optional<ApertureChoice> stroke;
    std::optional<ApertureChoice> flash;
};

/// The device's apertures, asked for in design terms.
struct ApertureWheel {
    ApertureWheel(const PhotoPlotter& device, const Setup& setup);

    ApertureChoice forLine(Length width) const;
    ApertureChoice forDisc(const IdfCircle& circle) const;
    PadApertures forPad(const IdfPad& pad) const;

private:
    std::span<const Aperture> ofSize(Length size) const;
    ApertureChoice findDraw(Length size) const;
    ApertureChoice findFlash(PlotSymbol symbol, Length size, Angle angle, Length secondSize) const;

    ViewTransform view;
    Length isolationGap;
    std::unordered_map<Length, std::vector<Aperture>> bySize; ///< Each in the table's order.
};

} // namespace torvane::lumvet
