/*
 * Tests the subscription list inside a real window that is shown, resized, clicked and drawn. A
 * new window at a fixed date and time is made by init for every test row and destroyed by cleanup,
 * which also puts the application font back. Records reach the list either straight through its
 * model, when the list alone matters, or through WindowRecords::Adopt, when the window's book is
 * involved too. Records are shared pointers, so comparing them shows whether the very same record
 * is meant. Several tests check that what the list shows may change while the records and their
 * order do not.
 */
#include "ListHeaderView.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <algorithm>
#include <optional>

// The list of subscriptions: rows over shared records, its look and its header sorting.
class TestSubscriptionList : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row and not just around each test function,
    // so no row sees the sorting, widths or fonts of the one before.
    void init();
    void cleanup();
    void headersAndSettings();
    void columnWidthsFollowTheRule();
    void rowShowsItsRecordsFields_data();
    void rowShowsItsRecordsFields();
    void sameRecordTwiceSharesIt();
    void longFieldsAreShownInPartAndKeptWhole_data();
    void longFieldsAreShownInPartAndKeptWhole();
    void stripesAndHeaderColours();
    void narrowColumnsCutCaptionsAtWholeLetters_data();
    void narrowColumnsCutCaptionsAtWholeLetters();
    void aCutCellGivesItsTextInItsTooltip_data();
    void aCutCellGivesItsTextInItsTooltip();
    void headerSortReordersOnlyTheView_data();
    void headerSortReordersOnlyTheView();
    void headerSortOrdersByValue_data();
    void headerSortOrdersByValue();
    void rowsHoldALineOfTheirFont_data();
    void rowsHoldALineOfTheirFont();
    void rowsFollowAFontChange();

private:
    // The window anew, made under an application font of `points` (0: the default).
    void reopenWithFont(int points);
    // Checks every row of the list is one height, the least that holds what it shows.
    static void checkRowsHoldTheirCells(const ReportDataListBox* list);
    // Clicks the header of `column` the given number of times with the left button; on a fresh
    // list one click sorts up and two sort down.
    void clickHeader(int column, int clicks);
    // The tooltip a pause of the pointer over `point` of `area` brings up.
    static QString toolTipAt(QWidget* area, QPoint point);

    // Optional because the window cannot exist before init, and because a test can drop it and
    // make another under a different font.
    std::optional<WindowFixture<>> fixture;
    // Read when the test object is made, before any test sets a font, and used to undo each
    // change.
    const QFont defaultFont = QApplication::font();
};

void TestSubscriptionList::init()
{
    // The clock is fixed at 14:00 on 10 March 2024. The rows with an overdue and a soon due
    // payment further down depend on this date.
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
    fixture->window->show();
    // Sizes, grabbed images and tooltips are of use only once the window is on the screen and laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
}

void TestSubscriptionList::cleanup()
{
    // The window goes before the font is restored, so it is not laid out once more for nothing.
    fixture.reset();
    QApplication::setFont(defaultFont);
}

void TestSubscriptionList::reopenWithFont(int points)
{
    // The old window is destroyed first and the font set before init makes the new one, so the new
    // window is built under that font from the start. The size is set on a copy of the default
    // font, so calls do not build on each other. Pointers taken from the old window are invalid
    // afterwards.
    fixture.reset();
    QFont font = defaultFont;
    if (points > 0)
        font.setPointSize(points);
    QApplication::setFont(font);
    init();
}

void TestSubscriptionList::headersAndSettings()
{
    ReportDataListBox* list = fixture->window->listBox_subs;
    QStringList headers;
    for (int column = 0; column < list->ColumnCount(); ++column)
        headers.append(list->model()->headerData(column, Qt::Horizontal).toString());
    // The other tests use these positions as plain numbers: 0 is the name, 4 the cost and 6 the
    // last payment. Column 7, headed "Auto Renews", is given dates by the rows below, and column 8
    // a yes or no.
    QCOMPARE(headers, (QStringList{"Name", "Type", "Platform", "Payment Gateway", "Cost", "Billing Cycle",
                                   "Last Payment Date", "Auto Renews", "Expires"}));
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 25);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(list->showGrid());
    QCOMPARE(list->toolTip(), QString("Sort records using the header arrows"));
    // The Tab key can reach the list but does not walk through its cells, so the next press leaves
    // it.
    QVERIFY(list->focusPolicy() & Qt::TabFocus);
    QVERIFY(!list->tabKeyNavigation());
    QVERIFY(list->horizontalHeader()->font().bold());
    QCOMPARE(list->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
}

