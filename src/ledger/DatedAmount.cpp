/*
 * Converts between a text such as "12/18/2026 $9.99" and a date with an amount, splitting at the
 * first blank after trimming.
 */
#include "DatedAmount.h"

#include "DateText.h"
#include "Helpers.h"

std::optional<DatedAmount> DatedAmount::Read(std::string_view text)
{
    text = Helpers::Trimmed(text);
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    // Without clamping, "02/30/2026 $5" gives nothing instead of moving to 28 February.
    const auto date = DateText::ReadStored(text.substr(0, blank), false);
    const auto amount = Money::Read(text.substr(blank + 1));
    if (!date || !amount)
        return std::nullopt;
    return DatedAmount{date->date, *amount};
}

std::string DatedAmount::Text() const
{
    return Helpers::FormatDate(date) + " " + amount.currency + Helpers::FormatAmount(amount.amount);
}
