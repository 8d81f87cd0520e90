/*
 * Drives the main window's Excel, print and PDF buttons and checks what each leaves behind: a
 * workbook, a report, a preview or a message. A test loads the six subscriptions, picks a view,
 * queues the answers that the fixture's scripted prompts will give, then clicks. The answers have
 * to be queued before the click, because the dialogs ask for them while the click is being
 * handled. Results are read back from the files with separate readers and compared with the live
 * list, and snapshots taken beforehand show whether the book or the list changed. Each test gets
 * its own fixture, whose folder is also the working directory while the test runs.
 */
#include "../support/TestFiles.h"
#include "../kit/report/PopplerTools.h"
#include "../reports/SubscriptionTable.h"
#include "CustomButton.h"
#include "PdfPreviewControl.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "WorkbookDump.h"
#include "window_PDFView.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// None of these renews by itself, so loading leaves them as they are. On 10 March 2024
// "Due This Month" shows Netflix, Gym and Cloud Drive; "Due Next Month" all but Insurance.
const QByteArray subscriptions =
    "Netflix\tStreaming\tBrowser\tCredit Card\t$15.49\tMonthly\t02/18/2024\t03/18/2024\tYes\n"
    "Water\tBill\tCity\tDebit Card\t$46.75\tMonthly\t03/09/2024\t04/09/2024\tYes\n"
    "Gym\tFitness\tGymCo\tDebit Card\t$30.00\tMonthly\t02/12/2024\t03/12/2024\tYes\n"
    "Phone\tBill\tCarrier\tCredit Card\t$12.50\tMonthly\t02/05/2024\t03/05/2024\tYes\n"
    "Cloud Drive\tSoftware\tDrive\tPaypal\t$2.99\tAnnually\t03/28/2023\t03/28/2024\tYes\n"
    "Insurance\tBill\tAcme\tDebit Card\t$80.00\tAnnually\t06/01/2023\t06/01/2024\tYes\n";
// In the file's order. reportRows needs that no name starts with another name and a space, so that
// a report line matches one name at most.
const QStringList subscriptionNames{"Netflix", "Water", "Gym", "Phone", "Cloud Drive", "Insurance"};

// Compared as a whole, so the wording and the full stop have to match the window's message
// exactly.
const QString reminder = "Ensure that your printer's orientation is set to landscape mode.";

// The numbers go straight to WindowRecords::ChooseView, and they travel as int through the test
// data.
enum View { ShowAll = 0, DueNextMonth = 1, DueThisMonth = 2 };

// Enough rows for more than one report page.
QByteArray longList(int rows)
{
    // The number makes each name different, from "Sub 0" up to "Sub 39" for 40 rows. All of them
    // renew on 03/20/2024, after the fixture's date.
    QByteArray lines;
    for (int i = 0; i < rows; ++i)
        lines += "Sub " + QByteArray::number(i) + "\tBill\tWeb\tPaypal\t$1.00\tMonthly\t02/20/2024\t03/20/2024\tYes\n";
    return lines;
}

// Each shown row as its cells read across a page.
QStringList shownRows(const ReportDataListBox& list)
{
    // Taken before and after an export, these rows reveal a change of view, of order or of cell
    // text in a single comparison.
    QStringList rows;
    for (int row = 0; row < list.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.ColumnCount(); ++column)
            cells.append(list.CellText(row, column));
        rows.append(cells.join(' '));
    }
    return rows;
}

// The list's rows as a report drawn at dotsPerInch shows them, a cell too wide for its
// column cut short with "…".
QStringList printedRows(const ReportDataListBox& list, int dotsPerInch)
{
    // Nothing is painted into this buffer. The writer is only the device that
    // SubscriptionTable::Line is given to fit the cells to.
    QBuffer nowhere;
    QPdfWriter device(&nowhere);
    // The expected text has to be fitted at the resolution the report was drawn at, or a cell near
    // its column's width could be cut at another letter.
    device.setResolution(dotsPerInch);
    QStringList rows;
    for (int row = 0; row < list.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.ColumnCount(); ++column)
            cells.append(list.CellText(row, column));
        rows.append(SubscriptionTable::Line(cells, device));
    }
    return rows;
}

