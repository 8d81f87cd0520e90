/*
 * Checks the optional key=value fields that may follow the nine fixed ones of a tab-separated
 * record: how they are read into SubscriptionExtras, and how WriteInto puts values back while
 * other fields stay as they are. Rows go through SubscriptionRecord::fromLine, then Of or
 * WriteInto, and then joined, so whole lines are compared as well as values. The smaller types
 * behind the values, such as NoticePeriod and DatedAmount, are also tested alone by reading a text
 * and writing it again. Rows that hold lines write a tab as a bar, so their values cannot contain
 * a bar.
 */
#include "FieldEscape.h"
#include "SubscriptionExtras.h"

#include <QTest>

namespace {

// Nine fields with eight tabs and none at the end, so whatever is appended after one more tab
// starts at index 9.
const std::string Nine = "Netflix\tStreaming\tWeb\tCard\t$15.49\tMonthly\t11/18/2026\t12/18/2026\tNo";

SubscriptionRecord lineRecord(const std::string& line)
{
    return SubscriptionRecord::fromLine(line);
}

// The arguments run month, day, year as in the field text, while the date itself is filled year
// first. All three are ints, so a swapped call would compile.
DatedAmount dated(int month, int day, int year, double amount, std::string currency = "$")
{
    return {{year, month, day}, {amount, std::move(currency)}};
}

}  // namespace

// Lets Qt store this type in a test column and fetch it again. It has to stand outside any
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(SubscriptionExtras)

// The fields after the ninth: what each reads as, what is left alone, and how an edit writes
// only what changed.
class TestSubscriptionExtras : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void listedFields_data();
    void listedFields();
    void escapesComeBack_data();
    void escapesComeBack();
    void noticeAndCancelBy_data();
    void noticeAndCancelBy();
    void datedAmountsAndReminders_data();
    void datedAmountsAndReminders();
};

void TestSubscriptionExtras::reading_data()
{
    QTest::addColumn<QString>("tail");  // after the ninth field, tabs written "|"
    QTest::addColumn<SubscriptionExtras>("expected");

    QTest::newRow("nine fields") << "" << SubscriptionExtras{};
    SubscriptionExtras every;
    every.note = "Family plan";
    every.url = "https://www.netflix.com/account";
    every.ends = CalendarDate{2027, 6, 30};
    every.notice = NoticePeriod{2, NoticePeriod::Unit::Weeks};
    every.remind = OwnReminders{LeadTimes::Read("7,3,0")};
    every.payments = {dated(11, 18, 2026, 15.49), dated(12, 18, 2026, 17.99)};
    every.prices = {dated(1, 1, 2026, 15.49), dated(12, 1, 2026, 17.99)};
    QTest::newRow("every key")
        << "note=Family plan|url=https://www.netflix.com/account|ends=06/30/2027|notice=2 weeks|remind=7,3,0"
           "|paid=11/18/2026 $15.49|paid=12/18/2026 $17.99|price=01/01/2026 $15.49|price=12/01/2026 $17.99"
        << every;

    // "\\" becomes one backslash, but the unknown "\x" keeps its own. Writing the value back must
    // leave the field alone, since escaping it anew would turn "\x" into "\\x".
    SubscriptionExtras escaped;
    escaped.note = "two\nlines\tand \\ a \\x kept\r";
    QTest::newRow("escapes, an unknown one kept") << R"(note=two\nlines\tand \\ a \x kept\r)" << escaped;

    // For note and ends the first field that reads gives the value. The later ones are ignored but
    // stay in the line.
    SubscriptionExtras first;
    first.note = "first";
    first.ends = CalendarDate{2027, 1, 31};
    QTest::newRow("a repeat counts once, at its first")
        << "note=first|note=second|ends=01/31/2027|ends=02/28/2027" << first;
    // A refused value does not use up its key: February 30 and a date with a fourth part are
    // passed over, so the third ends field gives 01/31/2027. In the same way "1 month" counts
    // after "soon".
    SubscriptionExtras readable;
    readable.ends = CalendarDate{2027, 1, 31};
    readable.notice = NoticePeriod{1, NoticePeriod::Unit::Months};
    QTest::newRow("a value that does not read is not the key's")
        << "ends=02/30/2027|ends=1/31/2027/9|ends=01/31/2027|notice=soon|notice=1 month" << readable;

    // Keys match in small letters only, so "Note" is an unknown field. Of the three paid fields
    // just the first has both a date and an amount, and it keeps its own currency sign.
    SubscriptionExtras amid;
    amid.url = "http://a.example";
    amid.payments = {dated(3, 1, 2026, 9.99, "€")};
    QTest::newRow("unknown fields before, between and after")
        << "extra|Note=capital keys are not ours|url=http://a.example|=x|paid=03/01/2026 €9.99|paid=03/01/2026|"
           "paid=yesterday $5|tail"
        << amid;
    // Blanks and capitals are accepted in reading. An unchanged value is not rewritten in its
    // normal form "off", so the field keeps its blanks and capitals.
    SubscriptionExtras off;
    off.remind = OwnReminders::Off();
    QTest::newRow("reminders off") << "remind= OFF " << off;
    // An empty note or url reads the same as none at all, and writing that back leaves both fields
    // standing.
    SubscriptionExtras empty;
    QTest::newRow("empty note and url") << "note=|url=" << empty;
}

