#pragma once

#include <QHeaderView>

#include <functional>

// The list's column header; the owner paints each cell's background, the header then
// draws the caption and the sort arrow as usual.
class ListHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit ListHeaderView(QWidget* parent = nullptr);

    // Returns true when it drew the whole cell, caption included.
    std::function<bool(QPainter& painter, int column, const QRect& rect)> PaintHeaderContent;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
