/*
 * Starts the application object before any widget, hands the window a clock and prompts that
 * outlive it, and runs the event loop.
 */
#include "ApplicationIcon.h"
#include "QtPrompts.h"
#include "SystemClock.h"
#include "VantrellSubscriptions.h"
#include "windowMain.h"

int main(int argc, char* argv[])
{
    VantrellSubscriptions app(argc, argv);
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
