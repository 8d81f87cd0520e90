/*
 * Reads a cost text into an amount and a currency string of its own.
 */
#include "Money.h"

#include "Helpers.h"

std::optional<Money> Money::Read(std::string_view cost)
{
    const auto amount = Helpers::ReadAmount(cost);
    if (!amount)
        return std::nullopt;
    return Money{*amount, std::string(Helpers::CurrencyOf(cost))};
}
