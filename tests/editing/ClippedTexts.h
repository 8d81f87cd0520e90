#pragma once

#include <QStringList>

class QWidget;

// The texts a label, button or input cannot show whole, each told with the room it needs and has:
// its caption, its text, its placeholder or any item of its pop-up, in its own font, wider or
// taller than the room its style leaves for text. Empty when every text fits.
QStringList ClippedTexts(const QWidget* control);
