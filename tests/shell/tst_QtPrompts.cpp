#include "FileType.h"
#include "ModalDriver.h"
#include "QtPrompts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The real file dialogs: what they offer, where they open and what they propose.
class TestQtPrompts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogsOfferAllFilesAndRememberTheFolder();
    void saveProposesTheGivenFile_data();
    void saveProposesTheGivenFile();
    void saveTakesTheExtensionOfTheTypeChosen();

private:
    QTemporaryDir directory;
};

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
    QCOMPARE(prompts.OpenFileName(FileTypeGroup1::Text()), QString());
    QCOMPARE(openedIn, directory.path());
    QCOMPARE(filters.constLast(), QString("All files (*)"));
}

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
    QSettings().setValue("lastFolder", directory.path());
    selected.replace("LAST", directory.path());
    QVERIFY(QDir(directory.path()).mkpath("elsewhere"));
    const QString elsewhere = directory.filePath("elsewhere");
    proposed.replace("ELSEWHERE", elsewhere);
    selected.replace("ELSEWHERE", elsewhere);
    QtPrompts prompts;
    QString shown;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<QFileDialog&>(opened);
        shown = dialog.selectedFiles().value(0);
        dialog.reject();
    });
    prompts.SaveFileName(FileTypeGroup1::Text(), proposed);
    QCOMPARE(shown, selected);
}

void TestQtPrompts::saveTakesTheExtensionOfTheTypeChosen()
{
    const FileType picture{"PNG image", ".png", {{"SVG image", ".svg"}}};
    QtPrompts prompts;
    QStringList filters;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<QFileDialog&>(opened);
        filters = dialog.nameFilters();
        // The dialog settles its folder and proposed name once shown; a user acts after that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(types && name);
        QTest::keyClick(types, Qt::Key_Down);  // from PNG to SVG, as a user picks it
        name->setText("chart");
        opened.accept();
    });
    QCOMPARE(prompts.SaveFileName(picture, "spending.png"), directory.filePath("chart.svg"));
    QCOMPARE(filters, (QStringList{"PNG image (*.png)", "SVG image (*.svg)", "All files (*)"}));
}

QTEST_MAIN(TestQtPrompts)
#include "tst_QtPrompts.moc"
