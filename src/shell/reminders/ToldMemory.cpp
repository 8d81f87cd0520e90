/*
 * Holds, per data file and payment, the day each lead time was told on, and turns this into text
 * and back. WasTold() and Remember() build the same key from a payment, so another name, renewal
 * date or kind is another entry. Text() writes a heading, then each data file's own line followed
 * by its payments, and Read() relies on that order: a payment belongs to the file line last seen.
 */
#include "ToldMemory.h"

#include <QDate>
#include <QList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Read() compares this whole line, so any change to it makes the memories already written read as
// empty.
const QByteArray Heading = QByteArrayLiteral("Vantrell Subscriptions: payments told, version 1");
const QByteArray FileWord = QByteArrayLiteral("file");
const QByteArray OverdueWord = QByteArrayLiteral("overdue");
// Before a lead time: told as the last day to cancel. A copy of the program that does not
// know it skips the line, and tells the notice again at worst.
const QByteArray NoticeWord = QByteArrayLiteral("notice:");
const QString PaymentMark = QStringLiteral("p");
const QString NoticeMark = QStringLiteral("n");

// Day number 20000, a notice and "Rent" give 20000, n and Rent joined by tabs. The name stands
// last because it may hold tabs itself: Text() takes everything after the second tab as the name.
// renewalOfKey() and Text() depend on this layout.
QString keyOf(const ToldMemory::Payment& payment)
{
    const QString& about = payment.about == ToldMemory::About::Notice ? NoticeMark : PaymentMark;
    return QString::number(payment.renewal.dayNumber()) + QLatin1Char('\t') + about + QLatin1Char('\t') + payment.name;
}

long renewalOfKey(const QString& key)
{
    return key.section(QLatin1Char('\t'), 0, 0).toLong();
}

// A name or a path may hold the line's own separators; they, and the %, are written escaped.
QByteArray escaped(const QString& text)
{
    // The % must be replaced first: done later, it would turn the "%09" of a tab into "%2509",
    // which reads back as the text "%09".
    QByteArray bytes = text.toUtf8();
    return bytes.replace('%', "%25").replace('\t', "%09").replace('\n', "%0A").replace('\r', "%0D");
}

QString unescaped(const QByteArray& bytes)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

QByteArray dayText(long dayNumber)
{
    const CalendarDate date = CalendarDate::fromDayNumber(dayNumber);
    return QDate(date.year, date.month, date.day).toString(Qt::ISODate).toLatin1();
}

std::optional<long> readDay(const QByteArray& text)
{
    const QDate date = QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return CalendarDate{date.year(), date.month(), date.day()}.dayNumber();
}

// The defaults are those of an overdue payment, which readTelling() returns unchanged.
struct Telling {
    ToldMemory::About about = ToldMemory::About::Payment;
    int leadTime = ToldMemory::Overdue;
};

// "overdue" gives the Overdue lead time, "7" a payment at 7 days, "notice:7" a notice at 7 days. A
// negative number is refused, since -1 would pass for Overdue.
std::optional<Telling> readTelling(QByteArray text)
{
    if (text == OverdueWord)
        return Telling{};
    Telling telling;
    if (text.startsWith(NoticeWord)) {
        telling.about = ToldMemory::About::Notice;
        text = text.mid(NoticeWord.size());
    }
    bool ok = false;
    telling.leadTime = text.toInt(&ok);
    return ok && telling.leadTime >= 0 ? std::optional<Telling>(telling) : std::nullopt;
}

}  // namespace

bool ToldMemory::WasTold(const QString& file, const Payment& payment, CalendarDate today) const
{
    // constFind() leaves the hash as it is; asking about an unknown file adds no entry.
    const auto tellings = files_.constFind(file);
    if (tellings == files_.cend())
        return false;
    const auto told = tellings->constFind(keyOf(payment));
    if (told == tellings->cend())
        return false;
    if (payment.leadTime == Overdue) {
        const auto overdue = told->constFind(Overdue);
        // Told yesterday is a smaller day number, so an overdue payment is told once more today.
        return overdue != told->cend() && *overdue >= today.dayNumber();
    }
    // Told at a nearer lead time already: the user knows it is closer than this one.
    const auto nearest = told->lowerBound(0);
    // lowerBound(0) passes over the Overdue entry at -1. Told at 3 days, a payment asked about at
    // 7 counts as told, as 3 is at most 7; asked about at 1, it is told again.
    return nearest != told->cend() && nearest.key() <= payment.leadTime;
}

