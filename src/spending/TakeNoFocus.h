#pragma once

class QWidget;

// The widget and every widget inside it (a chart view's viewport among them) refuse the
// focus, by keyboard and by click.
void TakeNoFocus(QWidget& widget);
