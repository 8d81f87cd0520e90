#include "ApplicationIcon.h"
#include "NoDisplayExit.h"
#include "QtPrompts.h"
#include "ReadCommandLine.h"
#include "RemindCommand.h"
#include "SystemClock.h"
#include "VantrellSubscriptions.h"
#include "WindowOnBus.h"
#include "windowMain.h"

#include <memory>

int main(int argc, char* argv[])
{
    {
        // The command line is read once, before the window system is reached: help, the version,
        // a mistyped option and the reminder need no display, so "--help" works in a terminal
        // without one, and "--remind" at login before the desktop has one. Decided before any
        // window exists, so none of them ever opens one.
        QCoreApplication probe(argc, argv);
        VantrellSubscriptions::Describe();
        const ReadCommandLine::Outcome commandLine = ReadCommandLine::CommandLineLoad();
        if (commandLine.remind)
            return RemindCommand::RunAndWait(*commandLine.remind, SystemClock());
        if (!commandLine.openWindow) {
            ReadCommandLine::Print(commandLine);
            return commandLine.exitCode;
        }
    }
    std::unique_ptr<VantrellSubscriptions> app;
    {
        // Started from a terminal with no display, a sentence rather than Qt's abort.
        const NoDisplayExit noDisplay;
        // Takes the window system's options (-platform, -style), which the reading above left in argv.
        app = std::make_unique<VantrellSubscriptions>(argc, argv);
    }
    app->Event_Opening();
    QApplication::setWindowIcon(ApplicationIcon());
    SystemClock clock;
    QtPrompts prompts;
    windowMain window(clock, prompts);
    prompts.SetParentWindow(&window);
    window.show();
    window.Event_Opening();
    // Without a session bus, "Open" on a reminder starts another copy instead of raising this one.
    (new WindowOnBus(window))->Offer();
    return app->exec();
}
