#pragma once

#include <QFont>
#include <QString>

// The font made smaller, step by step, until the text fits the width. Layouts drawn for
// one system face keep their captions whole where the system face is wider.
QFont FittedFont(QFont font, const QString& text, int width);
