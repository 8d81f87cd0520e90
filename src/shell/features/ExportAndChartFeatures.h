#pragma once

#include "DeferredFeatures.h"

// The deferred features as the exports, the reports and the spending window carry them out.
class ExportAndChartFeatures : public DeferredFeatures {
public:
    void ExportToExcel(Prompts& prompts, const ReportSnapshot& snapshot) override;
    void ExportToPdf(Prompts& prompts, const ReportSnapshot& snapshot) override;
    void Print(Prompts& prompts, const ReportSnapshot& snapshot) override;
    void ExportCalendar(Prompts& prompts, const RecordList& records, const QString& dataFile,
                        const LocalDateTime& now) override;
    void OpenSpending(QWidget* mainWindow, const SubscriptionBook& book, const Clock& clock, Prompts& prompts) override;
};