void TestSubscriptionList::columnWidthsFollowTheRule()
{
    ReportDataListBox* list = fixture->window->listBox_subs;
    QHeaderView* header = list->horizontalHeader();
    // The first size comes again at the end, so shrinking is tested as well as growing, and the
    // widths must depend on the present size and not on the way there.
    for (const QSize size : {QSize(1064, 600), QSize(1500, 700), QSize(1064, 600)}) {
        fixture->window->resize(size);
        // Resizing can take a few turns of the event loop, so the width is awaited and not read at
        // once.
        QTRY_COMPARE(list->width(), size.width());
        const int width = list->viewport()->width();
        // Multiplying first matters in whole numbers, where 14 / 100 would be 0. A viewport 1000
        // pixels wide gives these two columns 140 each.
        QCOMPARE(header->sectionSize(3), width * 14 / 100);
        QCOMPARE(header->sectionSize(6), width * 14 / 100);
        QCOMPARE(header->sectionSize(8), header->defaultSectionSize());
        // The six columns without a width of their own share the rest equally.
        for (int star : {1, 2, 4, 5, 7})
            QCOMPARE(header->sectionSize(star), header->sectionSize(0));
        int total = 0;
        for (int column = 0; column < 9; ++column)
            total += header->sectionSize(column);
        // Sharing among six leaves at most 5 pixels over. With a viewport of 1000 and a last
        // column of 100, 620 remain; each of the six gets 103 and the total is 998, above 994 and
        // not beyond 1000.
        QVERIFY2(total <= width && total > width - 6, "the nine columns fill the list without a scroll bar");
    }
}

void TestSubscriptionList::rowShowsItsRecordsFields_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("keys");
    // The filled cells are the smaller of the two numbers: surplus keys are not shown and surplus
    // columns stay empty.
    QTest::addColumn<int>("filledCells");
    QTest::newRow("four keys in nine columns") << 9 << 4 << 4;
    QTest::newRow("twelve keys in nine columns") << 9 << 12 << 9;
    QTest::newRow("twelve keys in twelve columns") << 12 << 12 << 12;
    QTest::newRow("nine keys in twelve columns") << 12 << 9 << 9;
}

void TestSubscriptionList::rowShowsItsRecordsFields()
{
    QFETCH(int, columns);
    QFETCH(int, keys);
    QFETCH(int, filledCells);
    // The columns are widened before the rows are set. Nine is the number a new window has, so
    // that value asks for no change.
    fixture->window->listBox_subs->Model().WidenTo(columns);
    auto subscription = std::make_shared<SubscriptionRecord>();
    // Each field tells its own position, "v0", "v1" and so on, so a value in the wrong column is
    // noticed.
    for (int key = 0; key < keys; ++key)
        subscription->setField(static_cast<std::size_t>(key), "v" + std::to_string(key));
    fixture->window->listBox_subs->Model().SetRows({subscription});

    ReportDataListBox* list = fixture->window->listBox_subs;
    QCOMPARE(list->RowCount(), 1);
    QCOMPARE(list->ColumnCount(), columns);
    for (int column = 0; column < columns; ++column)
        QCOMPARE(list->CellText(0, column), column < filledCells ? QString("v%1").arg(column) : QString());
    QCOMPARE(subscription->size(), std::size_t(keys));  // the record keeps keys the list cannot show
    QCOMPARE(list->Model().Record(0), subscription);
    // New rows come without a selection.
    QCOMPARE(list->SelectedRowIndex(), -1);
}

