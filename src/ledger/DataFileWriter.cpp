#include "DataFileWriter.h"

#include <string>

namespace DataFileWriter {

namespace {

constexpr std::size_t FlushSize = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void Write(const RecordList& records, std::string_view lineEnd, bool byteOrderMark, const Sink& sink,
           const Progress& progress)
{
    std::string buffer;
    buffer.reserve(FlushSize + 4096);
    std::size_t sinceProgress = 0;
    // The reader takes one byte-order mark off the file and a CR off each line end, so a
    // first field that starts with a mark, or a line whose last byte is a CR, gets one
    // more to give: every byte of the fields comes back.
    if (byteOrderMark || (!records.empty() && records.front()->joined().starts_with(ByteOrderMark)))
        buffer.append(ByteOrderMark);
    for (const RecordPtr& record : records) {
        buffer.append(record->joined());
        if (!buffer.empty() && buffer.back() == '\r' && !lineEnd.starts_with('\r'))
            buffer.push_back('\r');
        buffer.append(lineEnd);
        if (buffer.size() >= FlushSize) {
            sink(buffer);
            buffer.clear();
        }
        if (++sinceProgress == 1000) {
            sinceProgress = 0;
            if (progress)
                progress();
        }
    }
    if (!buffer.empty())
        sink(buffer);
}

}  // namespace DataFileWriter
