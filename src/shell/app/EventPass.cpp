/*
 * Runs single passes of the event loop, keeping a count and a flag that other code can ask for.
 */
#include "EventPass.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace EventPass {

namespace {
long passes = 0;
bool running = false;
}

void Run()
{
    // Counted first, so code running inside the pass already sees it.
    ++passes;
    running = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    running = false;
}

long Count()
{
    return passes;
}

bool IsRunning()
{
    return running;
}

}  // namespace EventPass
