#include "HeadTailDevice.h"

HeadTailDevice::HeadTailDevice(QIODevice& target, qsizetype keep) : target_(target), keep_(keep) {}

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
    if (failed_ || target_.write(data, size) != size) {
        failed_ = true;
        setErrorString(target_.errorString());
        return -1;
    }
    written_ += size;
    const QByteArrayView bytes(data, size);
    if (head_.size() < keep_)
        head_.append(bytes.first(std::min<qint64>(size, keep_ - head_.size())));
    if (size >= keep_) {
        tail_ = bytes.last(keep_).toByteArray();
    } else {
        tail_.append(bytes);
        if (tail_.size() > 2 * keep_)
            tail_.remove(0, tail_.size() - keep_);
    }
    return size;
}
