/*
 * Opens the real file, message, input and billing cycle dialogs and checks what they show, what
 * they propose and what comes back. A prompt does not return until its dialog closes, so each test
 * first gives ModalDriver a callback that reads the dialog into local variables and answers it;
 * the checks follow once the call has returned. The tests share one temporary directory and the
 * application's settings, which are cleared once at the start. The order of the tests therefore
 * matters: saveTakesTheExtensionOfTheTypeChosen expects its file in the folder that the tests
 * before it left as the last one used.
 */
#include "../support/TestFiles.h"
#include "CycleDialog.h"
#include "FileType.h"
#include "ModalDriver.h"
#include "QtPrompts.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

// The real dialogs: what they offer, where they open and what they propose.
class TestQtPrompts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogsOfferAllFilesAndRememberTheFolder();
    void saveProposesTheGivenFile_data();
    void saveProposesTheGivenFile();
    void saveTakesTheExtensionOfTheTypeChosen();
    void namesInTheLoadMessageAreText_data();
    void namesInTheLoadMessageAreText();
    void printerSettingsInTheirMessageAreText_data();
    void printerSettingsInTheirMessageAreText();
    void reloadQuestionNamesTheFile_data();
    void reloadQuestionNamesTheFile();
    void aTextIsTypedOrCancelled_data();
    void aTextIsTypedOrCancelled();
    void aCycleIsCountedOrCancelled_data();
    void aCycleIsCountedOrCancelled();

private:
    // Shared by all the tests and removed with the test object, so a folder remembered in one test
    // still exists in the next.
    QTemporaryDir directory;
};

// Runs once, not before each test: it drops a folder remembered from an earlier run but lets the
// tests pass theirs on.
void TestQtPrompts::initTestCase()
{
    QSettings().clear();
}

void TestQtPrompts::dialogsOfferAllFilesAndRememberTheFolder()
{
    QtPrompts prompts;
    const QString chosen = directory.filePath("chosen.msd");
    QStringList filters;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<QFileDialog&>(opened);
        filters = dialog.nameFilters();
        // A full path, so the dialog leaves the proposed subs.txt and its folder behind; that
        // folder is the one to be remembered.
        dialog.selectFile(chosen);
        opened.accept();
    });
    QCOMPARE(prompts.SaveFileName(FileTypeGroup1::Text(), "subs.txt"), chosen);
    QCOMPARE(filters, (QStringList{"RoVivezuvazore Data (*.msd)", "All files (*)"}));

    QString openedIn;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<QFileDialog&>(opened);
        openedIn = dialog.directory().absolutePath();
        filters = dialog.nameFilters();
        dialog.reject();
    });
    // Cancelling gives an empty name. The folder noted in the callback must be the one that the
    // save dialog ended in.
    QCOMPARE(prompts.OpenFileName(FileTypeGroup1::Text()), QString());
    QCOMPARE(openedIn, directory.path());
    QCOMPARE(filters.constLast(), QString("All files (*)"));
}

// The words in capitals are replaced by real folders in the test, so LAST/subs.txt becomes
// subs.txt in the shared directory.
void TestQtPrompts::saveProposesTheGivenFile_data()
{
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a bare name, in the last folder") << "subs.txt" << "LAST/subs.txt";
    QTest::newRow("a whole path, where it is") << "ELSEWHERE/loaded.msd" << "ELSEWHERE/loaded.msd";
}

void TestQtPrompts::saveProposesTheGivenFile()
{
    QFETCH(QString, proposed);
    QFETCH(QString, selected);
    // Stored directly, so the outcome does not hang on a dialog accepted in an earlier test.
    QSettings().setValue("lastFolder", directory.path());
    selected.replace("LAST", directory.path());
    // mkpath also succeeds when the folder is already there, as it is on the second row; mkdir
    // would fail then.
    QVERIFY(QDir(directory.path()).mkpath("elsewhere"));
    const QString elsewhere = directory.filePath("elsewhere");
    proposed.replace("ELSEWHERE", elsewhere);
    selected.replace("ELSEWHERE", elsewhere);
    QtPrompts prompts;
    QString shown;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<QFileDialog&>(opened);
        // Only the proposal matters here, so it is read and the dialog cancelled. value(0) gives
        // an empty text when nothing is proposed.
        shown = dialog.selectedFiles().value(0);
        dialog.reject();
    });
    prompts.SaveFileName(FileTypeGroup1::Text(), proposed);
    QCOMPARE(shown, selected);
}

void TestQtPrompts::saveTakesTheExtensionOfTheTypeChosen()
{
    // A type with one alternative: each gives a filter of its own, in this order, before All
    // files.
    const FileType picture{"PNG image", ".png", {{"SVG image", ".svg"}}};
    QtPrompts prompts;
    QStringList filters;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<QFileDialog&>(opened);
        filters = dialog.nameFilters();
        // The dialog settles its folder and proposed name once shown; a user acts after that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // These are the object names Qt gives the widgets in its own file dialog. A null pointer
        // here means that the dialog is built differently.
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(types && name);
        QTest::keyClick(types, Qt::Key_Down);  // from PNG to SVG, as a user picks it
        // Typed without an extension, so the ending has to come from the filter: chart becomes
        // chart.svg, although spending.png was proposed.
        name->setText("chart");
        opened.accept();
    });
    QCOMPARE(prompts.SaveFileName(picture, "spending.png"), directory.filePath("chart.svg"));
    QCOMPARE(filters, (QStringList{"PNG image (*.png)", "SVG image (*.svg)", "All files (*)"}));
}

