#include "../support/RecordTexts.h"
#include "CsvExtraColumns.h"
#include "CsvReader.h"
#include "CsvWriter.h"
#include "Fields.h"
#include "WorkbookDump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// LibreOffice's first start in a new profile takes a while, more so on a busy machine.
constexpr int ConversionTimeoutMs = 240 * 1000;

// How Calc reads our file: comma-separated (44), double quotes (34), UTF-8 (76), from line 1,
// and every one of the sixteen columns as Text (format 2). Without the column formats Calc takes
// 02/18/2024 for a date and writes it back as 02/18/24, drops the zeros of 0012 and computes
// =1+1; as text every cell comes back as written.
const QString ReadAsText =
    QStringLiteral("CSV:44,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2/7/2/8/2/9/2/10/2/11/2/12/2/13/2/14/2/15/2/16/2");
constexpr int Columns = int(Field::Count + CsvExtraColumns::Count);
// As a user opens the file: Calc finds the type of each cell, and dates become date cells.
const QString ReadDetectingTypes = QStringLiteral("CSV:44,34,76,1");

// Calc's CSV export: the separator, double quotes, UTF-8, from line 1.
QString calcCsv(char separator)
{
    return QStringLiteral("csv:Text - txt - csv (StarCalc):%1,34,76,1").arg(int(separator));
}

RecordPtr record(std::initializer_list<std::string_view> fields)
{
    return std::make_shared<SubscriptionRecord>(fields);
}

// A data file's line, with the fields after the ninth as it writes them.
RecordPtr recordOf(const std::string& line)
{
    return std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(line));
}

QList<QStringList> textsOf(const RecordList& records)
{
    QList<QStringList> texts;
    for (const RecordPtr& record : records)
        texts.append(RecordTexts(*record));
    return texts;
}

}  // namespace

// Our CSV file goes into a LibreOffice Calc workbook and comes out of it again as CSV, with
// commas or with semicolons; read back, it holds the same subscriptions.
class TestCsvSpreadsheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void comesBackFromCalc_data();
    void comesBackFromCalc();
    void datesComeBackFromDateCells();
    void formulasStayText();

private:
    // Runs soffice to convert `source` into `outdir`; the converted file's path.
    QString convert(const QStringList& options, const QString& source, const QString& format, const QString& outdir);

    QTemporaryDir directory;
    QString workbook;
    RecordList records;
    QList<QStringList> readBack;  // the records as the list stores them
};

void TestCsvSpreadsheet::initTestCase()
{
    QVERIFY2(QFileInfo(VANTRELL_SOFFICE).isExecutable(),
             "LibreOffice's soffice is needed (Debian: libreoffice-calc-nogui); found: " VANTRELL_SOFFICE);
    QVERIFY(directory.isValid());
    // The fields after the ninth as the import writes them back, so the texts compare.
    records = {recordOf("Caf\xC3\xA9 \xE2\x98\x95\tStreaming\tSay \"hi\"\ta;b\t$1,249.99\tMonthly\t02/18/2024\t"
                        "03/18/2024\tNo\tnote=Two lines,\\nthe second \"quoted\"; \\\\ and \xE2\x82\xAC\t"
                        "url=https://example.org/a?b=1,2\tends=06/30/2027\tnotice=2 weeks\tremind=7,3,0\t"
                        "paid=02/18/2024 $15.49\tpaid=01/18/2024 $15.49\tprice=01/01/2024 \xE2\x82\xAC" "13.99"),
               record({"Netflix", "", "", "", "$15.49", "Annually", "", "0012", ""}),
               recordOf("=1+1\t-5\tTRUE\t1e5\t12:30\tEvery 2 Weeks\t2024-01-02\tHulu, Live\tYes\tnote=+1 more\t"
                        "remind=off")};
    readBack = textsOf(records);
    readBack[2][6] = "01/02/2024";  // the ISO date in the form the list stores
    const QString ours = directory.filePath("ours.csv");
    CsvWriter::WriteFile(ours, records);
    workbook = convert({"--infilter=" + ReadAsText}, ours, "xlsx", directory.filePath("workbook"));
    QVERIFY(!workbook.isEmpty());
}

void TestCsvSpreadsheet::comesBackFromCalc_data()
{
    QTest::addColumn<int>("separator");
    QTest::newRow("commas") << int(',');
    QTest::newRow("semicolons") << int(';');
}

void TestCsvSpreadsheet::comesBackFromCalc()
{
    QFETCH(int, separator);
    const QString fromCalc =
        convert({}, workbook, calcCsv(char(separator)), directory.filePath(QString::number(separator)));
    QVERIFY(!fromCalc.isEmpty());
    const CsvReader::Outcome read = CsvReader::ReadFile(fromCalc);
    QVERIFY(read.unreadable.empty());
    QVERIFY(read.unreadableValues.empty());
    QCOMPARE(textsOf(read.records), readBack);
}