void TestSubscriptionList::sameRecordTwiceSharesIt()
{
    const RecordPtr subscription = WindowRecords::Record({"Netflix"});
    fixture->window->listBox_subs->Model().SetRows({subscription, subscription});
    QCOMPARE(fixture->window->listBox_subs->Model().Record(0), fixture->window->listBox_subs->Model().Record(1));
    // The change is made through the pointer alone, with no call to the model. Row 1 shows it
    // because both rows read the one shared record and keep no copy of the text.
    subscription->setField(0, "Hulu");
    QCOMPARE(fixture->window->listBox_subs->CellText(1, 0), QString("Hulu"));
}

void TestSubscriptionList::longFieldsAreShownInPartAndKeptWhole_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("shown");
    // The limit counts bytes of the stored field, not characters. 4096 bytes are shown whole and
    // 4097 are cut and end in an ellipsis. The euro sign takes three bytes, so after 4094 letters
    // the limit falls inside it; the whole sign is dropped and 4094 letters remain.
    const QByteArray most(4096, 'n');
    QTest::newRow("as long as is shown") << most << QString(most);
    QTest::newRow("one byte longer") << most + "x" << QString(most) + QChar(0x2026);
    // Cut before a character, never inside one.
    QTest::newRow("a euro across the cut") << QByteArray(4094, 'n') + "\xe2\x82\xac"
                                           << QString(4094, 'n') + QChar(0x2026);
    // 50 << 20 is 52,428,800 bytes; even so the cell holds no more than the 4096 letters and the
    // ellipsis.
    QTest::newRow("50 MB") << QByteArray(50 << 20, 'n') << QString(most) + QChar(0x2026);
}

void TestSubscriptionList::longFieldsAreShownInPartAndKeptWhole()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, shown);
    // A line is divided at its tabs, so the long text becomes field 0 and "Bill" field 1. The
    // second cell shows that cutting the first does not disturb its neighbour.
    const auto record = std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(field.toStdString() + "\tBill"));
    WindowRecords::Adopt(*fixture->window, {record});
    QCOMPARE(fixture->window->listBox_subs->CellText(0, 0), shown);
    QCOMPARE(fixture->window->listBox_subs->CellText(0, 1), QString("Bill"));
    QCOMPARE(record->field(0).size(), std::size_t(field.size()));

    // The report cuts a cell by the same rule as the list, so a change of the limit has to reach
    // both.
    const ReportSnapshot report{
        fixture->window->listBox_subs->Model().Headings(), {record}, "", "", QDate(2026, 12, 13)};
    QCOMPARE(report.ShownCell(record, 0), shown);
}

void TestSubscriptionList::stripesAndHeaderColours()
{
    RecordList five;
    for (const char* name : {"a", "b", "c", "d", "e"})
        five.push_back(WindowRecords::Record({name}));
    fixture->window->listBox_subs->Model().SetRows(five);
    ReportDataListBox* list = fixture->window->listBox_subs;
    const QImage rows = list->viewport()->grab().toImage();
    const QColor stripe(244, 254, 244);
    for (int row = 0; row < 5; ++row) {
        // Column 2 is sampled because these records have a name and nothing else: the centre of
        // the cell is bare background and not a letter.
        const QRect cell = list->visualRect(list->model()->index(row, 2));
        const QColor colour = rows.pixelColor(cell.center());
        // Counted from 0, the even rows carry the stripe, so the first row is coloured.
        if (row % 2 == 0)
            QCOMPARE(colour, stripe);
        else
            QVERIFY2(colour != stripe, qPrintable(QString("row %1 is striped").arg(row)));
    }
    const QImage header = list->horizontalHeader()->grab().toImage();
    // The point lies near the top edge of the header, so that it meets the background and not a
    // letter of the caption.
    QCOMPARE(header.pixelColor(list->horizontalHeader()->sectionSize(0) / 2, 2), QColor(224, 224, 224));
}

