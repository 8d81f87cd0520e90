#pragma once

#include "SubscriptionRecord.h"

#include <cstddef>

// A piece of memory holding lines of a data file and the records that refer to them: the
// lines from its start upwards, the records from its end downwards. It lives as long as any
// of its records (they share its ownership), and destroys them with it. A large chunk is one
// huge page (HugePages).
class LineChunk {
public:
    explicit LineChunk(std::size_t capacity);
    ~LineChunk();
    LineChunk(const LineChunk&) = delete;
    LineChunk& operator=(const LineChunk&) = delete;

    // What `lineBytes` bytes of lines and `records` records need, alignment included.
    static std::size_t Need(std::size_t lineBytes, std::size_t records);
    bool HasRoomFor(std::size_t lineBytes, std::size_t records) const;

    // Room for the bytes of lines; the caller checked HasRoomFor.
    char* TakeLineBytes(std::size_t count);
    // A record made in the chunk; the caller checked HasRoomFor.
    SubscriptionRecord* MakeRecord(SubscriptionRecord::OnLine line);

private:
    std::size_t capacity_;
    char* memory_;
    char* linesEnd_;               // lines lie in [memory_, linesEnd_)
    SubscriptionRecord* records_;  // records lie in [records_, end of the chunk)
};
