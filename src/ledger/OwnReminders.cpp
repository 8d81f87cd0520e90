/*
 * Keeps "off" as an empty optional and leaves any other text to LeadTimes. Read tests the word
 * first, as LeadTimes::Read takes only numbers.
 */
#include "OwnReminders.h"

#include "DateText.h"

namespace {

constexpr std::string_view OffWord = "off";

}  // namespace

std::optional<OwnReminders> OwnReminders::Read(std::string_view text)
{
    if (DateText::EqualsWord(text, OffWord))
        return Off();
    const auto leadTimes = LeadTimes::Read(text);
    if (!leadTimes)
        return std::nullopt;
    return OwnReminders{*leadTimes};
}

std::string OwnReminders::Text() const
{
    if (!leadTimes)
        return std::string(OffWord);
    // The file's form has no blanks: "7,3,0".
    std::string text = leadTimes->Text();
    // The comma alone still separates for LeadTimes::Read, so the text reads back to an equal
    // value.
    std::erase(text, ' ');
    return text;
}
