#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The form Find compares texts in: decomposed, accents (combining marks) dropped, case folded.
// A character folds the same wherever it stands (decomposition reorders only marks, and those
// are dropped), so a text's fold is its characters' folds in turn. Each character is folded
// through Qt once, into a table of 256-character blocks made as they are first met; any thread
// may read it.
namespace TextFold {

// A whole text folded through Qt: what the table's folds add up to.
QString Fold(QStringView text);

// The fold of the tab-separated fields of a record's line, as each field read on its own
// (QString::fromUtf8 drops a byte-order mark that starts it) would fold, the tabs kept. It is
// written into `folded`, which grows as needed and never shrinks, and its length returned;
// nothing when the bytes are not valid UTF-8.
std::optional<std::size_t> FoldFields(std::string_view utf8, std::vector<char16_t>& folded);

// The same fold, for a needle of plain ASCII: each unit beyond ASCII is written as one of
// these, since all such a needle can tell of one is whether it is a letter or digit.
constexpr char LetterBeyondAscii = '\x80';
constexpr char OtherBeyondAscii = '\x81';  // surrogates included
std::optional<std::size_t> FoldFieldsForAscii(std::string_view utf8, std::vector<char>& folded);

}  // namespace TextFold
