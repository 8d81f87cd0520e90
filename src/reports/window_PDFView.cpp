/*
 * Creates and shows the PDF window on the first request and hands later callers the same one while
 * it exists; the constructor sets it up around a single preview control.
 */
#include "window_PDFView.h"

#include "CloseKeys.h"
#include "PdfPreviewControl.h"
#include "ScreenFit.h"

#include <QPointer>
#include <QVBoxLayout>

window_PDFView* window_PDFView::Instance()
{
    // QPointer turns null by itself when the window is deleted, so the test below never sees a
    // dangling pointer.
    static QPointer<window_PDFView> open;
    if (!open) {
        open = new window_PDFView;
        open->show();
    }
    return open;
}

// The preview is the window's child and is deleted with it, so a pointer to it must not be kept
// past closing.
window_PDFView::window_PDFView() : pdfPreviewControl1_(new PdfPreviewControl(this))
{
    // Closing ends this window, so that the next Instance() starts a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    CloseWithKeys(this, {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    setWindowTitle(QStringLiteral("Vantrell Subscriptions - PDF View"));
    resize(800, 600);
    setMinimumSize(64, 64);
    CentreOnActiveScreen(*this);
    setMaximumSize(32000, 32000);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    // Without margins the preview covers the whole window, and the layout resizes it along.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pdfPreviewControl1_);
}
