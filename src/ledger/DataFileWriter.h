#pragma once

#include "RecordList.h"

#include <functional>
#include <string_view>

// Writes records as data-file lines: each record's own fields, tab-separated, no quoting. A
// byte-order mark starts the file when asked for (the file read had one) or when the first
// field itself starts with one. What the reader reads back is every byte of the fields.
namespace DataFileWriter {

// Receives the bytes in large pieces; throws to stop the writing.
using Sink = std::function<void(std::string_view bytes)>;
// Runs after every thousand records.
using Progress = std::function<void()>;

#ifdef _WIN32
inline constexpr std::string_view PlatformLineEnd = "\r\n";
#else
inline constexpr std::string_view PlatformLineEnd = "\n";
#endif

void Write(const RecordList& records, std::string_view lineEnd, bool byteOrderMark, const Sink& sink,
           const Progress& progress);

}  // namespace DataFileWriter
