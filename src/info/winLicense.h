#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

// The terms-of-use window. At most one is open; its OK button closes and destroys it, so
// that the next one shows the terms afresh, whatever the user typed into the text.
class winLicense : public QWidget {
    Q_OBJECT
public:
    // Makes the terms window visible, creating it when none is open.
    static winLicense& Open();

    // The terms of use of the program of this name.
    static QString TermsText(const QString& programName);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    winLicense();

    void btnOK_Pressed();

    QTextEdit* txtLicense;
    QPushButton* btnOK;

    static winLicense* openWindow;
};