// The report's lines that begin with the name of a subscription of the file.
QStringList reportRows(const QString& pdf)
{
    // Lines come in the report's order, so comparing the result with printedRows checks the
    // sorting too. The space after the name keeps out a line where the name is only the beginning
    // of a longer word, and the headings and date do not match at all.
    QStringList rows;
    for (const QString& line : PopplerTools::Lines(pdf)) {
        for (const QString& name : subscriptionNames)
            if (line.startsWith(name + ' '))
                rows.append(line);
    }
    return rows;
}

// Looks through the whole application rather than the fixture, so it also finds previews after the
// fixture is gone. A preview that was closed but not yet deleted is not visible and is not
// counted.
QList<window_PDFView*> openPreviews()
{
    QList<window_PDFView*> open;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<window_PDFView*>(window); preview && preview->isVisible())
            open.append(preview);
    return open;
}

// Closing may only schedule a window's deletion. Sending the deferred deletions here carries them
// out at once, so that no preview reaches the next test.
void closePreviews()
{
    for (window_PDFView* preview : openPreviews())
        preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the user does in the printer dialog: landscape, and a file in place of paper.
std::function<void(QPrinter&)> printInto(const QString& pdf)
{
    // The path is copied into the function, because the prompts keep it and call it later, when
    // the printer dialog would open. Landscape is set whatever the printer had before, so a test
    // that wants the orientation the dialog opened with must read it first.
    return [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
    };
}

}  // namespace

// The Excel, print and PDF buttons of the main window, as a user meets them.
class TestExportButtons : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after every test function, and once for each row of its
    // data, so no row sees files or prompts of another.
    void init();
    void cleanup();
    void cancelledSaveDialogWritesNothing_data();
    void cancelledSaveDialogWritesNothing();
    void excelHoldsTheShownRowsAndTheBooksTotals();
    void failedExportChangesNothing_data();
    void failedExportChangesNothing();
    void reminderComesBeforeTheCancelledPrinterDialog();
    void failedPrintingSaysWhere();
    void printerSettingsFile_data();
    void printerSettingsFile();
    void reportHoldsTheShownRows_data();
    void reportHoldsTheShownRows();
    void pdfOpensOnePreviewWithItsInformation();

private:
    // Shared start of the tests here. Afterwards the book has no unsaved changes, which the tests
    // of successful exports rely on.
    void loadAndShow(View view);
    CustomButton* button(const QString& name) const;

    // Optional so that init can build a new window, folder and prompts for each test and cleanup
    // can destroy them at a chosen moment.
    std::optional<WindowFixture<>> fixture;
    QString previousCurrent;
};

// The clock stands at two in the afternoon of 10 March 2024, which fixes what the "due" views show
// and the date on the exports. The working directory moves to the fixture's folder, so a printer
// settings file lying where the tests were started has no influence.
void TestExportButtons::init()
{
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
    // The print action looks for its settings in the working directory.
    previousCurrent = QDir::currentPath();
    // Comes after previousCurrent is stored, since cleanup needs the old directory to go back to.
    QVERIFY(QDir::setCurrent(fixture->folder.path()));
}

// The order matters. The prompts belong to the fixture, so they are asked before it is reset, and
// the process leaves the fixture's folder before the fixture goes. The check comes last because a
// failing QVERIFY2 returns at once and would skip the steps after it.
void TestExportButtons::cleanup()
{
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    QDir::setCurrent(previousCurrent);
    fixture.reset();
    closePreviews();
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

// Loads the file, picks the view and sorts by name, so the rows differ from the file's order.
void TestExportButtons::loadAndShow(View view)
{
    // With "Due This Month" the file gives Netflix, Gym, Cloud Drive, while the sorted list shows
    // Cloud Drive, Gym, Netflix. An export that took the file's order would therefore be noticed.
    TestFiles::Write(fixture->FilePath("subs.msd"), subscriptions);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("subs.msd"));
    WindowRecords::ChooseView(*fixture->window, view);
    fixture->window->listBox_subs->sortByColumn(0, Qt::AscendingOrder);
}

