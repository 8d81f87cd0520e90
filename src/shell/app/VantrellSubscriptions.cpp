#include "VantrellSubscriptions.h"

#include "MenuBarChevronStyle.h"
#include "ProgramVersion.h"

VantrellSubscriptions::VantrellSubscriptions(int& argc, char** argv) : QApplication(argc, argv)
{
    Describe();
    setDesktopFileName(QStringLiteral("com.vantrellsoftware.Subscriptions"));  // matches the menu entry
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
