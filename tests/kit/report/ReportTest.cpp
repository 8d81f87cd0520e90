#include "DateLabelControl.h"
#include "FieldControl.h"
#include "LabelControl.h"
#include "PageNumberLabelControl.h"
#include "PopplerTools.h"
#include "RectangleControl.h"
#include "Report.h"
#include "TableDataset.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Pages of 4 x 3 inches hold a 0.5-inch header, a 0.5-inch footer and eight 0.25-inch rows.
constexpr int RowsPerPage = 8;
const QDate RunDate(2031, 12, 24);

QPageLayout SmallPage()
{
    return {QPageSize(QSizeF(4, 3), QPageSize::Inch, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()};
}

// A price list: heading and date on top, a boxed line per fruit, "Page n" at the bottom.
class PriceList : public Report {
public:
    explicit PriceList(double rowHeight = 0.25)
    {
        ReportSection& header = SetPageHeader(std::make_unique<ReportSection>("Header", 0.5));
        header.Add(std::make_unique<LabelControl>("heading", QRectF(0.1, 0.1, 1.5, 0.3), "Fruit list", ReportFont{}));
        header.Add(std::make_unique<DateLabelControl>("date", QRectF(2.2, 0.1, 1.5, 0.3), ReportFont{}));
        ReportSection& body = SetDetailGroup(std::make_unique<Group>(
            "rows", std::make_unique<ReportSection>("Body", rowHeight))).Detail();
        body.Add(std::make_unique<RectangleControl>("box", QRectF(0.1, 0, 3.8, 0.25), 1));
        body.Add(std::make_unique<FieldControl>("name", QRectF(0.2, 0, 1.5, 0.25), "Name", ReportFont{}));
        body.Add(std::make_unique<FieldControl>("price", QRectF(2.0, 0, 1.5, 0.25), "Price", ReportFont{}));
        ReportSection& footer = SetPageFooter(std::make_unique<ReportSection>("Footer", 0.5));
        footer.Add(std::make_unique<LabelControl>("page", QRectF(2.5, 0.1, 0.6, 0.3), "Page", ReportFont{}));
        footer.Add(std::make_unique<PageNumberLabelControl>("number", QRectF(3.1, 0.1, 0.6, 0.3), ReportFont{}));
    }
};

// The line each row prints, as pdftotext lays it out.
QString RowLine(int row)
{
    return QStringLiteral("Item %1 %2.50").arg(row, 3, 10, QLatin1Char('0')).arg(row);
}

TableDataset Fruits(int count)
{
    QList<QStringList> rows;
    for (int row = 1; row <= count; ++row) {
        const QStringList parts = RowLine(row).split(QLatin1Char(' '));
        rows.append({parts[0] + QLatin1Char(' ') + parts[1], parts[2]});
    }
    return TableDataset({"Name", "Price"}, rows);
}

bool RenderToPdfWriter(const QString& path, const Report& report, Dataset& data, int dotsPerInch = 1200)
{
    QPdfWriter writer(path);
    writer.setResolution(dotsPerInch);
    writer.setPageLayout(SmallPage());
    return report.Run(data, writer, RunDate);
}

bool RenderToPrinter(const QString& path, const Report& report, Dataset& data, int dotsPerInch)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(dotsPerInch);
    printer.setPageLayout(SmallPage());
    return report.Run(data, printer, RunDate);
}

// Whether any pixel of the area is darker than light grey.
bool HasInk(const QImage& picture, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 160)
                return true;
        }
    }
    return false;
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder_.isValid()); }

    void pagination_data();
    void pagination();
    void placesBandsInInchesOnAnyDevice_data();
    void placesBandsInInchesOnAnyDevice();
    void drawsTextInsideItsBox_data();
    void drawsTextInsideItsBox();
    void shrinksTextToFitItsBox_data();
    void shrinksTextToFitItsBox();
    void keepsDataAtItsSize_data();
    void keepsDataAtItsSize();
    void runsOnToTheEdgeOfItsFrame();
    void drawsCaptionsOfAKindAtOneSize_data();
    void drawsCaptionsOfAKindAtOneSize();
    void reportsWhatItCannotDraw_data();
    void reportsWhatItCannotDraw();

private:
    QString PdfPath() const { return folder_.filePath(QStringLiteral("report.pdf")); }

    QTemporaryDir folder_;
};

void ReportTest::pagination_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("no rows: header and footer only") << 0 << 1;
    QTest::newRow("one row") << 1 << 1;
    QTest::newRow("a full page") << RowsPerPage << 1;
    QTest::newRow("one row more than a page") << RowsPerPage + 1 << 2;
    QTest::newRow("a hundred rows") << 100 << 13;
}

