/*
 * Wraps the snapshot as a dataset and has a temporary SReport draw it, dated by the snapshot.
 */
#include "PrintedReport.h"

#include "ReportSnapshot.h"
#include "SReport.h"
#include "SnapshotDataset.h"

#include <QPrinter>

bool PrintedReport::Print(const ReportSnapshot& snapshot, QPrinter& printer)
{
    SnapshotDataset rows(snapshot);
    return SReport().Run(rows, printer, snapshot.today);
}
