#include "../support/TestFiles.h"
#include "DataFileReader.h"
#include "FindField.h"
#include "RowMatcher.h"
#include "RowNarrowing.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Long enough to be searched in the background after a row is deleted.
constexpr qsizetype Rows = FindField::LongList + 1000;
constexpr qsizetype Slice = static_cast<qsizetype>(RowNarrowing::RowsPerSlice);
// Netflix rows at both edges of the first slices and at the end of the list.
const QList<qsizetype> NetflixRows{0, Slice - 1, Slice, 2 * Slice + 5, Rows - 1};

RecordPtr netflix(qsizetype row)
{
    const std::string name = "Netflix " + std::to_string(row);
    return WindowRecords::Record(
        {name, "Streaming", "Browser", "Card", "$15.49", "Monthly", "02/18/2024", "03/18/2024", "No"});
}

// Every other row is a water bill, paid on other days.
RecordList longList()
{
    RecordList records;
    for (qsizetype row = 0; row < Rows; ++row) {
        records.push_back(NetflixRows.contains(row) ? netflix(row)
                                                    : WindowRecords::Record({"Water", "Bill", "City", "Card", "$46.75",
                                                                             "Monthly", "02/20/2024", "03/20/2024",
                                                                             "No"}));
    }
    return records;
}

QStringList netflixNames(const QList<qsizetype>& rows)
{
    QStringList names;
    for (const qsizetype row : rows)
        names.append(QString("Netflix %1").arg(row));
    return names;
}

// Lets the window's events run `passes` times, as many times as slices of a search.
void passEvents(int passes)
{
    for (int pass = 0; pass < passes; ++pass)
        QCoreApplication::processEvents();
}

// Enough passes for any search of the list to finish, and one begun again after it.
constexpr int SearchesOver = 4 * (Rows / Slice + 1);

}  // namespace

// Find in a list long enough to be searched in the background, as a user meets it: the window
// goes on while it searches, and what it finds is never older than the book.
class TestFindInLongList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theWindowGoesOnWhileALongListIsSearched();
    void findsTheRowsAtTheEdgesOfTheSlices();
    void theListShowsTheBookAsItIsAfterASearch_data();
    void theListShowsTheBookAsItIsAfterASearch();

private:
    // Types the text, and comes back once the search has begun, before any of it ran.
    void beginSearch(const QString& typed);

    std::optional<WindowFixture<>> fixture;
    RecordList records;
};

void TestFindInLongList::init()
{
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
    records = longList();
    WindowRecords::Adopt(*fixture->window, records);
}

void TestFindInLongList::cleanup()
{
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    fixture.reset();
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

void TestFindInLongList::beginSearch(const QString& typed)
{
    FindField* field = fixture->window->findField;
    QEventLoop untilBegun;
    connect(field, &FindField::changed, &untilBegun, &QEventLoop::quit);
    QTimer::singleShot(5000, &untilBegun, &QEventLoop::quit);  // never a hang
    QTest::keyClicks(field, typed);
    untilBegun.exec();
    QCOMPARE(field->text(), typed);
}

void TestFindInLongList::theWindowGoesOnWhileALongListIsSearched()
{
    windowMain& window = *fixture->window;
    // Event passes, counted from when the search begins to when the list shows what it found.
    int passes = 0;
    std::optional<int> passesWhenShown;
    QTimer counter;
    counter.setInterval(0);
    connect(&counter, &QTimer::timeout, this, [&passes] { ++passes; });
    connect(window.findField, &FindField::changed, this, [&] {
        passes = 0;
        counter.start();
    });
    connect(window.listBox_subs->model(), &QAbstractItemModel::modelReset, this, [&] { passesWhenShown = passes; });
    QTest::keyClicks(window.findField, "Net");
    QTRY_VERIFY(passesWhenShown.has_value());
    QCOMPARE(window.listBox_subs->RowCount(), NetflixRows.size());
    QVERIFY2(*passesWhenShown >= Rows / Slice - 1, qPrintable(QString::number(*passesWhenShown)));
}

void TestFindInLongList::findsTheRowsAtTheEdgesOfTheSlices()
{
    QTest::keyClicks(fixture->window->findField, "netflix");
    QTRY_COMPARE(WindowRecords::ShownNames(*fixture->window), netflixNames(NetflixRows));
}

void TestFindInLongList::theListShowsTheBookAsItIsAfterASearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("shown");  // the Netflix rows; every row when empty

    const QStringList all = netflixNames(NetflixRows);
    QTest::newRow("nothing") << "Net" << "nothing" << all;
    QTest::newRow("deleting a row found") << "Net" << "delete" << all.mid(1);
    QTest::newRow("an edit renaming a row found") << "Net" << "rename" << all.mid(1);
    QTest::newRow("Mark as Paid moving a date found") << "02/18" << "mark paid" << all.mid(1);
    QTest::newRow("undoing a deletion") << "Net" << "undo a deletion" << all;
    QTest::newRow("an import adding a row found") << "Net" << "import" << all + QStringList{"Netflix imported"};
    QTest::newRow("loading another file") << "Net" << "load" << QStringList{};
    QTest::newRow("Escape") << "Net" << "escape" << QStringList{};
}

