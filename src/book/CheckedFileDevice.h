#pragma once

#include <QByteArray>
#include <QIODevice>

class QFile;

// What SafeWrite's writers write into: a file opened unbuffered, with a buffer of our own in
// front. Every write goes in whole or fails with the system's reason, and once one fails
// every later write fails too, so a writer that ignores what its writes return still cannot
// pass a cut-off file off as complete. QFile alone takes a short write as done, and when it
// flushes its buffer short it loses the reason ("Unknown error").
class CheckedFileDevice : public QIODevice {
public:
    // `file` is open to write, unbuffered, and outlives this device.
    explicit CheckedFileDevice(QFile& file);

    // Writes what is still gathered; false when a write failed, with errorString() saying why.
    bool Finish();
    bool Failed() const { return failed_; }

    // Nothing may go back over bytes already written.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void PassOn();

    QFile& file_;
    QByteArray gathered_;
    bool failed_ = false;
};
