#pragma once

#include <QHeaderView>

class QStyleOptionHeader;

// The list's column header: bold captions on a light grey fill, with the sort arrow. A caption
// too long for its column ends in "…", and its tooltip gives it whole.
class ListHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit ListHeaderView(QWidget* parent = nullptr);

    static QColor FillColor() { return {224, 224, 224}; }
    static QColor CaptionColor() { return Qt::black; }

    // The caption as drawn in its column now.
    QString ShownCaption(int logicalIndex) const;
    // The whole caption when the column cuts it; empty when it fits.
    QString CaptionToolTip(int logicalIndex) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

private:
    QString caption(int logicalIndex) const;
    QFont captionFont() const;
    QStyleOptionHeader sectionOption(const QRect& rect, int logicalIndex) const;
    QString elided(const QStyleOptionHeader& option) const;
};
