#include "VantrellSubscriptions.h"

#include "MenuBarChevronStyle.h"
#include "ProgramVersion.h"

#include <clocale>

VantrellSubscriptions::VantrellSubscriptions(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt has just set the C library's locale from the environment, and libxlsxwriter writes
    // a workbook's numbers with it: "20,7" on a German desktop, which no reader accepts. Set
    // once here, before any file is written, it holds for every library and thread. The
    // window's numbers go through QLocale, which this leaves alone.
    std::setlocale(LC_NUMERIC, "C");
    Describe();
    setDesktopFileName(DesktopFileName());
    setStyle(new MenuBarChevronStyle(style()->name()));
}

void VantrellSubscriptions::Describe()
{
    setApplicationName(ProductName());
    // No display name: the window system would append it to every title that does not end
    // with it, doubling "Vantrell Subscriptions - Edit Subscription" and lengthening "About".
    setApplicationVersion(Version().versionText);
    setOrganizationName(Version().maker);
}

const VersionData& VantrellSubscriptions::Version()
{
    static const VersionData version{QString::fromLatin1(ProgramVersion::Text), QStringLiteral("Vantrell Software")};
    return version;
}

void VantrellSubscriptions::Event_Opening()
{
    setQuitOnLastWindowClosed(true);
}
