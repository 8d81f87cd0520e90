#include "PdfPreviewControl.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

PdfPreviewControl::PdfPreviewControl(QWidget* parent)
    : QWidget(parent), document_(new QPdfDocument(this)), view_(new QPdfView(this))
{
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    // A screen reader meets the view, which takes the focus: it is named by the file it shows.
    view_->setAccessibleName(tr("PDF document"));
    setFocusProxy(view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

void PdfPreviewControl::LoadFile(const QString& path)
{
    document_->load(path);
    view_->setAccessibleName(QFileInfo(path).fileName());
}
