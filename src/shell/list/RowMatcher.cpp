#include "RowMatcher.h"

#include <algorithm>

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool isAsciiLetterOrDigit(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

char lowerAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool isMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

}  // namespace

RowMatcher::RowMatcher(const QString& needle) : folded_(Fold(needle))
{
    const QByteArray utf8 = folded_.toUtf8();
    asciiOnly_ = isAscii(std::string_view(utf8.constData(), utf8.size()));
    if (asciiOnly_)
        asciiNeedle_.assign(utf8.constData(), utf8.size());
    tabInNeedle_ = folded_.contains(QLatin1Char('\t'));
    startsWord_ = !folded_.isEmpty() && folded_.at(0).isLetterOrNumber();
}

QString RowMatcher::Fold(QStringView text)
{
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (!isMark(character.category()))
            bare.append(character);
    }
    return bare.toCaseFolded();
}

RowMatcher::AsciiSearch RowMatcher::searchAscii(std::string_view text) const
{
    // One pass: a byte beyond ASCII never equals the needle's, so a hit after an ASCII byte is
    // a true match, and a miss is final only when the text had no such byte. Whether a hit
    // after a letter beyond ASCII starts a word takes Unicode to tell.
    bool wide = false;
    const std::size_t length = asciiNeedle_.size();
    for (std::size_t at = 0; at < text.size(); ++at) {
        wide = wide || static_cast<unsigned char>(text[at]) >= 0x80;
        if (lowerAscii(text[at]) != asciiNeedle_[0] || text.size() - at < length)
            continue;
        if (startsWord_ && at > 0 && (isAsciiLetterOrDigit(text[at - 1]) || static_cast<unsigned char>(text[at - 1]) >= 0x80))
            continue;
        std::size_t matched = 1;
        while (matched < length && lowerAscii(text[at + matched]) == asciiNeedle_[matched])
            ++matched;
        if (matched == length)
            return AsciiSearch::Found;
    }
    return wide ? AsciiSearch::NeedsFolding : AsciiSearch::Absent;
}

bool RowMatcher::fieldMatches(std::string_view field) const
{
    if (isAscii(field)) {
        // A needle with letters beyond ASCII cannot be in a field without any.
        return asciiOnly_ && searchAscii(field) == AsciiSearch::Found;
    }
    const QString folded = Fold(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())));
    for (qsizetype at = folded.indexOf(folded_); at >= 0; at = folded.indexOf(folded_, at + 1)) {
        if (!startsWord_ || at == 0 || !folded.at(at - 1).isLetterOrNumber())
            return true;
    }
    return false;
}

bool RowMatcher::Matches(const SubscriptionRecord& record) const
{
    if (IsEmpty())
        return true;
    const std::string_view line = record.joined();
    // The fields lie joined by tabs. A needle without one cannot span two fields, so a line is
    // searched whole, and split into fields only when it has text beyond ASCII.
    if (asciiOnly_ && !tabInNeedle_) {
        const AsciiSearch search = searchAscii(line);
        if (search != AsciiSearch::NeedsFolding)
            return search == AsciiSearch::Found;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (fieldMatches(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)))
            return true;
        if (tab == std::string_view::npos)
            return false;
        start = tab + 1;
    }
}

RecordList RowMatcher::Narrow(const RecordList& rows) const
{
    if (IsEmpty())
        return rows;
    RecordList found;
    for (const RecordPtr& record : rows) {
        if (Matches(*record))
            found.push_back(record);
    }
    return found;
}
