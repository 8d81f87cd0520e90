#include "OverflowStrip.h"

#include "AnchorLayout.h"

#include <QResizeEvent>
#include <QScrollBar>

OverflowStrip::OverflowStrip(QSize designSize, QWidget* parent)
    : QScrollArea(parent), designSize_(designSize), controls_(new QWidget), layout_(new AnchorLayout(controls_, designSize))
{
    setFrameShape(QFrame::NoFrame);
    // Its controls take the focus; the strip itself is no stop of its own.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Whatever is behind the strip shows through it.
    viewport()->setAutoFillBackground(false);
    controls_->setAutoFillBackground(false);
    controls_->setMinimumSize(designSize);
    setWidget(controls_);
    setFixedHeight(designSize.height());
}

void OverflowStrip::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitHeight();
}

void OverflowStrip::fitHeight()
{
    // Decided here rather than by the scroll area, which would weigh the bar's own height
    // against the strip's and could show a bar where none is needed.
    const bool scrolls = width() < designSize_.width();
    setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int height = designSize_.height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0);
    if (height != this->height())
        setFixedHeight(height);
}
