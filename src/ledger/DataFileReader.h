#pragma once

#include "RecordList.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class LineChunk;

// Turns the bytes of a data file into records, one per line, fields split at every tab.
// The bytes may arrive in chunks of any size. Lines end in LF or CRLF; a CR is a line end's
// only before a LF. A UTF-8 byte-order mark at the start is skipped, and the empty text after
// the final line end is no record. A line may be as long as the file: memory is bounded by the
// file, and whatever the program writes must read back. Bytes are kept as they are, so a
// record's line is written back unchanged.
// Complete lines are kept in chunks with their records, which refer to them: a million
// records cost a few dozen allocations, not two million, and a chunk lives as long as any
// of its records.
class DataFileReader {
public:
    // `batchReady` runs after every `BatchSize` records, with the records added since the last call.
    using BatchReady = std::function<void(RecordList::const_iterator first, RecordList::const_iterator last)>;
    static constexpr std::size_t BatchSize = 1000;
    DataFileReader(RecordList& records, BatchReady batchReady);

    void Feed(std::string_view bytes);
    // Takes a last line without a line end and hands over the records not yet announced.
    void Finish();
    // After a read error: hands over the complete lines read so far, drops a partial one.
    void Abandon();
    // Whether the bytes began with a byte-order mark, which a save then writes again.
    bool SkippedByteOrderMark() const { return skippedByteOrderMark_; }

private:
    // Makes a record of every line of `start` followed by `rest`; the last may lack its LF.
    void takeLines(std::string_view start, std::string_view rest);
    void announce();

    RecordList& records_;
    BatchReady batchReady_;
    std::string pending_;
    std::size_t announced_;
    std::size_t bytesTaken_ = 0;
    std::shared_ptr<LineChunk> chunk_;  // where the next lines go while it has room
    bool firstLine_ = true;
    bool skippedByteOrderMark_ = false;
};
