/*
 * Replaces each tab, line feed and carriage return in place and accepts every text.
 */
#include "SingleLineValidator.h"

QValidator::State SingleLineValidator::validate(QString& input, int&) const
{
    for (QChar& c : input)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return Acceptable;
}
