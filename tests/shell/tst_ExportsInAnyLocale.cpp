#include "../kit/report/PopplerTools.h"
#include "../reports/QpdfCheck.h"
#include "../support/SixSubscriptions.h"
#include "../support/TestFiles.h"
#include "PythonCalendar.h"
#include "WorkbookDump.h"

#include <QDir>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// Every locale's files are compared with this one's.
const QString PlainLocale = QStringLiteral("C.UTF-8");
// A decimal comma; and Turkish, whose dotless i trips up case changes.
const QStringList OtherLocales{QStringLiteral("de_DE.UTF-8"), QStringLiteral("tr_TR.UTF-8")};

// What vantrell_write_every_export writes.
const QStringList WrittenFiles{QStringLiteral("saved.msd"), QStringLiteral("list.xlsx"), QStringLiteral("list.pdf"),
                               QStringLiteral("list.ics"), QStringLiteral("list.csv")};

// The day vantrell_write_every_export's clock is set to.
const QDate RunDate(2024, 3, 10);

// The file's bytes; a workbook's are the parts of its archive, each named on a line before it.
// A PDF report's are its text, as a reader gets it: the report shows the day it was run in
// the desktop's own short date format, which changes the fonts' subsets and so the bytes.
QByteArray Contents(const QString& path, const QString& locale)
{
    if (path.endsWith(QLatin1String(".pdf"))) {
        const QString runDate = QLocale(locale.section('.', 0, 0)).toString(RunDate, QLocale::ShortFormat);
        return PopplerTools::Lines(path).join('\n').replace(runDate, QStringLiteral("(run date)")).toUtf8();
    }
    if (!path.endsWith(QLatin1String(".xlsx")))
        return TestFiles::Contents(path);
    QByteArray parts;
    for (const WorkbookDump::Part& part : WorkbookDump::Read(path).Parts())
        parts += part.name.toUtf8() + '\n' + part.text + '\n';
    return parts;
}

// The file's contents as every locale must write them alike: without the moment they were
// written, which `moment` matches (when it is not empty), and cut after each line and each
// tag, so that a difference shows where it is.
QByteArrayList Comparable(const QString& path, const QString& locale, const QString& moment)
{
    QByteArray contents = Contents(path, locale);
    if (!moment.isEmpty())
        contents = QString::fromLatin1(contents).replace(QRegularExpression(moment), "(moment)").toLatin1();
    QByteArrayList pieces{QByteArray()};
    for (const char byte : std::as_const(contents)) {
        pieces.last().append(byte);
        if (byte == '\n' || byte == '>')
            pieces.append(QByteArray());
    }
    return pieces;
}

// Where the pieces of a file first differ from those of its twin under the plain locale;
// empty when they do not.
QString FirstDifference(const QByteArrayList& pieces, const QByteArrayList& plain)
{
    const auto [piece, plainPiece] = std::mismatch(pieces.begin(), pieces.end(), plain.begin(), plain.end());
    if (piece == pieces.end() && plainPiece == plain.end())
        return {};
    const auto shown = [](QByteArrayList::const_iterator at, const QByteArrayList& all) {
        if (at == all.end())
            return QStringLiteral("the end");
        const std::unique_ptr<char[]> escaped(QTest::toString(*at));
        return QString::fromLatin1(escaped.get());
    };
    return QStringLiteral("piece %1 is %2 here and %3 under %4")
        .arg(piece - pieces.begin())
        .arg(shown(piece, pieces), shown(plainPiece, plain), PlainLocale);
}

}  // namespace

// Every file the program writes is the same whatever locale the desktop gives it: the
// program runs as a user starts it, once under each locale, and writes each kind of file.
class TestExportsInAnyLocale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameAsUnderThePlainLocale_data();
    void sameAsUnderThePlainLocale();
    void independentReadersOpenThem_data();
    void independentReadersOpenThem();

private:
    QString FilePath(const QString& locale, const QString& file) const;

    QTemporaryDir folder;
};

QString TestExportsInAnyLocale::FilePath(const QString& locale, const QString& file) const
{
    return folder.filePath(locale + '/' + file);
}

void TestExportsInAnyLocale::initTestCase()
{
    QVERIFY(folder.isValid());
    for (const QString& locale : QStringList{PlainLocale} + OtherLocales) {
        QVERIFY(QDir(folder.path()).mkdir(locale));
        TestFiles::Write(FilePath(locale, QStringLiteral("subs.msd")), SixSubscriptions);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        QProcess writer;
        writer.setProcessEnvironment(environment);
        writer.setProcessChannelMode(QProcess::MergedChannels);
        writer.start(QStringLiteral(EXPORTS_WRITER), {folder.filePath(locale)});
        QVERIFY2(writer.waitForFinished(-1), qPrintable(writer.errorString()));
        const QByteArray said = writer.readAll();
        QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0, said.constData());
        for (const QString& file : WrittenFiles)
            QVERIFY2(QFileInfo::exists(FilePath(locale, file)), qPrintable(locale + ": " + file + "\n" + said));
    }
}

void TestExportsInAnyLocale::sameAsUnderThePlainLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("moment");  // a pattern of the moment it was written; empty for none
    // The calendar's stamp is the set clock's; the workbook's creation and modification times
    // (in docProps/core.xml) are the machine's.
    const QString workbookMoment = QStringLiteral("(?<=xsi:type=\"dcterms:W3CDTF\">)[^<]*");
    for (const QString& locale : OtherLocales) {
        QTest::addRow("%s, data file", qPrintable(locale)) << locale << "saved.msd" << QString();
        QTest::addRow("%s, workbook", qPrintable(locale)) << locale << "list.xlsx" << workbookMoment;
        QTest::addRow("%s, PDF report", qPrintable(locale)) << locale << "list.pdf" << QString();
        QTest::addRow("%s, calendar", qPrintable(locale)) << locale << "list.ics" << QString();
        QTest::addRow("%s, CSV", qPrintable(locale)) << locale << "list.csv" << QString();
    }
}

void TestExportsInAnyLocale::sameAsUnderThePlainLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, file);
    QFETCH(QString, moment);
    try {
        const QByteArrayList plain = Comparable(FilePath(PlainLocale, file), PlainLocale, moment);
        QVERIFY(plain.size() > 1);
        const QString difference = FirstDifference(Comparable(FilePath(locale, file), locale, moment), plain);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    } catch (const std::exception& refused) {
        QFAIL(refused.what());
    }
}

void TestExportsInAnyLocale::independentReadersOpenThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    for (const QString& locale : QStringList{PlainLocale} + OtherLocales)
        for (const QString& file : QStringList{"list.xlsx", "list.pdf", "list.ics"})
            QTest::addRow("%s, %s", qPrintable(locale), qPrintable(file)) << locale << file;
}

void TestExportsInAnyLocale::independentReadersOpenThem()
{
    QFETCH(QString, locale);
    QFETCH(QString, file);
    const QString path = FilePath(locale, file);
    try {
        if (file.endsWith(".xlsx")) {
            QCOMPARE(WorkbookDump::Read(path).CellAt(0, 0).text, QStringLiteral("Name"));
        } else if (file.endsWith(".ics")) {
            QCOMPARE(PythonCalendar::Read(path, 1).events.size(), 5);  // Old Plan has no renewal
        } else {
            const QString faults = QpdfCheck::StructureFaults(path);
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    } catch (const std::exception& refused) {
        QFAIL(refused.what());
    }
}

QTEST_GUILESS_MAIN(TestExportsInAnyLocale)
#include "tst_ExportsInAnyLocale.moc"
