#pragma once

#include "FixedClock.h"
#include "RecordList.h"
#include "ReportSnapshot.h"

#include <QDate>
#include <QString>

class windowMain;

// Data files of a given size, made once per run in a temporary folder.
namespace DataFixture {

// Today for every benchmark, so rolled dates and views do the same work each run.
inline LocalDateTime Now()
{
    return {{2024, 3, 10}, 14 * 3600};
}

// Now()'s date, as the exports carry it.
QDate Today();

// Plain ASCII texts, or French ones with accents in most fields ("Électricité", "Carte de
// crédit"), which Find has to fold.
enum class Texts { Plain, Accented };

// A file of `records` realistic lines (about 90 bytes each); made on first use.
QString FileWith(long records, Texts texts = Texts::Plain);
RecordList RecordsWith(long records, Texts texts = Texts::Plain);
QString ScratchPath(const QString& name);

// What the window's export commands hand to the exports: the list as shown, the book's
// totals as the window writes them, and Today().
ReportSnapshot SnapshotOf(windowMain& window);

}  // namespace DataFixture
