#pragma once

#include <QByteArray>
#include <QIODevice>

// A write-only device that passes every byte on to another open device and keeps the first
// and the last few kilobytes of what passed, so that a file written in one stream can be
// read at both ends afterwards. Small writes are gathered and passed on in large pieces;
// Finish() passes on the rest. Once the other device refuses a write, every later write
// fails too and Finish() says so; errorString() has the reason.
class HeadTailDevice : public QIODevice {
public:
    HeadTailDevice(QIODevice& target, qsizetype keep);

    // Passes on what is still gathered; false when the other device refused a write.
    bool Finish();
    // What passed on; complete after Finish().
    const QByteArray& Head() const { return head_; }
    QByteArray Tail() const;
    qint64 Written() const { return written_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void PassOn();
    void Keep(QByteArrayView bytes);

    QIODevice& target_;
    qsizetype keep_;
    QByteArray head_;
    QByteArray tail_;  // up to twice keep_, trimmed in one move now and then
    QByteArray gathered_;
    qint64 written_ = 0;
    bool failed_ = false;
};
