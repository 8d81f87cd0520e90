#include "PopplerTools.h"
#include "PrintedReport.h"
#include "SReport.h"
#include "SubscriptionTable.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(const ReportControl*)

namespace {

enum class Section { PageHeader, Body, PageFooter };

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
    Q_UNREACHABLE();
}

// What a control shows and how, in the words of the template.
QString Describe(const ReportControl& control)
{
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
    const ReportFont& font = dynamic_cast<const TextControl&>(control).Font();
    return QStringLiteral("%1, %2 %3%4").arg(content, font.family).arg(font.pointSize).arg(font.bold ? " bold" : "");
}

}  // namespace

class SReportTest : public QObject {
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void bodyIsTheDetailOfItsGroup();
    void controls_data();
    void controls();
    void printsTheListOnAPrinter();

private:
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
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QString>("look");
    const SReport& r = report_;
    const QString frame = QStringLiteral("box, border %1, #000000 on #ffffff");
    QTest::newRow("first header box") << static_cast<const ReportControl*>(r.RectangleShape16) << Section::PageHeader
        << 0 << "RectangleShape16" << QRectF(8.18, 0.28, 0.94, 0.25) << frame.arg(2);
    QTest::newRow("date") << static_cast<const ReportControl*>(r.DateLabel1) << Section::PageHeader
        << 13 << "DateLabel1" << QRectF(1.68, 0.04, 0.75, 0.19) << "date, Helvetica 18 bold";
    QTest::newRow("title") << static_cast<const ReportControl*>(r.lblTitle) << Section::PageHeader
        << 14 << "lblTitle" << QRectF(0.21, 0.0, 1.38, 0.24) << "label \"Vantrell Subscriptions\", Helvetica 20 bold";
    QTest::newRow("box below the header") << static_cast<const ReportControl*>(r.RectangleShape12) << Section::PageHeader
        << 15 << "RectangleShape12" << QRectF(5.97, 0.53, 0.69, 0.22) << frame.arg(1);
    QTest::newRow("last heading") << static_cast<const ReportControl*>(r.lblExpires) << Section::PageHeader
        << 20 << "lblExpires" << QRectF(9.18, 0.3, 1.0, 0.2) << "label \"Expires\", Helvetica 16 bold";
    QTest::newRow("first body box") << static_cast<const ReportControl*>(r.RectangleShape19) << Section::Body
        << 0 << "RectangleShape19" << QRectF(9.1, 0.0, 1.12, 0.25) << frame.arg(1);
    QTest::newRow("payment gateway") << static_cast<const ReportControl*>(r.fldPaymentGateway) << Section::Body
        << 10 << "fldPaymentGateway" << QRectF(3.62, 0.02, 1.1, 0.21) << "field \"Payment Gateway\", Helvetica 12";
    QTest::newRow("type, the lower field") << static_cast<const ReportControl*>(r.fldType) << Section::Body
        << 12 << "fldType" << QRectF(1.46, 0.02, 1.0, 0.2) << "field \"Type\", Helvetica 12";
    QTest::newRow("box between fields") << static_cast<const ReportControl*>(r.RectangleShape17) << Section::Body
        << 15 << "RectangleShape17" << QRectF(8.18, 0.0, 0.94, 0.25) << frame.arg(1);
    QTest::newRow("page number") << static_cast<const ReportControl*>(r.PageNumberLabel1) << Section::PageFooter
        << 0 << "PageNumberLabel1" << QRectF(9.25, 0.22, 0.85, 0.19) << "page number, Helvetica 18 bold";
    QTest::newRow("page caption") << static_cast<const ReportControl*>(r.lblPage) << Section::PageFooter
        << 1 << "lblPage" << QRectF(8.72, 0.22, 0.48, 0.19) << "label \"Page #\", Helvetica 18 bold";
}

// A control sits at its place in its section's drawing order and is the member of its name.
void SReportTest::controls()
{
    QFETCH(const ReportControl*, member);
    QFETCH(Section, section);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QRectF, box);
    QFETCH(QString, look);
    const ReportControl& control = *SectionOf(report_, section).Controls().at(position);
    QCOMPARE(&control, member);
    QCOMPARE(control.Name(), name);
    QCOMPARE(control.Box(), box);
    QCOMPARE(Describe(control), look);
}

void SReportTest::printsTheListOnAPrinter()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    TableDataset list = SubscriptionTable::Of(3);

    QVERIFY(PrintedReport::Print(list, printer, QDate(2030, 6, 1)));

    const QStringList lines = PopplerTools::Lines(pdf);
    const QStringList expected{SubscriptionTable::Headings, SubscriptionTable::Line(1),
                               SubscriptionTable::Line(2), SubscriptionTable::Line(3), QStringLiteral("Page # 1")};
    QCOMPARE(lines.mid(1), expected);
}

QTEST_MAIN(SReportTest)
#include "SReportTest.moc"
