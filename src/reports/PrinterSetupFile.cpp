/*
 * Reads printer settings written by hand and puts them on a printer. Read goes through the file
 * line by line and gives each value to the checker for its key, which returns a usable value or
 * throws with the place it was found. A key the file lacks leaves its optional empty, and ApplyTo
 * passes on only what is filled. An error leaves Read before anything is returned, so a file is
 * taken whole or not at all.
 */
#include "PrinterSetupFile.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QTextStream>

#include <stdexcept>

namespace {

// A settings file is a few short lines; anything bigger is not one, and reading it would
// only stall printing.
constexpr qint64 LargestFile = 64 * 1024;
// A bad line is quoted only so far, so a message stays a message.
constexpr qsizetype LongestQuote = 80;

// A value of exactly 80 characters is shown whole; one of 81 becomes its first 80 and an ellipsis.
QString quoted(const QString& value)
{
    return value.size() <= LongestQuote ? value : value.left(LongestQuote) + QChar(0x2026);
}

// Where in the file a value was found, so that an error can point the user at it.
struct Place {
    QString path;
    int line;

    [[noreturn]] void Reject(const QString& problem, const QString& value) const
    {
        throw std::runtime_error(QStringLiteral("%1, line %2: %3 \"%4\"")
                                     .arg(QDir::toNativeSeparators(path))
                                     .arg(line)
                                     .arg(problem, quoted(value))
                                     .toStdString());
    }
};

[[noreturn]] void CannotUse(const QString& problem)
{
    throw std::runtime_error(QStringLiteral("The printer settings cannot be read: %1").arg(problem).toStdString());
}

[[noreturn]] void CannotRead(const QString& path, const QString& reason)
{
    throw std::runtime_error(
        QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

bool IsWord(const QString& value, QLatin1String word)
{
    return value.compare(word, Qt::CaseInsensitive) == 0;
}

// Compares the value with the key of each page size Qt numbers, so the accepted names are Qt's own
// and no table is kept here. Custom is passed over because it stands for no dimensions;
// paper=Custom ends in the error.
QPageSize::PageSizeId PaperNamed(const QString& value, const Place& place)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto paper = static_cast<QPageSize::PageSizeId>(id);
        if (paper != QPageSize::Custom && QPageSize::key(paper).compare(value, Qt::CaseInsensitive) == 0)
            return paper;
    }
    place.Reject(QStringLiteral("unknown paper size"), value);
}

QPageLayout::Orientation OrientationNamed(const QString& value, const Place& place)
{
    if (IsWord(value, QLatin1String("portrait")))
        return QPageLayout::Portrait;
    if (IsWord(value, QLatin1String("landscape")))
        return QPageLayout::Landscape;
    place.Reject(QStringLiteral("orientation must be portrait or landscape, not"), value);
}

// More would be a slip of the keyboard that sends a printer into a ream of paper.
constexpr int MostCopies = 999;

int CopiesIn(const QString& value, const Place& place)
{
    bool isNumber = false;
    // toInt clears the flag for "two", "2.5" or a number too big for an int; 0 and 1000 convert
    // but fall outside the range.
    const int copies = value.toInt(&isNumber);
    if (!isNumber || copies < 1 || copies > MostCopies)
        place.Reject(QStringLiteral("copies must be a whole number from 1 to %1, not").arg(MostCopies), value);
    return copies;
}

QPrinter::DuplexMode DuplexNamed(const QString& value, const Place& place)
{
    if (IsWord(value, QLatin1String("none")))
        return QPrinter::DuplexNone;
    if (IsWord(value, QLatin1String("long")))
        return QPrinter::DuplexLongSide;
    if (IsWord(value, QLatin1String("short")))
        return QPrinter::DuplexShortSide;
    place.Reject(QStringLiteral("duplex must be none, long or short, not"), value);
}

QString PrinterNamed(const QString& value, const QStringList& knownPrinters, const Place& place)
{
    if (value.isEmpty())
        place.Reject(QStringLiteral("a printer name is needed, found"), value);
    // The match is letter for letter: "office laser" is refused when the list has "Office Laser".
    // With an empty list there is nothing to compare with, so the name is taken as it is.
    if (knownPrinters.isEmpty() || knownPrinters.contains(value))
        return value;
    place.Reject(QStringLiteral("no printer is called"), value);
}

}  // namespace

PrinterSetupFile PrinterSetupFile::Read(const QString& path, const QStringList& knownPrinters)
{
    PrinterSetupFile settings;
    // A missing file is no error: the settings stay empty and ApplyTo then changes nothing.
    if (!QFileInfo::exists(path))
        return settings;
    QFile file;
    if (const RegularFile::Opened opened = RegularFile::OpenForReading(path, file); !opened.ok)
        CannotUse(opened.error);
    // Checked before any line is read; exactly 65536 bytes still pass.
    if (file.size() > LargestFile)
        CannotUse(QStringLiteral("%1 is larger than the 64 KiB a settings file may hold.")
                      .arg(QDir::toNativeSeparators(path)));

    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    Place place{path, 0};
    QString line;
    while (in.readLineInto(&line)) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++place.line;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first '=' divides, so printer=Lab=2 names the printer "Lab=2".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            place.Reject(QStringLiteral("expected key=value, found"), line);
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("printer"))
            settings.printerName = PrinterNamed(value, knownPrinters, place);
        else if (key == QLatin1String("paper"))
            settings.paper = PaperNamed(value, place);
        else if (key == QLatin1String("orientation"))
            settings.orientation = OrientationNamed(value, place);
        else if (key == QLatin1String("copies"))
            settings.copies = CopiesIn(value, place);
        else if (key == QLatin1String("duplex"))
            settings.duplex = DuplexNamed(value, place);
    }
    // readLineInto returns false at the end and on a read error alike; without this check a file
    // read halfway would pass as complete.
    if (file.error() != QFileDevice::NoError)
        CannotRead(path, file.errorString());
    return settings;
}

void PrinterSetupFile::ApplyTo(QPrinter& printer) const
{
    // Choosing a printer resets the page, so it goes first.
    if (printerName)
        printer.setPrinterName(*printerName);
    if (paper)
        printer.setPageSize(QPageSize(*paper));
    if (orientation)
        printer.setPageOrientation(*orientation);
    if (copies)
        printer.setCopyCount(*copies);
    if (duplex)
        printer.setDuplex(*duplex);
}