QString TestSubscriptionList::toolTipAt(QWidget* area, QPoint point)
{
    QToolTip::hideText();
    // The event takes the point twice: in the area's own coordinates, to find the cell, and on the
    // screen, to place the tooltip. `area` must be a viewport, where views receive such events.
    // Sending it directly needs no pointer and no waiting.
    QHelpEvent pause(QEvent::ToolTip, point, area->mapToGlobal(point));
    QApplication::sendEvent(area, &pause);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void TestSubscriptionList::narrowColumnsCutCaptionsAtWholeLetters_data()
{
    // A width of 0 leaves the column as the window laid it out, and there the captions must fit
    // uncut.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("width");  // none: as laid out
    QTest::addColumn<bool>("cut");
    QTest::newRow("Name, as laid out") << 0 << 0 << false;
    QTest::newRow("Payment Gateway, as laid out") << 3 << 0 << false;
    QTest::newRow("Last Payment Date, as laid out") << 6 << 0 << false;
    QTest::newRow("Last Payment Date, narrowed") << 6 << 70 << true;
    QTest::newRow("Billing Cycle, with room for a letter") << 5 << 36 << true;
}

void TestSubscriptionList::narrowColumnsCutCaptionsAtWholeLetters()
{
    QFETCH(int, column);
    QFETCH(int, width);
    QFETCH(bool, cut);
    ReportDataListBox* list = fixture->window->listBox_subs;
    // The cast is not checked at run time, so the list has to keep a ListHeaderView as its
    // horizontal header.
    auto* header = static_cast<ListHeaderView*>(list->horizontalHeader());
    if (width > 0)
        header->resizeSection(column, width);
    const QString caption = list->model()->headerData(column, Qt::Horizontal).toString();
    const QString shown = header->ShownCaption(column);
    // The header is drawn in bold, which is wider than the plain font, so the text must be
    // measured in bold to show that it fits.
    QFont bold = header->font();
    bold.setBold(true);
    QVERIFY2(QFontMetrics(bold).horizontalAdvance(shown) < header->sectionSize(column), qPrintable(shown));

    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    if (!cut) {
        QCOMPARE(shown, caption);
        // A caption shown whole needs no tooltip of its own, so the list's general one appears.
        QCOMPARE(toolTipAt(header->viewport(), middle), list->toolTip());
        return;
    }
    // At least one letter must stand before the ellipsis; a lone ellipsis would not tell which
    // column it is.
    QVERIFY2(shown.size() > 1 && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    // Without its last character, the ellipsis, the text must be the beginning of the caption:
    // "Bill" passes for "Billing Cycle", but letters taken from elsewhere do not.
    QVERIFY2(caption.startsWith(shown.chopped(1)), qPrintable(shown));
    QCOMPARE(toolTipAt(header->viewport(), middle), caption);
}

void TestSubscriptionList::aCutCellGivesItsTextInItsTooltip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("a name that fits") << "Gym" << false;
    QTest::newRow("a name too long for its column")
        << "Netflix Premium, the family plan with four screens in Ultra HD" << true;
    // A tooltip treats text that looks like HTML as markup, so this name would lose its tags
    // unless they were escaped.
    QTest::newRow("markup stays text") << "<b>Bold</b> and a very long name that the column cannot hold" << true;
}

void TestSubscriptionList::aCutCellGivesItsTextInItsTooltip()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);
    WindowRecords::Adopt(*fixture->window, {WindowRecords::Record({name.toStdString(), "Bill"})});
    ReportDataListBox* list = fixture->window->listBox_subs;
    const QPoint cell = list->visualRect(list->model()->index(0, 0)).center();
    const QString tip = toolTipAt(list->viewport(), cell);
    // The tooltip is read as HTML and turned back into plain text, so an escaped name comes out as
    // it was typed, tags included. A missing tooltip gives an empty string, which equals neither
    // expected text.
    QCOMPARE(tip.isEmpty() ? QString() : QTextDocumentFragment::fromHtml(tip).toPlainText(),
             cut ? name : list->toolTip());
}

void TestSubscriptionList::headerSortReordersOnlyTheView_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("shown");
    // "apple tv" stands between "Amazon" and "Hulu" because case is ignored; by character codes it
    // would come after "Netflix".
    QTest::newRow("one click sorts up") << 1 << QStringList{"Amazon", "apple tv", "Hulu", "Netflix"};
    QTest::newRow("a second click sorts down") << 2 << QStringList{"Netflix", "Hulu", "apple tv", "Amazon"};
}

