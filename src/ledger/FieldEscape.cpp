/*
 * Replaces four characters with two-character escapes and back in a single pass. As the backslash
 * is escaped too, Unescape gives back exactly what Escape was given.
 */
#include "FieldEscape.h"

namespace FieldEscape {

std::string Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A backslash at the very end has nothing to pair with and is kept.
        if (c != '\\' || at + 1 == text.size()) {
            plain += c;
            continue;
        }
        switch (text[at + 1]) {
        case '\\': plain += '\\'; break;
        case 't': plain += '\t'; break;
        case 'n': plain += '\n'; break;
        case 'r': plain += '\r'; break;
        default: plain += c; continue;  // the next character is read on its own
        }
        // Steps over the second character, so an escaped backslash followed by "t" does not turn
        // into a tab.
        ++at;
    }
    return plain;
}

}  // namespace FieldEscape
