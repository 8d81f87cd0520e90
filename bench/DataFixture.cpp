#include "DataFixture.h"

#include "Balances.h"
#include "windowMain.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace DataFixture {

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir directory;
    return directory;
}

QByteArray line(long i)
{
    static const char* const names[] = {"Netflix", "Spotify Premium", "Electricity", "Microsoft 365", "Home Internet"};
    static const char* const types[] = {"Streaming", "Streaming", "Bill", "Software Service", "Bill"};
    const int kind = static_cast<int>(i % 5);
    const int month = static_cast<int>(i % 12) + 1, day = static_cast<int>(i % 28) + 1;
    return QByteArray(names[kind]) + ' ' + QByteArray::number(i) + '\t' + types[kind] + "\tBrowser\tCredit Card\t$"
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

QString FileWith(long records)
{
    static QHash<long, QString> made;
    if (made.contains(records))
        return made.value(records);
    const QString path = ScratchPath(QStringLiteral("subs-%1.msd").arg(records));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray chunk;
    for (long i = 0; i < records; ++i) {
        chunk += line(i);
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    made.insert(records, path);
    return path;
}

RecordList RecordsWith(long records)
{
    RecordList list;
    list.reserve(static_cast<std::size_t>(records));
    for (long i = 0; i < records; ++i) {
        QByteArray text = line(i);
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
