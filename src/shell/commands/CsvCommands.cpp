/*
 * Moves subscriptions to and from CSV files and tells the outcome in one message. Export leaves
 * asking, writing and failures to ExportFlow; Import asks, reads and appends by itself, then
 * builds its report from what the reader returned: the count first, then a paragraph for each kind
 * of trouble that occurred. The helpers word those paragraphs and cut long lists to ten entries.
 */
#include "CsvCommands.h"

#include "CsvReader.h"
#include "CsvWriter.h"
#include "ExportFlow.h"
#include "Fields.h"
#include "FileType.h"
#include "Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

constexpr qsizetype SpansInMessage = 10;
constexpr qsizetype NamesInMessage = 10;

QString tr(const char* text)
{
    return QCoreApplication::translate("CsvCommands", text);
}

// A span of one line gives "4", a longer one "9 to 13".
QString spanText(const CsvParser::LineSpan& span)
{
    return span.first == span.last ? QString::number(span.first) : tr("%1 to %2").arg(span.first).arg(span.last);
}

// "Line 4 could not be read." or "Lines 4, 7 and 9 to 13 could not be read."
QString unreadableLines(const std::vector<CsvParser::LineSpan>& spans)
{
    if (spans.size() == 1 && spans.front().first == spans.front().last)
        return tr("Line %1 could not be read.").arg(spans.front().first);
    QStringList shown;
    for (const CsvParser::LineSpan& span : spans)
        shown.append(spanText(span));
    QString last;
    // With 12 spans, `last` becomes "2 more" and the first ten stay; the rest must be counted
    // before the list is cut. With 4, 7 and 9 to 13, the last span is taken out instead, so that
    // "and" can stand before it.
    if (shown.size() > SpansInMessage) {
        last = tr("%1 more").arg(shown.size() - SpansInMessage);
        shown.resize(SpansInMessage);
    } else if (shown.size() > 1) {
        last = shown.takeLast();
    }
    QString list = shown.join(QStringLiteral(", "));
    if (!last.isEmpty())
        list = tr("%1 and %2").arg(list, last);
    return tr("Lines %1 could not be read.").arg(list);
}

QString nameOf(const SubscriptionRecord& record)
{
    // Trimmed, so a name made of spaces alone also shows as "(no name)".
    const QString name = QString::fromUtf8(record.field(Field::Name)).trimmed();
    return name.isEmpty() ? tr("(no name)") : name;
}

// "The dates of these rows could not be read and were kept as written: Netflix, Rent."
QString unreadableDates(const RecordList& rows)
{
    QStringList shown;
    for (const RecordPtr& row : rows)
        shown.append(nameOf(*row));
    // `shown` keeps its full length here, so 12 rows give ten names and "2 more".
    QString list = shown.mid(0, NamesInMessage).join(QStringLiteral(", "));
    if (shown.size() > NamesInMessage)
        list = tr("%1 and %2").arg(list, tr("%1 more").arg(shown.size() - NamesInMessage));
    return tr("The dates of these rows could not be read and were kept as written: %1.").arg(list);
}

// "These values could not be read and were left out: Netflix (Ends: "soon")."
QString unreadableValues(const std::vector<CsvReader::UnreadableValue>& values)
{
    QStringList shown;
    // simplified() turns line breaks and runs of spaces in the value into single spaces, which
    // keeps the entry on one line. All three texts go in with one arg call, so a "%2" inside a
    // name is not replaced.
    for (const CsvReader::UnreadableValue& value : values)
        shown.append(tr("%1 (%2: \"%3\")")
                         .arg(nameOf(*value.record), QString::fromUtf8(value.heading),
                              QString::fromUtf8(value.text).simplified()));
    QString list = shown.mid(0, NamesInMessage).join(QStringLiteral(", "));
    if (shown.size() > NamesInMessage)
        list = tr("%1 and %2").arg(list, tr("%1 more").arg(shown.size() - NamesInMessage));
    return tr("These values could not be read and were left out: %1.").arg(list);
}

}  // namespace

void CsvCommands::Export(const RecordList& records, const QString& dataFile)
{
    if (records.empty()) {
        prompts_.Message(tr("There are no subscriptions to export."));
        return;
    }
    const FileType& csv = FileTypeGroup5::Csv();
    ExportFlow(prompts_, csv, tr("Could not export to CSV: "))
        .Run(csv.proposedBeside(dataFile), [&](const QString& path) {
            // An exception from here goes to ExportFlow, so the sentence below is built only after
            // the write succeeded.
            CsvWriter::WriteFile(path, records);
            const QString file = QDir::toNativeSeparators(path);
            return records.size() == 1 ? tr("1 subscription was exported to %1.").arg(file)
                                       : tr("%1 subscriptions were exported to %2.").arg(records.size()).arg(file);
        });
}

void CsvCommands::Import(const Append& append)
{
    const QString path = prompts_.OpenFileName(FileTypeGroup5::Csv());
    if (path.isEmpty())
        return;
    const QString file = QDir::toNativeSeparators(path);
    CsvReader::Outcome read;
    // When reading throws, nothing has been appended yet, so the message below holds.
    try {
        read = CsvReader::ReadFile(path);
    } catch (const std::exception& failure) {
        prompts_.Message(tr("Nothing was imported from %1: %2.").arg(file, QString::fromUtf8(failure.what())));
        return;
    }
    // Skipped without rows, so the caller is not handed an empty change.
    if (!read.records.empty())
        append(read.records);
    const std::size_t count = read.records.size();
    QString message = count == 0   ? tr("No subscriptions were imported from %1.").arg(file)
                      : count == 1 ? tr("1 subscription was imported from %1.").arg(file)
                                   : tr("%1 subscriptions were imported from %2.").arg(count).arg(file);
    // These parts are added to the finished text instead of passing through its arg calls, so
    // percent signs in names stay as written.
    if (!read.unreadable.empty())
        message += QStringLiteral("\n\n") + unreadableLines(read.unreadable);
    if (!read.unreadableDates.empty())
        message += QStringLiteral("\n\n") + unreadableDates(read.unreadableDates);
    if (!read.unreadableValues.empty())
        message += QStringLiteral("\n\n") + unreadableValues(read.unreadableValues);
    prompts_.Message(message);
}
