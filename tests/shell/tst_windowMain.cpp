/*
 * Checks the main window by driving it and reading back its geometry, colours, texts and stored
 * settings. Before each test function, and before each data row of one, init() shows a new window
 * under a fixed clock, so a test may resize, disable or fill it without restoring it. Most tests
 * lean on the helpers: control() turns a name from a data row into a widget, placed() gives its
 * rectangle within designArea, and resizeArea() sets that area's size whatever the height of the
 * menu row. The last test also uses the application's QSettings file, which outlives the window.
 */
#include "CustomButton.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <optional>

// The main window's layout, look and anchoring, as a user meets it.
class TestWindowMain : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowSettings();
    void controlsFollowTheirAnchors_data();
    void controlsFollowTheirAnchors();
    void nothingOverlaps_data();
    void nothingOverlaps();
    void cannotShrinkBelowMinimum();
    void buttons_data();
    void buttons();
    void accessibleNames_data();
    void accessibleNames();
    void startState();
    void totalsShowEveryCurrency_data();
    void totalsShowEveryCurrency();
    void placeIsKeptAndWrittenOnlyWhenMoved();

private:
    QWidget* control(const QString& name) const;
    // The control's place in the area under the menu bar.
    QRect placed(const QString& name) const;
    // Sizes the window so that the area under the menu bar has this size.
    void resizeArea(QSize size);

    // Filled by init() and emptied by cleanup(); the helpers dereference it unchecked, so they
    // work only inside a running test.
    std::optional<WindowFixture<>> fixture;
};

void TestWindowMain::init()
{
    // The date matters to totalsShowEveryCurrency(), whose records fall due on 20 March 2024, ten
    // days after this clock's day.
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
    fixture->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
}

void TestWindowMain::cleanup()
{
    fixture.reset();
}

// The table is built on each call because every test has a new window, and old pointers would
// dangle. An unknown name gives a null pointer, which placed() does not check, so a control must
// be entered here before a test can name it.
QWidget* TestWindowMain::control(const QString& name) const
{
    const windowMain& window = *fixture->window;
    const QHash<QString, QWidget*> controls{
        {"listBox_subs", window.listBox_subs},     {"lblWorking", window.lblWorking},
        {"lblStillDue", window.lblStillDue},       {"lblDueNext", window.lblDueNext},
        {"txtStillDue", window.txtStillDue},       {"txtDueNext", window.txtDueNext},
        {"btnLoad", window.btnLoad},               {"btnSave", window.btnSave},
        {"button_addSub", window.button_addSub},   {"button_editSub", window.button_editSub},
        {"button_removeSub", window.button_removeSub}, {"btnSaveToExcel", window.btnSaveToExcel},
        {"btnPrint", window.btnPrint},             {"btnPDF", window.btnPDF},
        {"btnAbout", window.btnAbout},             {"popRecordsShowing", window.popRecordsShowing},
    };
    return controls.value(name);
}

// Mapping to designArea instead of the window leaves the menu row out of the result, so the
// rectangles compare directly with design coordinates. mapTo() requires designArea to be an
// ancestor of the control.
QRect TestWindowMain::placed(const QString& name) const
{
    const QWidget* widget = control(name);
    return {widget->mapTo(fixture->window->designArea, QPoint(0, 0)), widget->size()};
}

// With a menu row 25 high, an area of 1064x600 needs a window of 1064x625. The wait lets the
// layout catch up; if it times out, the test is marked as failed, but the macro returns only from
// this helper and the caller carries on.
void TestWindowMain::resizeArea(QSize size)
{
    fixture->window->resize(size + QSize(0, fixture->window->menuRow->height()));
    QTRY_COMPARE(fixture->window->designArea->size(), size);
}

void TestWindowMain::windowSettings()
{
    QCOMPARE(fixture->window->windowTitle(), QString("Vantrell Subscriptions"));
    // The menu bar sits above the designed area, which keeps its size.
    QCOMPARE(fixture->window->menuRow->geometry().top(), 0);
    QCOMPARE(fixture->window->designArea->geometry().top(), fixture->window->menuRow->height());
    QCOMPARE(fixture->window->designArea->size(), QSize(1064, 600));
    QCOMPARE(fixture->window->minimumSize(), QSize(1064, 400 + fixture->window->menuRow->height()));
    QCOMPARE(fixture->window->maximumSize(), QSize(32000, 32000));
    QCOMPARE(fixture->window->designArea->palette().color(QPalette::Window), QColor(192, 192, 192));
    // The palette alone does not prove what is painted, so a pixel near the lower left corner of
    // the 600 high area is read from a rendering as well.
    const QImage shot = fixture->window->designArea->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 590), QColor(192, 192, 192));
}

