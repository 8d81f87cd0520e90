/*
 * Triggers the calendar export of the main window and checks what it asks the user before a file
 * is written. Records are put straight into the window, with no data file loaded. One test gives
 * it a renewal to export and cancels the save dialog; the other gives it none, so it must stop
 * with a message and no dialog.
 */
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QAction>
#include <QTest>

#include <optional>

// "Export Calendar…" in the File menu, as a user meets it.
class TestExportCalendar : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void proposesSubsIcsBeforeAnyFile();
    void nothingToExportAsksForNoFile_data();
    void nothingToExportAsksForNoFile();

private:
    void exportCalendar() { fixture->window->Actions().exportCalendar->trigger(); }

    std::optional<WindowFixture<>> fixture;
};

void TestExportCalendar::init()
{
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

// The prompts are read before the fixture that owns them is destroyed, and the check that may
// return early comes last.
void TestExportCalendar::cleanup()
{
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    fixture.reset();
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

void TestExportCalendar::proposesSubsIcsBeforeAnyFile()
{
    // A readable renewal date is what gets the export as far as the dialog. With no data file
    // there is no folder to propose, so the name stands alone.
    WindowRecords::Adopt(*fixture->window,
                         {WindowRecords::Record({"Netflix", "", "", "", "$15.49", "", "", "03/18/2024", ""})});
    fixture->prompts.saveFileNames.enqueue(QString());
    exportCalendar();
    QCOMPARE(fixture->prompts.proposedNames, QStringList{"subs.ics"});
}

void TestExportCalendar::nothingToExportAsksForNoFile_data()
{
    QTest::addColumn<QString>("renewal");
    QTest::newRow("no renewal date") << "";
    // Beyond the year 3000, which the calendar library cannot hold.
    QTest::newRow("a renewal in 5000") << "03/18/5000";
    QTest::newRow("a renewal in 9998") << "03/18/9998";
}

// No answer is queued, since no dialog may appear. An empty list of file types shows that none was
// asked for.
void TestExportCalendar::nothingToExportAsksForNoFile()
{
    QFETCH(QString, renewal);
    WindowRecords::Adopt(*fixture->window, {WindowRecords::Record({"Gym", "Bill", "Web", "Card", "$1.00", "Monthly",
                                                                   "", renewal.toStdString(), "No"})});
    exportCalendar();
    QVERIFY(fixture->prompts.fileTypes.isEmpty());
    QCOMPARE(fixture->prompts.messages,
             QStringList{"There is nothing to put in a calendar: no subscription has a renewal "
                         "date that can be read."});
}

QTEST_MAIN(TestExportCalendar)
#include "tst_ExportCalendar.moc"