// Every page has the header with the given date on top and its number at the bottom, and
// every row comes out once, on a line of its own, in order.
void ReportTest::pagination()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    TableDataset fruits = Fruits(rows);
    QVERIFY(RenderToPdfWriter(PdfPath(), PriceList(), fruits));

    QCOMPARE(PopplerTools::PageCount(PdfPath()), pages);
    const QString heading = QStringLiteral("Fruit list ") + QLocale::system().toString(RunDate, QLocale::ShortFormat);
    QStringList printedRows;
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = PopplerTools::Lines(PdfPath(), page);
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.first(), heading);
        QCOMPARE(lines.last(), QStringLiteral("Page %1").arg(page));
        printedRows += lines.mid(1, lines.size() - 2);
    }
    QStringList expectedRows;
    for (int row = 1; row <= rows; ++row)
        expectedRows << RowLine(row);
    QCOMPARE(printedRows, expectedRows);
}

void ReportTest::placesBandsInInchesOnAnyDevice_data()
{
    QTest::addColumn<bool>("printer");
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("PDF writer, 72 dpi") << false << 72;
    QTest::newRow("PDF writer, 1200 dpi") << false << 1200;
    QTest::newRow("printer, 300 dpi") << true << 300;
    QTest::newRow("printer, 600 dpi") << true << 600;
}

void ReportTest::placesBandsInInchesOnAnyDevice()
{
    QFETCH(bool, printer);
    QFETCH(int, dotsPerInch);
    TableDataset fruits = Fruits(RowsPerPage + 1);
    const PriceList report;
    QVERIFY(printer ? RenderToPrinter(PdfPath(), report, fruits, dotsPerInch)
                    : RenderToPdfWriter(PdfPath(), report, fruits, dotsPerInch));
    QCOMPARE(PopplerTools::PageCount(PdfPath()), 2);

    // In points: the first row's band spans 36 to 54 (0.5 to 0.75 inch), its name field
    // starts at 14.4 (0.2 inch); the footer's label box spans 187.2 to 208.8 down the page.
    const auto words = PopplerTools::Words(PdfPath(), 1);
    const auto item = std::find_if(words.begin(), words.end(), [](const auto& word) { return word.text == "Item"; });
    QVERIFY(item != words.end());
    QVERIFY2(qAbs(item->box.left() - 14.4) < 1.5, qPrintable(QString::number(item->box.left())));
    QVERIFY(item->box.top() >= 36 && item->box.bottom() <= 54);
    const auto page = std::find_if(words.begin(), words.end(), [](const auto& word) { return word.text == "Page"; });
    QVERIFY(page != words.end());
    QVERIFY2(page->box.top() >= 187.2 && page->box.bottom() <= 208.8, qPrintable(QString::number(page->box.top())));

    // The row's box: its left border at 0.1 inch, its right border at 3.9 inches.
    const QImage picture = PopplerTools::Picture(PdfPath(), 1, 100);
    QVERIFY(HasInk(picture, QRect(9, 60, 3, 5)));
    QVERIFY(HasInk(picture, QRect(388, 60, 3, 5)));
    QVERIFY(!HasInk(picture, QRect(0, 60, 7, 5)));
}

void ReportTest::drawsTextInsideItsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("boxAddedAfterText");
    QTest::addColumn<bool>("textShows");
    QTest::newRow("short text") << "Kiwi" << false << true;
    QTest::newRow("text too long even when smaller is cut off")
        << QStringLiteral("Watermelon ").repeated(10) << false << true;
    QTest::newRow("a box added later hides the text") << "Kiwi" << true << false;
}

// A label over a white box at 0.5 to 1.5 inches across, 0.1 to 0.4 down.
void ReportTest::drawsTextInsideItsBox()
{
    QFETCH(QString, text);
    QFETCH(bool, boxAddedAfterText);
    QFETCH(bool, textShows);
    Report report;
    ReportSection& header = report.SetPageHeader(std::make_unique<ReportSection>("Header", 0.5));
    const QRectF box(0.5, 0.1, 1.0, 0.3);
    const auto addBox = [&] { header.Add(std::make_unique<RectangleControl>("box", box, 1)); };
    if (!boxAddedAfterText)
        addBox();
    header.Add(std::make_unique<LabelControl>("label", box, text, ReportFont{"Helvetica", 14, true}));
    if (boxAddedAfterText)
        addBox();
    TableDataset noRows({}, {});
    QVERIFY(RenderToPdfWriter(PdfPath(), report, noRows));

    // At 100 dots per inch the box spans pixels 50 to 150 across and 10 to 40 down.
    const QImage picture = PopplerTools::Picture(PdfPath(), 1, 100);
    QCOMPARE(HasInk(picture, QRect(53, 13, 94, 24)), textShows);
    QVERIFY(!HasInk(picture, QRect(153, 5, 200, 40)));
}

