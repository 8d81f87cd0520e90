#pragma once

#include <array>
#include <cstdint>

// A sum of doubles kept without rounding, so that adding and taking back the same amounts in
// any order leaves exactly the sum of what remains. It is read as the double nearest to it.
class ExactSum {
public:
    // Adds `value` `times` times; finite values only.
    void Add(double value, std::uint64_t times = 1);
    void Subtract(double value, std::uint64_t times = 1);
    // The nearest double, ties to even; +0 when the sum is zero.
    double Value() const;

    bool operator==(const ExactSum&) const = default;

private:
    // A fixed-point number in two's complement, its lowest bit 2^-1074 (the smallest double):
    // room for any finite double times any count, and many of those.
    static constexpr int Words = 36;
    using Bits = std::array<std::uint64_t, Words>;

    void addScaled(double value, std::uint64_t times, bool negative);

    Bits bits_{};
};
