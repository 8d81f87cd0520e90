#include "BillingCycle.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"

namespace {

struct NamedCycle {
    std::string_view word;
    BillingCycle cycle;
};

constexpr std::array<NamedCycle, 6> Cycles{{
    {DataWord::Monthly, {BillingCycle::Unit::Months, 1}},
    {DataWord::Annually, {BillingCycle::Unit::Months, 12}},
    {DataWord::Weekly, {BillingCycle::Unit::Days, 7}},
    {DataWord::EveryTwoWeeks, {BillingCycle::Unit::Days, 14}},
    {DataWord::Quarterly, {BillingCycle::Unit::Months, 3}},
    {DataWord::EverySixMonths, {BillingCycle::Unit::Months, 6}},
}};

}  // namespace

std::optional<BillingCycle> BillingCycle::Read(std::string_view word)
{
    word = Helpers::Trimmed(word);
    if (word.empty())
        return std::nullopt;
    // The first letter tells most words apart; this runs for every record of a long list.
    const char first = static_cast<char>(word.front() | 0x20);
    for (const NamedCycle& named : Cycles)
        if ((named.word.front() | 0x20) == first && DateText::EqualsWord(word, named.word))
            return named.cycle;
    return std::nullopt;
}

const std::array<std::string_view, 6>& BillingCycle::Words()
{
    static const std::array<std::string_view, 6> words = [] {
        std::array<std::string_view, 6> all;
        for (std::size_t i = 0; i < Cycles.size(); ++i)
            all[i] = Cycles[i].word;
        return all;
    }();
    return words;
}
