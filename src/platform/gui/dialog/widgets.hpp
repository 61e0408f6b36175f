// The widgets of our own that other parts of a dialog need to know.
#pragma once

#include "platform/gui/pixels.hpp"

#include <QPushButton>
#include <functional>
#include <optional>

namespace torvane::inline gui::qt {

/// Paints a patch of colour with a frame; without a colour it is struck through.
void paintSwatch(QPainter& painter, const QRect& area, std::optional<Rgb> colour, const QPalette& palette);

/// All colour when it has no caption; otherwise a push button with a patch beside its caption.
class SwatchButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    void setSwatch(std::optional<Rgb> newColour, bool isChosen);
    QSize sizeHint() const override;

    std::function<void()> doubleClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::optional<Rgb> colour;
    bool chosen = false;
};

} // namespace torvane::inline gui::qt
