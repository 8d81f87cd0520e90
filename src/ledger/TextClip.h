#pragma once

#include <cstddef>
#include <string_view>

// Cutting a field's text for showing, never for storing: a cell or a report field drawing a
// 50 MB text would lay it out again on every paint.
namespace TextClip {

// The most of a field a list cell or a report shows; the record keeps all of it.
inline constexpr std::size_t ShownBytes = 4096;

// The first bytes of `text`, at most `limit`, ending on a whole UTF-8 character.
std::string_view Prefix(std::string_view text, std::size_t limit = ShownBytes);

// The first `limit` characters (code points) of UTF-8 `text`; the whole text when shorter.
std::string_view FirstCharacters(std::string_view text, std::size_t limit);

}  // namespace TextClip
