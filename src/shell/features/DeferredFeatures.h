#pragma once

#include "Clock.h"
#include "RecordList.h"
#include "ReportSnapshot.h"

#include <QString>

class Prompts;
class QWidget;
class SubscriptionBook;

// The commands that need Qt PDF, Qt Charts, libxlsxwriter or libical. The program loads them
// from a module of their own when one is first used (DeferredFeaturesLoader), so its start
// does not wait for those libraries.
class DeferredFeatures {
public:
    // Raised whenever these functions change, so a module from another build is refused.
    static constexpr int Revision = 1;

    virtual ~DeferredFeatures() = default;

    virtual void ExportToExcel(Prompts& prompts, const ReportSnapshot& snapshot) = 0;
    virtual void ExportToPdf(Prompts& prompts, const ReportSnapshot& snapshot) = 0;
    virtual void Print(Prompts& prompts, const ReportSnapshot& snapshot) = 0;
    // Every subscription's renewals; `dataFile` is the book's file, beside which the calendar
    // is proposed.
    virtual void ExportCalendar(Prompts& prompts, const RecordList& records, const QString& dataFile,
                                const LocalDateTime& now) = 0;
    // Raises the main window's spending window, or opens one.
    virtual void OpenSpending(QWidget* mainWindow, const SubscriptionBook& book, const Clock& clock,
                              Prompts& prompts) = 0;
};

// The module's one entry point: the features, or null when `revision` is not the module's.
using CreateDeferredFeatures = DeferredFeatures* (*)(int revision);
#define VANTRELL_DEFERRED_FEATURES_ENTRY "CreateVantrellDeferredFeatures"
