#pragma once

#include <QScrollArea>

class AnchorLayout;

// A row of controls laid out at a design size under another control. Given at least the
// design width it shows the controls as designed; given less, it scrolls sideways instead
// of letting controls overlap or fall off, and grows by the scroll bar's height so that the
// bar covers none of them.
class OverflowStrip : public QScrollArea {
    Q_OBJECT
public:
    OverflowStrip(QSize designSize, QWidget* parent = nullptr);

    // The parent of the strip's controls, and its layout, which places them by the design.
    QWidget* Controls() const { return controls_; }
    AnchorLayout* Layout() const { return layout_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();

    QSize designSize_;
    QWidget* controls_;
    AnchorLayout* layout_;
};