void TestWindowMain::controlsFollowTheirAnchors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("anchors");
    // The edges are bit flags, combined into a plain int so that they fit the int column and can
    // be tested with & in controlsFollowTheirAnchors().
    const int all = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    QTest::newRow("list grows on all sides") << "listBox_subs" << all;
    // These sit at the lower right: they move with a wider or taller window but keep their own
    // size.
    for (const char* name : {"lblWorking", "lblStillDue", "lblDueNext", "txtStillDue", "txtDueNext"})
        QTest::newRow(name) << name << int(Qt::RightEdge | Qt::BottomEdge);
    for (const char* name : {"btnLoad", "btnSave", "button_addSub", "button_editSub", "button_removeSub",
                             "btnSaveToExcel", "btnPrint", "btnPDF", "btnAbout", "popRecordsShowing"})
        QTest::newRow(name) << name << int(Qt::LeftEdge | Qt::BottomEdge);
}

void TestWindowMain::controlsFollowTheirAnchors()
{
    QFETCH(QString, name);
    QFETCH(int, anchors);
    QWidget* widget = control(name);
    QVERIFY(widget);
    const QRect design = placed(name);
    // Each edge keeps its distance to the edge of the designed area it is anchored to.
    QWidget* area = fixture->window->designArea;
    // QRect::right() is left + width - 1, so right and bottom distances come out one larger than
    // the real gap. For a control at x = 817 and 102 wide, right() is 918 and the distance in an
    // area of 1064 is 146. The extra one is the same before and after, so it cancels out in the
    // comparison.
    auto distances = [area](QRect r) {
        return QList<int>{r.left(), r.top(), area->width() - r.right(), area->height() - r.bottom()};
    };
    const QList<int> before = distances(design);
    // One size is larger both ways, the other only lower. Widening by 300 must take a
    // right-anchored control from x = 817 to 1117, where its distance is again 1364 - 1218 = 146.
    for (const QSize size : {QSize(1364, 800), QSize(1064, 400)}) {
        resizeArea(size);
        // This can be demanded of every row because each control is anchored to the bottom and
        // both heights differ from 600. A control without that anchor could stay put at 1064x400
        // and time out here.
        QTRY_VERIFY(placed(name) != design);  // laid out again
        const QList<int> after = distances(placed(name));
        const bool left = anchors & Qt::LeftEdge, top = anchors & Qt::TopEdge, right = anchors & Qt::RightEdge,
                   bottom = anchors & Qt::BottomEdge;
        if (left)
            QCOMPARE(after[0], before[0]);
        if (top)
            QCOMPARE(after[1], before[1]);
        if (right)
            QCOMPARE(after[2], before[2]);
        if (bottom)
            QCOMPARE(after[3], before[3]);
        // Only a control tied to both opposite edges may stretch; with one of them free, it has to
        // move at constant size.
        if (!(left && right))
            QCOMPARE(widget->width(), design.width());
        if (!(top && bottom))
            QCOMPARE(widget->height(), design.height());
    }
    // Going back must restore the exact rectangle, which shows that no rounding or drift builds up
    // over several resizes.
    resizeArea({1064, 600});
    QTRY_COMPARE(placed(name), design);
}

void TestWindowMain::nothingOverlaps_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(1064, 600);
    // The smallest row equals the minimum that windowSettings() expects, so the controls are
    // packed as tightly as the window allows.
    QTest::newRow("smallest") << QSize(1064, 400);
    QTest::newRow("large") << QSize(1600, 1000);
}

void TestWindowMain::nothingOverlaps()
{
    QFETCH(QSize, size);
    resizeArea(size);
    // lblWorking is included although it starts hidden: its rectangle is laid out all the same and
    // must be free for when it shows.
    const QStringList names{"listBox_subs", "lblWorking", "lblStillDue", "lblDueNext", "txtStillDue",
                            "txtDueNext", "btnLoad", "btnSave", "button_addSub", "button_editSub",
                            "button_removeSub", "btnSaveToExcel", "btnPrint", "btnPDF", "btnAbout",
                            "popRecordsShowing"};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QRect a = placed(names[i]);
        QVERIFY2(fixture->window->designArea->rect().contains(a), qPrintable(names[i] + " leaves the window"));
        // Starting at i + 1 compares each pair once and never a control with itself: 16 names make
        // 120 pairs. Rectangles that merely touch do not intersect.
        for (qsizetype j = i + 1; j < names.size(); ++j)
            QVERIFY2(!a.intersects(placed(names[j])), qPrintable(names[i] + " overlaps " + names[j]));
    }
}

