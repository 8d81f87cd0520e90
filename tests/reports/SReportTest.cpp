/*
 * Checks the layout of SReport: its three sections, the controls in them, and that texts, boxes
 * and columns do not collide or run off the page. Nearly all tests read one shared, constant
 * report and compare boxes in inches; the last one prints three rows to a PDF and reads the text
 * back. Helpers in the unnamed namespace pick a section, gather its controls by type and put them
 * into words. Checks that repeat per section or per field take their rows from a matching _data
 * slot.
 */
#include "PopplerTools.h"
#include "PrintedReport.h"
#include "SReport.h"
#include "SubscriptionTable.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// Lets a test data column carry the pointer. The macro specialises a Qt template, so it has to
// stand outside every namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(const ReportControl*)

namespace {

enum class Section { PageHeader, Body, PageFooter };

// The reference points into the report, which must outlive it.
const ReportSection& SectionOf(const SReport& report, Section section)
{
    switch (section) {
    case Section::PageHeader:
        return *report.PageHeader();
    case Section::Body:
        return report.DetailGroup()->Detail();
    case Section::PageFooter:
        return *report.PageFooter();
    }
    // The switch returns for every Section there is. A new value needs its own case, because
    // reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

// What a control shows and how, in the words of the template.
QString Describe(const ReportControl& control)
{
    // Boxes are handled first because they have no font; everything below is described as a text.
    if (const auto* box = dynamic_cast<const RectangleControl*>(&control))
        return QStringLiteral("box, border %1, %2 on %3")
            .arg(box->BorderWidth())
            .arg(box->BorderColor().name(), box->FillColor().name());
    QString content;
    if (const auto* label = dynamic_cast<const LabelControl*>(&control))
        content = QStringLiteral("label \"%1\"").arg(label->Caption());
    else if (const auto* field = dynamic_cast<const FieldControl*>(&control))
        content = QStringLiteral("field \"%1\"").arg(field->DataField());
    else if (dynamic_cast<const DateLabelControl*>(&control))
        content = QStringLiteral("date");
    else if (dynamic_cast<const PageNumberLabelControl*>(&control))
        content = QStringLiteral("page number");
    // The cast is to a reference, so a control that is neither a box nor a text throws
    // std::bad_cast here instead of being described wrongly.
    const ReportFont& font = dynamic_cast<const TextControl&>(control).Font();
    // A bold 16 point label comes out as: label "Expires", Helvetica 16 bold. Without bold,
    // nothing follows the size.
    return QStringLiteral("%1, %2 %3%4").arg(content, font.family).arg(font.pointSize).arg(font.bold ? " bold" : "");
}

// The landscape page of the PDF export, 758 x 578 points, in inches.
const QSizeF Page(758.0 / 72, 578.0 / 72);

// The match is by dynamic_cast, so asking for a base class finds its derived controls too:
// TextControl gathers labels, fields, dates and page numbers together. The section's order is
// kept, and the pointers stay owned by the section.
template <class Control>
QList<const Control*> ControlsOf(const ReportSection& section)
{
    QList<const Control*> found;
    for (const auto& control : section.Controls()) {
        if (const auto* wanted = dynamic_cast<const Control*>(control.get()))
            found << wanted;
    }
    return found;
}

// Gives the first label in the page header with exactly this caption, or null when there is none,
// which callers must check before use.
const LabelControl* HeadingOf(const SReport& report, const QString& caption)
{
    for (const LabelControl* label : ControlsOf<LabelControl>(*report.PageHeader())) {
        if (label->Caption() == caption)
            return label;
    }
    return nullptr;
}

// The boxes of a section that hold the whole of the box.
QList<const RectangleControl*> BoxesAround(const ReportSection& section, const QRectF& inner)
{
    // A box whose edge coincides with the edge of the inner box still counts as holding it; one
    // that cuts through it does not.
    QList<const RectangleControl*> around;
    for (const RectangleControl* box : ControlsOf<RectangleControl>(section)) {
        if (box->Box().contains(inner))
            around << box;
    }
    return around;
}

QString Describe(const QRectF& box)
{
    return QStringLiteral("(%1, %2) to (%3, %4)").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
}

}  // namespace

// Needed for the column of fields in eachFieldSitsInItsColumn_data, as a pointer to a derived
// class is a separate type to Qt.
Q_DECLARE_METATYPE(const FieldControl*)

class SReportTest : public QObject {
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void bodyIsTheDetailOfItsGroup();
    void controls_data();
    void controls();
    void noTwoTextsOverlap_data();
    void noTwoTextsOverlap();
    void noBoxHidesAText_data();
    void noBoxHidesAText();
    void eachFieldSitsInItsColumn_data();
    void eachFieldSitsInItsColumn();
    void columnsRunInTheListsOrder();
    void bandsFitThePage_data();
    void bandsFitThePage();
    void printsTheListOnAPrinter();

private:
    // Test rows hold pointers to controls inside this report, taken in the _data slots and used
    // later in the tests. It lives as long as the test object, so they stay valid.
    const SReport report_;
};

void SReportTest::sections_data()
{
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("controls");
    QTest::newRow("page header") << Section::PageHeader << "PageHeader" << 0.53 << 21;
    QTest::newRow("body") << Section::Body << "Body" << 0.25 << 18;
    // The footer's two controls are the page number and the "Page #" caption before it.
    QTest::newRow("page footer") << Section::PageFooter << "PageFooter" << 0.76 << 2;
}

void SReportTest::sections()
{
    QFETCH(Section, section);
    QFETCH(QString, name);
    QFETCH(double, height);
    QFETCH(int, controls);
    const ReportSection& found = SectionOf(report_, section);
    QCOMPARE(found.Name(), name);
    // QCOMPARE compares doubles with a small tolerance, so a height need not match to the last
    // bit.
    QCOMPARE(found.Height(), height);
    QCOMPARE(found.Controls().size(), size_t(controls));
}

void SReportTest::bodyIsTheDetailOfItsGroup()
{
    QCOMPARE(report_.DetailGroup()->Name(), QStringLiteral("detailGroup"));
}

void SReportTest::controls_data()
{
    QTest::addColumn<const ReportControl*>("member");
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("look");
    const SReport& r = report_;
    // Only the border width is left open: frame.arg(2) gives "box, border 2, #000000 on #ffffff".
    const QString frame = QStringLiteral("box, border %1, #000000 on #ffffff");
    // The cast is needed in every row, since the type streamed in must be exactly the column's
    // type and a pointer to the derived class is not.
    QTest::newRow("header box") << static_cast<const ReportControl*>(r.RectangleShape16) << Section::PageHeader
        << "RectangleShape16" << frame.arg(2);
    QTest::newRow("date") << static_cast<const ReportControl*>(r.DateLabel1) << Section::PageHeader
        << "DateLabel1" << "date, Helvetica 18 bold";
    QTest::newRow("title") << static_cast<const ReportControl*>(r.lblTitle) << Section::PageHeader
        << "lblTitle" << "label \"Vantrell Subscriptions\", Helvetica 20 bold";
    QTest::newRow("box below the header") << static_cast<const ReportControl*>(r.RectangleShape12) << Section::PageHeader
        << "RectangleShape12" << frame.arg(1);
    QTest::newRow("heading") << static_cast<const ReportControl*>(r.lblExpires) << Section::PageHeader
        << "lblExpires" << "label \"Expires\", Helvetica 16 bold";
    QTest::newRow("body box") << static_cast<const ReportControl*>(r.RectangleShape19) << Section::Body
        << "RectangleShape19" << frame.arg(1);
    QTest::newRow("payment gateway") << static_cast<const ReportControl*>(r.fldPaymentGateway) << Section::Body
        << "fldPaymentGateway" << "field \"Payment Gateway\", Helvetica 12";
    QTest::newRow("type") << static_cast<const ReportControl*>(r.fldType) << Section::Body
        << "fldType" << "field \"Type\", Helvetica 12";
    QTest::newRow("page number") << static_cast<const ReportControl*>(r.PageNumberLabel1) << Section::PageFooter
        << "PageNumberLabel1" << "page number, Helvetica 18 bold";
    QTest::newRow("page caption") << static_cast<const ReportControl*>(r.lblPage) << Section::PageFooter
        << "lblPage" << "label \"Page #\", Helvetica 18 bold";
}

// A member is the control of its name in its section, and shows what its name says.
void SReportTest::controls()
{
    QFETCH(const ReportControl*, member);
    QFETCH(Section, section);
    QFETCH(QString, name);
    QFETCH(QString, look);
    const auto& controls = SectionOf(report_, section).Controls();
    const auto named = std::find_if(controls.begin(), controls.end(),
                                    [&](const auto& control) { return control->Name() == name; });
    // Must come before the iterator is used, as a name that is not in the section leaves it at the
    // end.
    QVERIFY(named != controls.end());
    // Compares addresses: a different control with the same name and look would not pass.
    QCOMPARE(named->get(), member);
    QCOMPARE(Describe(*member), look);
}

void SReportTest::noTwoTextsOverlap_data()
{
    QTest::addColumn<Section>("section");
    QTest::newRow("page header") << Section::PageHeader;
    QTest::newRow("body") << Section::Body;
    QTest::newRow("page footer") << Section::PageFooter;
}

// Texts that overlap would print over each other.
void SReportTest::noTwoTextsOverlap()
{
    QFETCH(Section, section);
    const QList<const TextControl*> texts = ControlsOf<TextControl>(SectionOf(report_, section));
    // The inner loop starts after the outer one, so each pair is tested once and no text is
    // compared with itself. Boxes that merely share an edge do not intersect.
    for (qsizetype first = 0; first < texts.size(); ++first) {
        for (qsizetype second = first + 1; second < texts.size(); ++second) {
            QVERIFY2(!texts[first]->Box().intersects(texts[second]->Box()),
                     qPrintable(texts[first]->Name() + " overlaps " + texts[second]->Name()));
        }
    }
}

void SReportTest::noBoxHidesAText_data()
{
    // The same three sections are needed here, so the rows are borrowed from the other test.
    noTwoTextsOverlap_data();
}

// Boxes are filled: one drawn after a text that it covers would hide that text.
void SReportTest::noBoxHidesAText()
{
    QFETCH(Section, section);
    const auto& controls = SectionOf(report_, section).Controls();
    for (size_t text = 0; text < controls.size(); ++text) {
        if (!dynamic_cast<const TextControl*>(controls[text].get()))
            continue;
        // Controls are drawn in list order, so only those after the text can cover it; a box
        // before it is its background. Any overlap fails, even a partial one.
        for (size_t later = text + 1; later < controls.size(); ++later) {
            const auto* box = dynamic_cast<const RectangleControl*>(controls[later].get());
            QVERIFY2(!box || !box->Box().intersects(controls[text]->Box()),
                     qPrintable(controls[later]->Name() + " hides " + controls[text]->Name()));
        }
    }
}

void SReportTest::eachFieldSitsInItsColumn_data()
{
    QTest::addColumn<const FieldControl*>("field");
    // Rows come from the report itself, so a field added to the body is checked without a change
    // here.
    for (const FieldControl* field : ControlsOf<FieldControl>(report_.DetailGroup()->Detail()))
        QTest::newRow(qPrintable(field->DataField())) << field;
}

// A row's value lies inside its own cell, and under the boxed heading of the same name,
// so that the columns line up down the page.
void SReportTest::eachFieldSitsInItsColumn()
{
    QFETCH(const FieldControl*, field);
    const QList<const RectangleControl*> cells = BoxesAround(report_.DetailGroup()->Detail(), field->Box());
    // No box means the field sticks out of its cell, and more than one means that cells overlap or
    // are nested. Either fails, with the count and the field's position in the message.
    QVERIFY2(cells.size() == 1, qPrintable(QStringLiteral("%1 boxes hold %2").arg(cells.size()).arg(Describe(field->Box()))));
    const LabelControl* heading = HeadingOf(report_, field->DataField());
    QVERIFY2(heading, "no heading of the field's name");
    const QList<const RectangleControl*> headingBoxes = BoxesAround(*report_.PageHeader(), heading->Box());
    // The heading must also sit in exactly one box, which makes front() on the next line valid and
    // leaves no doubt about which box bounds the column.
    QCOMPARE(headingBoxes.size(), 1);
    const QRectF headingBox = headingBoxes.front()->Box();
    // Only left and right are compared. The heading and the field are in different sections, each
    // measured from its own top, so their vertical positions say nothing about each other.
    QVERIFY2(field->Box().left() >= headingBox.left() && field->Box().right() <= headingBox.right(),
             qPrintable(Describe(field->Box()) + " is not under " + Describe(headingBox)));
}

// The report's columns, left to right, are the list's nine.
void SReportTest::columnsRunInTheListsOrder()
{
    // Takes the list by value, so sorting changes only the copy. The order in which controls were
    // added does not matter, only where they stand on the page.
    const auto leftToRight = [](auto controls) {
        std::sort(controls.begin(), controls.end(), [](const auto* a, const auto* b) { return a->Left() < b->Left(); });
        return controls;
    };
    QStringList fields;
    for (const FieldControl* field : leftToRight(ControlsOf<FieldControl>(report_.DetailGroup()->Detail())))
        fields << field->DataField();
    // Comparing whole lists checks the number of columns as well as their names and order.
    QCOMPARE(fields, SubscriptionTable::NineHeadings);
    QStringList headings;
    for (const LabelControl* label : leftToRight(ControlsOf<LabelControl>(*report_.PageHeader()))) {
        // The title is also a label in the page header but heads no column, so it is left out by
        // address.
        if (label != report_.lblTitle)
            headings << label->Caption();
    }
    QCOMPARE(headings, SubscriptionTable::NineHeadings);
}

void SReportTest::bandsFitThePage_data()
{
    QTest::addColumn<Section>("section");
    // False drops only the vertical check; the controls must still fit across the page.
    QTest::addColumn<bool>("withinItsBand");
    // The box below the header hangs into the first row's band by design.
    QTest::newRow("page header") << Section::PageHeader << false;
    QTest::newRow("body") << Section::Body << true;
    QTest::newRow("page footer, with \"Page #\"") << Section::PageFooter << true;
}

// Every control lies across the page; the rows, and the footer at the page's bottom, stay
// in their bands, so nothing runs off the page or into the next band.
void SReportTest::bandsFitThePage()
{
    QFETCH(Section, section);
    QFETCH(bool, withinItsBand);
    const ReportSection& band = SectionOf(report_, section);
    QVERIFY(band.Height() < Page.height());
    for (const auto& control : band.Controls()) {
        const QRectF& box = control->Box();
        const QString where = control->Name() + " at " + Describe(box);
        // The page is 758 / 72, about 10.53 inches wide, and a control may touch either edge but
        // not cross it.
        QVERIFY2(box.left() >= 0 && box.right() <= Page.width(), qPrintable(where));
        if (withinItsBand)
            QVERIFY2(box.top() >= 0 && box.bottom() <= band.Height(), qPrintable(where));
    }
}

void SReportTest::printsTheListOnAPrinter()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Letter in landscape is 11 by 8.5 inches, a little larger than the exported page the layout
    // is measured against.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    const QDate today(2030, 6, 1);

    QVERIFY(PrintedReport::Print(SubscriptionTable::Of(3, today), printer));

    const QStringList lines = PopplerTools::Lines(pdf);
    // Each printed line is expected as one string, with title and date together because they share
    // a line. The rows are built with the same printer, since its font metrics decide where a wide
    // value is cut short. Row 3 is the one whose Auto Renews value differs, as 3 divides by 3. The
    // date follows the system's locale, so it is formatted here rather than written out.
    const QStringList expected{
        QStringLiteral("Vantrell Subscriptions ") + QLocale::system().toString(today, QLocale::ShortFormat),
        SubscriptionTable::Headings, SubscriptionTable::Line(1, printer), SubscriptionTable::Line(2, printer),
        SubscriptionTable::Line(3, printer), QStringLiteral("Page # 1")};
    QCOMPARE(lines, expected);
}

// Supplies main() with the application object that fonts and QPrinter need. The class with
// Q_OBJECT is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(SReportTest)
#include "SReportTest.moc"
