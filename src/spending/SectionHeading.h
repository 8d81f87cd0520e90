#pragma once

class QLabel;
class QString;
class QWidget;

// The bold heading over one part of the spending window, a little larger than its text.
QLabel* SectionHeading(const QString& text, QWidget* parent);
