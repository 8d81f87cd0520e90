#include "DataFileWriter.h"

#include <string>

namespace DataFileWriter {

namespace {

constexpr std::size_t FlushSize = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void appendLine(std::string& out, const SubscriptionRecord& record, std::size_t columns)
{
    const std::string_view joined = record.joined();
    if (record.size() >= columns) {
        // Keys at or beyond the column count are not written.
        std::size_t end = 0;
        for (std::size_t tabs = 0; tabs < columns; ++tabs) {
            end = joined.find('\t', tabs == 0 ? 0 : end + 1);
            if (end == std::string_view::npos)
                break;
        }
        out.append(joined, 0, end);
    } else {
        out.append(joined);
        out.append(record.size() == 0 ? columns - 1 : columns - record.size(), '\t');
    }
}

}  // namespace

void Write(const RecordList& records, std::size_t columns, std::string_view lineEnd, const Sink& sink,
           const Progress& progress)
{
    std::string buffer;
    buffer.reserve(FlushSize + 4096);
    std::size_t sinceProgress = 0;
    // The reader takes a byte-order mark off the file and a CR off each line end, so a
    // first field that starts with a mark, or a line whose last byte is a CR, gets one
    // more to give: every byte of the fields comes back.
    if (!records.empty() && records.front()->joined().starts_with(ByteOrderMark))
        buffer.append(ByteOrderMark);
    for (const RecordPtr& record : records) {
        if (columns > 0)
            appendLine(buffer, *record, columns);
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