// Turns the "button" column of the test data into a widget. Any text other than "Excel" and "PDF"
// gives the print button.
CustomButton* TestExportButtons::button(const QString& name) const
{
    return name == "Excel" ? fixture->window->btnSaveToExcel
           : name == "PDF" ? fixture->window->btnPDF
                           : fixture->window->btnPrint;
}

void TestExportButtons::cancelledSaveDialogWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("proposedName");
    QTest::newRow("Excel") << "Excel" << "Excel (*.xlsx)" << "";
    QTest::newRow("PDF") << "PDF" << "PDF (*.pdf)" << "Ra Divizevivaved";
}

// The null file name queued here stands for a dialog the user cancelled. The export has to stop
// there without a file, a preview or a message.
void TestExportButtons::cancelledSaveDialogWritesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, filter);
    QFETCH(QString, proposedName);
    loadAndShow(ShowAll);
    const QStringList filesBefore = fixture->FolderEntries();
    fixture->prompts.saveFileNames.enqueue(QString());
    // The fetched text hides the method of the same name, so the method is called through this.
    this->button(button)->click();
    // One dialog was asked for. This check also guards the next line, as constFirst must not be
    // called on an empty list.
    QCOMPARE(fixture->prompts.fileTypes.size(), 1);
    QCOMPARE(fixture->prompts.fileTypes.constFirst().filter(), filter);
    QCOMPARE(fixture->prompts.proposedNames, QStringList{proposedName});
    QCOMPARE(fixture->FolderEntries(), filesBefore);
    QVERIFY(openPreviews().isEmpty());
    QVERIFY(fixture->prompts.messages.isEmpty());
}

// Compares the workbook cell by cell with the list, then counts its cells, so that both missing
// and extra content fail. The hidden rows have to stay out of it.
void TestExportButtons::excelHoldsTheShownRowsAndTheBooksTotals()
{
    loadAndShow(DueThisMonth);
    // The totals are the book's: typing into their fields changes nothing.
    const QString stillDue = fixture->window->txtStillDue->text();
    // Real key presses are sent, because setting the text from code would get past a read-only
    // field.
    QTest::keyClicks(fixture->window->txtStillDue, "about 50 dollars");
    QCOMPARE(fixture->window->txtStillDue->text(), stillDue);
    // On 10 March, Netflix at $15.49, Gym at $30.00 and Cloud Drive at $2.99 are still to come:
    // 48.48. Phone renewed on the 5th and Water on the 9th, so they no longer count.
    QCOMPARE(stillDue, QString("$48.48"));
    // Snapshots for the end of the test. They are copies, while the list read further down is the
    // live one.
    const RecordList master = fixture->window->Book().SubsMasterData();
    const QStringList rows = shownRows(*fixture->window->listBox_subs);
    const QString dueNext = fixture->window->txtDueNext->text();
    QCOMPARE(rows.size(), 3);

    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("shown.xlsx"));
    fixture->window->btnSaveToExcel->click();
    QVERIFY(fixture->prompts.messages.isEmpty());

    const WorkbookDump sheet = WorkbookDump::Read(fixture->FilePath("shown.xlsx"));
    const ReportDataListBox& list = *fixture->window->listBox_subs;
    // Row 0 of the sheet holds the headings, so row 0 of the list is found in row 1 of the sheet,
    // and the three rows fill 1 to 3.
    for (int column = 0; column < 9; ++column) {
        QCOMPARE(sheet.CellAt(column, 0).text, ReportDataListBox::Headers().at(column));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(sheet.CellAt(column, row + 1).text, list.CellText(row, column));
    }
    QCOMPARE(sheet.CellAt(0, 1).text, QString("Cloud Drive"));  // the shown order, not the file's
    // The places follow from three shown rows: the data ends in row 3, row 4 stays empty, the two
    // totals take 5 and 6, and the date takes 8 after another empty row. Labels are in column 3,
    // values in column 4.
    const struct {
        int row;
        QString label, value;
    } totals[] = {{5, "Still due this month:", stillDue},
                  {6, "Due next month:", dueNext},
                  {8, "Current Date:", "03/10/2024"}};
    for (const auto& total : totals) {
        QCOMPARE(sheet.CellAt(3, total.row).text, total.label);
        QCOMPARE(sheet.CellAt(4, total.row).text, total.value);
    }
    // Nine columns times one heading row and three data rows make 36, and three labels with their
    // values add 6, so 42 cells in all.
    QCOMPARE(sheet.CellCount(), 9 * 4 + 6);  // nothing of the hidden rows

    // Exporting only reads: the list keeps its view and order, and the book is not marked as
    // changed.
    QCOMPARE(shownRows(list), rows);
    QCOMPARE(fixture->window->Book().SubsMasterData(), master);
    QVERIFY(!fixture->window->Book().UpdatedData());
}

