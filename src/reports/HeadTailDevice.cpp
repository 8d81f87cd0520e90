/*
 * Gathers writes into pieces of at least PieceSize and passes them to the target, copying the ends
 * of what passed into head_ and tail_. Finish() must follow the last write, since up to 65535
 * bytes may still wait, in neither Head() nor Tail().
 */
#include "HeadTailDevice.h"

#include <algorithm>

namespace {

// The PDF writer writes a few bytes at a time; each pass to the file costs more than gathering.
constexpr qsizetype PieceSize = qsizetype(1) << 16;

}  // namespace

HeadTailDevice::HeadTailDevice(QIODevice& target, qsizetype keep) : target_(target), keep_(keep)
{
    gathered_.reserve(PieceSize);
}

bool HeadTailDevice::Finish()
{
    PassOn();
    return !failed_;
}

QByteArray HeadTailDevice::Tail() const
{
    return tail_.right(keep_);
}

qint64 HeadTailDevice::readData(char*, qint64)
{
    return -1;
}

qint64 HeadTailDevice::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    gathered_.append(data, size);
    // Counts gathered bytes as well, so it matches what the target took only after a successful
    // Finish().
    written_ += size;
    if (gathered_.size() >= PieceSize)
        PassOn();
    return failed_ ? -1 : size;
}

void HeadTailDevice::PassOn()
{
    if (failed_ || gathered_.isEmpty())
        return;
    if (target_.write(gathered_) != gathered_.size()) {
        failed_ = true;
        setErrorString(target_.errorString());
        return;
    }
    Keep(gathered_);
    gathered_.resize(0);  // keeps its room for the next piece
}

void HeadTailDevice::Keep(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    if (head_.size() < keep_)
        head_.append(bytes.first(std::min<qsizetype>(size, keep_ - head_.size())));
    if (size >= keep_) {
        tail_ = bytes.last(keep_).toByteArray();
    } else {
        tail_.append(bytes);
        // With keep_ 4096, tail_ may grow to 8192 bytes; one more cuts it back to the last 4096.
        if (tail_.size() > 2 * keep_)
            tail_.remove(0, tail_.size() - keep_);
    }
}
