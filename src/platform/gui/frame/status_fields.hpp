// The three kinds of field that a status bar holds.
#pragma once

#include "frame.hpp"

namespace torvane::inline gui::qt {

/// Shows its sub-fields side by side, on two lines if need be, and shortens what still does not fit.
class TextField : public QWidget {
public:
    explicit TextField(int characters);
    void setBytes(std::string_view text);
    QSize sizeHint() const override { return {wantedWidth, fontMetrics().height()}; }

    std::string bytes;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList parts;
    int wantedWidth; ///< It only grows, so that changing numbers do not shake the bar.
};

class CommandField : public QLineEdit {
public:
    explicit CommandField(int byteLimit);
    void setBytes(std::string_view text);
    std::string bytes() const;
    /// Acts on a key whose turn has come.
    void type(QKeyEvent& key);

protected:
    void keyPressEvent(QKeyEvent* event) override { queueKey(*event); }
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool entered = false; ///< The text ends with CR LF, which is not shown.
    bool inKey = false;
};

class TrafficLight : public QWidget {
public:
    TrafficLight();
    void setLight(Light light);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour;
};

} // namespace torvane::inline gui::qt