// The destination steers the test's preparation: a name starting with "locked" is first written as
// a read-only file, "folder" is a directory the test creates, and "missing" is never created.
void TestExportButtons::failedExportChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("Excel into a missing folder") << "Excel" << "missing/out.xlsx" << "Could not export to Excel: ";
    QTest::newRow("Excel over a folder") << "Excel" << "folder" << "Could not export to Excel: ";
    QTest::newRow("Excel over a read-only workbook") << "Excel" << "locked.xlsx" << "Could not export to Excel: ";
    QTest::newRow("PDF over a read-only file") << "PDF" << "locked.pdf" << "Could not export to PDF: ";
    QTest::newRow("PDF into a missing folder") << "PDF" << "missing/out.pdf" << "Could not export to PDF: ";
    QTest::newRow("PDF over a folder") << "PDF" << "folder" << "Could not export to PDF: ";
}

// Every row ends with one message that starts with the given prefix, and with folder, list and
// book just as they were before the click.
void TestExportButtons::failedExportChangesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, destination);
    QFETCH(QString, prefix);
    loadAndShow(DueThisMonth);
    // Made for every row, even where it is not the destination, and before the folder's entries
    // are recorded, so it does not count as something the export left.
    QVERIFY(QDir(fixture->folder.path()).mkdir("folder"));
    const QByteArray earlier = "an earlier export";
    if (destination.startsWith("locked")) {
        TestFiles::Write(fixture->FilePath(destination), earlier);
        // Write permission is taken away only after the earlier content is in place. That content
        // shows later whether the export touched the file.
        QVERIFY(QFile::setPermissions(fixture->FilePath(destination), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Unsaved"}));  // a change the export must keep
    // Taken after the unsaved record was added, so this snapshot contains it, and losing that
    // record would show as a difference.
    const RecordList master = fixture->window->Book().SubsMasterData();
    const QStringList rows = shownRows(*fixture->window->listBox_subs);
    const QStringList filesBefore = fixture->FolderEntries();

    fixture->prompts.saveFileNames.enqueue(fixture->FilePath(destination));
    this->button(button)->click();

    QCOMPARE(fixture->prompts.messages.size(), 1);
    const QString message = fixture->prompts.messages.constFirst();
    // It names the file the user chose, never a file made on the way.
    QVERIFY2(message.startsWith(prefix) && message.contains(QFileInfo(destination).fileName())
                 && !message.contains(".part") && !message.contains("export-"),
             qPrintable(message));
    // The unchanged bytes prove more than the file's presence: it was neither emptied nor replaced
    // before the export failed.
    if (destination.startsWith("locked")) {
        QFile locked(fixture->FilePath(destination));
        QVERIFY(locked.open(QIODevice::ReadOnly));
        QCOMPARE(locked.readAll(), earlier);
    }
    QCOMPARE(shownRows(*fixture->window->listBox_subs), rows);
    QCOMPARE(fixture->window->Book().SubsMasterData(), master);
    // The unsaved record is still waiting to be saved, so a failed export must not clear the mark
    // of a changed book.
    QVERIFY(fixture->window->Book().UpdatedData());
    QCOMPARE(fixture->FolderEntries(), filesBefore);
    // Hidden entries are included so that a temporary file whose name starts with a dot would be
    // found. The entries "." and ".." are left out, or no folder would count as empty.
    QVERIFY(QDir(fixture->FilePath("folder")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(openPreviews().isEmpty());
}

// Copies the messages at the moment the dialog opens, which tells a reminder shown before it from
// one shown after. If the dialog never opened, the copy would stay empty and the comparison would
// fail.
void TestExportButtons::reminderComesBeforeTheCancelledPrinterDialog()
{
    loadAndShow(ShowAll);
    QStringList messagesAtDialog;
    // The function refers to this test's local variables. That works because the click below calls
    // it and returns before they go out of scope.
    fixture->prompts.onChoosePrinter = [&](QPrinter& printer) {
        messagesAtDialog = fixture->prompts.messages;
        // The printer is pointed at a file although the dialog is cancelled: printing that went on
        // regardless would leave printed.pdf behind.
        printInto(fixture->FilePath("printed.pdf"))(printer);
    };
    // False means that the user cancelled the dialog, true that it was accepted.
    fixture->prompts.printerChoices.enqueue(false);
    fixture->window->btnPrint->click();
    QCOMPARE(messagesAtDialog, QStringList{reminder});
    QCOMPARE(fixture->prompts.messages, QStringList{reminder});
    QVERIFY(!QFile::exists(fixture->FilePath("printed.pdf")));
}

// The dialog is accepted, but the output lies in a folder that does not exist. The message has to
// give the full path, after the reminder.
void TestExportButtons::failedPrintingSaysWhere()
{
    loadAndShow(ShowAll);
    const QString unreachable = fixture->FilePath("no such folder/printed.pdf");
    fixture->prompts.onChoosePrinter = printInto(unreachable);
    fixture->prompts.printerChoices.enqueue(true);
    fixture->window->btnPrint->click();
    QCOMPARE(fixture->prompts.messages,
             (QStringList{reminder, QString("The report could not be printed to \"%1\".").arg(unreachable)}));
}

void TestExportButtons::printerSettingsFile_data()
{
    // Asked of Qt on the machine at hand, because the default paper differs between systems. It
    // must not be A3, or the "accepted" row could not tell a setting that was used from one that
    // was ignored.
    const int defaultPaper = QPrinter(QPrinter::HighResolution).pageLayout().pageSize().id();
    QVERIFY(defaultPaper != QPageSize::A3);
    // A known printer brings its own page; any name passes when no printers are known.
    const QByteArray printerLine =
        "printer=" + QPrinterInfo::availablePrinterNames().value(0, QStringLiteral("Office Laser")).toUtf8() + "\n";
    const int landscape = QPageLayout::Landscape;
    const int portrait = QPageLayout::Portrait;
    QTest::addColumn<QByteArray>("settings");  // null: no file; "/": a folder of that name
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");      // what the printer dialog opens with
    QTest::addColumn<QStringList>("warning");  // what the message about the file must name
    // Without a file the dialog opens in landscape, and the reminder is the only message.
    QTest::newRow("no file") << QByteArray() << defaultPaper << landscape << QStringList();
    QTest::newRow("accepted") << QByteArray("paper=A3\n") << int(QPageSize::A3) << landscape << QStringList();
    QTest::newRow("portrait asked for") << QByteArray("orientation=Portrait\n") << defaultPaper << portrait
                                        << QStringList();
    // Minus one means that the paper is not compared, as it depends on the printer.
    QTest::newRow("a printer named") << printerLine << -1 << landscape << QStringList();
    QTest::newRow("a printer named, then portrait")
        << printerLine + "orientation=portrait\n" << -1 << portrait << QStringList();
    // The first line is valid, yet the default paper is expected: one bad line rejects the whole
    // file. The next row shows the same for an orientation that stands before the bad line.
    QTest::newRow("rejected value") << QByteArray("paper=A3\norientation=sideways\n") << defaultPaper << landscape
                                    << QStringList{"PrinterSetup.txt", "line 2", "sideways", "default settings"};
    QTest::newRow("rejected file asking for portrait")
        << QByteArray("orientation=portrait\ncopies=none\n") << defaultPaper << landscape
        << QStringList{"PrinterSetup.txt", "line 2", "none", "default settings"};
    // A folder with the name of the settings file exists but cannot be read as a file. There is no
    // line to blame, so the warning has no line number.
    QTest::newRow("unreadable") << QByteArray("/") << defaultPaper << landscape
                                << QStringList{"PrinterSetup.txt", "default settings"};
}

// Puts the settings in place, clicks print and looks at the printer as the dialog receives it. A
// bad file gives a warning, but printing goes on with the defaults.
void TestExportButtons::printerSettingsFile()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QStringList, warning);
    // A folder, no file at all or a file with these bytes. isNull is used because an empty but
    // existing file would be another case than no file.
    if (settings == "/")
        QVERIFY(QDir(fixture->folder.path()).mkdir("PrinterSetup.txt"));
    else if (!settings.isNull())
        TestFiles::Write(fixture->FilePath("PrinterSetup.txt"), settings);
    loadAndShow(ShowAll);
    QStringList messagesAtDialog;
    // Minus one is no paper and no orientation, so a dialog that never opened cannot pass the
    // orientation check.
    int paperAtDialog = -1;
    int orientationAtDialog = -1;
    fixture->prompts.onChoosePrinter = [&](QPrinter& printer) {
        messagesAtDialog = fixture->prompts.messages;
        // Both values have to be read before printInto runs, since it sets landscape and would
        // hide a portrait taken from the file.
        paperAtDialog = printer.pageLayout().pageSize().id();
        orientationAtDialog = printer.pageLayout().orientation();
        printInto(fixture->FilePath("printed.pdf"))(printer);
    };
    fixture->prompts.printerChoices.enqueue(true);
    fixture->window->btnPrint->click();

    if (paper >= 0)  // a named printer brings its own paper
        QCOMPARE(paperAtDialog, paper);
    QCOMPARE(orientationAtDialog, orientation);
    // The reminder alone, or the warning followed by the reminder. Both come before the dialog,
    // and the later comparison shows that nothing is added after it.
    QCOMPARE(messagesAtDialog.size(), warning.isEmpty() ? 1 : 2);
    QCOMPARE(messagesAtDialog.constLast(), reminder);
    for (const QString& part : warning)
        QVERIFY2(messagesAtDialog.constFirst().contains(part), qPrintable(messagesAtDialog.constFirst()));
    QCOMPARE(fixture->prompts.messages, messagesAtDialog);
    QCOMPARE(reportRows(fixture->FilePath("printed.pdf")).size(), 6);  // printing went on
}

// The names are in sorted order. Insurance, renewing in June, is in neither view.
void TestExportButtons::reportHoldsTheShownRows_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("printed, due next month")
        << "Print" << int(DueNextMonth) << QStringList{"Cloud Drive", "Gym", "Netflix", "Phone", "Water"};
    QTest::newRow("PDF, due this month") << "PDF" << int(DueThisMonth) << QStringList{"Cloud Drive", "Gym", "Netflix"};
}

void TestExportButtons::reportHoldsTheShownRows()
{
    QFETCH(QString, button);
    QFETCH(int, view);
    QFETCH(QStringList, names);
    loadAndShow(View(view));
    const ReportDataListBox& list = *fixture->window->listBox_subs;
    QStringList shownNames;
    for (int row = 0; row < list.RowCount(); ++row)
        shownNames.append(list.CellText(row, 0));
    // Checks the view and the sorting first, so that a wrong list is not mistaken for a wrong
    // report.
    QCOMPARE(shownNames, names);
    const QStringList rows = shownRows(list);
    const RecordList master = fixture->window->Book().SubsMasterData();

    const QString pdf = fixture->FilePath("report.pdf");
    // A writer made with Qt's defaults supplies the resolution expected of the PDF button's
    // report. For the print button it is replaced by the printer's own.
    int dotsPerInch = QPdfWriter(pdf).resolution();
    if (button == "Print") {
        fixture->prompts.onChoosePrinter = [&](QPrinter& printer) {
            printInto(pdf)(printer);
            // Read after printInto, when the printer has already been switched to PDF output, so
            // it is the resolution the report is drawn at.
            dotsPerInch = printer.resolution();
        };
        fixture->prompts.printerChoices.enqueue(true);
    } else {
        fixture->prompts.saveFileNames.enqueue(pdf);
    }
    this->button(button)->click();

    // Compares the number, order and text of the rows, with long cells cut as SubscriptionTable
    // cuts them.
    QCOMPARE(reportRows(pdf), printedRows(list, dotsPerInch));
    // The date is the fixture's, not the real one, in the short form of the system's locale, so
    // the test does not depend on one country's format.
    const QString today = QLocale::system().toString(QDate(2024, 3, 10), QLocale::ShortFormat);
    QVERIFY2(PopplerTools::Text(pdf).contains(today), qPrintable(today));
    QCOMPARE(shownRows(list), rows);
    QCOMPARE(fixture->window->Book().SubsMasterData(), master);
    QVERIFY(!fixture->window->Book().UpdatedData());
}

// Exports twice and expects the second report in the preview that is already open. The file's
// pages are counted by Poppler as well as by Qt's document.
void TestExportButtons::pdfOpensOnePreviewWithItsInformation()
{
    loadAndShow(ShowAll);
    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("first.pdf"));
    fixture->window->btnPDF->click();
    QCOMPARE(openPreviews().size(), 1);
    window_PDFView* preview = openPreviews().constFirst();
    // A reference into the open preview. It is used again after the second export to see whether
    // that same document now shows the new file.
    const QPdfDocument& shown = preview->PdfPreviewControl1()->Document();
    QCOMPARE(shown.status(), QPdfDocument::Status::Ready);
    QCOMPARE(shown.pageCount(), PopplerTools::PageCount(fixture->FilePath("first.pdf")));
    const QMap<QString, QString> info = PopplerTools::Info(fixture->FilePath("first.pdf"));
    QCOMPARE(info.value("Title"), QString("Ra Divizevivaved PDF Report"));
    QCOMPARE(info.value("Author"), QString("Ra Divizevivaved"));

    // A longer list, exported while the preview is still open, goes into the same window.
    TestFiles::Write(fixture->FilePath("long.msd"), longList(40));
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("long.msd"));
    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("second.pdf"));
    fixture->window->btnPDF->click();
    // Compares pointers: one preview is open and it is the very window from the first export.
    QCOMPARE(openPreviews(), QList<window_PDFView*>{preview});
    // Needed for the next check: if both reports had the same number of pages, a preview still
    // showing the first would go unnoticed.
    QVERIFY(PopplerTools::PageCount(fixture->FilePath("second.pdf"))
            > PopplerTools::PageCount(fixture->FilePath("first.pdf")));
    QCOMPARE(shown.pageCount(), PopplerTools::PageCount(fixture->FilePath("second.pdf")));
    QVERIFY(fixture->prompts.messages.isEmpty());
}

// Creates the application object that widgets need and runs the tests. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestExportButtons)
#include "tst_ExportButtons.moc"