void ReportTest::shrinksTextToFitItsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("fits") << "Fig" << 12.0 << 1200 << false;
    QTest::newRow("too wide") << "Watermelon" << 24.0 << 1200 << true;
    QTest::newRow("too wide, on a coarse device") << "Watermelon" << 24.0 << 72 << true;
    QTest::newRow("too tall") << "Plum" << 40.0 << 1200 << true;
}

// The whole text lies in its box (0.5 to 1.5 inches across, 0.1 to 0.4 down); a text that
// fits keeps its size, whose line is a little higher than its size in points.
void ReportTest::shrinksTextToFitItsBox()
{
    QFETCH(QString, text);
    QFETCH(double, pointSize);
    QFETCH(int, dotsPerInch);
    QFETCH(bool, shrinks);
    Report report;
    ReportSection& header = report.SetPageHeader(std::make_unique<ReportSection>("Header", 0.5));
    header.Add(std::make_unique<LabelControl>("label", QRectF(0.5, 0.1, 1.0, 0.3), text,
                                              ReportFont{"Helvetica", pointSize, false}));
    TableDataset noRows({}, {});
    QVERIFY(RenderToPdfWriter(PdfPath(), report, noRows, dotsPerInch));

    const auto words = PopplerTools::Words(PdfPath(), 1);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words[0].text, text);
    const QRectF box(36, 7.2, 72, 21.6);
    QVERIFY2(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(words[0].box),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(words[0].box.left()).arg(words[0].box.top())
                            .arg(words[0].box.right()).arg(words[0].box.bottom())));
    QCOMPARE(words[0].box.height() < pointSize, shrinks);
}

void ReportTest::keepsDataAtItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dotsPerInch");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "Kiwi" << 1200 << false;
    QTest::newRow("long") << "Watermelon from the south of Spain, by the crate" << 1200 << true;
    QTest::newRow("long, on a coarse device") << "Watermelon from the south of Spain, by the crate" << 72 << true;
    QTest::newRow("one long word") << "Supercalifragilisticexpialidocious" << 1200 << true;
}

// A name too long for its box (0.2 to 1.7 inches across) runs on in the row's frame up to
// the price at 2 inches, ends in "…" at the size of every other field and stops short of the
// price; a short one is drawn as it is. The second row, the same again, comes out the same.
void ReportTest::keepsDataAtItsSize()
{
    QFETCH(QString, name);
    QFETCH(int, dotsPerInch);
    QFETCH(bool, cut);
    TableDataset rows({"Name", "Price"}, {{name, "2.50"}, {name, "2.50"}});
    QVERIFY(RenderToPdfWriter(PdfPath(), PriceList(), rows, dotsPerInch));

    // In points: the rows span 36 to 54 and 54 to 72 down, the name's room 14.4 to 143 across.
    const double boxRight = 143;
    const auto words = PopplerTools::Words(PdfPath(), 1);
    QList<double> heights;
    for (const double top : {36.0, 54.0}) {
        QStringList nameWords;
        double lastRight = 0;
        for (const PopplerTools::Word& word : words) {
            if (word.box.top() < top || word.box.bottom() > top + 18)
                continue;
            heights << word.box.height();
            if (word.box.left() < 144) {
                nameWords << word.text;
                lastRight = word.box.right();
                QVERIFY2(lastRight <= boxRight + 0.5, qPrintable(word.text + " ends at " + QString::number(lastRight)));
            }
        }
        const QString drawn = nameWords.join(QLatin1Char(' '));
        if (cut) {
            QVERIFY2(drawn.endsWith(QChar(0x2026)), qPrintable(drawn));
            QVERIFY2(name.startsWith(drawn.chopped(1).trimmed()), qPrintable(drawn));
            // Cut at the box's edge, not well before it.
            QVERIFY2(lastRight > boxRight - 12, qPrintable(QString::number(lastRight)));
        } else {
            QCOMPARE(drawn, name);
        }
    }
    // Names and prices at one size: the font's, whose line is a little higher than its size
    // in points.
    QVERIFY(heights.size() >= 4);
    for (double height : heights) {
        QVERIFY2(qAbs(height - heights.first()) < 0.05, qPrintable(QString::number(height)));
        QVERIFY(height >= 12);
    }
}

