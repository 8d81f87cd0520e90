/*
 * Writes small PrinterSetup.txt files into a temporary folder and checks what
 * PrinterSetupFile::Read makes of them: the settings it returns, the message it throws, or what
 * ApplyTo changes on a printer. Most checks are tables, with a _data slot giving the rows for the
 * slot of the same name. Settings are compared as one line of text made by Summary, so a failure
 * shows all five at once.
 */
#include "PrinterSetupFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <memory>
#include <stdexcept>

namespace {

// The settings as one line of text, "-" for each one the file leaves alone.
QString Summary(const PrinterSetupFile& settings)
{
    // Each setting is an optional, and describe runs only when it holds a value. Both outcomes
    // must be a QString, so every lambda passed in returns one. A file with only copies=3 comes
    // out as "- | - | - | 3 | -".
    const auto text = [](const auto& value, auto describe) { return value ? describe(*value) : QStringLiteral("-"); };
    return QStringList{
        text(settings.printerName, [](const QString& name) { return name; }),
        text(settings.paper, [](QPageSize::PageSizeId id) { return QPageSize::key(id); }),
        text(settings.orientation, [](QPageLayout::Orientation o) {
            return o == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait");
        }),
        text(settings.copies, [](int copies) { return QString::number(copies); }),
        text(settings.duplex, [](QPrinter::DuplexMode mode) {
            // Any mode other than the two named sides, DuplexAuto included, reads as "none" here.
            return mode == QPrinter::DuplexLongSide    ? QStringLiteral("long")
                   : mode == QPrinter::DuplexShortSide ? QStringLiteral("short")
                                                       : QStringLiteral("none");
        }),
    }.join(QLatin1String(" | "));
}

}  // namespace

class PrinterSetupFileTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row of every test function. Replacing the folder removes the previous one
    // with its contents, so a row cannot read the PrinterSetup.txt of the row before it;
    // noFileMeansNoSettings depends on this.
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void readsSettings_data();
    void readsSettings();
    void rejectsWhatItCannotUse_data();
    void rejectsWhatItCannotUse();
    void noFileMeansNoSettings();
    void fileThatCannotBeReadIsAnError_data();
    void fileThatCannotBeReadIsAnError();
    void appliesOnlyWhatTheFileGives_data();
    void appliesOnlyWhatTheFileGives();

private:
    // Opening for writing alone empties an existing file. The QFile is destroyed on return, which
    // flushes and closes it, so the contents are on disk before Read opens the path.
    QString WriteSetup(const QByteArray& contents) const
    {
        const QString path = folder_->filePath(QStringLiteral("PrinterSetup.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
        return path;
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

// The printers column is the list of known printers handed to Read. The summary gives printer,
// paper, orientation, copies and duplex in that order.
void PrinterSetupFileTest::readsSettings_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QString>("summary");
    QTest::newRow("empty file") << QByteArray() << QStringList() << "- | - | - | - | -";
    QTest::newRow("every key")
        << QByteArray("printer=Office Laser\npaper=A4\norientation=landscape\ncopies=2\nduplex=long\n")
        << QStringList{"Home Inkjet", "Office Laser"} << "Office Laser | A4 | landscape | 2 | long";
    // An empty list of printers turns the check of the name off. With a list given, a name outside
    // it is an error, as "Attic" shows in the rejected rows.
    QTest::newRow("any printer name when none are known")
        << QByteArray("printer=Somewhere\n") << QStringList() << "Somewhere | - | - | - | -";
    // The paper is written "legal" but comes back as "Legal", because the summary prints Qt's own
    // key for the size found, not the text of the file.
    QTest::newRow("spaces, letter case, Windows line ends")
        << QByteArray("  Paper = legal \r\nORIENTATION=Portrait\r\nDuplex= SHORT\r\n")
        << QStringList() << "- | Legal | portrait | - | short";
    // The line "#paper=nonsense" would be refused as an unknown size if it were parsed, so the row
    // shows that a comment is dropped before its value is looked at. The last line has no line end
    // and must still count.
    QTest::newRow("comments, blank lines and unknown keys are skipped")
        << QByteArray("# office printer\n\n   \ncolour=yes\n#paper=nonsense\ncopies=3")
        << QStringList() << "- | - | - | 3 | -";
    QTest::newRow("the last of a repeated key counts")
        << QByteArray("paper=A4\npaper=Letter\n") << QStringList() << "- | Letter | - | - | -";
    // 999 is the highest count accepted; the rejected rows try 1000 and 0, just outside the range
    // at either end.
    QTest::newRow("the most copies") << QByteArray("copies=999") << QStringList() << "- | - | - | 999 | -";
}

void PrinterSetupFileTest::readsSettings()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, printers);
    QFETCH(QString, summary);
    QCOMPARE(Summary(PrinterSetupFile::Read(WriteSetup(contents), printers)), summary);
}

