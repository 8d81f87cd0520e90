/*
 * Keeps a look as plain values and passes it to a library format only in ApplyTo. Border styles
 * are translated when set, so looks compare by what the library receives.
 */
#include "CellFormat.h"

#include <xlsxwriter.h>

#include <stdexcept>
#include <string>

namespace {

std::uint8_t LibraryBorderStyle(unsigned style)
{
    switch (style) {
    case CellFormat::NoBorder:
        return LXW_BORDER_NONE;
    case CellFormat::ThinBorder:
        return LXW_BORDER_THIN;
    case CellFormat::ThickBorder:
        return LXW_BORDER_THICK;
    default:
        throw std::invalid_argument("Unknown border style " + std::to_string(style));
    }
}

}  // namespace

void CellFormat::SetBorder(unsigned sides, unsigned style)
{
    if ((sides & ~AllSides) != 0)
        throw std::invalid_argument("Unknown border sides " + std::to_string(sides));
    // Translated before any side is written, so an unknown style throws and leaves the look
    // unchanged.
    const std::uint8_t libraryStyle = LibraryBorderStyle(style);
    for (std::size_t side = 0; side < sideStyles_.size(); ++side) {
        // Entry n belongs to bit 1 << n: sides 5 sets entries 0 and 2, left and top.
        if ((sides & (1u << side)) != 0)
            sideStyles_[side] = libraryStyle;
    }
}

void CellFormat::SetBold(bool bold)
{
    bold_ = bold;
}

void CellFormat::ApplyTo(lxw_format* format) const
{
    format_set_left(format, sideStyles_[0]);
    format_set_right(format, sideStyles_[1]);
    format_set_top(format, sideStyles_[2]);
    format_set_bottom(format, sideStyles_[3]);
    // Bold is only switched on here, so a format that is already bold stays bold.
    if (bold_)
        format_set_bold(format);
}
