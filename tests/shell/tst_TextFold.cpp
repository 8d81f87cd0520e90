#include "RowMatcher.h"
#include "TextFold.h"

#include <QTest>

#include <optional>
#include <utility>
#include <vector>

namespace {

// What Qt makes of a line: each field read with QString::fromUtf8 and folded, the tabs kept.
QString foldedByQt(const QByteArray& line)
{
    QStringList fields;
    for (const QByteArray& field : line.split('\t'))
        fields.append(TextFold::Fold(QString::fromUtf8(field)));
    return fields.join(QLatin1Char('\t'));
}

std::optional<QString> foldedFromTable(const QByteArray& line)
{
    std::vector<char16_t> folded;
    const std::optional<std::size_t> length =
        TextFold::FoldFields(std::string_view(line.constData(), static_cast<std::size_t>(line.size())), folded);
    if (!length)
        return std::nullopt;
    return QString(reinterpret_cast<const QChar*>(folded.data()), static_cast<qsizetype>(*length));
}

// A fold as a needle of ASCII sees it.
QByteArray forAscii(const QString& folded)
{
    QByteArray bytes;
    for (const QChar unit : folded) {
        bytes.append(unit.unicode() < 0x80      ? static_cast<char>(unit.unicode())
                     : unit.isLetterOrNumber() ? TextFold::LetterBeyondAscii
                                               : TextFold::OtherBeyondAscii);
    }
    return bytes;
}

std::optional<QByteArray> forAsciiFromTable(const QByteArray& line)
{
    std::vector<char> folded;
    const std::optional<std::size_t> length =
        TextFold::FoldFieldsForAscii(std::string_view(line.constData(), static_cast<std::size_t>(line.size())), folded);
    if (!length)
        return std::nullopt;
    return QByteArray(folded.data(), static_cast<qsizetype>(*length));
}

// Lines of every kind the table and the runs of eight bytes have to get right.
const std::vector<std::pair<const char*, QByteArray>> lines{
    {"empty", ""},
    {"empty fields", "\t\t"},
    {"ASCII in both cases", "Netflix\tCREDIT Card\t$15.49\t03/18/2024"},
    {"accented Latin", "Café Crème\tÉlectricité\tÀ domicile\tÆØÅ"},
    {"accents between ASCII runs of every length", "AÉBCÉDEFÉGHIJKÉLMNOPQRÉSTUVWXYZ01É23456789ÉabcdefghÉ"},
    {"decomposed accents", "Cafe\xCC\x81\tA\xCC\x8A\xCC\x81"},
    {"Greek, final sigma", "ΣΥΝΔΡΟΜΉ\tσυνδρομής\tᾳ"},
    {"folds longer than the letter", "Straße\tﬁnance\tİstanbul\tŉ"},
    {"Hangul", "넷플릭스\t음악"},
    {"beyond the first plane", "Netflix 🎬\t𐐀𐐨 Deseret\t𝔄"},
    {"signs and symbols", "€9,99\t☕ ½ №\t\x01\x7F"},
    {"byte-order marks starting fields", "\xEF\xBB\xBFNet\t\xEF\xBB\xBF\xEF\xBB\xBF" "flix"},
    {"a byte-order mark inside a field", "Net\xEF\xBB\xBF" "flix"},
};

// The matching rule on Qt's own folds: a field holds the needle where a word starts, or
// anywhere when the needle starts with a sign.
bool foundByQt(const QString& needle, const QByteArray& line)
{
    const QString folded = TextFold::Fold(needle);
    if (folded.isEmpty())
        return true;
    const bool startsWord = folded.at(0).isLetterOrNumber();
    for (const QByteArray& field : line.split('\t')) {
        const QString text = TextFold::Fold(QString::fromUtf8(field));
        for (qsizetype at = text.indexOf(folded); at >= 0; at = text.indexOf(folded, at + 1)) {
            if (!startsWord || at == 0 || !text.at(at - 1).isLetterOrNumber())
                return true;
        }
    }
    return false;
}

QByteArray utf8Of(char32_t character)
{
    // Not through QString::fromUcs4, which would drop a U+FEFF as a byte-order mark.
    if (!QChar::requiresSurrogates(character))
        return QString(QChar(static_cast<char16_t>(character))).toUtf8();
    const QChar pair[] = {QChar(QChar::highSurrogate(character)), QChar(QChar::lowSurrogate(character))};
    return QString(pair, 2).toUtf8();
}

RecordPtr recordOf(const QByteArray& line)
{
    return std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(line.toStdString()));
}

}  // namespace

