#include "../support/RecordTexts.h"
#include "CsvReader.h"
#include "CsvWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// LibreOffice's first start in a new profile takes a while, more so on a busy machine.
constexpr int ConversionTimeoutMs = 240 * 1000;

// How Calc reads our file: comma-separated (44), double quotes (34), UTF-8 (76), from line 1,
// and every one of the nine columns as Text (format 2). Without the column formats Calc takes
// 02/18/2024 for a date and writes it back as 02/18/24, drops the zeros of 0012 and computes
// =1+1; as text every cell comes back as written.
const QString ReadAsText = QStringLiteral("CSV:44,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2/7/2/8/2/9/2");

RecordPtr record(std::initializer_list<std::string_view> fields)
{
    return std::make_shared<SubscriptionRecord>(fields);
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

private:
    // Runs soffice to convert `source` into `outdir`; the converted file's path.
    QString convert(const QStringList& options, const QString& source, const QString& format, const QString& outdir);

    QTemporaryDir directory;
    QString workbook;
    RecordList records;
};

void TestCsvSpreadsheet::initTestCase()
{
    QVERIFY2(QFileInfo(VANTRELL_SOFFICE).isExecutable(),
             "LibreOffice's soffice is needed (Debian: libreoffice-calc-nogui); found: " VANTRELL_SOFFICE);
    QVERIFY(directory.isValid());
    records = {record({"Caf\xC3\xA9 \xE2\x98\x95", "Streaming", "Say \"hi\"", "a;b", "$1,249.99", "Monthly",
                       "02/18/2024", "03/18/2024", "No"}),
               record({"Netflix", "", "", "", "$15.49", "Annually", "", "0012", ""}),
               record({"=1+1", "-5", "TRUE", "1e5", "12:30", "Every 2 Weeks", "2024-01-02", "Hulu, Live", "Yes"})};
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
    // Calc's CSV export: the separator, double quotes, UTF-8, from line 1.
    const QString format = QStringLiteral("csv:Text - txt - csv (StarCalc):%1,34,76,1").arg(separator);
    const QString fromCalc = convert({}, workbook, format, directory.filePath(QString::number(separator)));
    QVERIFY(!fromCalc.isEmpty());
    const CsvReader::Outcome read = CsvReader::ReadFile(fromCalc);
    QVERIFY(read.unreadable.empty());
    QCOMPARE(textsOf(read.records), textsOf(records));
}

QString TestCsvSpreadsheet::convert(const QStringList& options, const QString& source, const QString& format,
                                    const QString& outdir)
{
    // A profile of its own, so no running LibreOffice or user settings take part.
    const QString profile = QUrl::fromLocalFile(directory.filePath("profile")).toString();
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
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
