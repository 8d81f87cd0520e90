#pragma once

#include "FixedClock.h"
#include "RecordList.h"

#include <QString>

// Data files of a given size, made once per run in a temporary folder.
namespace DataFixture {

// Today for every benchmark, so rolled dates and views do the same work each run.
inline LocalDateTime Now()
{
    return {{2024, 3, 10}, 14 * 3600};
}

// A file of `records` realistic lines (about 90 bytes each); made on first use.
QString FileWith(long records);
RecordList RecordsWith(long records);
QString ScratchPath(const QString& name);

}  // namespace DataFixture
