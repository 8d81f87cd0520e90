/*
 * Keeps a running sum as one wide integer, word 0 lowest, so adding and subtracting are exact and
 * their order does not matter. Add and Subtract only settle the sign; addScaled splits the double
 * into mantissa and exponent, multiplies the mantissa by the count and adds or subtracts the
 * product at the right bit. Rounding happens only in Value, which leaves the stored sum unchanged.
 */
#include "ExactSum.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int LowestExponent = -1074;

// `high`:`low` (a 128-bit number) shifted left by `shift` bits, 0 to 63, in three words.
std::array<std::uint64_t, 3> shifted(std::uint64_t high, std::uint64_t low, int shift)
{
    // Shifting a 64-bit word by 64 is undefined, so a shift of 0 cannot go through the line below.
    if (shift == 0)
        return {low, high, 0};
    return {low << shift, (high << shift) | (low >> (64 - shift)), high >> (64 - shift)};
}

// Two's complement negation: inverts each word and adds one, the carry moving up only while a word
// wraps to 0.
template <std::size_t Size>
void negate(std::array<std::uint64_t, Size>& bits)
{
    bool carry = true;
    for (std::uint64_t& word : bits) {
        word = ~word;
        if (carry)
            carry = ++word == 0;
    }
}

}  // namespace

void ExactSum::Add(double value, std::uint64_t times)
{
    addScaled(value, times, std::signbit(value));
}

void ExactSum::Subtract(double value, std::uint64_t times)
{
    // Taking away a negative value adds its size, hence the flipped sign.
    addScaled(value, times, !std::signbit(value));
}

void ExactSum::addScaled(double value, std::uint64_t times, bool negative)
{
    if (value == 0 || times == 0 || !std::isfinite(value))
        return;
    const auto raw = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((raw >> 52) & 0x7FF);
    std::uint64_t mantissa = raw & ((std::uint64_t(1) << 52) - 1);
    // Normal doubles leave out their leading 1 bit; subnormals have none to restore.
    if (biased != 0)
        mantissa |= std::uint64_t(1) << 52;
    // The value is mantissa * 2^(offset - 1074); subnormals share the lowest exponent.
    const int offset = biased == 0 ? 0 : biased - 1;
    // mantissa * times, 53 + 64 bits, as two words.
    const std::uint64_t lowHalf = (mantissa & 0xFFFFFFFF) * (times & 0xFFFFFFFF);
    const std::uint64_t cross1 = (mantissa >> 32) * (times & 0xFFFFFFFF);
    const std::uint64_t cross2 = (mantissa & 0xFFFFFFFF) * (times >> 32);
    const std::uint64_t highHalf = (mantissa >> 32) * (times >> 32);
    // Three terms below 2^32 each, so the sum fits in 64 bits and its upper half carries into
    // `high`.
    const std::uint64_t middle = (lowHalf >> 32) + (cross1 & 0xFFFFFFFF) + (cross2 & 0xFFFFFFFF);
    const std::uint64_t low = (middle << 32) | (lowHalf & 0xFFFFFFFF);
    const std::uint64_t high = highHalf + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32);

    // For 1.0 the offset is 1022: word 15, shift 62. Its mantissa bit 52 lands on bit 1074 of the
    // sum, which is worth 2^0.
    const std::array<std::uint64_t, 3> parts = shifted(high, low, offset % 64);
    std::size_t word = static_cast<std::size_t>(offset / 64);
    if (!negative) {
        bool carry = false;
        // A carry runs on past the three parts until it is absorbed. One leaving the top word is
        // dropped, which is how -1 plus 1 becomes zero.
        for (std::size_t i = 0; word < bits_.size() && (i < parts.size() || carry); ++i, ++word) {
            const std::uint64_t part = i < parts.size() ? parts[i] : 0;
            const std::uint64_t sum = bits_[word] + part;
            const bool overflowed = sum < part;
            bits_[word] = sum + (carry ? 1 : 0);
            carry = overflowed || (carry && bits_[word] == 0);
        }
    } else {
        bool borrow = false;
        for (std::size_t i = 0; word < bits_.size() && (i < parts.size() || borrow); ++i, ++word) {
            const std::uint64_t part = i < parts.size() ? parts[i] : 0;
            const std::uint64_t before = bits_[word];
            const std::uint64_t difference = before - part;
            const bool underflowed = before < part;
            bits_[word] = difference - (borrow ? 1 : 0);
            // With a borrow pending, a difference of 0 wraps as well and passes the borrow on.
            borrow = underflowed || (borrow && difference == 0);
        }
    }
}

double ExactSum::Value() const
{
    Bits magnitude = bits_;
    const bool negative = (magnitude.back() >> 63) != 0;
    if (negative)
        negate(magnitude);
    int top = Words - 1;
    while (top >= 0 && magnitude[static_cast<std::size_t>(top)] == 0)
        --top;
    if (top < 0)
        return 0;
    auto bit = [&magnitude](int index) {
        return (magnitude[static_cast<std::size_t>(index / 64)] >> (index % 64)) & 1;
    };
    // Whether any bit below `index` is set.
    auto anyBelow = [&magnitude](int index) {
        for (int word = 0; word < index / 64; ++word)
            if (magnitude[static_cast<std::size_t>(word)] != 0)
                return true;
        const std::uint64_t mask = (std::uint64_t(1) << (index % 64)) - 1;
        return (magnitude[static_cast<std::size_t>(index / 64)] & mask) != 0;
    };
    const int highest = top * 64 + (63 - std::countl_zero(magnitude[static_cast<std::size_t>(top)]));
    // 53 bits from the highest down, rounded to nearest, ties to even, on what lies below.
    const int lowest = std::max(highest - 52, 0);
    std::uint64_t mantissa = 0;
    for (int index = highest; index >= lowest; --index)
        mantissa = (mantissa << 1) | bit(index);
    if (lowest > 0) {
        const bool half = bit(lowest - 1) != 0;
        // An exact half rounds up only when the mantissa is odd; any set bit further down makes it
        // more than half.
        if (half && (anyBelow(lowest - 1) || (mantissa & 1)))
            ++mantissa;
    }
    const double value = std::ldexp(static_cast<double>(mantissa), lowest + LowestExponent);
    return negative ? -value : value;
}