void TestSubscriptionList::headerSortReordersOnlyTheView()
{
    QFETCH(int, clicks);
    QFETCH(QStringList, shown);
    WindowRecords::Adopt(*fixture->window, {WindowRecords::Record({"Netflix"}), WindowRecords::Record({"apple tv"}),
                                            WindowRecords::Record({"Hulu"}), WindowRecords::Record({"Amazon"})});
    // A copy of the book's list taken before the click. The later comparison looks at the same
    // pointers in the same order, so sorting the book along with the list would fail.
    const RecordList master = fixture->window->Book().SubsMasterData();
    ReportDataListBox* list = fixture->window->listBox_subs;
    list->SelectRow(2);  // Hulu
    clickHeader(0, clicks);
    QStringList names;
    for (int row = 0; row < list->RowCount(); ++row)
        names.append(list->CellText(row, 0));
    QCOMPARE(names, shown);
    QCOMPARE(fixture->window->Book().SubsMasterData(), master);
    QCOMPARE(list->CellText(list->SelectedRowIndex(), 0), QString("Hulu"));  // the selection follows its row

    // Choosing a view again puts the rows back in file order, and with it the header gives up its
    // arrow: -1 means no column is marked as sorted.
    WindowRecords::ChooseView(*fixture->window, 0);
    QCOMPARE(list->CellText(0, 0), QString("Netflix"));
    QCOMPARE(list->horizontalHeader()->sortIndicatorSection(), -1);
}

void TestSubscriptionList::clickHeader(int column, int clicks)
{
    QHeaderView* header = fixture->window->listBox_subs->horizontalHeader();
    // Ten pixels from the column's left edge keep clear of the border, where a press would resize
    // the column and not sort it.
    for (int click = 0; click < clicks; ++click)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(column) + 10, 5));
}

// Each record is named by a letter in file order, "a", "b", ...; `cells` are their texts in
// the sorted column and `shown` the names after one click (ascending) or two (descending).
void TestSubscriptionList::headerSortOrdersByValue_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("shown");

    // As text "$1,249.99" would come before "$10.00"; by amount it is the largest. "free" (c) and
    // the empty cell (e) stay at the end both ways, but they swap places between them when sorting
    // down.
    const QStringList costs{"$1,249.99", "$10.00", "free", "$129.99", "", "$13.00"};
    QTest::newRow("cost up by amount, unreadable and empty last") << 4 << 1 << costs << "b f d a c e";
    QTest::newRow("cost down by amount, unreadable and empty still last") << 4 << 2 << costs << "a d f b e c";

    // "$5.00", "5", "$5" and "5.0" are one amount, so a, b, e and g are equal. Going up they keep
    // that order; going down they come as g, e, b, a.
    const QStringList equalCosts{"$5.00", "5", "x", "$2.50", "$5", "y", "5.0"};
    QTest::newRow("equal amounts keep file order up") << 4 << 1 << equalCosts << "d a b e g c f";
    QTest::newRow("equal amounts come reversed down") << 4 << 2 << equalCosts << "g e b a d f c";

    // Enough equal keys that a sort which is not stable shows it.
    QStringList alternating;
    QStringList odd, even;
    // A short list can come out in order even from a sort that is not stable. Odd rows cost less,
    // so the result is b, d, f up to x, followed by a, c, e up to w.
    for (int row = 0; row < 24; ++row) {
        alternating.append(row % 2 ? "$1.00" : "$2.00");
        (row % 2 ? odd : even).append(QString(QChar('a' + row)));
    }
    QTest::newRow("many equal amounts up") << 4 << 1 << alternating << (odd + even).join(' ');
    // The expected order down is the exact reverse of the one up, w to a and then x to b, because
    // no cell here is unreadable.
    QStringList reversed = odd + even;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("many equal amounts down") << 4 << 2 << alternating << reversed.join(' ');

    // The dates are written month first. As text "01/05/2027" would lead, but by date it is the
    // latest of the three; "soon" and the empty cell stay last.
    const QStringList renewals{"01/05/2027", "12/18/2026", "soon", "03/01/2026", ""};
    QTest::newRow("renewals up across a year turn") << 7 << 1 << renewals << "d b a c e";
    QTest::newRow("renewals down across a year turn") << 7 << 2 << renewals << "a b d e c";

    // 30 February and the year 10000 are not dates; "1/5/2027" is the same day as "01/05/2027".
    const QStringList payments{"1/5/2027", "02/30/2026", "12/18/2026", "01/01/10000", "01/05/2027", "11/30/2026"};
    // a and e are the same day and keep file order, while b and d are no dates and go to the end.
    // Going down, both pairs are reversed but b and d stay last.
    QTest::newRow("payments up by date") << 6 << 1 << payments << "f c a e b d";
    QTest::newRow("payments down by date") << 6 << 2 << payments << "e a c f d b";

    // Text has no unreadable values, so nothing is held at the end. "A" and "a" are equal and come
    // before "Ab", and then "b" and "B" are equal.
    const QStringList types{"b", "A", "a", "B", "c", "Ab"};
    QTest::newRow("text up ignoring case, equal texts in file order") << 1 << 1 << types << "b c f a d e";
    QTest::newRow("text down, the exact reverse") << 1 << 2 << types << "e d a f c b";

    // Longer than the sixteen bytes compared at a time, and alike well beyond them.
    const QStringList plans{"Spotify Premium Family", "spotify premium family", "Spotify Premium",
                            "Spotify Premium Duo", "SPOTIFY PREMIUM FAMILY PLAN", "Spotify Premium Famil"};
    // "Spotify Premium " with its space is sixteen characters long, so the order is decided after
    // the first block. A text that ends where another goes on comes first: c before d, f before a.
    QTest::newRow("long texts up, a prefix first") << 2 << 1 << plans << "c d f a b e";
    QTest::newRow("long texts down") << 2 << 2 << plans << "e b a f d c";
}