void TestSubscriptionExtras::reading()
{
    QFETCH(QString, tail);
    QFETCH(SubscriptionExtras, expected);
    // The tab is added only before a tail that has text. For the plain nine fields it would make a
    // tenth, empty one.
    const std::string line = Nine + (tail.isEmpty() ? "" : "\t" + tail.replace('|', '\t').toStdString());
    SubscriptionRecord record = lineRecord(line);
    QVERIFY(SubscriptionExtras::Of(record) == expected);

    // The same values written back change no byte.
    expected.WriteInto(record);
    QCOMPARE(QByteArray::fromStdString(std::string(record.joined())), QByteArray::fromStdString(line));
}

void TestSubscriptionExtras::writing_data()
{
    QTest::addColumn<QString>("before");  // tabs written "|"
    QTest::addColumn<SubscriptionExtras>("extras");
    QTest::addColumn<QString>("after");

    const QString nine = QString::fromStdString(Nine).replace('\t', '|');
    SubscriptionExtras note;
    note.note = "Shared\twith\nJo \\ Sam";
    QTest::newRow("a note added to nine fields") << nine << note << nine + R"(|note=Shared\twith\nJo \\ Sam)";
    // Extras start at index 9, so a record of two fields first gets seven empty ones and the note
    // becomes the tenth.
    QTest::newRow("fewer than nine fields are filled out first")
        << "Gym|Health" << note << R"(Gym|Health||||||||note=Shared\twith\nJo \\ Sam)";
    QTest::newRow("changed where it is, unknown fields kept in place")
        << nine + "|x|note=old|y" << note << nine + R"(|x|note=Shared\twith\nJo \\ Sam|y)";
    QTest::newRow("cleared: removed, the fields after it move up") << nine + "|note=old|z|y" << SubscriptionExtras{}
                                                                   << nine + "|z|y";
    // The filling up happens only when there is something to add. Without extras the two fields
    // stay two.
    QTest::newRow("nothing given, nine fields unchanged") << "Gym|Health" << SubscriptionExtras{} << "Gym|Health";

    SubscriptionExtras paidOnce;
    paidOnce.payments = {dated(11, 18, 2026, 15.49)};
    SubscriptionExtras paidTwice = paidOnce;
    paidTwice.payments.push_back(dated(12, 18, 2026, 15.49));
    // The stored entry has two blanks and three decimals but reads as the same payment, so its
    // text is kept. The new one goes to the end of the line, after "odd", and not beside the other
    // paid field.
    QTest::newRow("a payment appended after the last field, others untouched")
        << nine + "|paid=11/18/2026  $15.490|price=01/01/2026 $15.49|odd" << [&] {
               SubscriptionExtras both = paidTwice;
               both.prices = {dated(1, 1, 2026, 15.49)};
               return both;
           }() << nine + "|paid=11/18/2026  $15.490|price=01/01/2026 $15.49|odd|paid=12/18/2026 $15.49";
    SubscriptionExtras changedFirst = paidTwice;
    changedFirst.payments.front().amount.amount = 12;
    // The changed entry is rewritten in its own field, with two decimals, and is not removed and
    // appended again.
    QTest::newRow("an entry changed where it is")
        << nine + "|paid=11/18/2026 $15.49|paid=12/18/2026 $15.49" << changedFirst
        << nine + "|paid=11/18/2026 $12.00|paid=12/18/2026 $15.49";
    // "paid=bad" does not read, so it is not one of the entries. Going from two payments to one
    // removes the field of 12/18/2026 and leaves the unreadable one in place.
    QTest::newRow("an entry removed, one that does not read kept")
        << nine + "|paid=11/18/2026 $15.49|paid=bad|paid=12/18/2026 $15.49" << paidOnce
        << nine + "|paid=11/18/2026 $15.49|paid=bad";

    // Sets every kind of extra at once, so the row below fixes the order of new fields: note, url,
    // ends, notice, remind, paid, price.
    SubscriptionExtras all;
    all.note = "n";
    all.url = "u";
    all.ends = CalendarDate{2027, 2, 28};
    all.notice = NoticePeriod{30, NoticePeriod::Unit::Days};
    all.remind = OwnReminders::Off();
    all.payments = {dated(1, 2, 2026, 1)};
    all.prices = {dated(1, 3, 2026, 2, "£")};
    QTest::newRow("new keys appended in one order")
        << nine << all
        << nine + "|note=n|url=u|ends=02/28/2027|notice=30 days|remind=off|paid=01/02/2026 $1.00|price=01/03/2026 £2.00";
}

