#pragma once

#include <QWidget>

class PdfPreviewControl;

// The window that shows an exported PDF report. There is at most one: Instance() hands out
// the open one, or opens a new one once the last was closed.
class window_PDFView : public QWidget {
    Q_OBJECT
public:
    static window_PDFView* Instance();

    PdfPreviewControl* PdfPreviewControl1() const { return pdfPreviewControl1_; }

private:
    window_PDFView();

    PdfPreviewControl* pdfPreviewControl1_;
};
