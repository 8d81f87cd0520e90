/*
 * Fills one block of memory from both ends: bytes of lines push linesEnd_ up, new records push
 * records_ down, and the gap between them is the room left.
 */
#include "LineChunk.h"

#include "HugePages.h"

#include <memory>

namespace {

// Rounding the capacity too puts the chunk's end on a record boundary, so records stacked down
// from it are aligned.
std::size_t roundUpToRecords(std::size_t bytes)
{
    constexpr std::size_t align = alignof(SubscriptionRecord);
    return (bytes + align - 1) / align * align;
}

}  // namespace

LineChunk::LineChunk(std::size_t capacity)
    : capacity_(roundUpToRecords(capacity)),
      memory_(static_cast<char*>(HugePages::Allocate(capacity_))),
      linesEnd_(memory_),
      records_(reinterpret_cast<SubscriptionRecord*>(memory_ + capacity_))
{
}

LineChunk::~LineChunk()
{
    // The records go before the memory they lie in. Free must get the same capacity_ as Allocate,
    // since the size decides which form of delete is used.
    std::destroy(records_, reinterpret_cast<SubscriptionRecord*>(memory_ + capacity_));
    HugePages::Free(memory_, capacity_);
}

std::size_t LineChunk::Need(std::size_t lineBytes, std::size_t records)
{
    return roundUpToRecords(lineBytes) + records * sizeof(SubscriptionRecord);
}

bool LineChunk::HasRoomFor(std::size_t lineBytes, std::size_t records) const
{
    const std::size_t free = static_cast<std::size_t>(reinterpret_cast<char*>(records_) - linesEnd_);
    return Need(lineBytes, records) <= free;
}

char* LineChunk::TakeLineBytes(std::size_t count)
{
    char* const taken = linesEnd_;
    // Keeping the offset a multiple of the alignment makes the sum in Need exact for the next
    // lines.
    linesEnd_ = memory_ + roundUpToRecords(static_cast<std::size_t>(linesEnd_ - memory_) + count);
    return taken;
}

SubscriptionRecord* LineChunk::MakeRecord(SubscriptionRecord::OnLine line)
{
    // records_ moves only once the record is made, so the destructor never meets a half-made one.
    return records_ = std::construct_at(records_ - 1, line);
}