void TestWindowMain::cannotShrinkBelowMinimum()
{
    // Both dimensions lie under the minimum, so the request is held at 1064 wide and 400 plus the
    // menu row high.
    fixture->window->resize(600, 300);
    QTRY_COMPARE(fixture->window->designArea->size(), QSize(1064, 400));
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
    // The cast gives null both for an unknown name and for a widget of another class, so the check
    // below covers the two cases.
    auto* button = qobject_cast<CustomButton*>(control(name));
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->fillColor(), fill);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->font().bold());
    // The caption fits its button, and the middle of the button shows its fill.
    QVERIFY(QFontMetrics(button->font()).horizontalAdvance(caption) <= button->width());
    const QImage face = button->grab().toImage();
    // Four pixels in at half height lies away from the rounded corners, which the next check
    // samples at (0, 0).
    QCOMPARE(face.pixelColor(4, button->height() / 2), fill);
    QVERIFY(face.pixelColor(0, 0) != fill);  // the corner is rounded off
    // A disabled button must lose its own colour for the same grey as the area behind it. It need
    // not be enabled again, as the next row gets a new window.
    button->setEnabled(false);
    QCOMPARE(button->grab().toImage().pixelColor(4, button->height() / 2), QColor(192, 192, 192));
}

void TestWindowMain::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("list") << "listBox_subs" << "Subscriptions";
    QTest::newRow("selector") << "popRecordsShowing" << "Records showing";
    // A total's accessible name carries the amount along with the label, so it has to change
    // whenever the amount does; totalsShowEveryCurrency() checks that with real records.
    QTest::newRow("still due") << "txtStillDue" << "Still due this month: $0.00";
    QTest::newRow("due next") << "txtDueNext" << "Due next month: $0.00";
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
    // isHidden() asks whether the label itself was hidden, whatever the state of its parents.
    QVERIFY(fixture->window->lblWorking->isHidden());
    QCOMPARE(fixture->window->lblWorking->text(), QString("WORKING"));
    QVERIFY(fixture->window->lblWorking->font().bold());
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$0.00"));
    QCOMPARE(fixture->window->txtDueNext->text(), QString("$0.00"));
    QCOMPARE(fixture->window->txtStillDue->alignment(), Qt::AlignCenter);
    // The totals are read, not typed: still reachable with Tab and by a screen reader.
    for (QLineEdit* total : {fixture->window->txtStillDue, fixture->window->txtDueNext}) {
        QVERIFY(total->isReadOnly());
        // focusPolicy() is a set of flags, so the Tab bit is tested alone and a policy that also
        // accepts clicks passes.
        QVERIFY(total->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(fixture->window->popRecordsShowing->count(), 3);
    QCOMPARE(fixture->window->popRecordsShowing->itemText(0), QString("Show All"));
    QCOMPARE(fixture->window->popRecordsShowing->itemText(1), QString("Due Next Month"));
    QCOMPARE(fixture->window->popRecordsShowing->itemText(2), QString("Due This Month"));
    // The first entry is the preselected one, so a new window starts on "Show All".
    QCOMPARE(fixture->window->popRecordsShowing->currentIndex(), 0);
    // Every item fits the pop-up's text area whole.
    QComboBox* views = fixture->window->popRecordsShowing;
    QStyleOptionComboBox option;
    option.initFrom(views);
    // The style is asked for the text part alone, without frame and arrow. Comparing with the full
    // width of the pop-up would accept items that are cut off at the arrow.
    const int textWidth = fixture->window->style()
                              ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, views)
                              .width();
    for (int item = 0; item < views->count(); ++item)
        QVERIFY2(views->fontMetrics().horizontalAdvance(views->itemText(item)) <= textWidth,
                 qPrintable(views->itemText(item)));
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 0);
    QVERIFY(fixture->window->Book().SubsMasterData().empty());
    QVERIFY(!fixture->window->Book().UpdatedData());
    // The buddy ties the label to its field, so that assistive tools can tell what the field is.
    QCOMPARE(fixture->window->lblStillDue->buddy(), fixture->window->txtStillDue);
}

void TestWindowMain::totalsShowEveryCurrency_data()
{
    QTest::addColumn<QStringList>("costs");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("whole");  // shown without an ellipsis
    QTest::newRow("one currency") << QStringList{"$87.99"} << QSize(1064, 600) << true;
    QTest::newRow("three currencies") << QStringList{"$87.99", "€1040.00", "£12.50"} << QSize(1064, 600) << true;
    // The same six amounts appear twice: they must be shortened in the designed width and shown
    // whole once the area is 436 wider. Together the rows show that the field grows with the
    // window.
    QTest::newRow("six, designed width")
        << QStringList{"$87.99", "€1040.00", "£12.50", "¥1200.00", "₹450.00", "₩9900.00"} << QSize(1064, 600) << false;
    QTest::newRow("six, wide window")
        << QStringList{"$87.99", "€1040.00", "£12.50", "¥1200.00", "₹450.00", "₩9900.00"} << QSize(1500, 600) << true;
}

