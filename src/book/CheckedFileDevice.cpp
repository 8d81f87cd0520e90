#include "CheckedFileDevice.h"

#include <QFile>

namespace {

// Writers such as the data file's write a few bytes at a time; a system call each would cost.
constexpr qsizetype PieceSize = qsizetype(1) << 16;

}  // namespace

CheckedFileDevice::CheckedFileDevice(QFile& file) : file_(file)
{
    gathered_.reserve(PieceSize);
    QIODevice::open(QIODevice::WriteOnly);
}

bool CheckedFileDevice::Finish()
{
    PassOn();
    return !failed_;
}

qint64 CheckedFileDevice::readData(char*, qint64)
{
    return -1;
}

qint64 CheckedFileDevice::writeData(const char* data, qint64 size)
{
    if (failed_)
        return -1;
    gathered_.append(data, size);
    if (gathered_.size() >= PieceSize)
        PassOn();
    return failed_ ? -1 : size;
}

void CheckedFileDevice::PassOn()
{
    qsizetype done = 0;
    while (!failed_ && done < gathered_.size()) {
        // A short write says nothing of why; the next one, with no room left, fails with errno.
        const qint64 written = file_.write(gathered_.constData() + done, gathered_.size() - done);
        if (written <= 0) {
            failed_ = true;
            setErrorString(file_.errorString());
        } else {
            done += written;
        }
    }
    gathered_.resize(0);  // keeps its room for the next piece
}
