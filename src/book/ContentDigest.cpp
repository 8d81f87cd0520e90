/*
 * Hashes a stream of bytes in fixed 64 KiB blocks, each seeded with the result of those before it,
 * and holds an incomplete tail in partial_ until more bytes fill it or Result() is asked for.
 */
#include "ContentDigest.h"

#include <QHashFunctions>
#include <QIODevice>

#include <algorithm>
#include <vector>

void ContentDigest::addBlock(const char* block)
{
    value_ = qHashBits(block, BlockSize, value_);
}

void ContentDigest::AddData(QByteArrayView bytes)
{
    const char* data = bytes.data();
    auto size = static_cast<std::size_t>(bytes.size());
    // Whole blocks are hashed where they lie, so the digest does not depend on the pieces.
    if (!partial_.empty()) {
        // With 65,000 bytes held, a piece of 1,000 gives 536 to complete the block; the other 464
        // go on below.
        const std::size_t taken = std::min(BlockSize - partial_.size(), size);
        partial_.append(data, taken);
        data += taken;
        size -= taken;
        if (partial_.size() < BlockSize)
            return;
        addBlock(partial_.data());
        partial_.clear();
    }
    for (; size >= BlockSize; data += BlockSize, size -= BlockSize)
        addBlock(data);
    partial_.append(data, size);
}

bool ContentDigest::AddData(QIODevice& device)
{
    std::vector<char> buffer(std::size_t(1) << 20);
    while (true) {
        const qint64 count = device.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        AddData(QByteArrayView(buffer.data(), count));
    }
}

std::size_t ContentDigest::Result() const
{
    // Hashes the tail without storing the outcome, so more data can still be added afterwards.
    return qHashBits(partial_.data(), partial_.size(), value_);
}
