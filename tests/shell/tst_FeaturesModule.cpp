/*
 * Loads the built features module from its folder and works it through the DeferredFeatures
 * interface. Before each test, init renews the prompts and loads the features. The tests then pass
 * in their own clock, prompts, book or snapshot and judge the module by what comes out of it:
 * files on disk, windows, label texts and the error of a failed load.
 */
#include "DeferredFeaturesLoader.h"
#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "SubscriptionBook.h"
#include "WindowRecords.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using WindowRecords::Record;

// The module the program loads its exports, printing and spending window from, as built:
// its code runs on the program's book and prompts, which are the program's own copies.
class TestFeaturesModule : public QObject {
    Q_OBJECT

private slots:
    void init();
    void loadsAndExports();
    void spendingWindowFollowsTheProgramsBook();
    void aMissingModuleIsNamed();

private:
    // Members are destroyed in reverse order, so features goes first, while the clock and prompts
    // it was handed still exist.
    FixedClock clock{{{2026, 12, 13}, 10 * 3600}};
    ScriptedPrompts prompts;
    std::unique_ptr<DeferredFeatures> features;
};

void TestFeaturesModule::init()
{
    // The message checks expect an empty list, so nothing an earlier test left behind may remain.
    prompts = ScriptedPrompts();
    QString error;
    // A failed load gives a null pointer and puts the reason in error, which the next line shows.
    features = DeferredFeaturesLoader::LoadFrom(QStringLiteral(VANTRELL_MODULE_FOLDER), error);
    QVERIFY2(features, qPrintable(error));
}

void TestFeaturesModule::loadsAndExports()
{
    QTemporaryDir folder;
    const QString workbook = folder.filePath(QStringLiteral("list.xlsx"));
    // The answer has to be queued before the export asks for a file name.
    prompts.saveFileNames.enqueue(workbook);
    ReportSnapshot snapshot;
    snapshot.headings = QStringList{"Name", "Type"};
    snapshot.rows = {Record({"Netflix", "Streaming"})};
    snapshot.today = QDate(2026, 12, 13);
    features->ExportToExcel(prompts, snapshot);
    QCOMPARE(prompts.messages, QStringList());
    QFile written(workbook);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A workbook is a ZIP archive, and those begin with the letters PK.
    QCOMPARE(written.read(2), QByteArray("PK"));

    // The PDF report, shown in the module's preview window.
    const QString report = folder.filePath(QStringLiteral("list.pdf"));
    prompts.saveFileNames.enqueue(report);
    features->ExportToPdf(prompts, snapshot);
    QCOMPARE(prompts.messages, QStringList());
    QFile pdf(report);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
    QWidget* preview = nullptr;
    // The preview is not reached through any object the test holds, so it is looked for among all
    // top-level windows, and one that is not visible does not count.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (QByteArray(top->metaObject()->className()) == "window_PDFView" && top->isVisible())
            preview = top;
    QVERIFY(preview);
    preview->close();
    // A window that deletes itself on closing only posts its deletion. No event loop is running
    // here, so this carries it out before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFeaturesModule::spendingWindowFollowsTheProgramsBook()
{
    QWidget mainWindow;
    SubscriptionBook book(clock);
    book.Add(Record({"Netflix", "Streaming", "Web", "Card", "$15.00", "Monthly", "11/18/2026", "12/18/2026", "No"}));
    features->OpenSpending(&mainWindow, book, clock, prompts);

    // The window's class is the module's copy, so it is found by name, not by qobject_cast.
    QWidget* spending = nullptr;
    for (QWidget* child : mainWindow.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (QByteArray(child->metaObject()->className()) == "windowSpending")
            spending = child;
    QVERIFY(spending);
    // Looks the label up afresh on each call. With no such label it gives an empty string, and the
    // comparison fails.
    auto monthly = [spending] {
        for (const QLabel* label : spending->findChildren<QLabel*>())
            if (label->text().endsWith(QStringLiteral(" a month")))
                return label->text();
        return QString();
    };
    QCOMPARE(monthly(), QString("$15.00 a month"));
    book.Add(Record({"Gym", "Bill", "", "Cash", "$12.00", "Weekly", "", "12/16/2026", "No"}));
    // $12.00 a week over 52 weeks is $624.00 a year, or $52.00 a month; with Netflix's $15.00 that
    // makes $67.00. The test touches only the book in between, so the window has to pick up the
    // change by itself.
    QCOMPARE(monthly(), QString("$67.00 a month"));
}

void TestFeaturesModule::aMissingModuleIsNamed()
{
    // The folder exists but holds nothing, so the load fails for want of the module, and the error
    // has to name it.
    QTemporaryDir empty;
    QString error;
    QVERIFY(!DeferredFeaturesLoader::LoadFrom(empty.path(), error));
    QVERIFY2(error.contains(QStringLiteral("vantrell-subscriptions-features")), qPrintable(error));
}

QTEST_MAIN(TestFeaturesModule)
#include "tst_FeaturesModule.moc"
