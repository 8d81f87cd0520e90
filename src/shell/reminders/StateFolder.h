#pragma once

#include <QString>

// The folder of the program's own state, kept between runs but neither settings nor documents:
// $XDG_STATE_HOME/vantrell-subscriptions, or ~/.local/state/vantrell-subscriptions when that
// is not set; %LOCALAPPDATA%\vantrell-subscriptions on Windows. Qt 6.4 has no such location.
QString StateFolder();