void TestSubscriptionList::headerSortOrdersByValue()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QStringList, cells);
    QFETCH(QString, shown);
    RecordList records;
    for (int row = 0; row < cells.size(); ++row) {
        auto record = std::make_shared<SubscriptionRecord>();
        // All nine fields are given first, so each record is complete and the cells not under test
        // are blank. The name and the sorted column then overwrite theirs; column 0 cannot be the
        // sorted one, as it holds the name.
        for (std::size_t key = 0; key < 9; ++key)
            record->setField(key, "");
        record->setField(0, std::string(1, static_cast<char>('a' + row)));
        record->setField(static_cast<std::size_t>(column), cells.at(row).toStdString());
        records.push_back(record);
    }
    WindowRecords::Adopt(*fixture->window, records);
    const RecordList master = fixture->window->Book().SubsMasterData();
    QCOMPARE(master, records);
    ReportDataListBox* list = fixture->window->listBox_subs;
    // The record called "a" is selected, and the last line expects that very record to be selected
    // wherever the sort has put it.
    list->SelectRow(0);

    clickHeader(column, clicks);
    QStringList names;
    for (int row = 0; row < list->RowCount(); ++row)
        names.append(list->CellText(row, 0));
    QCOMPARE(names.join(' '), shown);
    QCOMPARE(fixture->window->Book().SubsMasterData(), master);
    for (int row = 0; row < cells.size(); ++row)  // the records keep their texts
        QCOMPARE(WindowRecords::Fields(*records[static_cast<std::size_t>(row)]).value(column), cells.at(row));
    QCOMPARE(list->SelectedRecord(), records.front());  // the selection follows its row
}

