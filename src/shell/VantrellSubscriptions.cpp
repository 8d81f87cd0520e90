/*
 * Gives Qt the program's name and version when the application object is built, and lets
 * Event_Opening() tie the program's end to its last window closing.
 */
#include "VantrellSubscriptions.h"

VantrellSubscriptions::VantrellSubscriptions(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(ProductName());
    setApplicationDisplayName(ProductName());
    setApplicationVersion(Version().versionText);
    setOrganizationName(Version().longVersion);
    setDesktopFileName(QStringLiteral("com.vantrellsoftware.Subscriptions"));  // matches the menu entry
}

const VersionData& VantrellSubscriptions::Version()
{
    // Built on the first call, then shared by reference.
    static const VersionData version;
    return version;
}

void VantrellSubscriptions::Event_Opening()
{
    setQuitOnLastWindowClosed(true);
}
