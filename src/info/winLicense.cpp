#include "winLicense.h"

#include "AnchorLayout.h"
#include "CloseKeys.h"
#include "DesignFont.h"
#include "MakerContact.h"
#include "ProgramIdentity.h"
#include "ScreenFit.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>

// Null while no window is open; Open() sets it and closeEvent() clears it.
winLicense* winLicense::openWindow = nullptr;

namespace {

constexpr QSize DesignSize(600, 576);

QFont ButtonFont()
{
    // Consolas is a Windows font; elsewhere the nearest fixed-width one stands in.
    QFont font = DesignFont(15, true);
    font.setFamilies({QStringLiteral("Consolas")});
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

}

winLicense& winLicense::Open()
{
    if (!openWindow)
        openWindow = new winLicense;
    openWindow->show();
    openWindow->raise();
    // The reference holds only until the window closes, since closing deletes it.
    return *openWindow;
}

QString winLicense::TermsText(const QString& programName)
{
    return QStringList{
        QStringLiteral("📄 Donationware License Agreement"),
        QString(),
        QStringLiteral("Software Title: ") + programName,
        QStringLiteral("Author: Quelbrin"),
        QString(),
        QString(),
        QString(),
        QStringLiteral("💡 If you find this software useful, please consider supporting its development through a "
                       "voluntary donation."),
        QString(),
        QStringLiteral("⚖️ Terms of Use"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QString(),
        QStringLiteral("⚠️ Disclaimer"),
        QStringLiteral("\"\""),
        QString(),
        QStringLiteral("💬 Contact"),
        QStringLiteral("For donations, commercial licensing, or inquiries, please visit:"),
        QStringLiteral("🌐 ") + QString::fromUtf8(MakerContact::WebsiteUrl),
        QStringLiteral("✉️ ") + QString::fromUtf8(MakerContact::SupportEmail),
    }.join(QLatin1Char('\n'));
}

winLicense::winLicense() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("License Agreement"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    CloseWithKeys(this, {QKeySequence(Qt::Key_Escape)});
    setMinimumSize(64, 64);
    resize(DesignSize);

    txtLicense = new QTextEdit(this);
    txtLicense->setObjectName(QStringLiteral("txtLicense"));
    txtLicense->setAccessibleName(QStringLiteral("Terms of use"));
    txtLicense->setFont(DesignFont(14));
    // Not a tab stop, but where the keyboard starts: the arrows and Page Up/Down scroll the
    // terms, and Tab goes on to OK rather than into the text.
    txtLicense->setFocusPolicy(Qt::ClickFocus);
    txtLicense->setTabChangesFocus(true);
    txtLicense->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtLicense->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette textPalette = txtLicense->palette();
    textPalette.setColor(QPalette::Base, Qt::white);
    textPalette.setColor(QPalette::Text, Qt::black);
    txtLicense->setPalette(textPalette);
    txtLicense->setPlainText(TermsText(ProgramIdentity::ProgramName()));

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAccessibleName(QStringLiteral("OK"));
    // Outside a dialog a button takes only Space; Tab leads here, and Return must close too.
    btnOK->setAutoDefault(true);
    btnOK->setFont(ButtonFont());
    // The style sheet replaces the style's focus mark, so Tab's arrival is shown by the border.
    btnOK->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(128, 255, 128); color: black; border: 2px outset rgb(96, 192, 96); }"
        "QPushButton:focus { border: 2px solid black; }"
        "QPushButton:pressed { border-style: inset; }"));
    connect(btnOK, &QPushButton::clicked, this, &winLicense::btnOK_Pressed);

    txtLicense->setFocus();

    auto* layout = new AnchorLayout(this, DesignSize);
    layout->addWidget(txtLicense, {0, 0, 600, 537}, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    layout->addWidget(btnOK, {505, 543, 84, 24}, Qt::RightEdge | Qt::BottomEdge);

    CentreOnActiveScreen(*this);
}

void winLicense::closeEvent(QCloseEvent* event)
{
    // The window is deleted later; from now on a new one must be made.
    if (openWindow == this)
        openWindow = nullptr;
    QWidget::closeEvent(event);
}

void winLicense::btnOK_Pressed()
{
    close();
}
