#pragma once

#include <QLineEdit>

// A read-only line edit whose text, when wider than the field, is drawn ending in "…"
// rather than cut off without a sign. text() stays whole; the caller gives the whole
// text in the tooltip and the accessible name.
class ElidedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ElidedLineEdit(const QString& text, QWidget* parent = nullptr);

    // True when the text is wider than the room the field gives it.
    bool IsElided() const;
    // The width the field needs to show `text` whole in its font.
    int WidthFor(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;
};