// A total wider than its field takes the room beside it, else ends in an ellipsis; the tooltip
// and the name a screen reader reads always give it whole, and nothing overlaps.
void TestWindowMain::totalsShowEveryCurrency()
{
    QFETCH(QStringList, costs);
    QFETCH(QSize, area);
    QFETCH(bool, whole);
    // Each cost becomes a subscription of its own, all due on the same day in the clock's month,
    // so that every currency reaches the "still due" total.
    RecordList records;
    for (const QString& cost : costs)
        records.push_back(WindowRecords::Record(
            {"Row", "Bill", "", "", cost.toStdString(), "Monthly", "03/01/2024", "03/20/2024", "Yes"}));
    WindowRecords::Adopt(*fixture->window, records);
    resizeArea(area);
    ElidedLineEdit* total = fixture->window->txtStillDue;
    const QString text = total->text();
    // Amounts in different currencies are joined, not summed: three costs give two separators, one
    // cost gives none.
    QCOMPARE(text.count(" + "), costs.size() - 1);
    QCOMPARE(total->IsElided(), !whole);
    // The tooltip is compared with the escaped text because it holds HTML.
    QVERIFY(total->toolTip().contains(text.toHtmlEscaped()));
    QCOMPARE(total->accessibleName(), "Still due this month: " + text);
    // The two fields stay equally wide, so the growth of one total also widens the other.
    QCOMPARE(fixture->window->txtDueNext->width(), total->width());
    // A single amount leaves the field at its designed 102 pixels and in its designed place;
    // several must widen it, even where the text still ends in an ellipsis.
    if (costs.size() > 1)
        QVERIFY(total->width() > 102);
    else
        QCOMPARE(placed("txtStillDue"), QRect(817, 525, 102, 22));
    // The labels are checked along with the fields, since a widening field could push them over
    // their neighbours or out of the area.
    for (const char* name : {"txtStillDue", "lblStillDue", "txtDueNext", "lblDueNext"}) {
        QVERIFY2(fixture->window->designArea->rect().contains(placed(name)), name);
        for (const char* other : {"popRecordsShowing", "btnAbout", "listBox_subs"})
            QVERIFY2(!placed(name).intersects(placed(other)), qPrintable(QString("%1 overlaps %2").arg(name, other)));
    }
}

// Closing keeps the window's place for the next start, but a close that moved nothing writes
// nothing: every write of the settings waits for the disk.
void TestWindowMain::placeIsKeptAndWrittenOnlyWhenMoved()
{
    // Settings left by an earlier run are removed, so the first close finds no stored place and
    // has to write one.
    QSettings().clear();
    const QString settingsFile = QSettings().fileName();
    // The close as the window system asks for it; the window stays to be closed again.
    auto askToClose = [this] {
        // Sending the event runs the window's close handling without hiding or destroying it, as
        // close() could.
        QCloseEvent close;
        QApplication::sendEvent(fixture->window.get(), &close);
        // QSettings may hold changes back in memory; syncing brings them to the file before its
        // time is inspected.
        QSettings().sync();
        // A refused close returns an empty array, which fails the comparison with saveGeometry()
        // in the caller.
        return close.isAccepted() ? QSettings().value("windowGeometry").toByteArray() : QByteArray();
    };

    fixture->window->move(fixture->window->pos() + QPoint(7, 5));
    const QByteArray first = askToClose();
    QCOMPARE(first, fixture->window->saveGeometry());
    QVERIFY(QFileInfo::exists(settingsFile));

    // Unmoved, nothing is written: the file keeps a time set far back.
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        // setFileTime() needs an open file, and ReadWrite keeps the contents. The block closes the
        // file before the next close of the window touches the settings.
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    QCOMPARE(askToClose(), first);
    // Equal bytes alone could also come from writing the same value again; the untouched file time
    // is what shows that no write took place.
    QCOMPARE(QFileInfo(settingsFile).lastModified().toUTC(), longAgo);

    // A second move makes sure that the saving was skipped only because the window stood still,
    // and works again afterwards.
    fixture->window->move(fixture->window->pos() + QPoint(7, 5));
    QCOMPARE(askToClose(), fixture->window->saveGeometry());
    // Without this, the comparison above would also pass if the move had changed nothing and the
    // old value were still stored.
    QVERIFY(fixture->window->saveGeometry() != first);
}

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file; its
// meta-object code needs the full class definition in sight.
QTEST_MAIN(TestWindowMain)
#include "tst_windowMain.moc"
