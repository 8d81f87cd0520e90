#pragma once

#include <array>
#include <compare>
#include <cstdint>

struct lxw_format;

// How a cell looks: its border and whether its text is bold. A plain value, cheap to
// copy; the workbook makes one style in the file for all cells that share a look.
class CellFormat {
public:
    // Border sides are bits, so 15 draws all four.
    static constexpr unsigned LeftSide = 1;
    static constexpr unsigned RightSide = 2;
    static constexpr unsigned TopSide = 4;
    static constexpr unsigned BottomSide = 8;
    static constexpr unsigned AllSides = LeftSide | RightSide | TopSide | BottomSide;

    // Border styles.
    static constexpr unsigned NoBorder = 0;
    static constexpr unsigned ThinBorder = 1;
    static constexpr unsigned ThickBorder = 5;

    // Draws `style` on every side named in `sides`; the other sides keep theirs.
    // Throws std::invalid_argument for a side bit or style outside those above.
    void SetBorder(unsigned sides, unsigned style);
    void SetBold(bool bold);

    // Gives a format of the underlying library this look.
    void ApplyTo(lxw_format* format) const;

    auto operator<=>(const CellFormat&) const = default;

private:
    // The library's style of each side, in the order of the side bits.
    std::array<std::uint8_t, 4> sideStyles_{};
    bool bold_ = false;
};
