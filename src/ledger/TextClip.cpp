/*
 * Cuts UTF-8 text at a byte or character limit by recognising continuation bytes, whose top two
 * bits are 10; the results are views into the caller's text.
 */
#include "TextClip.h"

namespace TextClip {

namespace {

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string_view Prefix(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    // With limit 2, the three bytes of "aé" back up to 1 and give "a".
    std::size_t end = limit;
    while (end > 0 && continuesCharacter(text[end]))
        --end;
    return text.substr(0, end);
}

std::string_view FirstCharacters(std::string_view text, std::size_t limit)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (continuesCharacter(text[at]))
            continue;
        if (characters == limit)
            return text.substr(0, at);
        ++characters;
    }
    return text;
}

}  // namespace TextClip
