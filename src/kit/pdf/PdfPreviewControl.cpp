/*
 * Ties one PDF document to a scrolling view once, so that loading another file into that same
 * document is all it takes to change what is shown.
 */
#include "PdfPreviewControl.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

PdfPreviewControl::PdfPreviewControl(QWidget* parent)
    : QWidget(parent), document_(new QPdfDocument(this)), view_(new QPdfView(this))
{
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

void PdfPreviewControl::LoadFile(const QString& path)
{
    document_->load(path);
}
