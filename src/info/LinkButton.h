#pragma once

#include <QAbstractButton>

// A web link drawn as a text or a picture (the button's icon, at its icon size). It opens
// with a mouse press, and with Enter or Space once Tab has reached it: every way emits
// pressed(). Screen readers see a button with its accessible name, and the keyboard focus
// is framed the style's way.
class LinkButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit LinkButton(QWidget* parent = nullptr);

    // The text is drawn as given: an address may hold "&", which a button's own text would
    // take for a shortcut.
    void SetShownText(const QString& text);
    QString ShownText() const { return shownText_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString shownText_;
};
