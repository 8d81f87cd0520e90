/*
 * Builds the bytes of an incremental PDF update that gives a finished file a new information
 * dictionary with an author. WithAuthor reads the object count, root, info number and ID from the
 * last trailer in the tail, then copies the old dictionary's entries out of the head. It lays out
 * object, cross-reference section and trailer in that order, as each later part needs the byte
 * offset of the one before. Input that lacks the expected parts ends in Unreadable, which throws.
 */
#include "PdfInfoUpdate.h"

#include <QRegularExpression>

#include <stdexcept>

namespace PdfInfoUpdate {

namespace {

[[noreturn]] void Unreadable(const char* what)
{
    throw std::runtime_error(std::string("the drawn report has ") + what);
}

// An entry of the trailer dictionary as written, e.g. "12 0 R" for /Root; empty when missing.
QByteArray TrailerEntry(const QByteArray& trailer, const char* key, const char* valuePattern)
{
    const QRegularExpression entry(QStringLiteral("/%1\\s*(%2)").arg(QLatin1StringView(key), QLatin1StringView(valuePattern)));
    return entry.match(QString::fromLatin1(trailer)).captured(1).toLatin1();
}

// A text string as UTF-16 with a byte order mark, in hexadecimal so that nothing needs escaping.
QByteArray PdfText(const QString& text)
{
    // For example, "A" becomes <feff0041>.
    QByteArray utf16("\xfe\xff", 2);
    for (const QChar unit : text)
        utf16 += char(unit.unicode() >> 8), utf16 += char(unit.unicode() & 0xff);
    return '<' + utf16.toHex() + '>';
}

// What lies between "<<" and ">>" of object `number`, which must start within `head`.
QByteArray DictionaryBody(const QByteArray& head, const QByteArray& number)
{
    // The number must start a line, or else a search for object 2 would match inside "12 0 obj".
    const QRegularExpression object(QStringLiteral("(?:^|[\\r\\n])%1\\s+0\\s+obj\\s*<<").arg(QString::fromLatin1(number)));
    // Latin-1 maps each byte to one character, so the match's offset also holds in head.
    const QRegularExpressionMatch start = object.match(QString::fromLatin1(head));
    if (!start.hasMatch())
        Unreadable("no document information at its start");
    const qsizetype bodyStart = start.capturedEnd();
    const qsizetype end = head.indexOf("endobj", bodyStart);
    // Searching back from endobj finds the outer >>, past those of any nested dictionary.
    const qsizetype bodyEnd = end < 0 ? -1 : head.lastIndexOf(">>", end);
    if (bodyEnd < bodyStart)
        Unreadable("an unfinished document information dictionary");
    return head.mid(bodyStart, bodyEnd - bodyStart);
}

}  // namespace

QByteArray WithAuthor(const QByteArray& head, const QByteArray& tail, qint64 size, const QString& author)
{
    const qsizetype trailerStart = tail.lastIndexOf("trailer");
    const qsizetype startxref = tail.lastIndexOf("startxref");
    if (trailerStart < 0 || startxref < trailerStart || !tail.trimmed().endsWith("%%EOF"))
        Unreadable("no trailer at its end");
    const QByteArray trailer = tail.mid(trailerStart, startxref - trailerStart);
    // /Size is one above the highest object number: with 12, the update adds object 12 and writes
    // /Size 13.
    const QByteArray objects = TrailerEntry(trailer, "Size", "\\d+");
    const QByteArray root = TrailerEntry(trailer, "Root", "\\d+\\s+\\d+\\s+R");
    const QByteArray info = TrailerEntry(trailer, "Info", "\\d+");
    const QByteArray id = TrailerEntry(trailer, "ID", "\\[[^\\]]*\\]");
    const QByteArray previous = tail.mid(startxref + 9).trimmed().split('\n').value(0).trimmed();
    bool previousRead = false;
    previous.toLongLong(&previousRead);
    if (objects.isEmpty() || root.isEmpty() || info.isEmpty() || !previousRead)
        Unreadable("an unreadable trailer");

    // The new dictionary gets the next free object number; the writer's own stays, unused.
    const QByteArray number = objects;
    QByteArray update;
    if (!tail.endsWith('\n'))
        update += '\n';
    // Offsets count from the start of the whole file. With size 1000 and no final line break, the
    // object starts at 1001.
    const qint64 objectOffset = size + update.size();
    update += number + " 0 obj\n<<" + DictionaryBody(head, info) + "/Author " + PdfText(author) + "\n>>\nendobj\n";
    const qint64 xrefOffset = size + update.size();
    // A cross-reference entry must be exactly 20 bytes, hence the ten padded digits and the
    // two-byte line end.
    update += "xref\n" + number + " 1\n" + QByteArray::number(objectOffset).rightJustified(10, '0') + " 00000 n\r\n";
    update += "trailer\n<<\n/Size " + QByteArray::number(objects.toLongLong() + 1) + "\n/Root " + root + "\n/Info "
        + number + " 0 R\n";
    if (!id.isEmpty())
        update += "/ID " + id + '\n';
    update += "/Prev " + previous + "\n>>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return update;
}

}  // namespace PdfInfoUpdate
