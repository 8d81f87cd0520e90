#include "TextFold.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace TextFold {

namespace {

constexpr char32_t BlockSize = 256;
constexpr char32_t CharacterCount = 0x110000;
constexpr char32_t ByteOrderMark = 0xFEFF;

bool isMark(QChar::Category category)
{
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
           || category == QChar::Mark_Enclosing;
}

bool isSurrogate(char32_t character)
{
    return character >= 0xD800 && character < 0xE000;
}

// Not QString::fromUcs4, which takes a U+FEFF for a byte-order mark and drops it.
QString textOf(char32_t character)
{
    if (!QChar::requiresSurrogates(character))
        return QString(QChar(static_cast<char16_t>(character)));
    const QChar pair[] = {QChar(QChar::highSurrogate(character)), QChar(QChar::lowSurrogate(character))};
    return QString(pair, 2);
}

// The folds of 256 characters in turn: character c's is units[start[c], start[c + 1]), and
// FoldFieldsForAscii's form of it the bytes at the same places in `forAscii`.
struct Block {
    std::array<std::uint16_t, BlockSize + 1> start{};
    std::u16string units;
    std::string forAscii;
};

// Made as first needed and kept for the program's life.
std::array<std::atomic<const Block*>, CharacterCount / BlockSize> blocks{};

const Block* makeBlock(char32_t first)
{
    auto block = std::make_unique<Block>();
    for (char32_t offset = 0; offset < BlockSize; ++offset) {
        block->start[offset] = static_cast<std::uint16_t>(block->units.size());
        const char32_t character = first + offset;
        if (isSurrogate(character))
            continue;  // UTF-8 never holds one
        const QString folded = Fold(textOf(character));
        block->units.append(reinterpret_cast<const char16_t*>(folded.utf16()), static_cast<std::size_t>(folded.size()));
    }
    block->start[BlockSize] = static_cast<std::uint16_t>(block->units.size());
    for (const char16_t unit : block->units) {
        block->forAscii.push_back(unit < 0x80                       ? static_cast<char>(unit)
                                  : QChar(unit).isLetterOrNumber() ? LetterBeyondAscii
                                                                   : OtherBeyondAscii);
    }
    return block.release();
}

// `character` is below CharacterCount.
const Block& blockOf(char32_t character)
{
    std::atomic<const Block*>& slot = blocks[character / BlockSize];
    const Block* block = slot.load(std::memory_order_acquire);
    if (!block) {
        const Block* made = makeBlock(character - character % BlockSize);
        // Another thread may have made the block meanwhile: the first one made stays.
        if (slot.compare_exchange_strong(block, made, std::memory_order_acq_rel))
            block = made;
        else
            delete made;
    }
    return *block;
}

template <typename Unit>
std::basic_string_view<Unit> foldOf(char32_t character)
{
    const Block& block = blockOf(character);
    const std::size_t offset = character % BlockSize;
    const std::size_t start = block.start[offset], length = block.start[offset + 1] - start;
    if constexpr (std::is_same_v<Unit, char16_t>)
        return std::u16string_view(block.units).substr(start, length);
    else
        return std::string_view(block.forAscii).substr(start, length);
}

template <typename Unit>
Unit lowerAscii(unsigned char byte)
{
    return static_cast<Unit>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
}

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The character of two to four bytes at `at`; nothing when the bytes are not UTF-8 as Qt reads
// it: overlong forms, surrogates and characters beyond U+10FFFF are not.
std::optional<Decoded> decode(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0xC2 || lead > 0xF4)
        return std::nullopt;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() - at < length)
        return std::nullopt;
    char32_t character = lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (character < least || character >= CharacterCount || isSurrogate(character))
        return std::nullopt;
    return Decoded{character, length};
}

// Lowers the eight bytes at `in` into `out`, which has room for them, all at once, and returns
// how many of them are ASCII before any wide one: those are lowered right, since a sum carries
// only into the bytes after it, later in memory on a little-endian machine.
template <typename Unit>
std::size_t lowerEight(const char* in, Unit* out)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    std::uint64_t word;
    std::memcpy(&word, in, 8);
    const std::uint64_t pastZ = word + ones * (0x7F - 'Z');  // top bit set where a byte is above 'Z'
    const std::uint64_t fromA = word + ones * (0x80 - 'A');  // and where it is 'A' or above
    const std::uint64_t lowered = word | (fromA & ~pastZ & ones * 0x80) >> 2;
    std::array<unsigned char, 8> bytes;
    std::memcpy(bytes.data(), &lowered, 8);
    std::copy(bytes.begin(), bytes.end(), out);
    const std::uint64_t wide = word & ones * 0x80;
    if (!wide)
        return 8;
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(wide) / 8);
    return 0;
}

template <typename Unit>
std::optional<std::size_t> foldFields(std::string_view utf8, std::vector<Unit>& folded)
{
    // An ASCII byte folds to one unit; a longer character may fold to more than its bytes.
    if (folded.size() < utf8.size())
        folded.resize(utf8.size());
    Unit* out = folded.data();
    std::size_t written = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        // Runs of ASCII, most of a line, eight bytes at a time.
        if (utf8.size() - at >= 8) {
            const std::size_t ascii = lowerEight(utf8.data() + at, out + written);
            at += ascii;
            written += ascii;
            if (ascii == 8)
                continue;
        }
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte < 0x80) {
            out[written++] = lowerAscii<Unit>(byte);
            ++at;
            continue;
        }
        const std::optional<Decoded> decoded = decode(utf8, at);
        if (!decoded)
            return std::nullopt;
        const bool startsField = at == 0 || utf8[at - 1] == '\t';
        at += decoded->length;
        if (decoded->character == ByteOrderMark && startsField)
            continue;
        const std::basic_string_view<Unit> fold = foldOf<Unit>(decoded->character);
        if (const std::size_t need = written + fold.size() + (utf8.size() - at); need > folded.size()) {
            folded.resize(need);
            out = folded.data();
        }
        for (const Unit unit : fold)
            out[written++] = unit;
    }
    return written;
}

}  // namespace

QString Fold(QStringView text)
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

std::optional<std::size_t> FoldFields(std::string_view utf8, std::vector<char16_t>& folded)
{
    return foldFields(utf8, folded);
}

std::optional<std::size_t> FoldFieldsForAscii(std::string_view utf8, std::vector<char>& folded)
{
    return foldFields(utf8, folded);
}

}  // namespace TextFold
