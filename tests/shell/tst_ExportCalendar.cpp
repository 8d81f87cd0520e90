#include "../support/TestFiles.h"
#include "FixedClock.h"
#include "LibicalCalendar.h"
#include "ScriptedPrompts.h"
#include "WindowRecords.h"
#include "windowMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// On 10 March 2024 "Due This Month" shows Netflix, Gym and Cloud Drive; Old Plan's renewal
// cannot be read.
const QByteArray subscriptions =
    "Netflix\tStreaming\tBrowser\tCredit Card\t$15.49\tMonthly\t02/18/2024\t03/18/2024\tNo\n"
    "Water\tBill\tCity\tDebit Card\t$46.75\tMonthly\t03/09/2024\t04/09/2024\tYes\n"
    "Gym\tFitness\tGymCo\tDebit Card\t$30.00\tMonthly\t02/12/2024\t03/12/2024\tNo\n"
    "Old Plan\tBill\tWeb\tCard\t$5.00\tMonthly\t\tsome day\tYes\n"
    "Insurance\tBill\tAcme\tDebit Card\t$80.00\tAnnually\t06/01/2023\t06/01/2024\tYes\n"
    "Cloud Drive\tSoftware\tDrive\tPaypal\t$2.99\tAnnually\t03/28/2023\t03/28/2024\tNo\n";
const QStringList everySummary{"Netflix $15.49", "Water $46.75", "Gym $30.00", "Insurance $80.00",
                               "Cloud Drive $2.99"};

QStringList summaries(const QString& path)
{
    QStringList found;
    for (const CalendarEvent& event : LibicalCalendar::Read(path, 1).events)
        found.append(event.summary);
    return found;
}

}  // namespace

// "Export Calendar…" in the File menu, as a user meets it.
class TestExportCalendar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportsEveryRowWhateverTheView_data();
    void exportsEveryRowWhateverTheView();
    void cancelledOrFailedExportKeepsWhatWasThere_data();
    void cancelledOrFailedExportKeepsWhatWasThere();
    void proposesSubsIcsBeforeAnyFile();
    void nothingToExportAsksForNoFile();

private:
    QString path(const QString& name) const { return directory->filePath(name); }
    void load(int view);
    void exportCalendar() { window->Actions().exportCalendar->trigger(); }

    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
    std::unique_ptr<QTemporaryDir> directory;
};

void TestExportCalendar::init()
{
    prompts = ScriptedPrompts();
    directory = std::make_unique<QTemporaryDir>();
    window = new windowMain(clock, prompts);
}

void TestExportCalendar::cleanup()
{
    delete window;
    directory.reset();
    QVERIFY2(prompts.saveFileNames.isEmpty(), "every scripted answer was asked for");
}

// Loads the file and picks the view; the message naming Old Plan is the load's, not the export's.
void TestExportCalendar::load(int view)
{
    TestFiles::Write(path("subs.msd"), subscriptions);
    window->LoadSubsFromCommandLine(path("subs.msd"));
    WindowRecords::ChooseView(*window, view);
    prompts.messages.clear();
}

void TestExportCalendar::exportsEveryRowWhateverTheView_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("shownRows");
    QTest::newRow("Show All") << 0 << 6;
    QTest::newRow("Due Next Month") << 1 << 4;
    QTest::newRow("Due This Month") << 2 << 3;
}

void TestExportCalendar::exportsEveryRowWhateverTheView()
{
    QFETCH(int, view);
    QFETCH(int, shownRows);
    load(view);
    QCOMPARE(window->listBox_subs->RowCount(), shownRows);
    const RecordList master = window->Book().SubsMasterData();

    prompts.saveFileNames.enqueue(path("renewals.ics"));
    exportCalendar();

    QCOMPARE(prompts.fileTypes.size(), 1);
    QCOMPARE(prompts.fileTypes.constFirst().filter(), "iCalendar (*.ics)");
    QCOMPARE(prompts.proposedNames, QStringList{path("subs.ics")});  // beside the data file
    QCOMPARE(summaries(path("renewals.ics")), everySummary);
    QCOMPARE(prompts.messages,
             QStringList{QString("The renewals of 5 subscriptions were exported to %1.\n\n"
                                 "1 subscription without a readable renewal date was left out.")
                             .arg(QDir::toNativeSeparators(path("renewals.ics")))});
    QCOMPARE(window->listBox_subs->RowCount(), shownRows);
    QCOMPARE(window->Book().SubsMasterData(), master);
    QVERIFY(!window->Book().UpdatedData());
}

void TestExportCalendar::cancelledOrFailedExportKeepsWhatWasThere_data()
{
    QTest::addColumn<QString>("answer");  // empty: the dialog is cancelled
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << "" << "";
    QTest::newRow("read-only calendar") << "earlier.ics"
                                        << "Could not export the calendar: %1: The file is read-only.";
}

void TestExportCalendar::cancelledOrFailedExportKeepsWhatWasThere()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    load(0);
    const QByteArray earlier = "an earlier export";
    TestFiles::Write(path("earlier.ics"), earlier);
    QVERIFY(QFile::setPermissions(path("earlier.ics"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QStringList files = QDir(directory->path()).entryList(QDir::AllEntries | QDir::Hidden);

    prompts.saveFileNames.enqueue(answer.isEmpty() ? QString() : path(answer));
    exportCalendar();

    QCOMPARE(prompts.messages,
             message.isEmpty() ? QStringList() : QStringList{message.arg(QDir::toNativeSeparators(path(answer)))});
    QCOMPARE(TestFiles::Contents(path("earlier.ics")), earlier);
    QCOMPARE(QDir(directory->path()).entryList(QDir::AllEntries | QDir::Hidden), files);
}

void TestExportCalendar::proposesSubsIcsBeforeAnyFile()
{
    WindowRecords::Adopt(*window, {WindowRecords::Record({"Netflix", "", "", "", "$15.49", "", "", "03/18/2024", ""})});
    prompts.saveFileNames.enqueue(QString());
    exportCalendar();
    QCOMPARE(prompts.proposedNames, QStringList{"subs.ics"});
}

void TestExportCalendar::nothingToExportAsksForNoFile()
{
    WindowRecords::Adopt(*window, {WindowRecords::Record({"Undated", "Bill", "Web", "Card", "$1.00"})});
    exportCalendar();
    QVERIFY(prompts.fileTypes.isEmpty());
    QCOMPARE(prompts.messages, QStringList{"There is nothing to put in a calendar: no subscription has a renewal "
                                           "date that can be read."});
}

QTEST_MAIN(TestExportCalendar)
#include "tst_ExportCalendar.moc"