void TestSubscriptionList::checkRowsHoldTheirCells(const ReportDataListBox* list)
{
    const int height = list->verticalHeader()->defaultSectionSize();
    const QFontMetrics metrics = list->fontMetrics();
    QVERIFY2(height >= ReportDataListBox::DesignRowHeight, qPrintable(QString("rows of %1 pixels").arg(height)));
    // A line of text needs the font's line spacing and the cell's margin both above and below it.
    QVERIFY2(height >= metrics.lineSpacing() + 2 * ListCellDelegate::TextMargin,
             qPrintable(QString("rows of %1 pixels for lines of %2").arg(height).arg(metrics.lineSpacing())));
    // Without a row the loop below would check nothing and still pass.
    QVERIFY(list->RowCount() > 0);
    const QAbstractItemView* view = list;  // where the hint is public
    for (int row = 0; row < list->RowCount(); ++row) {
        QCOMPARE(list->rowHeight(row), height);
        // What the style asks for the row's cells, the due mark and an overdue row's bold included.
        const int asked = view->sizeHintForRow(row);
        // If a cell asks for more than the height the row has, its text or mark would be cut.
        QVERIFY2(asked <= height, qPrintable(QString("row %1 asks for %2 pixels of %3").arg(row).arg(asked).arg(height)));
    }
}

void TestSubscriptionList::rowsHoldALineOfTheirFont_data()
{
    QTest::addColumn<int>("points");  // 0: the default font
    QTest::newRow("default font") << 0;
    QTest::newRow("14 points") << 14;
    QTest::newRow("20 points") << 20;
}

void TestSubscriptionList::rowsHoldALineOfTheirFont()
{
    QFETCH(int, points);
    // This replaces the window, so it has to run before the records are put in and before the list
    // pointer is taken.
    reopenWithFont(points);
    // An overdue row is bold and marked, a row due soon marked.
    WindowRecords::Adopt(*fixture->window,
                         {WindowRecords::Record({"Rent", "Bill", "", "Bank", "$900.00", "Monthly", "02/01/2024",
                                                 "03/01/2024", "Yes"}),
                          WindowRecords::Record({"Gym", "Bill", "", "Cash", "$30.00", "Weekly", "03/05/2024",
                                                 "03/12/2024", "Yes"}),
                          WindowRecords::Record({"Quiet", "Bill", "", "Cash", "$3.00", "Annually", "06/01/2023",
                                                 "06/01/2024", "No"})});
    ReportDataListBox* list = fixture->window->listBox_subs;
    // These two checks make sure the rows really are bold and marked; otherwise the height check
    // would pass without testing them. On 10 March, Rent is nine days overdue, Gym is due in two
    // days and Quiet is months away.
    QVERIFY(list->Model().data(list->model()->index(0, 0), Qt::FontRole).value<QFont>().bold());
    QVERIFY(!list->Model().data(list->model()->index(1, 0), Qt::DecorationRole).value<QIcon>().isNull());
    checkRowsHoldTheirCells(list);
    // The design height is a lower limit, and the default font must not push the rows above it.
    if (points == 0)
        QCOMPARE(list->verticalHeader()->defaultSectionSize(), ReportDataListBox::DesignRowHeight);
}

void TestSubscriptionList::rowsFollowAFontChange()
{
    WindowRecords::Adopt(*fixture->window, {WindowRecords::Record({"Netflix"}), WindowRecords::Record({"Hulu"})});
    ReportDataListBox* list = fixture->window->listBox_subs;
    QFont large = defaultFont;
    large.setPointSize(20);
    QApplication::setFont(large);
    // The new font reaches the open window through events, so the test waits for it before it
    // looks at the rows.
    QTRY_COMPARE(list->font().pointSize(), 20);
    QVERIFY(list->verticalHeader()->defaultSectionSize() > ReportDataListBox::DesignRowHeight);
    checkRowsHoldTheirCells(list);

    QApplication::setFont(defaultFont);
    // The rows must shrink again, so the height has to be worked out anew from the font and not
    // merely raised. Row 1 is checked as well, because rows that already exist have to follow and
    // not just the default for new ones.
    QTRY_COMPARE(list->verticalHeader()->defaultSectionSize(), ReportDataListBox::DesignRowHeight);
    QCOMPARE(list->rowHeight(1), ReportDataListBox::DesignRowHeight);
}

// The macro makes the QApplication before the test object, which the defaultFont member needs, as
// it asks the application for its font.
QTEST_MAIN(TestSubscriptionList)
#include "tst_SubscriptionList.moc"