void ToldMemory::Remember(const QString& file, const Payment& payment, CalendarDate today)
{
    // Missing entries are created on the way, and telling again at the same lead time replaces the
    // day.
    files_[file][keyOf(payment)][payment.leadTime] = today.dayNumber();
}

void ToldMemory::Forget(CalendarDate today)
{
    // The later of renewal and last telling decides. With today as day 100 the limit is 69: a
    // payment whose later day is 69 stays, one of 68 goes.
    const long oldest = today.dayNumber() - KeptDays;
    for (auto file = files_.begin(); file != files_.end();) {
        for (auto payment = file->begin(); payment != file->end();) {
            const long renewal = renewalOfKey(payment.key());
            // There is a day to find here, because Remember() and Read() store one whenever they
            // make a key.
            const long lastTold = *std::max_element(payment->cbegin(), payment->cend());
            if (std::max(renewal, lastTold) < oldest)
                payment = file->erase(payment);
            else
                ++payment;
        }
        if (file->isEmpty())
            file = files_.erase(file);
        else
            ++file;
    }
}

ToldMemory ToldMemory::Read(const QByteArray& text)
{
    ToldMemory memory;
    // split() gives at least one element even for empty text, so constFirst() below has something
    // to read.
    const QList<QByteArray> lines = text.split('\n');
    // Anything else, a file of another version among them, is a clean start.
    if (lines.constFirst() != Heading)
        return memory;
    // Points at a value inside the hash, which may move when the hash grows. Each file line sets
    // it anew after its insertion, so the old pointer is not used again.
    QHash<QString, Tellings>* file = nullptr;
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const QList<QByteArray> fields = lines.at(at).split('\t');
        if (fields.size() == 2 && fields.at(0) == FileWord) {
            file = &memory.files_[unescaped(fields.at(1))];
            continue;
        }
        // Skips payments before the first file line, and the empty piece after the last line
        // break.
        if (fields.size() != 4 || file == nullptr)
            continue;
        const std::optional<long> renewal = readDay(fields.at(0));
        const std::optional<Telling> telling = readTelling(fields.at(1));
        const std::optional<long> told = readDay(fields.at(2));
        if (renewal && telling && told) {
            const Payment payment{unescaped(fields.at(3)), CalendarDate::fromDayNumber(*renewal), telling->leadTime,
                                  telling->about};
            (*file)[keyOf(payment)][telling->leadTime] = *told;
        }
    }
    // A file whose lines were all unreadable.
    for (auto file = memory.files_.begin(); file != memory.files_.end();)
        file = file->isEmpty() ? memory.files_.erase(file) : std::next(file);
    return memory;
}

QByteArray ToldMemory::Text() const
{
    QByteArray text = Heading + '\n';
    for (auto file = files_.cbegin(); file != files_.cend(); ++file) {
        text += FileWord + '\t' + escaped(file.key()) + '\n';
        for (auto payment = file->cbegin(); payment != file->cend(); ++payment) {
            const QByteArray renewal = dayText(renewalOfKey(payment.key()));
            const bool notice = payment.key().section(QLatin1Char('\t'), 1, 1) == NoticeMark;
            const QByteArray name = escaped(payment.key().section(QLatin1Char('\t'), 2));
            for (auto told = payment->cbegin(); told != payment->cend(); ++told) {
                // Overdue is tested first, so its -1 is written as a word and not as a number,
                // which readTelling() would refuse.
                const QByteArray leadTime = told.key() == Overdue ? OverdueWord
                                            : notice              ? NoticeWord + QByteArray::number(told.key())
                                                                  : QByteArray::number(told.key());
                text += renewal + '\t' + leadTime + '\t' + dayText(told.value()) + '\t' + name + '\n';
            }
        }
    }
    return text;
}
