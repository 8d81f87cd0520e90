/*
 * Escapes HTML characters, so that an ampersand becomes &amp; in the label.
 */
#include "ChartLabel.h"

QString ChartLabel(const QString& text)
{
    return text.toHtmlEscaped();
}