namespace {

// Texts a hand-edited file may hold that Qt would otherwise read as a link, a picture or markup.
void addHostileTexts()
{
    // Fills the table of whichever _data slot calls it, so both message tests run on the same
    // texts. The last row has no tags: read as markup it would show as Fish <&> Chips, and the
    // test expects the entities as written.
    QTest::addColumn<QString>("text");
    QTest::newRow("a link") << R"(<a href="https://example.org/x">Click here to renew</a>)";
    QTest::newRow("a local picture") << R"(<img src="picture.png">)";
    QTest::newRow("bold") << "<b>Gym</b>";
    QTest::newRow("an escaped sign") << "Fish &lt;&amp;&gt; Chips";
}

// What the next message box is shown with; the box is then closed as a user would.
struct ShownMessage {
    // The format starts as AutoText, which the tests do not accept, so a message that never came
    // fails the check instead of passing it.
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Only registers the callback and returns, so shown has to live until the box has closed, while
// then is copied because the parameter is gone by that time.
void recordNextMessage(ShownMessage& shown, std::function<void()> then = {})
{
    ModalDriver::WhenModalOpens([&shown, then](QDialog& opened) {
        auto* box = qobject_cast<QMessageBox*>(&opened);
        QVERIFY(box);
        shown = {box->text(), box->textFormat()};
        // Runs while the box is still open, so that a callback for the next dialog is in place
        // before closing this one lets that dialog appear.
        if (then)
            then();
        opened.accept();
    });
}

}  // namespace

void TestQtPrompts::namesInTheLoadMessageAreText_data()
{
    addHostileTexts();
}

void TestQtPrompts::namesInTheLoadMessageAreText()
{
    QFETCH(QString, text);
    // Built on the real prompts instead of the fixture's usual ones, so that a real message box
    // opens.
    WindowFixture<QtPrompts> fixture({{2024, 3, 10}, 14 * 3600});
    fixture.prompts.SetParentWindow(fixture.window.get());
    const QString file = fixture.FilePath("hostile.msd");
    // One record with its fields parted by tabs. The word soon is no date, though it stands where
    // other records have one such as 03/20/2024, so the load has something to report along with
    // the name.
    TestFiles::Write(file, text.toUtf8() + "\tBill\t\tCard\t$1.00\tMonthly\tsoon\tsoon\tNo\n");
    ShownMessage shown;
    recordNextMessage(shown);
    fixture.window->LoadSubsFromCommandLine(file);
    // Plain text makes the box show tags and entities letter by letter. The text must also arrive
    // unescaped, or the user would read something other than what the file holds.
    QCOMPARE(shown.format, Qt::PlainText);
    QVERIFY2(shown.text.contains(text), qPrintable(shown.text));
}

void TestQtPrompts::printerSettingsInTheirMessageAreText_data()
{
    addHostileTexts();
}

// The settings file is read from the working folder, which anyone may have written into.
void TestQtPrompts::printerSettingsInTheirMessageAreText()
{
    QFETCH(QString, text);
    WindowFixture<QtPrompts> fixture({{2024, 3, 10}, 14 * 3600});
    fixture.prompts.SetParentWindow(fixture.window.get());
    // The text takes the place of an orientation, which it is not, so the message about the
    // settings has to quote it.
    TestFiles::Write(fixture.FilePath("PrinterSetup.txt"), "orientation=" + text.toUtf8() + "\n");
    const QString startingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fixture.folder.path()));
    fixture.window->Book().Adopt(
        {WindowRecords::Record({"Gym", "Bill", "", "Card", "$1.00", "Monthly", "", "03/20/2024", "No"})});
    ShownMessage settingsError;
    ShownMessage landscapeReminder;
    // The settings' error, the landscape reminder, then the printer dialog, cancelled.
    recordNextMessage(settingsError, [&landscapeReminder] {
        // Three dialogs follow one another within a single trigger, and each callback sets up the
        // next one, from the outside in.
        recordNextMessage(landscapeReminder, [] { ModalDriver::WhenModalOpens([](QDialog& printer) { printer.reject(); }); });
    });
    fixture.window->Actions().print->trigger();
    // Put back before the checks, because a failing one returns at once and would leave the later
    // tests in a folder that is about to be removed.
    QDir::setCurrent(startingFolder);
    QCOMPARE(settingsError.format, Qt::PlainText);
    QVERIFY2(settingsError.text.contains(text), qPrintable(settingsError.text));
}

