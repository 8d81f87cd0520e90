#pragma once

#include <string>
#include <string_view>

// How a value after the ninth field carries what would split a field or a line: a backslash,
// a tab, a line feed and a carriage return are written "\\", "\t", "\n" and "\r".
namespace FieldEscape {

std::string Escape(std::string_view text);
// Turns the four escapes back; any other backslash is kept as it is, so "C:\x" reads as written.
std::string Unescape(std::string_view text);

}  // namespace FieldEscape
