#include "CustomButton.h"
#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "windowMain.h"

#include <QTest>

// The main window's layout, look and anchoring, as a user meets it.
class TestWindowMain : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowSettings();
    void controlsFollowTheirAnchors_data();
    void controlsFollowTheirAnchors();
    void cannotShrinkBelowMinimum();
    void buttons_data();
    void buttons();
    void accessibleNames_data();
    void accessibleNames();
    void startState();

private:
    QWidget* control(const QString& name) const;

    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
};

void TestWindowMain::init()
{
    prompts = ScriptedPrompts();
    window = new windowMain(clock, prompts);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestWindowMain::cleanup()
{
    delete window;
    window = nullptr;
}

QWidget* TestWindowMain::control(const QString& name) const
{
    const QHash<QString, QWidget*> controls{
        {"listBox_subs", window->listBox_subs},     {"lblWorking", window->lblWorking},
        {"lblStillDue", window->lblStillDue},       {"lblDueNext", window->lblDueNext},
        {"txtStillDue", window->txtStillDue},       {"txtDueNext", window->txtDueNext},
        {"btnLoad", window->btnLoad},               {"btnSave", window->btnSave},
        {"button_addSub", window->button_addSub},   {"button_editSub", window->button_editSub},
        {"button_removeSub", window->button_removeSub}, {"btnSaveToExcel", window->btnSaveToExcel},
        {"btnPrint", window->btnPrint},             {"btnPDF", window->btnPDF},
        {"btnAbout", window->btnAbout},             {"popRecordsShowing", window->popRecordsShowing},
    };
    return controls.value(name);
}

void TestWindowMain::windowSettings()
{
    QCOMPARE(window->windowTitle(), QString("Vantrell Subscriptions"));
    QCOMPARE(window->size(), QSize(1064, 600));
    QCOMPARE(window->minimumSize(), QSize(1064, 400));
    QCOMPARE(window->maximumSize(), QSize(32000, 32000));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(192, 192, 192));
    const QImage shot = window->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 590), QColor(192, 192, 192));
}

void TestWindowMain::controlsFollowTheirAnchors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("grown");  // after the window grew by 300 × 200

    auto leftBottom = [](QRect r) { return r.translated(0, 200); };
    auto rightBottom = [](QRect r) { return r.translated(300, 200); };
    const QRect list(0, 0, 1064, 513);
    QTest::newRow("list grows on all sides") << "listBox_subs" << list << QRect(0, 0, 1364, 713);
    const QList<std::pair<const char*, QRect>> right{
        {"lblWorking", {929, 517, 123, 63}}, {"lblStillDue", {671, 526, 126, 20}}, {"lblDueNext", {671, 559, 125, 20}},
        {"txtStillDue", {817, 525, 102, 22}}, {"txtDueNext", {817, 559, 102, 22}}};
    for (const auto& [name, rect] : right)
        QTest::newRow(name) << name << rect << rightBottom(rect);
    const QList<std::pair<const char*, QRect>> left{
        {"btnLoad", {20, 517, 80, 32}},           {"btnSave", {20, 558, 80, 32}},
        {"button_addSub", {112, 517, 124, 32}},   {"button_editSub", {112, 558, 124, 32}},
        {"button_removeSub", {248, 518, 124, 32}}, {"btnSaveToExcel", {248, 558, 124, 32}},
        {"btnPrint", {384, 517, 124, 32}},        {"btnPDF", {384, 558, 124, 32}},
        {"btnAbout", {520, 558, 132, 32}},        {"popRecordsShowing", {520, 521, 132, 25}}};
    for (const auto& [name, rect] : left)
        QTest::newRow(name) << name << rect << leftBottom(rect);
}

void TestWindowMain::controlsFollowTheirAnchors()
{
    QFETCH(QString, name);
    QFETCH(QRect, design);
    QFETCH(QRect, grown);
    QWidget* widget = control(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), design);
    window->resize(1364, 800);
    QTRY_COMPARE(widget->geometry(), grown);
    window->resize(1064, 600);
    QTRY_COMPARE(widget->geometry(), design);
}

