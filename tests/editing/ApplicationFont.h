#pragma once

#include <QApplication>
#include <QFont>

// The application's font at a size of points for as long as it lives, as a larger system font
// sets it before a window is made; the font before it comes back afterwards. Zero points
// keeps the default font.
class ApplicationFont {
public:
    explicit ApplicationFont(int points) : before_(QApplication::font())
    {
        if (points <= 0)
            return;
        QFont font = before_;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(before_); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont before_;
};
