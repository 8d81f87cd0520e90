#pragma once

#include <QWidget>

class QPdfDocument;
class QPdfView;

// Shows a PDF file: all its pages one under the other, scaled to the control's width.
class PdfPreviewControl : public QWidget {
    Q_OBJECT
public:
    explicit PdfPreviewControl(QWidget* parent = nullptr);

    // Shows the file in place of the one shown before; a file that cannot be read leaves
    // the control empty.
    void LoadFile(const QString& path);

    const QPdfDocument& Document() const { return *document_; }
    const QPdfView& View() const { return *view_; }

private:
    QPdfDocument* document_;
    QPdfView* view_;
};
