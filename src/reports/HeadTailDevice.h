#pragma once

#include <QByteArray>
#include <QIODevice>

// A write-only device that passes every byte on to another open device and keeps the first
// and the last few kilobytes of what passed, so that a file written in one stream can be
// read at both ends afterwards. Once the other device refuses a write, every later write
// fails too and Failed() says so; its errorString() has the reason.
class HeadTailDevice : public QIODevice {
public:
    HeadTailDevice(QIODevice& target, qsizetype keep);

    const QByteArray& Head() const { return head_; }
    QByteArray Tail() const;
    qint64 Written() const { return written_; }
    bool Failed() const { return failed_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& target_;
    qsizetype keep_;
    QByteArray head_;
    QByteArray tail_;  // up to twice keep_, trimmed in one move now and then
    qint64 written_ = 0;
    bool failed_ = false;
};