void PrinterSetupFileTest::rejectsWhatItCannotUse_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QString>("where");
    QTest::newRow("unknown paper") << QByteArray("# sizes\npaper=B99\n") << QStringList() << "line 2: unknown paper size \"B99\"";
    QTest::newRow("no copies") << QByteArray("copies=0") << QStringList() << "line 1: copies must be a whole number from 1 to 999, not \"0\"";
    QTest::newRow("copies in words") << QByteArray("copies=two") << QStringList() << "line 1: copies must be a whole number from 1 to 999, not \"two\"";
    QTest::newRow("copies with a fraction") << QByteArray("copies=1.5") << QStringList() << "line 1: copies must be a whole number from 1 to 999, not \"1.5\"";
    QTest::newRow("copies over 999") << QByteArray("copies=1000") << QStringList() << "line 1: copies must be a whole number from 1 to 999, not \"1000\"";
    QTest::newRow("orientation") << QByteArray("orientation=sideways") << QStringList() << "line 1: orientation must be portrait or landscape, not \"sideways\"";
    QTest::newRow("duplex") << QByteArray("duplex=both") << QStringList() << "line 1: duplex must be none, long or short, not \"both\"";
    // A good first line does not save the file: one bad line makes the whole read throw, and no
    // partial settings come back.
    QTest::newRow("line without a value") << QByteArray("paper=A4\nlandscape") << QStringList() << "line 2: expected key=value, found \"landscape\"";
    QTest::newRow("printer not installed") << QByteArray("printer=Attic") << QStringList{"Office Laser"} << "line 1: no printer is called \"Attic\"";
    // The list of printers is empty here, so this shows that a blank name is refused even when
    // names are not checked against a list.
    QTest::newRow("printer left blank") << QByteArray("printer=") << QStringList() << "line 1: a printer name is needed, found \"\"";
    // 60000 bytes stay below the 64 KiB limit, so the line reaches the parser rather than the size
    // check. The message quotes its first 80 characters and then an ellipsis.
    QTest::newRow("a long line is quoted in part")
        << QByteArray(60000, 'x') << QStringList()
        << "line 1: expected key=value, found \"" + QString(80, 'x') + QChar(0x2026) + "\"";
}

// The message names the file, the line and the value, for the user to mend it.
void PrinterSetupFileTest::rejectsWhatItCannotUse()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, printers);
    QFETCH(QString, where);
    const QString path = WriteSetup(contents);
    try {
        PrinterSetupFile::Read(path, printers);
        QFAIL("the file was accepted");
    } catch (const std::runtime_error& error) {
        // The temporary folder gives its path with forward slashes, while the message uses the
        // platform's separators, so the path is converted before the comparison.
        QCOMPARE(QString::fromUtf8(error.what()), QDir::toNativeSeparators(path) + QStringLiteral(", ") + where);
    }
}

void PrinterSetupFileTest::noFileMeansNoSettings()
{
    // The path is only named, never written. A missing file must give settings that are all unset,
    // not an exception.
    const auto settings = PrinterSetupFile::Read(folder_->filePath(QStringLiteral("PrinterSetup.txt")), {});
    QCOMPARE(Summary(settings), QStringLiteral("- | - | - | - | -"));
}

void PrinterSetupFileTest::fileThatCannotBeReadIsAnError_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");  // after the file's name
    QTest::newRow("a folder") << "folder" << " is not a regular file.";
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading waits until something opens it for writing. Nothing does here, so
    // a reader that opened before checking the file type would hang the test.
    QTest::newRow("a FIFO, which would block") << "fifo" << " is not a regular file.";
#endif
    QTest::newRow("one byte over 64 KiB") << "large" << " is larger than the 64 KiB a settings file may hold.";
}

void PrinterSetupFileTest::fileThatCannotBeReadIsAnError()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    const QString path = folder_->filePath(QStringLiteral("PrinterSetup.txt"));
    // The "fifo" row exists only on Unix, and so does its branch; elsewhere the final else follows
    // the folder case directly. For "large", the first line takes 9 bytes and the filler 65536 + 1
    // - 9 = 65528, which makes 65537 in all, one more than 64 KiB.
    if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
#ifdef Q_OS_UNIX
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    else
        WriteSetup(QByteArray("paper=A4\n") + QByteArray(64 * 1024 + 1 - 9, 'x'));
    try {
        PrinterSetupFile::Read(path, {});
        QFAIL("the file was read as the settings");
    } catch (const std::runtime_error& error) {
        // These errors concern the file as a whole, so the message has its own opening and names
        // no line, unlike those for a bad value.
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("The printer settings cannot be read: ") + QDir::toNativeSeparators(path) + problem);
    }
}

void PrinterSetupFileTest::appliesOnlyWhatTheFileGives_data()
{
    // The last three columns are the printer's state after ApplyTo. Where the file gives nothing,
    // they repeat the state before it: Letter set by the test, portrait and one copy from a new
    // QPrinter.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("copies");
    QTest::newRow("nothing given") << QByteArray() << QPageSize::Letter << QPageLayout::Portrait << 1;
    QTest::newRow("everything given") << QByteArray("paper=A4\norientation=landscape\ncopies=3")
                                      << QPageSize::A4 << QPageLayout::Landscape << 3;
    QTest::newRow("orientation only") << QByteArray("orientation=landscape")
                                      << QPageSize::Letter << QPageLayout::Landscape << 1;
}

void PrinterSetupFileTest::appliesOnlyWhatTheFileGives()
{
    QFETCH(QByteArray, contents);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, copies);
    // A printer writing PDF has no sides to print on, so duplex is left to real printers.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A known starting size that differs from A4, so that a row without paper shows Letter kept
    // and a row with paper=A4 shows a change.
    printer.setPageSize(QPageSize(QPageSize::Letter));

    PrinterSetupFile::Read(WriteSetup(contents), {}).ApplyTo(printer);

    QCOMPARE(printer.pageLayout().pageSize().id(), paper);
    QCOMPARE(printer.pageLayout().orientation(), orientation);
    QCOMPARE(printer.copyCount(), copies);
}

QTEST_MAIN(PrinterSetupFileTest)
#include "PrinterSetupFileTest.moc"
