#pragma once

#include <QWidget>

class LinkButton;
class QLabel;
class QPushButton;

// The About window: the program's name, version and makers, a link to the maker's web
// site, a donation picture and the way to the terms of use. The program shows one shared
// window, which the OK button hides rather than destroys. Tab goes through the buttons and
// both links, in the order they are seen.
class winAbout : public QWidget {
    Q_OBJECT
public:
    // The shared window, created hidden on first use.
    static winAbout& Instance();

    // Throws std::runtime_error when the donation picture cannot be read.
    winAbout();

    void Show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The link in the theme's link colour, or nearer its text colour where that would not read.
    void ShowLinkColour();
    // The whole address when it fits, else elided in the middle; its tooltip gives it whole.
    void ShowLinkText();
    void btnLicense_Pressed();
    void Button1_Pressed();
    void lblLink_Pressed();
    void imgDonate_Pressed();

    QLabel* lblProgramName;
    QLabel* lblVersionNumber;
    QLabel* lblCopywrite;
    QPushButton* btnLicense;
    LinkButton* lblLink;
    LinkButton* imgDonate;
    QPushButton* Button1;
};
