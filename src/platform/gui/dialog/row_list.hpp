// The widget of a list. It paints straight from the rows in view, so its cost does not grow with their number.
#pragma once

#include "platform/gui/dialog/control.hpp"

#include <QAbstractScrollArea>
#include <QElapsedTimer>

namespace torvane::inline gui::qt {

class DialogWindow;

class RowList : public QAbstractScrollArea {
public:
    RowList(DialogWindow& owner, Control& described);

    /// Works out the widths of the cells, if the rows have changed.
    void measureColumns();
    /// The size that shows so many rows, with texts of this width.
    QSize sizeFor(int textWidth, int rows) const;
    /// Catches up with its rows and its size.
    void refresh();
    /// In the viewport.
    QRect cellRect(int row, int cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int across, int down) override;

private:
    int rowHeight() const;
    int headingHeight() const;
    int padding() const;
    int rowsInView() const;
    int contentWidth() const;
    int rowAt(int y) const;
    NoticePlace placeOf(QPoint position) const;
    int rowStartingWith(const QString& typed);
    void choose(NoticePlace place, Qt::KeyboardModifiers keys);
    void paintText(QPainter& painter, const QRect& area, std::string_view text) const;
    void paintRow(QPainter& painter, int row) const;

    DialogWindow& dialog;
    Control& control;
    ListContent& list;
    std::vector<int> columnWidths;
    int elasticColumn = 0; ///< The first with a text takes the spare width.
    int longestText = 0;
    QString typedAhead;
    QElapsedTimer sinceTyping;
};

} // namespace torvane::inline gui::qt
