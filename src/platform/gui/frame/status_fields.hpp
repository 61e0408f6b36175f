// The three kinds of field that a status bar holds.
#pragma once

#include "frame.hpp"

namespace torvane::inline gui::qt {

/// Shows its sub-fields side by side on one line, and shortens what does not fit.
class TextField : public QWidget {
public:
    /// An elastic field asks for just the room its text needs and shares what the bar has left.
    TextField(int characters, bool elastic);
    void setBytes(std::string_view text);
    QSize sizeHint() const override { return {wantedWidth, fontMetrics().height()}; }
    /// The sub-fields as they show at the present width.
    QStringList shownParts() const;

    std::string bytes;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList parts;
    bool elastic;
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
