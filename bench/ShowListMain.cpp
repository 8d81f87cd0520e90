// The program's start as main() makes it, with the data file named on the command line if
// any, quitting once the window shows the list and its totals. Questions are answered by
// BenchPrompts, and "now" is the benchmarks' fixed date, so every run does the same work.
#include "ApplicationIcon.h"
#include "BenchPrompts.h"
#include "DataFixture.h"
#include "ReadCommandLine.h"
#include "VantrellSubscriptions.h"
#include "windowMain.h"

#include <QTimer>

int main(int argc, char* argv[])
{
    VantrellSubscriptions app(argc, argv);
    ReadCommandLine::CommandLineLoad();
    app.Event_Opening();
    QApplication::setWindowIcon(ApplicationIcon());
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    windowMain window(clock, prompts);
    window.show();
    window.Event_Opening();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
