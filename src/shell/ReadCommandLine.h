#pragma once

#include <QStringList>

// The command line: element 0 is the program, element 1 the data file to open.
namespace ReadCommandLine {

extern QStringList args;

// Fills `args` from the process's command line, each element without its outer quotes.
void CommandLineLoad();

// Splits at spaces outside double quotes; the quotes stay in the elements.
QStringList SplitPreservingQuotes(const QString& text);

// Drops one leading and then one trailing double quote.
QString StripQuotes(const QString& text);

}  // namespace ReadCommandLine