// Calc saves a date cell in the short US form, "12/28/26"; read back, it is the date written.
void TestCsvSpreadsheet::datesComeBackFromDateCells()
{
    const RecordList dated{
        recordOf("Netflix\tStreaming\tBrowser\tCard\t$15.49\tMonthly\t12/28/2026\t01/28/2027\tNo\tends=06/30/2027\t"
                 "notice=30 days\tremind=7,3,0\tprice=12/28/2026 $15.49"),
        record({"Rent", "Bill", "Bank", "Card", "$900.00", "Monthly", "02/29/2028", "03/01/2099", "Yes"}),
        record({"Water", "Bill", "City", "Card", "$46.75", "Annually", "", "01/05/2000", "Yes"})};
    const QString ours = directory.filePath("dated.csv");
    CsvWriter::WriteFile(ours, dated);
    const QString fromCalc =
        convert({"--infilter=" + ReadDetectingTypes}, ours, calcCsv(','), directory.filePath("detected"));
    QVERIFY(!fromCalc.isEmpty());
    QFile saved(fromCalc);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QVERIFY2(text.contains(",12/28/26,01/28/27,"), "Calc kept the dates as text");
    QVERIFY2(text.contains(",06/30/27,"), "Calc kept the end date as text");
    const CsvReader::Outcome read = CsvReader::ReadFile(fromCalc);
    QVERIFY(read.unreadable.empty());
    QVERIFY(read.unreadableDates.empty());
    QVERIFY(read.unreadableValues.empty());
    QCOMPARE(textsOf(read.records), textsOf(dated));
}

// Opened as a user opens it, no field of ours runs as a formula.
void TestCsvSpreadsheet::formulasStayText()
{
    const RecordList formulas{
        record({"=HYPERLINK(\"http://example.org/?\"&B2,\"Click\")", "+1", "-5", "@SUM(A1)", "=3*3"}),
        recordOf("=1+2\t-Choose-\t\t\t-$5.00\tMonthly\t\t\t'=1\tnote==SUM(A1)\turl=@home")};
    const QString ours = directory.filePath("formulas.csv");
    CsvWriter::WriteFile(ours, formulas);
    const QString opened =
        convert({"--infilter=" + ReadDetectingTypes}, ours, "xlsx", directory.filePath("formulas"));
    QVERIFY(!opened.isEmpty());
    const WorkbookDump sheet = WorkbookDump::Read(opened);
    for (int row = 1; row <= int(formulas.size()); ++row)
        for (int column = 0; column < Columns; ++column) {
            const WorkbookDump::Cell cell = sheet.CellAt(column, row);
            QVERIFY2(cell.type != "f", qPrintable(QString("a formula at (%1, %2): %3").arg(column).arg(row).arg(cell.text)));
        }
    QCOMPARE(sheet.CellAt(0, 2).text, QString("'=1+2"));
    QCOMPARE(sheet.CellAt(int(Field::Count + CsvExtraColumns::Notes), 2).text, QString("'=SUM(A1)"));
}

QString TestCsvSpreadsheet::convert(const QStringList& options, const QString& source, const QString& format,
                                    const QString& outdir)
{
    // A profile of its own, so no running LibreOffice or user settings take part.
    const QString profile = QUrl::fromLocalFile(directory.filePath("profile")).toString();
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    // Calc reads and writes date cells in its locale's form; our files hold US dates.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "en_US.UTF-8");
    soffice.setProcessEnvironment(environment);
    soffice.start(VANTRELL_SOFFICE, QStringList{"-env:UserInstallation=" + profile, "--headless", "--norestore"}
                                        + options + QStringList{"--convert-to", format, "--outdir", outdir, source});
    if (!soffice.waitForFinished(ConversionTimeoutMs)) {
        soffice.kill();
        soffice.waitForFinished();
        qWarning("soffice did not finish: %s", soffice.readAll().constData());
        return {};
    }
    const QString converted =
        QDir(outdir).filePath(QFileInfo(source).completeBaseName() + '.' + format.section(':', 0, 0));
    if (soffice.exitCode() != 0 || !QFileInfo::exists(converted)) {
        qWarning("soffice failed (%d): %s", soffice.exitCode(), soffice.readAll().constData());
        return {};
    }
    return converted;
}

QTEST_GUILESS_MAIN(TestCsvSpreadsheet)
#include "tst_CsvSpreadsheet.moc"
