/*
 * Tests the bytes that PdfInfoUpdate::WithAuthor returns for appending to a finished PDF, and the
 * errors it throws for input it can't use. Both tests start from a real document made by
 * WrittenDocument, and follow the offsets in the result or damage one part of the input.
 */
#include "PdfInfoUpdate.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

namespace {

// A one-page document as the PDF writer makes it.
QByteArray WrittenDocument()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the painter and then the writer, which completes the file with its
        // trailer, before the buffer is read.
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("A title"));
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("Text"));
    }
    return buffer.data();
}

}  // namespace

class PdfInfoUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void pointsAtTheNewDictionary();
    void refusesAnotherLayout_data();
    void refusesAnotherLayout();
};

// The new section's one entry gives the offset of the new dictionary, which keeps the
// writer's entries, and the trailer leads to it and back to the writer's own table.
void PdfInfoUpdateTest::pointsAtTheNewDictionary()
{
    const QByteArray file = WrittenDocument();
    const QByteArray update = PdfInfoUpdate::WithAuthor(file, file.right(1024), file.size(), QStringLiteral("Ré"));
    const QByteArray updated = file + update;

    const QRegularExpressionMatch entry = QRegularExpression(QStringLiteral("xref\\n(\\d+) 1\\n(\\d{10}) 00000 n\\r\\n"))
                                              .match(QString::fromLatin1(update));
    QVERIFY(entry.hasMatch());
    const QByteArray number = entry.captured(1).toLatin1();
    // Offsets count from the start of the whole file, so the entry is followed in the joined
    // bytes, not in the update alone.
    const QByteArray object = updated.mid(entry.captured(2).toLongLong());
    QVERIFY2(object.startsWith(number + " 0 obj\n<<"), object.left(40).constData());
    // The author as UTF-16 in hex: the byte order mark feff, then 0052 for R and 00e9 for é.
    QVERIFY(object.contains("/Author <feff005200e9>"));
    QVERIFY(object.contains("/Title"));
    QVERIFY(update.contains("/Info " + number + " 0 R"));
    // Skips the nine letters of startxref and takes the number on the next line, leaving out the
    // end marker.
    const QByteArray previous = file.mid(file.lastIndexOf("startxref") + 9).trimmed().split('\n').first().trimmed();
    QVERIFY(update.contains("/Prev " + previous + "\n"));
    // The first match is the table itself, as the closing startxref comes after it. With a file of
    // 6000 bytes and the table 300 bytes into the update, the last offset must be 6300.
    const qsizetype newTable = update.indexOf("xref\n");
    QVERIFY(update.endsWith("startxref\n" + QByteArray::number(file.size() + newTable) + "\n%%EOF\n"));
}

void PdfInfoUpdateTest::refusesAnotherLayout_data()
{
    const QByteArray file = WrittenDocument();
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut off before its trailer") << file << file.left(file.lastIndexOf("trailer")) << "no trailer at its end";
    QByteArray noRoot = file.right(1024);
    noRoot.replace("/Root", "/Rot");
    QTest::newRow("a trailer without its catalogue") << file << noRoot << "an unreadable trailer";
    QTest::newRow("the information elsewhere") << QByteArray("%PDF-1.4\n") << file.right(1024)
                                               << "no document information at its start";
    // Ten bytes from the slash of /Title end the head four bytes after the key, before the
    // dictionary closes.
    const qsizetype info = file.indexOf("/Title");
    QTest::newRow("the information cut off") << file.left(info + 10) << file.right(1024)
                                             << "an unfinished document information dictionary";
}

void PdfInfoUpdateTest::refusesAnotherLayout()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    QFETCH(QString, reason);
    try {
        PdfInfoUpdate::WithAuthor(head, tail, 1000, QStringLiteral("Someone"));
        // QFAIL returns from the test rather than throwing, so the catch below sees only what
        // WithAuthor throws.
        QFAIL("no refusal");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("the drawn report has ") + reason);
    }
}

// Drawing text needs a GUI application object for its fonts, which this main creates before the
// tests run.
QTEST_MAIN(PdfInfoUpdateTest)
#include "PdfInfoUpdateTest.moc"
