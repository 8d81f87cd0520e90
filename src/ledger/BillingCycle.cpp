/*
 * Turns a stored cycle word into a unit and a length, and back again. Read tries the familiar
 * words in Named first and then parses a counted one, while Word picks the period that suits the
 * length and leaves the wording to WordFor. Counted words go through Every in both directions, so
 * weeks become days and years become months before cycles are compared.
 */
#include "BillingCycle.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"

namespace {

struct NamedCycle {
    std::string_view word;
    BillingCycle cycle;
};

// The words the dialogs offer first, then the one only written.
constexpr std::array<NamedCycle, 7> Named{{
    {DataWord::Monthly, {BillingCycle::Unit::Months, 1}},
    {DataWord::Annually, {BillingCycle::Unit::Months, 12}},
    {DataWord::Weekly, {BillingCycle::Unit::Days, 7}},
    {DataWord::EveryTwoWeeks, {BillingCycle::Unit::Days, 14}},
    {DataWord::Quarterly, {BillingCycle::Unit::Months, 3}},
    {DataWord::EverySixMonths, {BillingCycle::Unit::Months, 6}},
    {DataWord::Daily, {BillingCycle::Unit::Days, 1}},
}};

struct CountedPeriod {
    std::string_view singular;
    std::string_view plural;
    BillingCycle::Period period;
};

constexpr std::array<CountedPeriod, 4> Periods{{
    {"Day", "Days", BillingCycle::Period::Days},
    {"Week", "Weeks", BillingCycle::Period::Weeks},
    {"Month", "Months", BillingCycle::Period::Months},
    {"Year", "Years", BillingCycle::Period::Years},
}};

constexpr std::string_view EveryWord = "Every";

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool equalsIgnoringCase(std::string_view text, std::string_view word)
{
    // Equal sizes also keep the index into word within range below.
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (lower(text[i]) != lower(word[i]))
            return false;
    return true;
}

// The blanks at the start of `text` taken off; false when there were none.
bool skipBlanks(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && isBlank(text[count]))
        ++count;
    text.remove_prefix(count);
    return count > 0;
}

// "Every N Unit", already trimmed.
std::optional<BillingCycle> readCounted(std::string_view text)
{
    if (text.size() < EveryWord.size() || !equalsIgnoringCase(text.substr(0, EveryWord.size()), EveryWord))
        return std::nullopt;
    text.remove_prefix(EveryWord.size());
    // A blank must follow the first word, and refusing a leading 0 rules out both a zero count and
    // forms such as "07".
    if (!skipBlanks(text) || text.empty() || !isDigit(text.front()) || text.front() == '0')
        return std::nullopt;
    int count = text.front() - '0';
    text.remove_prefix(1);
    // At most one more digit is taken, which caps the count at 99. In "Every 100 Days" the third
    // digit is left over, and the blank required next is missing, so the text is refused.
    if (!text.empty() && isDigit(text.front())) {
        count = count * 10 + (text.front() - '0');
        text.remove_prefix(1);
    }
    if (!skipBlanks(text))
        return std::nullopt;
    // The whole remainder must equal a unit, so trailing words make the text unreadable.
    for (const CountedPeriod& unit : Periods)
        if (equalsIgnoringCase(text, unit.plural) || equalsIgnoringCase(text, unit.singular))
            return BillingCycle::Every({count, unit.period});
    return std::nullopt;
}

}  // namespace

std::optional<BillingCycle> BillingCycle::Read(std::string_view word)
{
    word = Helpers::Trimmed(word);
    if (word.empty())
        return std::nullopt;
    // The first letter tells most words apart; this runs for every record of a long list.
    const char first = lower(word.front());
    for (const NamedCycle& named : Named)
        if (lower(named.word.front()) == first && DateText::EqualsWord(word, named.word))
            return named.cycle;
    // The familiar words have been tried by now, so one that starts with this letter wins over the
    // counted form.
    if (first == lower(EveryWord.front()))
        return readCounted(word);
    return std::nullopt;
}

BillingCycle BillingCycle::Every(Counted counted)
{
    const Period period = counted.period;
    const bool days = period == Period::Days || period == Period::Weeks;
    // Days and months count as themselves, so {2, Years} becomes 24 months and {4, Weeks} becomes
    // 28 days.
    const int perPeriod = period == Period::Weeks ? 7 : period == Period::Years ? 12 : 1;
    return {days ? Unit::Days : Unit::Months, counted.count * perPeriod};
}

const std::array<std::string_view, 6>& BillingCycle::Words()
{
    static const std::array<std::string_view, 6> words = [] {
        std::array<std::string_view, 6> offered;
        // Takes the leading entries of Named, so reordering that table or inserting near its top
        // changes what is offered.
        for (std::size_t i = 0; i < offered.size(); ++i)
            offered[i] = Named[i].word;
        return offered;
    }();
    return words;
}

std::string BillingCycle::Word() const
{
    // The larger period wins when it divides the length evenly: 28 days are worded as 4 weeks, 10
    // days stay days.
    if (unit == Unit::Days)
        return WordFor(length % 7 == 0 ? Counted{length / 7, Period::Weeks} : Counted{length, Period::Days});
    return WordFor(length % 12 == 0 ? Counted{length / 12, Period::Years} : Counted{length, Period::Months});
}

std::string BillingCycle::WordFor(Counted counted)
{
    const BillingCycle cycle = Every(counted);
    // Compares the converted cycle, not the count and period, so {7, Days} and {1, Weeks} both
    // find the weekly word.
    for (const NamedCycle& named : Named)
        if (named.cycle == cycle)
            return std::string(named.word);
    std::string word(EveryWord);
    // The plural always fits a positive count, because a count of one has a familiar word in each
    // period and has returned above.
    for (const CountedPeriod& unit : Periods)
        if (unit.period == counted.period)
            word.append(" ").append(std::to_string(counted.count)).append(" ").append(unit.plural);
    return word;
}