// Find folds a record's line a character at a time from a table, and eight ASCII bytes at a
// time where it can: it must come to what Qt makes of each field, character for character.
class TestTextFold : public QObject {
    Q_OBJECT
private slots:
    void aLineFoldsAsQtFoldsEachField_data();
    void aLineFoldsAsQtFoldsEachField();
    void everyCharacterFoldsAsQtFoldsIt();
    void findsWhatQtsFoldsWouldFind_data();
    void findsWhatQtsFoldsWouldFind();
    void bytesThatAreNotUtf8AreLeftToQt_data();
    void bytesThatAreNotUtf8AreLeftToQt();
};

void TestTextFold::aLineFoldsAsQtFoldsEachField_data()
{
    QTest::addColumn<QByteArray>("line");
    for (const auto& [name, line] : lines)
        QTest::newRow(name) << line;
}

void TestTextFold::aLineFoldsAsQtFoldsEachField()
{
    QFETCH(QByteArray, line);
    const QString byQt = foldedByQt(line);
    QCOMPARE(foldedFromTable(line), std::optional<QString>(byQt));
    QCOMPARE(forAsciiFromTable(line), std::optional<QByteArray>(forAscii(byQt)));
}

void TestTextFold::everyCharacterFoldsAsQtFoldsIt()
{
    // Between two capitals, so each character also meets the ASCII on either side of it.
    int mismatches = 0;
    QString first;
    for (char32_t character = 0; character < 0x110000; ++character) {
        if (character >= 0xD800 && character < 0xE000)
            continue;
        const QByteArray line = "A" + utf8Of(character) + "Z";
        if (foldedFromTable(line) == std::optional<QString>(foldedByQt(line)))
            continue;
        if (mismatches++ == 0)
            first = QString::number(character, 16);
    }
    QVERIFY2(mismatches == 0, qPrintable(QString("%1 characters, the first U+%2").arg(mismatches).arg(first)));
}

void TestTextFold::findsWhatQtsFoldsWouldFind_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QByteArray>("line");
    const QStringList needles{"net",  "NETFLIX", "flix", "cafe", "CAFÉ", "e",    "é",  "creme", "ss",
                              "strasse", "fi",   "i",    "σ",    "ς",    "ᾳ",    "ψ",  "넷",     "🎬",
                              "𐐨",    "deseret", ".49", "9,99", "½",    "a\tb", "\u0301"};
    for (const auto& [name, line] : lines) {
        for (const QString& needle : needles)
            QTest::addRow("%s, %s", name, qPrintable(needle)) << needle << line;
    }
}

void TestTextFold::findsWhatQtsFoldsWouldFind()
{
    QFETCH(QString, needle);
    QFETCH(QByteArray, line);
    QCOMPARE(RowMatcher(needle).Matches(*recordOf(line)), foundByQt(needle, line));
}

void TestTextFold::bytesThatAreNotUtf8AreLeftToQt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("found");

    // Qt reads each byte it cannot place as U+FFFD, which starts no word and ends none.
    QTest::newRow("a Latin-1 é") << QByteArray("Caf\xE9 Cr\xC3\xA8me\tFood") << "creme" << true;
    QTest::newRow("a Latin-1 é is no e") << QByteArray("Caf\xE9") << "cafe" << false;
    QTest::newRow("after a stray byte") << QByteArray("\xE9net") << "net" << true;
    QTest::newRow("cut short before a tab") << QByteArray("Caf\xC3\tNet") << "net" << true;
    QTest::newRow("cut short at the end") << QByteArray("Net\tCaf\xC3") << "cafe" << false;
    QTest::newRow("a stray continuation byte") << QByteArray("\x80\xC3\xA9lan") << "elan" << true;
    QTest::newRow("an overlong slash") << QByteArray("a\xC0\xAF" "b\t\xC3\x89t\xC3\xA9") << "ete" << true;
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xA0\x80" "Caf\xC3\xA9") << "cafe" << true;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80" "Net") << "net" << true;
    QTest::newRow("not found") << QByteArray("Caf\xE9\tFood") << "tea" << false;
}

void TestTextFold::bytesThatAreNotUtf8AreLeftToQt()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, needle);
    QFETCH(bool, found);
    QCOMPARE(foldedFromTable(line), std::nullopt);
    QCOMPARE(forAsciiFromTable(line), std::nullopt);
    QCOMPARE(RowMatcher(needle).Matches(*recordOf(line)), found);
}

QTEST_APPLESS_MAIN(TestTextFold)
#include "tst_TextFold.moc"
