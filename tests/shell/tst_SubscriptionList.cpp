#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "WindowRecords.h"
#include "windowMain.h"

#include <QHeaderView>
#include <QTest>

// The list of subscriptions: rows over shared records, its look and its header sorting.
class TestSubscriptionList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void headersAndSettings();
    void columnWidthsFollowTheRule();
    void addSubsRow_data();
    void addSubsRow();
    void sameRecordTwiceSharesIt();
    void stripesAndHeaderColours();
    void headerSortReordersOnlyTheView();
    void tabMovesInPlaceEditing_data();
    void tabMovesInPlaceEditing();

private:
    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
};

void TestSubscriptionList::init()
{
    window = new windowMain(clock, prompts);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestSubscriptionList::cleanup()
{
    delete window;
}

void TestSubscriptionList::headersAndSettings()
{
    ReportDataListBox* list = window->listBox_subs;
    QStringList headers;
    for (int column = 0; column < list->ColumnCount(); ++column)
        headers.append(list->model()->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers, (QStringList{"Name", "Type", "Platform", "Payment Gateway", "Cost", "Billing Cycle",
                                   "Last Payment Date", "Auto Renews", "Expires"}));
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 25);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(list->showGrid());
    QCOMPARE(list->toolTip(), QString("Sort records using the header arrows"));
    QVERIFY(!(list->focusPolicy() & Qt::TabFocus));
    QVERIFY(list->horizontalHeader()->font().bold());
    QCOMPARE(list->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
}

void TestSubscriptionList::columnWidthsFollowTheRule()
{
    ReportDataListBox* list = window->listBox_subs;
    QHeaderView* header = list->horizontalHeader();
    for (const QSize size : {QSize(1064, 600), QSize(1500, 700), QSize(1064, 600)}) {
        window->resize(size);
        QTRY_COMPARE(list->width(), size.width());
        const int width = list->viewport()->width();
        QCOMPARE(header->sectionSize(3), width * 14 / 100);
        QCOMPARE(header->sectionSize(6), width * 14 / 100);
        QCOMPARE(header->sectionSize(8), header->defaultSectionSize());
        for (int star : {1, 2, 4, 5, 7})
            QCOMPARE(header->sectionSize(star), header->sectionSize(0));
        int total = 0;
        for (int column = 0; column < 9; ++column)
            total += header->sectionSize(column);
        QVERIFY2(total <= width && total > width - 6, "the nine columns fill the list without a scroll bar");
    }
}

void TestSubscriptionList::addSubsRow_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("filledCells");
    QTest::newRow("four keys in nine columns") << 9 << 4 << 4;
    QTest::newRow("twelve keys in nine columns") << 9 << 12 << 9;
    QTest::newRow("twelve keys in twelve columns") << 12 << 12 << 12;
    QTest::newRow("nine keys in twelve columns") << 12 << 9 << 9;
}

void TestSubscriptionList::addSubsRow()
{
    QFETCH(int, columns);
    QFETCH(int, keys);
    QFETCH(int, filledCells);
    window->listBox_subs->Model().WidenTo(columns);
    auto subscription = std::make_shared<SubscriptionRecord>();
    for (int key = 0; key < keys; ++key)
        subscription->setField(static_cast<std::size_t>(key), "v" + std::to_string(key));
    window->AddSubsRow(subscription);

    ReportDataListBox* list = window->listBox_subs;
    QCOMPARE(list->RowCount(), 1);
    QCOMPARE(list->ColumnCount(), columns);
    for (int column = 0; column < columns; ++column)
        QCOMPARE(list->CellText(0, column), column < filledCells ? QString("v%1").arg(column) : QString());
    QCOMPARE(subscription->size(), std::size_t(keys));  // the record keeps keys the list cannot show
    QCOMPARE(list->Model().Record(0), subscription);
    QCOMPARE(list->SelectedRowIndex(), -1);
}

void TestSubscriptionList::sameRecordTwiceSharesIt()
{
    const RecordPtr subscription = WindowRecords::Record({"Netflix"});
    window->AddSubsRow(subscription);
    window->AddSubsRow(subscription);
    QCOMPARE(window->listBox_subs->Model().Record(0), window->listBox_subs->Model().Record(1));
    subscription->setField(0, "Hulu");
    QCOMPARE(window->listBox_subs->CellText(1, 0), QString("Hulu"));
}

void TestSubscriptionList::stripesAndHeaderColours()
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        window->AddSubsRow(WindowRecords::Record({name}));
    ReportDataListBox* list = window->listBox_subs;
    const QImage rows = list->viewport()->grab().toImage();
    const QColor stripe(244, 254, 244);
    for (int row = 0; row < 5; ++row) {
        const QRect cell = list->visualRect(list->model()->index(row, 2));
        const QColor colour = rows.pixelColor(cell.center());
        if (row % 2 == 0)
            QCOMPARE(colour, stripe);
        else
            QVERIFY2(colour != stripe, qPrintable(QString("row %1 is striped").arg(row)));
    }
    const QImage header = list->horizontalHeader()->grab().toImage();
    QCOMPARE(header.pixelColor(list->horizontalHeader()->sectionSize(0) / 2, 2), QColor(224, 224, 224));
}

void TestSubscriptionList::headerSortReordersOnlyTheView()
{
    for (const char* name : {"Netflix", "apple tv", "Hulu", "Amazon"}) {
        window->SubsMasterData.push_back(WindowRecords::Record({name}));
        window->AddSubsRow(window->SubsMasterData.back());
    }
    const RecordList master = window->SubsMasterData;
    ReportDataListBox* list = window->listBox_subs;
    list->SelectRow(2);  // Hulu
    QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(list->horizontalHeader()->sectionViewportPosition(0) + 10, 5));
    QStringList shown;
    for (int row = 0; row < list->RowCount(); ++row)
        shown.append(list->CellText(row, 0));
    QCOMPARE(shown, (QStringList{"Amazon", "apple tv", "Hulu", "Netflix"}));
    QCOMPARE(window->SubsMasterData, master);
    QCOMPARE(list->CellText(list->SelectedRowIndex(), 0), QString("Hulu"));  // the selection follows its row

    window->ShowAllSubs();
    QCOMPARE(list->CellText(0, 0), QString("Netflix"));
    QCOMPARE(list->horizontalHeader()->sortIndicatorSection(), -1);
}

void TestSubscriptionList::tabMovesInPlaceEditing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expectedColumn");
    QTest::newRow("tab moves right") << 3 << int(Qt::Key_Tab) << int(Qt::NoModifier) << 4;
    QTest::newRow("tab stops at the last column") << 8 << int(Qt::Key_Tab) << int(Qt::NoModifier) << 8;
    QTest::newRow("shift tab moves left") << 3 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 2;
    QTest::newRow("shift tab stops at the first column") << 0 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("other keys do nothing") << 3 << int(Qt::Key_A) << int(Qt::NoModifier) << 3;
}

void TestSubscriptionList::tabMovesInPlaceEditing()
{
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expectedColumn);
    window->AddSubsRow(WindowRecords::Record({"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    ReportDataListBox* list = window->listBox_subs;
    list->setCurrentIndex(list->model()->index(0, column));
    // The cells are not editable, so the rule can only move the current cell.
    const bool handled = window->listBox_subs_CellKeyDown(0, column, key, Qt::KeyboardModifiers(modifiers));
    QVERIFY(!handled);
    QCOMPARE(list->currentIndex().column(), expectedColumn);
}

QTEST_MAIN(TestSubscriptionList)
#include "tst_SubscriptionList.moc"