// A date a little wider than its box, alone in its frame (0.1 to 1.5 inches across), runs on
// to the frame's edge whole instead of losing its last digits.
void ReportTest::runsOnToTheEdgeOfItsFrame()
{
    Report report;
    ReportSection& body = report.SetDetailGroup(std::make_unique<Group>(
        "rows", std::make_unique<ReportSection>("Body", 0.25))).Detail();
    body.Add(std::make_unique<RectangleControl>("frame", QRectF(0.1, 0, 1.4, 0.25), 1));
    const auto* date = body.Add(std::make_unique<FieldControl>("date", QRectF(0.2, 0, 0.6, 0.25), "Date",
                                                               ReportFont{"Helvetica", 12, false}));
    const QString text = QStringLiteral("02/15/2024");
    QVERIFY(QFontMetricsF(date->Font().ToQFont()).horizontalAdvance(text) > 0.6 * 72);
    TableDataset rows({"Date"}, {{text}});
    QVERIFY(RenderToPdfWriter(PdfPath(), report, rows));

    const auto words = PopplerTools::Words(PdfPath(), 1);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words[0].text, text);
    QVERIFY2(words[0].box.right() < 1.5 * 72, qPrintable(QString::number(words[0].box.right())));
}

void ReportTest::drawsCaptionsOfAKindAtOneSize_data()
{
    QTest::addColumn<int>("dotsPerInch");
    QTest::newRow("1200 dpi") << 1200;
    QTest::newRow("72 dpi") << 72;
}

// Three headings of 14 points in boxes 0.9 inch wide, where "Payment Gateway" needs a
// smaller size: all three take the size at which it just fits. A caption of another kind
// that fits keeps its size.
void ReportTest::drawsCaptionsOfAKindAtOneSize()
{
    QFETCH(int, dotsPerInch);
    Report report;
    ReportSection& header = report.SetPageHeader(std::make_unique<ReportSection>("Header", 0.5));
    const ReportFont font{"Helvetica", 14, true};
    std::vector<const TextControl*> headings;
    const QStringList captions{"Name", "Payment Gateway", "Cost"};
    for (int column = 0; column < captions.size(); ++column) {
        const QRectF box(0.1 + column, 0.1, 0.9, 0.3);
        headings.push_back(header.Add(std::make_unique<LabelControl>(captions[column], box, captions[column], font)));
    }
    report.DrawAtOneSize(headings);
    header.Add(std::make_unique<LabelControl>("total", QRectF(3.1, 0.1, 0.8, 0.3), "Total", font));
    TableDataset noRows({}, {});
    QVERIFY(RenderToPdfWriter(PdfPath(), report, noRows, dotsPerInch));

    QMap<QString, QRectF> boxes;
    for (const PopplerTools::Word& word : PopplerTools::Words(PdfPath(), 1))
        boxes.insert(word.text, word.box);
    QCOMPARE(boxes.keys(), QStringList({"Cost", "Gateway", "Name", "Payment", "Total"}));
    const double shared = boxes["Payment"].height();
    for (const char* word : {"Name", "Gateway", "Cost"})
        QVERIFY2(qAbs(boxes[word].height() - shared) < 0.05, qPrintable(word));
    QVERIFY(shared < 14);
    // "Payment Gateway" lies in its box (79.2 to 144 points across) and nearly fills it.
    QVERIFY(boxes["Payment"].left() >= 79.2 - 0.5);
    QVERIFY2(boxes["Gateway"].right() <= 144 + 0.5 && boxes["Gateway"].right() > 144 - 8,
             qPrintable(QString::number(boxes["Gateway"].right())));
    QVERIFY(boxes["Total"].height() >= 14);
}

void ReportTest::reportsWhatItCannotDraw_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<double>("rowHeight");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QString>("warning");
    QTest::newRow("rows fit") << "" << 0.25 << 3 << true << "";
    QTest::newRow("a row taller than the space for rows") << "" << 2.5 << 3 << false << "";
    QTest::newRow("no rows to place") << "" << 2.5 << 0 << true << "";
    QTest::newRow("device cannot be opened") << "missing/" << 0.25 << 3 << false
                                             << "QPainter::begin(): Returned false";
}

void ReportTest::reportsWhatItCannotDraw()
{
    QFETCH(QString, folder);
    QFETCH(double, rowHeight);
    QFETCH(int, rows);
    QFETCH(bool, drawn);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    TableDataset fruits = Fruits(rows);
    const QString path = folder_.filePath(folder + QStringLiteral("report.pdf"));
    QCOMPARE(RenderToPdfWriter(path, PriceList(rowHeight), fruits), drawn);
}

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
