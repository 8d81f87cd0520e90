#pragma once

#include <QString>

// A tooltip that shows `text` as written. Qt reads any tooltip that looks like markup as
// markup, so a name such as <a href="..."> would become a live link or load a picture.
QString PlainTextToolTip(const QString& text);
