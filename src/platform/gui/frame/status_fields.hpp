// The three kinds of field that a status bar holds.
#pragma once

#include "frame.hpp"

namespace torvane::inline gui::qt {

/// How a field's width follows its text.
enum class FieldWidth {
    fixed,     ///< It keeps its width, which only grows.
    keepsText, ///< It asks for the room its text needs, shares what the bar has left, and keeps that room first.
    givesWay,  ///< The same, but it gives up room to the others, down to an ellipsis.
};

/// Shows its sub-fields side by side on one line, and shortens what does not fit.
class TextField : public QWidget {
public:
    TextField(int characters, FieldWidth kind);
    void setBytes(std::string_view text);
    QSize sizeHint() const override { return {wantedWidth, fontMetrics().height()}; }
    QSize minimumSizeHint() const override;
    /// The sub-fields as they show at the present width.
    QStringList shownParts() const;

    std::string bytes;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList parts;
    FieldWidth kind;
    int wantedWidth; ///< A fixed field's only grows, so that changing numbers do not shake the bar.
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
