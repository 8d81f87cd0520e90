#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <string>

class QIODevice;

// A quick digest of a file's bytes, the same however they arrive split: enough to tell
// whether another program changed the file, not to withstand one that hides its change.
// SHA-256 took a quarter of a million-record load; this hashes at memory speed.
class ContentDigest {
public:
    void AddData(QByteArrayView bytes);
    // Reads the device to its end; false on a read error.
    bool AddData(QIODevice& device);
    std::size_t Result() const;

private:
    static constexpr std::size_t BlockSize = 64 * 1024;
    void addBlock(const char* block);

    std::string partial_;  // the start of a block not yet complete
    std::size_t value_ = 0;
};
