#include "RowSort.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace RowSort {

namespace {

unsigned char folded(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// A large list is read and sorted in two halves at once, then merged: reading the keys of
// records scattered in memory is mostly waiting, which a second thread halves. Below this
// size a thread costs more than it saves.
constexpr std::size_t RowsWorthASecondThread = 50'000;

// Where the rows are split between the two threads: half way, or at the end for one thread.
std::size_t splitPoint(std::size_t count)
{
    return count < RowsWorthASecondThread ? count : count / 2;
}

// work(0, split) on this thread while a second one does work(split, count).
template <typename Work>
void inParallel(std::size_t split, std::size_t count, const Work& work)
{
    std::thread second;
    if (split < count) {
        try {
            second = std::thread([&] { work(split, count); });
        } catch (const std::system_error&) {
            work(split, count);  // no thread to be had: this one does both halves
        }
    }
    work(0, split);
    if (second.joinable())
        second.join();
}

// A text is compared sixteen folded bytes at a time: a sort reads each text once for every
// sixteen bytes it shares with its neighbours, never once per comparison.
struct TextEntry {
    std::uint64_t high;
    std::uint64_t low;
    const char* text;
    std::uint32_t length;
    std::int32_t row;
};

using TextEntries = std::vector<TextEntry>;
constexpr std::size_t PieceSize = 16;

std::uint64_t word(const TextEntry& entry, std::size_t from)
{
    std::uint64_t packed = 0;
    for (std::size_t at = from; at < from + 8; ++at)
        packed = (packed << 8) | (at < entry.length ? folded(static_cast<unsigned char>(entry.text[at])) : 0);
    return packed;
}

// How much of the text is left from `from`, capped just past the piece: a text that ends
// within the piece comes before a longer one with the same (zero-padded) bytes, as a prefix
// comes before the texts it begins.
std::size_t left(const TextEntry& entry, std::size_t from)
{
    return std::min<std::size_t>(entry.length - from, PieceSize + 1);
}

// The order sortTexts makes, read from the whole texts: for merging two sorted halves.
bool textBefore(const TextEntry& a, const TextEntry& b)
{
    const std::size_t common = std::min(a.length, b.length);
    for (std::size_t at = 0; at < common; ++at) {
        const unsigned char byteA = folded(static_cast<unsigned char>(a.text[at]));
        const unsigned char byteB = folded(static_cast<unsigned char>(b.text[at]));
        if (byteA != byteB)
            return byteA < byteB;
    }
    return a.length != b.length ? a.length < b.length : a.row < b.row;
}

// Sorts the entries from first to last piece by piece; equal texts keep row order.
void sortTexts(TextEntries& entries, std::size_t first, std::size_t last)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs{{first, last}};
    std::vector<std::size_t> offsets{0};
    while (!runs.empty()) {
        const auto [first, last] = runs.back();
        runs.pop_back();
        const std::size_t from = offsets.back();
        offsets.pop_back();
        const auto begin = entries.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = entries.begin() + static_cast<std::ptrdiff_t>(last);
        for (auto entry = begin; entry != end; ++entry) {
            entry->high = word(*entry, from);
            entry->low = word(*entry, from + 8);
        }
        std::sort(begin, end, [from](const TextEntry& a, const TextEntry& b) {
            if (a.high != b.high)
                return a.high < b.high;
            if (a.low != b.low)
                return a.low < b.low;
            const std::size_t leftA = left(a, from), leftB = left(b, from);
            return leftA != leftB ? leftA < leftB : a.row < b.row;
        });
        // Texts that agree on the whole piece and go on past it are ordered by the next one.
        for (std::size_t start = first; start < last;) {
            std::size_t stop = start + 1;
            const TextEntry& head = entries[start];
            if (left(head, from) > PieceSize)
                while (stop < last && entries[stop].high == head.high && entries[stop].low == head.low)
                    ++stop;
            if (stop - start > 1) {
                runs.emplace_back(start, stop);
                offsets.push_back(from + PieceSize);
            }
            start = stop;
        }
    }
}

// After a sort the records lie scattered in memory; asking for them some rows ahead cuts
// the time to read a million keys to about a third.
void prefetchAhead(const RecordList& rows, std::size_t row)
{
#if defined(__GNUC__) || defined(__clang__)
    if (row + 16 < rows.size())
        __builtin_prefetch(rows[row + 16].get());
    if (row + 8 < rows.size())
        __builtin_prefetch(rows[row + 8]->joined().data());
#else
    (void)rows;
    (void)row;
#endif
}

template <typename Key>
struct ValueEntry {
    Key key;
    std::int32_t row;

