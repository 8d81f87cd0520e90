#include "RowMatcher.h"

#include "TextFold.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool isAsciiLetterOrDigit(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

// Whether any of the eight bytes of `word` is `byte`.
bool hasByte(std::uint64_t word, char byte)
{
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7F;
    const std::uint64_t differs = word ^ (0x0101010101010101 * static_cast<unsigned char>(byte));
    // A byte's top bit ends up set exactly when the byte of `differs` is zero.
    return ~(((differs & low7) + low7) | differs | low7) != 0;
}

char lowerAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

}  // namespace

RowMatcher::RowMatcher(const QString& needle) : folded_(TextFold::Fold(needle))
{
    const QByteArray utf8 = folded_.toUtf8();
    asciiOnly_ = isAscii(std::string_view(utf8.constData(), utf8.size()));
    if (asciiOnly_)
        asciiNeedle_.assign(utf8.constData(), utf8.size());
    tabInNeedle_ = folded_.contains(QLatin1Char('\t'));
    startsWord_ = !folded_.isEmpty() && folded_.at(0).isLetterOrNumber();
}

RowMatcher::AsciiSearch RowMatcher::searchAscii(std::string_view text) const
{
    // A byte beyond ASCII never equals the needle's, so a hit before one is a true match, and a
    // miss is final only when the text has none. From the first such byte on, only the folded
    // text can tell.
    const std::size_t length = asciiNeedle_.size();
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (static_cast<unsigned char>(text[at]) >= 0x80)
            return AsciiSearch::NeedsFolding;
        if (lowerAscii(text[at]) != asciiNeedle_[0] || text.size() - at < length)
            continue;
        if (startsWord_ && at > 0 && isAsciiLetterOrDigit(text[at - 1]))
            continue;
        std::size_t matched = 1;
        while (matched < length && lowerAscii(text[at + matched]) == asciiNeedle_[matched])
            ++matched;
        if (matched == length)
            return AsciiSearch::Found;
    }
    return AsciiSearch::Absent;
}

bool RowMatcher::foundAtWordStart(QStringView folded) const
{
    for (qsizetype at = folded.indexOf(folded_); at >= 0; at = folded.indexOf(folded_, at + 1)) {
        if (!startsWord_ || at == 0 || !folded.at(at - 1).isLetterOrNumber())
            return true;
    }
    return false;
}

bool RowMatcher::foundAtWordStart(std::string_view folded) const
{
    const std::size_t length = asciiNeedle_.size();
    if (folded.size() < length)
        return false;
    const std::size_t starts = folded.size() - length + 1;  // the places a match can start
    const auto matchesAt = [&](std::size_t at) {
        if (folded[at] != asciiNeedle_[0])
            return false;
        if (startsWord_ && at > 0
            && (isAsciiLetterOrDigit(folded[at - 1]) || folded[at - 1] == TextFold::LetterBeyondAscii))
            return false;
        std::size_t matched = 1;
        while (matched < length && folded[at + matched] == asciiNeedle_[matched])
            ++matched;
        return matched == length;
    };
    // Eight bytes at a time, looked at one by one only when one of them is the needle's first:
    // a call to find for each of the many such letters cost more than the search.
    std::size_t at = 0;
    for (; starts - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, folded.data() + at, 8);
        if (!hasByte(word, asciiNeedle_[0]))
            continue;
        for (std::size_t next = at; next < at + 8; ++next) {
            if (matchesAt(next))
                return true;
        }
    }
    for (; at < starts; ++at) {
        if (matchesAt(at))
            return true;
    }
    return false;
}

bool RowMatcher::Matches(const SubscriptionRecord& record) const
{
    Room room;
    return matches(record, room);
}

bool RowMatcher::matches(const SubscriptionRecord& record, Room& room) const
{
    if (IsEmpty())
        return true;
    // No field holds a tab.
    if (tabInNeedle_)
        return false;
    // Fields lie joined by tabs, which fold to themselves and start words, so a line folded
    // whole is searched as each of its fields would be.
    const std::string_view line = record.joined();
    if (asciiOnly_) {
        const AsciiSearch search = searchAscii(line);
        if (search != AsciiSearch::NeedsFolding)
            return search == AsciiSearch::Found;
        if (const std::optional<std::size_t> length = TextFold::FoldFieldsForAscii(line, room.forAscii))
            return foundAtWordStart(std::string_view(room.forAscii.data(), *length));
    } else {
        if (isAscii(line))
            return false;  // ASCII folds to ASCII, so a needle with other letters is not there
        if (const std::optional<std::size_t> length = TextFold::FoldFields(line, room.units))
            return foundAtWordStart(QStringView(room.units.data(), static_cast<qsizetype>(*length)));
    }
    // Bytes that are not UTF-8: each field is read as Qt reads it, a mistake becoming U+FFFD.
    QString byQt;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view field = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        byQt += TextFold::Fold(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())));
        if (tab == std::string_view::npos)
            return foundAtWordStart(QStringView(byQt));
        byQt += QLatin1Char('\t');
        start = tab + 1;
    }
}

RecordList RowMatcher::Narrow(const RecordList& rows) const
{
    if (IsEmpty())
        return rows;
    RecordList found;
    NarrowInto(rows.cbegin(), rows.cend(), found);
    return found;
}

void RowMatcher::NarrowInto(RecordList::const_iterator first, RecordList::const_iterator last, RecordList& found) const
{
    Room room;
    for (; first != last; ++first) {
        if (matches(**first, room))
            found.push_back(*first);
    }
}
