#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

// Places widgets at fixed positions in a window drawn at a design size, and moves or
// stretches each with the edges it is anchored to when the window is resized.
class AnchorLayout : public QLayout {
public:
    AnchorLayout(QWidget* parent, QSize designSize);
    ~AnchorLayout() override;

    void addWidget(QWidget* widget, QRect designGeometry, Qt::Edges anchors);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

    // Where a control placed at `design` with `anchors` goes in a window of `size`.
    static QRect place(QRect design, Qt::Edges anchors, QSize designSize, QSize size);

private:
    struct Entry {
        QLayoutItem* item;
        QRect design;
        Qt::Edges anchors;
    };
    QList<Entry> entries_;
    QSize designSize_;
};