    bool operator<(const ValueEntry& other) const
    {
        return key != other.key ? key < other.key : row < other.row;
    }
};

// Year, month and day packed into one number that orders as the dates do.
std::optional<int> dateKey(std::string_view cell)
{
    const auto date = DateText::Read(cell, false);
    if (!date)
        return std::nullopt;
    return (date->year * 100 + date->month) * 100 + date->day;
}

// Rows whose cells read in key order, then the others in row order, each part reversed
// when descending.
template <typename Entries>
std::vector<int> positionsOf(const Entries& readable, const std::vector<int>& unreadable, bool descending)
{
    std::vector<int> positions;
    positions.reserve(readable.size() + unreadable.size());
    for (const auto& entry : readable)
        positions.push_back(entry.row);
    if (descending)
        std::reverse(positions.begin(), positions.end());
    const auto unreadableStart = positions.insert(positions.end(), unreadable.begin(), unreadable.end());
    if (descending)
        std::reverse(unreadableStart, positions.end());
    return positions;
}

template <typename ReadKey>
std::vector<int> byValue(const RecordList& rows, std::size_t column, bool descending, ReadKey readKey)
{
    using Key = typename std::invoke_result_t<ReadKey, std::string_view>::value_type;
    struct Half {
        std::vector<ValueEntry<Key>> readable;
        std::vector<int> unreadable;
    };
    std::array<Half, 2> halves;
    inParallel(splitPoint(rows.size()), rows.size(), [&](std::size_t first, std::size_t last) {
        Half& half = halves[first == 0 ? 0 : 1];
        half.readable.reserve(last - first);
        for (std::size_t row = first; row < last; ++row) {
            prefetchAhead(rows, row);
            if (const auto key = readKey(rows[row]->field(column)))
                half.readable.push_back({*key, static_cast<std::int32_t>(row)});
            else
                half.unreadable.push_back(static_cast<int>(row));
        }
        std::sort(half.readable.begin(), half.readable.end());
    });
    std::vector<ValueEntry<Key>> readable;
    readable.reserve(halves[0].readable.size() + halves[1].readable.size());
    std::merge(halves[0].readable.begin(), halves[0].readable.end(), halves[1].readable.begin(),
               halves[1].readable.end(), std::back_inserter(readable));
    std::vector<int>& unreadable = halves[0].unreadable;
    unreadable.insert(unreadable.end(), halves[1].unreadable.begin(), halves[1].unreadable.end());
    return positionsOf(readable, unreadable, descending);
}

std::vector<int> byText(const RecordList& rows, std::size_t column, bool descending)
{
    TextEntries entries(rows.size());
    const std::size_t split = splitPoint(rows.size());
    inParallel(split, rows.size(), [&](std::size_t first, std::size_t last) {
        for (std::size_t row = first; row < last; ++row) {
            prefetchAhead(rows, row);
            const std::string_view cell = rows[row]->field(column);
            entries[row] = {0, 0, cell.data(), static_cast<std::uint32_t>(cell.size()), static_cast<std::int32_t>(row)};
        }
        sortTexts(entries, first, last);
    });
    std::inplace_merge(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(split), entries.end(), textBefore);
    return positionsOf(entries, {}, descending);
}

}  // namespace

std::vector<int> SortedPositions(const RecordList& rows, std::size_t column, bool descending)
{
    if (column == Field::Cost)
        return byValue(rows, column, descending, Helpers::ReadAmount);
    if (column == Field::LastPaymentDate || column == Field::AutoRenews)
        return byValue(rows, column, descending, dateKey);
    return byText(rows, column, descending);
}

}  // namespace RowSort
