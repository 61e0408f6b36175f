// The widget behind graphics windows and painted areas: it only ever copies its picture to the screen.

#include "loop.hpp"

#include <QtWidgets>

namespace torvane::inline gui::qt {

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Size Canvas::pixelSize() const
{
    const double density = devicePixelRatioF();
    return {std::max(1, qCeil(width() * density)), std::max(1, qCeil(height() * density))};
}

Point Canvas::pixelAt(QPointF position) const
{
    const QPointF pixel = position * devicePixelRatioF();
    constexpr double slack = 1e-3; // A whole pixel that was divided by the density may come back just short.
    return {qFloor(pixel.x() + slack), qFloor(pixel.y() + slack)};
}

QImage& Canvas::picture()
{
    if (const Size wanted = pixelSize(); image.size() != QSize{wanted.width, wanted.height}) {
        QImage resized{wanted.width, wanted.height, QImage::Format_RGB32};
        resized.fill(toColour(background));
        QPainter{&resized}.drawImage(0, 0, image);
        image = std::move(resized);
    }
    return image;
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    painter.scale(1 / devicePixelRatioF(), 1 / devicePixelRatioF());
    painter.drawImage(0, 0, picture());
}

} // namespace torvane::inline gui::qt
