#pragma once

#include <QHeaderView>

// The list's column header: bold captions on a light grey fill, with the sort arrow.
class ListHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit ListHeaderView(QWidget* parent = nullptr);

    static QColor FillColor() { return {224, 224, 224}; }
    static QColor CaptionColor() { return Qt::black; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
