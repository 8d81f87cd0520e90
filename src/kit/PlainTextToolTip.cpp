#include "PlainTextToolTip.h"

#include <QTextDocument>

QString PlainTextToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaped, in a paragraph that keeps blanks and line breaks as a plain tooltip does.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
