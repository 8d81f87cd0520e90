#include "EventPass.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace EventPass {

namespace {
long passes = 0;
}

void Run()
{
    ++passes;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

long Count()
{
    return passes;
}

}  // namespace EventPass
