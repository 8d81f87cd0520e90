#pragma once

#include "RecordList.h"
#include "RowMatcher.h"

#include <QObject>
#include <QTimer>

#include <cstddef>

// Narrows a long list to the rows a RowMatcher finds, a slice of rows at a time between the
// window's other events, so typing, painting and commands never wait for a million rows to be
// searched. It runs on the window's thread: the records are the book's, which its changes
// rewrite in place, so no other thread may read them.
class RowNarrowing : public QObject {
    Q_OBJECT
public:
    explicit RowNarrowing(QObject* parent = nullptr);

    // Searches `rows` from the start; a search still running is dropped.
    void Start(const RowMatcher& matcher, RecordList rows);
    // Drops the running search, which then never finishes.
    void Stop();
    bool IsRunning() const { return slice_.isActive(); }
    // The rows the last search found, in their order; taken once it finished.
    RecordList TakeFound();

    // A slice takes a few milliseconds even when every row has to be folded.
    static constexpr std::size_t RowsPerSlice = 16384;

signals:
    void finished();

private:
    void searchSlice();

    RowMatcher matcher_;
    RecordList rows_;
    RecordList found_;
    std::size_t next_ = 0;
    QTimer slice_;
};
