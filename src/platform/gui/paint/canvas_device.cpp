// Drawing straight into the pixels of a canvas's picture.

#include "scan.hpp"

#include <QtWidgets>

namespace torvane::inline gui::qt {
namespace {

/// A drawing that goes on for longer than this shows how far it has come.
constexpr int showMilliseconds = 250;

/// The runs of the shape being drawn; kept to save allocating.
Coverage coverage;

// `Rgb` has red in its lowest byte and `QRgb` has blue there, so the outer bytes change places:
// 0x0000FF, pure red, becomes 0xFF0000. The alpha byte stays zero, so that XOR leaves the
// picture's alpha alone.
QRgb withoutAlpha(Rgb colour)
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// A shape takes three steps: `begin` empties the runs, the scan functions add to them, and `apply`
// colours their pixels. All devices share the runs, so one shape must be finished before the next
// begins.
class CanvasDevice : public Device {
public:
    explicit CanvasDevice(Canvas& target) : canvas(&target), picture(target.picture())
    {
        showing.callOnTimeout(&target, qOverload<>(&QWidget::update));
    }

    ~CanvasDevice() override
    {
        // An inactive timer means that nothing was drawn, so no repaint is needed.
        if (canvas && showing.isActive())
            canvas->update();
    }

    // Once the canvas is deleted, `picture` refers to nothing; the empty bounds then give `begin`
    // an empty limit.
    QRect bounds() const override { return canvas ? picture.rect() : QRect{}; }

    // The pen must be set, as `drawLine` and `drawPolyline` make sure.
    void polyline(std::span<const Spot> points) override
    {
        begin();
        traceLines(points, false);
        apply(pen->colour);
    }

    void polygons(std::span<const Spot> points, std::span<const int> ringSizes) override
    {
        paintShape([&] { scanPolygons(coverage, points, ringSizes); },
                   [&] {
                       // Ring sizes of 4 and 3 take points 0 to 3, then 4 to 6, and each ring is
                       // closed by itself.
                       std::size_t start = 0;
                       for (const int size : ringSizes)
                           traceLines(points.subspan(std::exchange(start, start + size), size), true);
                   });
    }

    void rectangle(const Box& box) override
    {
        const auto inside = [&] { scanBox(coverage, Pixel{box.low}, Pixel{box.high}); };
        if (isPlainFill())
            return paintPlain(inside);
        paintShape(inside, [&] {
            traceLines(std::array{box.low, Spot{box.high.x, box.low.y}, box.high, Spot{box.low.x, box.high.y}}, true);
        });
    }

    void ellipse(const Box& box) override
    {
        const auto inside = [&] { scanEllipse(coverage, Pixel{box.low}, Pixel{box.high}); };
        if (isPlainFill())
            return paintPlain(inside);
        paintShape(inside, [&] { scanArc(coverage, Pixel{box.low}, Pixel{box.high}, width(), {}); });
    }

    void arc(const Box& box, const std::optional<Sweep>& sweep) override
    {
        begin();
        scanArc(coverage, Pixel{box.low}, Pixel{box.high}, width(), sweep);
        apply(pen->colour);
    }

    void dot(Spot at, Rgb colour) override
    {
        begin();
        scanBox(coverage, Pixel{at}, Pixel{at});
        apply(colour);
    }

    void fill(const QRect& pixels, Rgb colour) override
    {
        begin();
        // The right and bottom of a `QRect` are its last pixels inside, not the edges beyond them.
        scanBox(coverage, {pixels.left(), pixels.top()}, {pixels.right(), pixels.bottom()});
        apply(colour);
    }

private:
    // Halves round up, and the least is one pixel: 2.5 gives 3, and 0.3 gives 1. The pen must be
    // set.
    Coordinate width() const { return std::max<Coordinate>(1, floorOf(penWidth() + 0.5)); }

    /// Whether the outline of a box or ellipse would add nothing to its inside.
    bool isPlainFill() const { return brush && (!pen || (pen->colour == *brush && width() == 1)); }

