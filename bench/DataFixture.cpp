/*
 * Builds the benchmarks' subscription data from row numbers alone, so a given count yields the
 * same text on each run. line() turns a number into one tab-separated line, which FileWith()
 * writes to disk and RecordsWith() parses into records in memory. Files go into one temporary
 * folder shared by the whole process, and FileWith() remembers which it has written. SnapshotOf()
 * instead gathers from a loaded window what an export needs.
 */
#include "DataFixture.h"

#include "Balances.h"
#include "windowMain.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace DataFixture {

namespace {

// Made on the first call and removed with its contents when the static is destroyed at exit, so
// paths in it hold only within the run.
QTemporaryDir& folder()
{
    static QTemporaryDir directory;
    return directory;
}

struct Words {
    const char* names[5];
    const char* types[5];
    const char* platform;
    const char* gateway;
};

const Words& wordsOf(Texts texts)
{
    static const Words plain{{"Netflix", "Spotify Premium", "Electricity", "Microsoft 365", "Home Internet"},
                             {"Streaming", "Streaming", "Bill", "Software Service", "Bill"},
                             "Browser",
                             "Credit Card"};
    static const Words accented{
        {"Café Crème", "Spotify Première", "Électricité", "Microsoft 365 Édition", "Internet à domicile"},
        {"Café", "Musique", "Énergie", "Logiciel", "Télécom"},
        "Navigateur",
        "Carte de crédit"};
    return texts == Texts::Accented ? accented : plain;
}

// Row 30, for example, becomes "Netflix 30" at $35.99, Monthly, dated 07/03/2023 and 07/03/2024,
// with "Yes" last. The day stays within 1 to 28, so it is valid in every month.
QByteArray line(long i, Texts texts)
{
    const Words& words = wordsOf(texts);
    const int kind = static_cast<int>(i % 5);
    const int month = static_cast<int>(i % 12) + 1, day = static_cast<int>(i % 28) + 1;
    return QByteArray(words.names[kind]) + ' ' + QByteArray::number(i) + '\t' + words.types[kind] + '\t'
        + words.platform + '\t' + words.gateway + "\t$"
        + QByteArray::number(5 + i % 90) + ".99\t" + (i % 4 == 0 ? "Annually" : "Monthly") + '\t'
        + QString::asprintf("%02d/%02d/2023\t%02d/%02d/2024\t", month, day, month, day).toLatin1() + (i % 3 ? "No" : "Yes")
        + '\n';
}

QString money(const Balances::Sums& sums)
{
    return QString::fromStdString(Balances::Text(sums));
}

}  // namespace

QDate Today()
{
    const CalendarDate date = Now().date;
    return {date.year, date.month, date.day};
}

QString ScratchPath(const QString& name)
{
    return folder().filePath(name);
}

QString FileWith(long records, Texts texts)
{
    static QSet<QString> made;
    const QString suffix = texts == Texts::Accented ? QStringLiteral("-accented") : QString();
    const QString path = ScratchPath(QStringLiteral("subs-%1%2.msd").arg(records).arg(suffix));
    if (made.contains(path))
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray chunk;
    for (long i = 0; i < records; ++i) {
        chunk += line(i, texts);
        // Written out about a megabyte at a time, so a file of a million rows is never held whole
        // in memory.
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    made.insert(path);
    return path;
}

RecordList RecordsWith(long records, Texts texts)
{
    RecordList list;
    list.reserve(static_cast<std::size_t>(records));
    for (long i = 0; i < records; ++i) {
        QByteArray text = line(i, texts);
        // The newline separates lines in a file and is no part of the record.
        text.chop(1);
        list.push_back(std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(text.toStdString())));
    }
    return list;
}

ReportSnapshot SnapshotOf(windowMain& window)
{
    const SubscriptionTableModel& shown = window.listBox_subs->Model();
    const Balances& totals = window.Book().Totals();
    return {shown.Headings(), shown.Rows(), money(totals.stillDue), money(totals.dueNext), Today()};
}

}  // namespace DataFixture
