#pragma once

#include <QAbstractButton>
#include <QColor>

// A flat push button painted as a filled rounded rectangle with a bold black caption.
// It never takes keyboard focus and looks the same when hovered or pressed.
class CustomButton : public QAbstractButton {
    Q_OBJECT
public:
    CustomButton(const QString& caption, QColor fill, QWidget* parent = nullptr);

    QColor fillColor() const { return fill_; }
    void setDisabledTextColor(QColor color);
    QColor disabledTextColor() const { return disabledText_; }

    static constexpr int ArcSize = 20;
    static QColor disabledFillColor() { return {192, 192, 192}; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor disabledText_{Qt::black};
};