    /// The picture may have changed its size since the last shape.
    void begin()
    {
        coverage.runs.clear();
        coverage.limit = toRect(clip ? clip->boundingRect() & bounds() : bounds());
    }

    // It adds to the runs without clearing them, so several rings, or an inside and its outline,
    // can gather into one shape.
    void traceLines(std::span<const Spot> points, bool closed) const
    {
        const Coordinate pixels = width();
        for (std::size_t index = 1; index < points.size(); ++index)
            scanLine(coverage, Pixel{points[index - 1]}, Pixel{points[index]}, pixels);
        if (closed && !points.empty())
            scanLine(coverage, Pixel{points.back()}, Pixel{points.front()}, pixels);
    }

    void paintPlain(Callback<void()> inside)
    {
        begin();
        inside();
        apply(*brush);
    }

    /// In XOR the brush also passes under the whole outline, where the pen then takes it out again.
    void paintShape(Callback<void()> inside, Callback<void()> outline)
    {
        // An outline pixel p first becomes p ^ brush, and the second pass with pen ^ brush leaves
        // p ^ pen, the pen's own effect.
        const bool underOutline = mix == Mix::exclusiveOr && brush && pen;
        if (brush)
            paintPlain([&] {
                inside();
                if (underOutline)
                    outline();
            });
        if (pen) {
            begin();
            outline();
            apply(underOutline ? pen->colour ^ *brush : pen->colour);
        }
    }

    void apply(Rgb colour)
    {
        if (coverage.runs.empty())
            return;
        // Starting an active timer again would put off its timeout with every shape, and a long
        // drawing would not show its progress.
        if (!showing.isActive())
            showing.start(showMilliseconds);
        // Runs may overlap, and a pixel that is flipped twice would look untouched. Copying a
        // colour twice does no harm.
        if (mix == Mix::exclusiveOr)
            coverage.merge();
        // A clip of one rectangle is its own bounding box, which `begin` has already made the
        // limit.
        if (clip && clip->rectCount() > 1)
            keepInsideClip();
        const QRgb value = withoutAlpha(colour);
        auto* const pixels = reinterpret_cast<QRgb*>(picture.bits());
        // The stride is counted in pixels, which holds for a picture of 32 bits a pixel, whose
        // rows need no padding.
        const qsizetype stride = picture.width();
        for (const Run& run : coverage.runs) {
            const std::span row{pixels + run.y * stride + run.first, pixels + run.y * stride + run.last + 1};
            if (mix == Mix::copy)
                std::ranges::fill(row, value | qRgb(0, 0, 0));
            else
                for (QRgb& pixel : row)
                    pixel ^= value;
        }
    }

    /// A region's rectangles come in bands from the top down.
    void keepInsideClip() const
    {
        const std::span parts{clip->begin(), clip->end()};
        const std::size_t count = coverage.runs.size();
        for (std::size_t index = 0; index < count; ++index) {
            // This is a copy, since adding runs may move the vector's storage.
            const Run run = coverage.runs[index];
            // The search skips the bands that end above the run's row, and the loop stops at the
            // first that starts below it.
            for (auto part = std::ranges::lower_bound(parts, run.y, {}, &QRect::bottom);
                 part != parts.end() && part->top() <= run.y; ++part)
                coverage.add(run.y, std::max(run.first, part->left()), std::min(run.last, part->right()));
        }
        // The clipped pieces were added behind the first `count` runs, which they now replace.
        coverage.runs.erase(coverage.runs.begin(), coverage.runs.begin() + count);
    }

    QPointer<Canvas> canvas;
    QImage& picture;
    QTimer showing; ///< Runs once anything has been drawn.
};

} // namespace

std::unique_ptr<Device> makeCanvasDevice(Canvas& canvas)
{
    return std::make_unique<CanvasDevice>(canvas);
}

} // namespace torvane::inline gui::qt