void TestQtPrompts::reloadQuestionNamesTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("reload");  // the answer
    QTest::newRow("loaded again") << "/home/me/Documents/subs.msd"
                                  << "subs.msd was changed by another program. Load it again?" << true;
    QTest::newRow("kept as it is") << "/home/me/Documents/subs.msd"
                                   << "subs.msd was changed by another program. Load it again?" << false;
    // The question names only what follows the last slash, here with the tag and the &amp; left as
    // they are.
    QTest::newRow("a name that looks like markup")
        << "/tmp/<img src=bills.png> &amp; more.msd"
        << "<img src=bills.png> &amp; more.msd was changed by another program. Load it again?" << false;
}

void TestQtPrompts::reloadQuestionNamesTheFile()
{
    QFETCH(QString, path);
    QFETCH(QString, question);
    QFETCH(bool, reload);
    QtPrompts prompts;
    ShownMessage shown;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto* box = qobject_cast<QMessageBox*>(&opened);
        QVERIFY(box);
        shown = {box->text(), box->textFormat()};
        // Loading again must be the default button, the one that Return presses. Clicking a
        // button, instead of accepting the box, shows which answer each one gives.
        QAbstractButton* answer = reload ? static_cast<QAbstractButton*>(box->defaultButton())
                                         : box->button(QMessageBox::Cancel);
        QVERIFY(answer);
        answer->click();
    });
    QCOMPARE(prompts.AskReloadChangedFile(path), reload);
    QCOMPARE(shown.text, question);
    QCOMPARE(shown.format, Qt::PlainText);
}

void TestQtPrompts::aTextIsTypedOrCancelled_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("typed") << true;
    QTest::newRow("cancelled") << false;
}

void TestQtPrompts::aTextIsTypedOrCancelled()
{
    QFETCH(bool, accept);
    QtPrompts prompts;
    QString question;
    QString proposed;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<QInputDialog&>(opened);
        question = dialog.labelText();
        proposed = dialog.textValue();
        // Set on both rows, so the cancelled one shows that a text already typed is dropped and
        // that the answer is no value at all, not an empty text.
        dialog.setTextValue("7, 3, 1, 0");
        accept ? dialog.accept() : dialog.reject();
    });
    const std::optional<QString> typed = prompts.AskText("Lead times:", "3");
    QCOMPARE(question, QString("Lead times:"));
    QCOMPARE(proposed, QString("3"));
    QCOMPARE(typed, accept ? std::optional<QString>("7, 3, 1, 0") : std::nullopt);
}

void TestQtPrompts::aCycleIsCountedOrCancelled_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("periodKey");  // pressed on the unit pop-up, from Months
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("period");
    const int days = static_cast<int>(BillingCycle::Period::Days);
    const int years = static_cast<int>(BillingCycle::Period::Years);
    // The unit starts at Months. Home goes to the first entry, Days, and End to the last, Years.
    QTest::newRow("28 days") << "28" << Qt::Key_Home << true << 28 << days;
    QTest::newRow("2 years") << "2" << Qt::Key_End << true << 2 << years;
    // The digits arrive one at a time: 1, then 15, and the 0 is refused because 150 is over 99, so
    // 15 remains.
    QTest::newRow("no more than 99") << "150" << Qt::Key_End << true << 15 << years;
    // The two zeros are fillers: the test compares them only when an answer is expected.
    QTest::newRow("cancelled") << "28" << Qt::Key_Home << false << 0 << 0;
}

void TestQtPrompts::aCycleIsCountedOrCancelled()
{
    QFETCH(QString, typed);
    QFETCH(Qt::Key, periodKey);
    QFETCH(bool, accept);
    QFETCH(int, count);
    QFETCH(int, period);
    QtPrompts prompts;
    QStringList units;
    QStringList labels;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<CycleDialog&>(opened);
        for (int i = 0; i < dialog.input_period->count(); ++i)
            units << dialog.input_period->itemText(i);
        // A label with a buddy passes its mnemonic on to that field. Reading the buddy's
        // accessible name checks both the link and what a screen reader is told.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy())
                labels << label->buddy()->accessibleName();
        // The number can be typed as soon as the dialog opens, and the digits must replace what
        // the box held: 28 has to come out as 28.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.input_count));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // Sent straight to the pop-up without moving the focus, so the closing key below still
        // goes to the widget that had it, the number box.
        QTest::keyClick(dialog.input_period, periodKey);
        QTest::keyClick(QApplication::focusWidget(), accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    const std::optional<BillingCycle::Counted> answer = prompts.AskBillingCycle();
    QCOMPARE(units, (QStringList{"Days", "Weeks", "Months", "Years"}));
    QCOMPARE(labels, (QStringList{"Every", "Unit"}));
    QCOMPARE(bool(answer), accept);
    // Without an answer there is nothing to read: the optional is empty when the dialog was
    // cancelled.
    if (accept) {
        QCOMPARE(answer->count, count);
        QCOMPARE(static_cast<int>(answer->period), period);
    }
}

QTEST_MAIN(TestQtPrompts)
#include "tst_QtPrompts.moc"
