#include "ApplicationIcon.h"
#include "QtPrompts.h"
#include "ReadCommandLine.h"
#include "RemindCommand.h"
#include "SystemClock.h"
#include "VantrellSubscriptions.h"
#include "windowMain.h"

int main(int argc, char* argv[])
{
    {
        // Help, the version and the reminder need no display, so they are answered before the
        // window system is reached: "--help" works in a terminal without one, and "--remind"
        // at login before the desktop has one, its usage errors too.
        QCoreApplication probe(argc, argv);
        VantrellSubscriptions::Describe();
        const ReadCommandLine::Outcome answered = ReadCommandLine::Parse(ReadCommandLine::ProcessCommandLine());
        if (answered.remind) {
            const ReadCommandLine::Outcome reminded = RemindCommand::Run(*answered.remind, SystemClock());
            ReadCommandLine::Print(reminded);
            return reminded.exitCode;
        }
        if (answered.withoutDisplay) {
            ReadCommandLine::Print(answered);
            return answered.exitCode;
        }
    }
    VantrellSubscriptions app(argc, argv);
    // Decided before any window exists, so help, the version or a mistyped option never opens one.
    const ReadCommandLine::Outcome commandLine = ReadCommandLine::Parse(ReadCommandLine::ProcessCommandLine());
    if (!commandLine.openWindow) {
        ReadCommandLine::Print(commandLine);
        return commandLine.exitCode;
    }
    app.Event_Opening();
    QApplication::setWindowIcon(ApplicationIcon());
    SystemClock clock;
    QtPrompts prompts;
    windowMain window(clock, prompts);
    prompts.SetParentWindow(&window);
    window.show();
    window.Event_Opening();
    return app.exec();
}
