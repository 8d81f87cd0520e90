#pragma once

#include <QDialog>

#include <functional>

// Acts on the next modal dialog as soon as it opens, the way a user would. A dialog still
// open after the time-out is rejected and the test fails, so no test hangs on it.
namespace ModalDriver {

void WhenModalOpens(std::function<void(QDialog& dialog)> action, int timeoutMs = 10000);

}  // namespace ModalDriver
