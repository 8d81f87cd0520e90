#include "DataFileReader.h"

#include "HugePages.h"
#include "LineChunk.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// Bytes fed that are split into lines at a time.
constexpr std::size_t PieceSize = 64 * 1024;

std::size_t lineEndsIn(std::string_view bytes)
{
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

}  // namespace

DataFileReader::DataFileReader(RecordList& records, BatchReady batchReady)
    : records_(records), batchReady_(std::move(batchReady)), announced_(records.size())
{
}

void DataFileReader::Feed(std::string_view bytes)
{
    // Lines are split a few tens of KiB at a time, so the end of a chunk left unused when
    // the next piece does not fit in it stays small.
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, PieceSize);
        const std::size_t lastEnd = piece.rfind('\n');
        if (lastEnd == std::string_view::npos) {
            pending_.append(piece);
        } else {
            takeLines(pending_, piece.substr(0, lastEnd + 1));
            pending_.assign(piece.substr(lastEnd + 1));
        }
        bytes.remove_prefix(piece.size());
    }
}

void DataFileReader::Finish()
{
    std::string_view last = pending_;
    if (firstLine_ && last.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        last.remove_prefix(ByteOrderMark.size());
        skippedByteOrderMark_ = true;
    }
    if (last != "" && last != "\r")
        takeLines(pending_, {});
    pending_.clear();
    announce();
}

void DataFileReader::Abandon()
{
    pending_.clear();
    announce();
}

void DataFileReader::takeLines(std::string_view start, std::string_view rest)
{
    const std::size_t size = start.size() + rest.size();
    const bool unended = size > 0 && (rest.empty() ? start.back() : rest.back()) != '\n';
    const std::size_t lines = lineEndsIn(start) + lineEndsIn(rest) + (unended ? 1 : 0);
    if (!chunk_ || !chunk_->HasRoomFor(size, lines)) {
        // A short file keeps to what it needs; a long one goes on in huge pages.
        const std::size_t need = LineChunk::Need(size, lines);
        chunk_ = std::make_shared<LineChunk>(
            bytesTaken_ >= HugePages::Size && need <= HugePages::Size ? HugePages::Size : need);
    }
    bytesTaken_ += size;
    char* line = chunk_->TakeLineBytes(size);
    char* const end = line + size;
    std::copy(rest.begin(), rest.end(), std::copy(start.begin(), start.end(), line));

    while (line < end) {
        char* lineEnd = static_cast<char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        if (!lineEnd)
            lineEnd = end;
        const bool endedByLineFeed = lineEnd != end;
        char* const next = endedByLineFeed ? lineEnd + 1 : end;
        if (firstLine_ && std::string_view(line, static_cast<std::size_t>(lineEnd - line)).starts_with(ByteOrderMark)) {
            line += ByteOrderMark.size();
            skippedByteOrderMark_ = true;
        }
        firstLine_ = false;
        // A CR with no LF after it is the last line's own byte.
        if (endedByLineFeed && lineEnd > line && lineEnd[-1] == '\r')
            --lineEnd;
        // Shares the chunk's ownership: the record keeps its line alive.
        records_.push_back(
            RecordPtr(chunk_, chunk_->MakeRecord({line, static_cast<std::size_t>(lineEnd - line)})));
        if (records_.size() - announced_ >= BatchSize)
            announce();
        line = next;
    }
}

void DataFileReader::announce()
{
    if (announced_ == records_.size())
        return;
    const auto first = records_.cbegin() + static_cast<std::ptrdiff_t>(announced_);
    announced_ = records_.size();
    if (batchReady_)
        batchReady_(first, records_.cend());
}
