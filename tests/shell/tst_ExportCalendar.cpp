#include "../support/TestFiles.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

namespace {

// Old Plan's renewal cannot be read.
const QByteArray subscriptions =
    "Netflix\tStreaming\tBrowser\tCredit Card\t$15.49\tMonthly\t02/18/2024\t03/18/2024\tNo\n"
    "Water\tBill\tCity\tDebit Card\t$46.75\tMonthly\t03/09/2024\t04/09/2024\tYes\n"
    "Gym\tFitness\tGymCo\tDebit Card\t$30.00\tMonthly\t02/12/2024\t03/12/2024\tNo\n"
    "Old Plan\tBill\tWeb\tCard\t$5.00\tMonthly\t\tsome day\tYes\n"
    "Insurance\tBill\tAcme\tDebit Card\t$80.00\tAnnually\t06/01/2023\t06/01/2024\tYes\n"
    "Cloud Drive\tSoftware\tDrive\tPaypal\t$2.99\tAnnually\t03/28/2023\t03/28/2024\tNo\n";

}  // namespace

// "Export Calendar…" in the File menu, as a user meets it.
class TestExportCalendar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cancelledOrFailedExportKeepsWhatWasThere_data();
    void cancelledOrFailedExportKeepsWhatWasThere();
    void proposesSubsIcsBeforeAnyFile();
    void nothingToExportAsksForNoFile();

private:
    void load();
    void exportCalendar() { fixture->window->Actions().exportCalendar->trigger(); }

    std::optional<WindowFixture<>> fixture;
};

void TestExportCalendar::init()
{
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

void TestExportCalendar::cleanup()
{
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    fixture.reset();
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

// Loads the file; the message naming Old Plan is the load's, not the export's.
void TestExportCalendar::load()
{
    TestFiles::Write(fixture->FilePath("subs.msd"), subscriptions);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("subs.msd"));
    fixture->prompts.messages.clear();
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
    load();
    const QByteArray earlier = "an earlier export";
    TestFiles::Write(fixture->FilePath("earlier.ics"), earlier);
    QVERIFY(QFile::setPermissions(fixture->FilePath("earlier.ics"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QStringList files = fixture->FolderEntries();

    fixture->prompts.saveFileNames.enqueue(answer.isEmpty() ? QString() : fixture->FilePath(answer));
    exportCalendar();

    QCOMPARE(fixture->prompts.messages,
             message.isEmpty() ? QStringList()
                               : QStringList{message.arg(QDir::toNativeSeparators(fixture->FilePath(answer)))});
    QCOMPARE(TestFiles::Contents(fixture->FilePath("earlier.ics")), earlier);
    QCOMPARE(fixture->FolderEntries(), files);
}

void TestExportCalendar::proposesSubsIcsBeforeAnyFile()
{
    WindowRecords::Adopt(*fixture->window,
                         {WindowRecords::Record({"Netflix", "", "", "", "$15.49", "", "", "03/18/2024", ""})});
    fixture->prompts.saveFileNames.enqueue(QString());
    exportCalendar();
    QCOMPARE(fixture->prompts.proposedNames, QStringList{"subs.ics"});
}

void TestExportCalendar::nothingToExportAsksForNoFile()
{
    WindowRecords::Adopt(*fixture->window, {WindowRecords::Record({"Undated", "Bill", "Web", "Card", "$1.00"})});
    exportCalendar();
    QVERIFY(fixture->prompts.fileTypes.isEmpty());
    QCOMPARE(fixture->prompts.messages,
             QStringList{"There is nothing to put in a calendar: no subscription has a renewal "
                         "date that can be read."});
}

QTEST_MAIN(TestExportCalendar)
#include "tst_ExportCalendar.moc"