void TestWindowMain::cannotShrinkBelowMinimum()
{
    window->resize(600, 300);
    QCOMPARE(window->size(), QSize(1064, 400));
    QCOMPARE(window->btnLoad->geometry(), QRect(20, 317, 80, 32));
    QCOMPARE(window->listBox_subs->geometry(), QRect(0, 0, 1064, 313));
}

void TestWindowMain::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("fill");
    const QColor green(128, 255, 128), yellow(255, 255, 128);
    QTest::newRow("load") << "btnLoad" << "Load Data" << green;
    QTest::newRow("save") << "btnSave" << "Save Data" << green;
    QTest::newRow("add") << "button_addSub" << "Add Subscription" << green;
    QTest::newRow("edit") << "button_editSub" << "Edit Subscription" << QColor(128, 255, 255);
    QTest::newRow("remove") << "button_removeSub" << "Delete Subscription" << QColor(255, 128, 128);
    QTest::newRow("excel") << "btnSaveToExcel" << "Export To Excel" << yellow;
    QTest::newRow("print") << "btnPrint" << "Print" << yellow;
    QTest::newRow("pdf") << "btnPDF" << "Export to PDF" << yellow;
    QTest::newRow("about") << "btnAbout" << "About" << QColor(255, 255, 255);
}

void TestWindowMain::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QColor, fill);
    auto* button = qobject_cast<CustomButton*>(control(name));
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->fillColor(), fill);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->font().bold());
    // The caption fits its button, and the middle of the button shows its fill.
    QVERIFY(QFontMetrics(button->font()).horizontalAdvance(caption) <= button->width());
    const QImage face = button->grab().toImage();
    QCOMPARE(face.pixelColor(4, button->height() / 2), fill);
    QVERIFY(face.pixelColor(0, 0) != fill);  // the corner is rounded off
    button->setEnabled(false);
    QCOMPARE(button->grab().toImage().pixelColor(4, button->height() / 2), QColor(192, 192, 192));
}

void TestWindowMain::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("list") << "listBox_subs" << "Subscriptions";
    QTest::newRow("selector") << "popRecordsShowing" << "Records showing";
    QTest::newRow("still due") << "txtStillDue" << "Still due this month";
    QTest::newRow("due next") << "txtDueNext" << "Due next month";
    QTest::newRow("a button") << "btnSaveToExcel" << "Export To Excel";
}

void TestWindowMain::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QCOMPARE(control(name)->accessibleName(), accessibleName);
}

void TestWindowMain::startState()
{
    QVERIFY(!window->lblWorking->isVisible());
    QCOMPARE(window->lblWorking->text(), QString("WORKING"));
    QVERIFY(window->lblWorking->font().bold());
    QCOMPARE(window->txtStillDue->text(), QString("$0.00"));
    QCOMPARE(window->txtDueNext->text(), QString("$0.00"));
    QCOMPARE(window->txtStillDue->alignment(), Qt::AlignCenter);
    QVERIFY(!window->txtStillDue->isReadOnly());
    QCOMPARE(window->popRecordsShowing->count(), 3);
    QCOMPARE(window->popRecordsShowing->itemText(0), QString("Show All"));
    QCOMPARE(window->popRecordsShowing->itemText(1), QString("Due Next Month"));
    QCOMPARE(window->popRecordsShowing->itemText(2), QString("Due This Month"));
    QCOMPARE(window->popRecordsShowing->currentIndex(), 0);
    QCOMPARE(window->listBox_subs->RowCount(), 0);
    QVERIFY(window->SubsMasterData.empty());
    QVERIFY(!window->UpdatedData);
    QCOMPARE(window->lblStillDue->buddy(), window->txtStillDue);
}

QTEST_MAIN(TestWindowMain)
#include "tst_windowMain.moc"
