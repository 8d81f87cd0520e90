#include "winAbout.h"

#include "AnchorLayout.h"
#include "CloseKeys.h"
#include "DesignFont.h"
#include "DonationPicture.h"
#include "FittedFont.h"
#include "LinkButton.h"
#include "MakerContact.h"
#include "PlainTextToolTip.h"
#include "ProgramIdentity.h"
#include "ReadableColour.h"
#include "ScreenFit.h"
#include "UrlOpener.h"
#include "winLicense.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QSize DesignSize(234, 398);
constexpr Qt::Edges LeftTop = Qt::LeftEdge | Qt::TopEdge;
// Shared by the layout and the eliding, so the address is cut to the width the link really has.
constexpr QRect LinkArea(20, 198, 200, 20);

// The window's background is the theme's, so its texts take the theme's colours too.
QLabel* MakeLabel(const QString& name, const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    // The program's name is its file's, which anyone can rename to look like markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The theme's link colour, moved towards its text colour as far as it takes to read on the
// window: dark themes often choose a link colour for text fields, not for windows.
QColor ReadableLinkColour(const QPalette& palette)
{
    constexpr double Readable = 4.5;
    return ReadableColour::Towards(palette.color(QPalette::Link), palette.color(QPalette::WindowText),
                                   palette.color(QPalette::Window), Readable);
}

// Keeps the application font's own size, unlike DesignFont(), so the link's width follows that
// font and its address may need eliding.
QFont UnderlinedFont()
{
    QFont font = QApplication::font();
    font.setUnderline(true);
    return font;
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setFont(DesignFont(12, true));
    button->setDefault(true);
    return button;
}

}

winAbout& winAbout::Instance()
{
    // Held by a pointer and not deleted at exit, so the widget is not destroyed after the
    // QApplication. When the constructor throws, the static stays unset and the next call tries
    // again.
    static winAbout* const window = new winAbout;
    return *window;
}

winAbout::winAbout() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(DesignSize);
    // An open About window must not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    CloseWithKeys(this, {QKeySequence(Qt::Key_Escape)});

    lblProgramName = MakeLabel(QStringLiteral("lblProgramName"), ProgramIdentity::ProgramName(), DesignFont(20),
                               this);
    lblVersionNumber = MakeLabel(QStringLiteral("lblVersionNumber"), ProgramIdentity::ShortVersion(), DesignFont(16),
                                 this);
    lblCopywrite = MakeLabel(QStringLiteral("lblCopywrite"),
                             QStringLiteral("© 2024–2026 Quelbrin\nVantrell Software.\nAll rights reserved."),
                             DesignFont(12), this);
    lblCopywrite->setWordWrap(true);
    lblCopywrite->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    btnLicense = MakeButton(QStringLiteral("btnLicense"), QStringLiteral("License Agreement"), this);
    connect(btnLicense, &QPushButton::clicked, this, &winAbout::btnLicense_Pressed);

    lblLink = new LinkButton(this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setFont(UnderlinedFont());
    ShowLinkColour();
    ShowLinkText();
    lblLink->setAccessibleName(QStringLiteral("Open the maker's web site"));
    lblLink->installEventFilter(this);
    connect(lblLink, &LinkButton::pressed, this, &winAbout::lblLink_Pressed);

    imgDonate = new LinkButton(this);
    imgDonate->setObjectName(QStringLiteral("imgDonate"));
    const QPixmap& donationPicture = DonationPicture::Get();
    imgDonate->setIcon(donationPicture);
    imgDonate->setIconSize(donationPicture.size());
    imgDonate->setAccessibleName(QStringLiteral("Open the donation page"));
    connect(imgDonate, &LinkButton::pressed, this, &winAbout::imgDonate_Pressed);

    Button1 = MakeButton(QStringLiteral("Button1"), QStringLiteral("OK"), this);
    connect(Button1, &QPushButton::clicked, this, &winAbout::Button1_Pressed);
    // Top to bottom, as the window shows them.
    setTabOrder(btnLicense, lblLink);
    setTabOrder(lblLink, imgDonate);
    setTabOrder(imgDonate, Button1);

    auto* layout = new AnchorLayout(this, DesignSize);
    layout->addWidget(lblProgramName, {10, 7, 212, 35}, LeftTop);
    layout->addWidget(lblVersionNumber, {10, 54, 212, 27}, LeftTop);
    layout->addWidget(lblCopywrite, {10, 93, 212, 59}, LeftTop);
    layout->addWidget(btnLicense, {52, 164, 130, 22}, LeftTop);
    layout->addWidget(lblLink, LinkArea, LeftTop);
    layout->addWidget(imgDonate, {24, 239, 190, 105}, LeftTop);
    layout->addWidget(Button1, {81, 356, 80, 22}, LeftTop);
    // A long executable name is shown whole in a smaller size rather than cut off.
    lblProgramName->setFont(FittedFont(lblProgramName->font(), lblProgramName->text(), 212));

    CentreOnActiveScreen(*this);
}

void winAbout::Show()
{
    // raise() and activateWindow() matter when the window is already open behind others, where
    // show() alone changes nothing.
    show();
    raise();
    activateWindow();
}

bool winAbout::eventFilter(QObject* watched, QEvent* event)
{
    // A larger font, the theme's or one set later, must not cut the address.
    if (watched == lblLink && event->type() == QEvent::FontChange)
        ShowLinkText();
    return QWidget::eventFilter(watched, event);
}

void winAbout::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ShowLinkColour() sets the label's palette, not the window's, so this does not trigger itself
    // again.
    if (event->type() == QEvent::PaletteChange)
        ShowLinkColour();
}

void winAbout::ShowLinkColour()
{
    QPalette linkPalette = lblLink->palette();
    // Worked out from the window's palette, so the label's adjusted text colour is not mistaken
    // for the theme's.
    linkPalette.setColor(QPalette::WindowText, ReadableLinkColour(palette()));
    lblLink->setPalette(linkPalette);
}

void winAbout::ShowLinkText()
{
    const QString address = QString::fromUtf8(MakerContact::WebsiteUrl);
    lblLink->SetShownText(lblLink->fontMetrics().elidedText(address, Qt::ElideMiddle, LinkArea.width()));
    lblLink->setToolTip(PlainTextToolTip(address));
}

void winAbout::btnLicense_Pressed()
{
    winLicense::Open();
}

void winAbout::Button1_Pressed()
{
    hide();
}

void winAbout::lblLink_Pressed()
{
    UrlOpener::Open(QUrl(QString::fromUtf8(MakerContact::WebsiteUrl)));
}

void winAbout::imgDonate_Pressed()
{
    UrlOpener::Open(QUrl(QString::fromUtf8(MakerContact::DonationUrl)));
}
