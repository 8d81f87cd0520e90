#include "VantrellSubscriptions.h"

VantrellSubscriptions::VantrellSubscriptions(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(ProductName());
    setApplicationDisplayName(ProductName());
    setApplicationVersion(Version().versionText);
    setOrganizationName(Version().longVersion);
    setDesktopFileName(QStringLiteral("vantrell-subscriptions"));
}

const VersionData& VantrellSubscriptions::Version()
{
    static const VersionData version;
    return version;
}

void VantrellSubscriptions::Event_Opening()
{
    setQuitOnLastWindowClosed(true);
}