void TestSubscriptionExtras::writing()
{
    QFETCH(QString, before);
    QFETCH(SubscriptionExtras, extras);
    QFETCH(QString, after);
    SubscriptionRecord record = lineRecord(before.replace('|', '\t').toStdString());
    extras.WriteInto(record);
    // replace() changes "after" itself, and the next check counts the tabs it puts in. With the
    // two checks swapped, the count would find none.
    QCOMPARE(QString::fromStdString(std::string(record.joined())), after.replace('|', '\t'));
    QCOMPARE(record.size(), std::size_t(after.count('\t') + 1));
    // Reading the written line must give the same extras again, also where unknown or unreadable
    // fields remain in it.
    QVERIFY(SubscriptionExtras::Of(record) == extras);
}

// "listed" is the number of fields up to and including the last one that is not a recognised
// extra. Recognised fields at the end drop off, while one before an unknown field stays inside the
// count: with note=a at index 9 and "extra" at index 10 it is 11. A short record is not counted up
// to nine.
void TestSubscriptionExtras::listedFields_data()
{
    QTest::addColumn<QString>("line");  // tabs written "|"
    QTest::addColumn<int>("listed");
    QTest::addColumn<QList<int>>("extensions");

    const QString nine = QString::fromStdString(Nine).replace('\t', '|');
    QTest::newRow("short") << "Gym|Health" << 2 << QList<int>{};
    QTest::newRow("nine") << nine << 9 << QList<int>{};
    QTest::newRow("known fields only") << nine + "|note=a|paid=01/01/2026 $1" << 9 << QList<int>{9, 10};
    QTest::newRow("an unknown field after a known one") << nine + "|note=a|extra" << 11 << QList<int>{9};
    QTest::newRow("a repeat is a column") << nine + "|note=a|note=b" << 11 << QList<int>{9};
    // "ends=soon" at index 9 is an ordinary column because its value does not read, and url=x at
    // index 10 is still an extra, so 10 fields are listed.
    QTest::newRow("a value that does not read is a column") << nine + "|ends=soon|url=x" << 10 << QList<int>{10};
}

void TestSubscriptionExtras::listedFields()
{
    QFETCH(QString, line);
    QFETCH(int, listed);
    QFETCH(QList<int>, extensions);
    const SubscriptionRecord record = lineRecord(line.replace('|', '\t').toStdString());
    QCOMPARE(int(SubscriptionExtras::ListedFields(record)), listed);
    // The loop also asks for the index just past the last field, which must not count as an extra.
    for (std::size_t key = 0; key <= record.size(); ++key)
        QCOMPARE(SubscriptionExtras::IsExtension(record, key), extensions.contains(int(key)));
}

void TestSubscriptionExtras::escapesComeBack_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("nothing to escape") << "Family plan" << "Family plan";
    QTest::newRow("the four") << "a\\b\tc\nd\re" << R"(a\\b\tc\nd\re)";
    // The backslashes here stand before "n" and "t". Unless they are doubled, reading back would
    // turn them into a line break and a tab.
    QTest::newRow("backslashes before letters") << "C:\\new\\table" << R"(C:\\new\\table)";
    QTest::newRow("a backslash last") << "end\\" << R"(end\\)";
}

void TestSubscriptionExtras::escapesComeBack()
{
    QFETCH(QString, plain);
    QFETCH(QString, escaped);
    QCOMPARE(QString::fromStdString(FieldEscape::Escape(plain.toStdString())), escaped);
    QCOMPARE(QString::fromStdString(FieldEscape::Unescape(escaped.toStdString())), plain);
    // A backslash before anything else, or last, stays as it was written.
    QCOMPARE(QString::fromStdString(FieldEscape::Unescape(R"(\x\q\)")), QString(R"(\x\q\)"));
}

