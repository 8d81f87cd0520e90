#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QWidget;

// The font made smaller, step by step, until the text fits the width. Layouts drawn for
// one system face keep their captions whole where the system face is wider.
QFont FittedFont(QFont font, const QString& text, int width);

// Gives a group of captioned controls (their "text" property) one font size, the largest
// at which every caption fits its control's current width less `padding`.
void FitCaptionsTogether(const QList<QWidget*>& controls, int padding);
