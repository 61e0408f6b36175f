// Drawing on a printer's pages, where shapes stay lines and curves.
#pragma once

#include "device.hpp"

#include <QPainter>
#include <QPainterPath>

namespace torvane::inline gui::qt {

class PageDevice : public Device {
public:
    QRect bounds() const override { return {QPoint{}, printable}; }
    void polyline(std::span<const Spot> points) override;
    void polygons(std::span<const Spot> points, std::span<const int> ringSizes) override;
    void rectangle(const Box& box) override;
    void ellipse(const Box& box) override;
    void arc(const Box& box, const std::optional<Sweep>& sweep) override;
    void dot(Spot at, Rgb colour) override;
    void fill(const QRect& pixels, Rgb colour) override;

protected:
    QPainter painter;
    QSize printable;

private:
    /// False when the document has ended.
    bool applyClip();
    void paint(const QPainterPath& path, bool filled);

    QRect appliedClip;
};

} // namespace torvane::inline gui::qt