void TestFindInLongList::theListShowsTheBookAsItIsAfterASearch()
{
    QFETCH(QString, typed);
    QFETCH(QString, change);
    QFETCH(QStringList, shown);
    windowMain& window = *fixture->window;
    const RecordPtr first = records.front();
    if (change == "undo a deletion") {
        window.listBox_subs->SelectRecord(first);
        window.Actions().remove->trigger();
    }
    beginSearch(typed);
    QCOMPARE(window.listBox_subs->RowCount(), static_cast<int>(window.Book().SubsMasterData().size()));

    // Made while the search runs, on the list shown before it, once the search passed the
    // first row.
    passEvents(1);
    window.listBox_subs->SelectRecord(first);
    if (change == "delete") {
        window.Actions().remove->trigger();
    } else if (change == "rename") {
        SubscriptionRecord renamed = *first;
        renamed.setField(0, "Hulu");
        window.Book().Replace(first, renamed);
    } else if (change == "mark paid") {
        window.Actions().markPaid->trigger();
    } else if (change == "undo a deletion") {
        window.Actions().undo->trigger();
    } else if (change == "import") {
        TestFiles::Write(fixture->FilePath("more.csv"), "Name,Type\nNetflix imported,Streaming\n");
        fixture->prompts.openFileNames.enqueue(fixture->FilePath("more.csv"));
        window.Actions().importCsv->trigger();
        QCOMPARE(fixture->prompts.messages.size(), 1);
    } else if (change == "load") {
        // Long enough for the window to repaint while it loads, as often as a search has slices.
        QByteArray hulu;
        for (qsizetype row = 0; row < (Rows / Slice + 1) * static_cast<qsizetype>(DataFileReader::BatchSize); ++row)
            hulu += "Hulu\tStreaming\n";
        TestFiles::Write(fixture->FilePath("other.msd"), hulu);
        window.LoadSubsFromCommandLine(fixture->FilePath("other.msd"));
    } else if (change == "escape") {
        QTest::keyClick(window.findField, Qt::Key_Escape);
    }
    passEvents(SearchesOver);

    if (shown.isEmpty())
        QCOMPARE(window.listBox_subs->RowCount(), static_cast<int>(window.Book().SubsMasterData().size()));
    else
        QCOMPARE(WindowRecords::ShownNames(window), shown);
    // A search begun now finds the same.
    const RecordList found = RowMatcher(window.findField->text()).Narrow(window.Book().SubsMasterData());
    QCOMPARE(window.listBox_subs->Model().Rows(), found);
}

QTEST_MAIN(TestFindInLongList)
#include "tst_FindInLongList.moc"
