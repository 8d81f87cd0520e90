/*
 * Derives the heading's font from the parent's: 10 pt text gets an 11.5 pt heading.
 */
#include "SectionHeading.h"

#include <QLabel>

QLabel* SectionHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = parent->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    font.setBold(true);
    label->setFont(font);
    return label;
}
