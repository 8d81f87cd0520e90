#pragma once

#include <QIcon>

// The program's icon at every size it ships, for QApplication::setWindowIcon.
QIcon ApplicationIcon();
