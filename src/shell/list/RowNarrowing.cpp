#include "RowNarrowing.h"

#include <algorithm>
#include <utility>

RowNarrowing::RowNarrowing(QObject* parent) : QObject(parent)
{
    // A timer of no interval runs once the events waiting, typed keys among them, are handled.
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, &RowNarrowing::searchSlice);
}

void RowNarrowing::Start(const RowMatcher& matcher, RecordList rows)
{
    Stop();
    matcher_ = matcher;
    rows_ = std::move(rows);
    slice_.start();
}

void RowNarrowing::Stop()
{
    slice_.stop();
    RecordList().swap(rows_);  // gives the memory back, not only the elements
    RecordList().swap(found_);
    next_ = 0;
}

RecordList RowNarrowing::TakeFound()
{
    return std::exchange(found_, RecordList());
}

void RowNarrowing::searchSlice()
{
    const std::size_t last = std::min(rows_.size(), next_ + RowsPerSlice);
    matcher_.NarrowInto(rows_.cbegin() + static_cast<std::ptrdiff_t>(next_),
                        rows_.cbegin() + static_cast<std::ptrdiff_t>(last), found_);
    next_ = last;
    if (next_ < rows_.size())
        return;
    slice_.stop();
    RecordList().swap(rows_);
    next_ = 0;
    emit finished();
}