// The day to cancel by is the renewal minus the notice: 12/18/2026 less 13 days is 12/05/2026.
// Notice is always written with the plural unit, so "1 month" comes back as "1 months".
void TestSubscriptionExtras::noticeAndCancelBy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");  // empty: refused
    QTest::addColumn<QDate>("renewal");
    QTest::addColumn<QDate>("cancelBy");
    const QDate renewal(2026, 12, 18);
    QTest::newRow("days") << "13 days" << "13 days" << renewal << QDate(2026, 12, 5);
    QTest::newRow("one day, any case and blanks") << " 1  DAY " << "1 days" << renewal << QDate(2026, 12, 17);
    QTest::newRow("weeks across a year") << "3 weeks" << "3 weeks" << QDate(2027, 1, 10) << QDate(2026, 12, 20);
    // Going back one month from 03/31/2027 would give February 31, so the day is cut to 02/28.
    QTest::newRow("a month onto a shorter month") << "1 month" << "1 months" << QDate(2027, 3, 31)
                                                  << QDate(2027, 2, 28);
    QTest::newRow("months across a year") << "2 months" << "2 months" << QDate(2027, 1, 15) << QDate(2026, 11, 15);
    // 999 is the largest count accepted and 1 the smallest; the refused texts below include 0 and
    // 1000.
    QTest::newRow("the longest") << "999 days" << "999 days" << renewal << QDate(2024, 3, 24);
    for (const char* refused : {"0 days", "1000 days", "-1 days", "2.5 weeks", "2", "weeks", "2 fortnights", ""})
        QTest::newRow(refused) << refused << "" << renewal << QDate();
}

void TestSubscriptionExtras::noticeAndCancelBy()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(QDate, renewal);
    QFETCH(QDate, cancelBy);
    const auto notice = NoticePeriod::Read(text.toStdString());
    QCOMPARE(notice.has_value(), !written.isEmpty());
    // Refused rows stop here, so their empty date is never compared.
    if (!notice)
        return;
    QCOMPARE(QString::fromStdString(notice->Text()), written);
    const CalendarDate day = notice->CancelBy({renewal.year(), renewal.month(), renewal.day()});
    QCOMPARE(QDate(day.year, day.month, day.day), cancelBy);
}

// Each text is offered to both readers, and each row expects at most one of them to accept it. The
// two result columns hold the normal form: "1/5/2026 €9.5" gains its zeros, and "7, 3,0" loses its
// blank.
void TestSubscriptionExtras::datedAmountsAndReminders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry");  // as a dated amount writes it; empty: refused
    QTest::addColumn<QString>("reminders");  // as own reminders write it; empty: refused
    QTest::newRow("a payment") << "12/18/2026 $15.49" << "12/18/2026 $15.49" << "";
    QTest::newRow("short date, other currency") << "1/5/2026 €9.5" << "01/05/2026 €9.50" << "";
    QTest::newRow("no such day") << "02/29/2026 $1.00" << "" << "";
    QTest::newRow("two parts") << "02/2026 $1.00" << "" << "";
    QTest::newRow("no amount") << "02/28/2026" << "" << "";
    QTest::newRow("an amount that does not read") << "02/28/2026 $abc" << "" << "";
    QTest::newRow("lead times") << "7, 3,0" << "" << "7,3,0";
    QTest::newRow("off") << "Off" << "" << "off";
    QTest::newRow("a word") << "never" << "" << "";
}

void TestSubscriptionExtras::datedAmountsAndReminders()
{
    QFETCH(QString, text);
    QFETCH(QString, entry);
    QFETCH(QString, reminders);
    const auto dated = DatedAmount::Read(text.toStdString());
    QCOMPARE(dated.has_value(), !entry.isEmpty());
    if (dated) {
        QCOMPARE(QString::fromStdString(dated->Text()), entry);
        // The normal form must read back as an equal value, so writing and reading again changes
        // nothing further.
        QVERIFY(DatedAmount::Read(dated->Text()) == dated);
    }
    const auto own = OwnReminders::Read(text.toStdString());
    QCOMPARE(own.has_value(), !reminders.isEmpty());
    if (own)
        QCOMPARE(QString::fromStdString(own->Text()), reminders);
}

QTEST_APPLESS_MAIN(TestSubscriptionExtras)
#include "tst_SubscriptionExtras.moc"
