/*
 * Turns a report snapshot into an Excel file, a printout or a PDF, and does all its talking to the
 * user through prompts_. Each command lets the user choose a target before it writes, and returns
 * without a message when that choice is cancelled. The two exports learn of a failure by
 * exception, printing by a false return; both kinds end as a message, not as an error to the
 * caller.
 */
#include "ReportCommands.h"

#include "ExcelExport.h"
#include "FileType.h"
#include "PdfExport.h"
#include "PdfPreviewControl.h"
#include "PrintedReport.h"
#include "PrinterSetupFile.h"
#include "Prompts.h"
#include "window_PDFView.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ReportCommands", text);
}

}  // namespace

void ReportCommands::ExportToExcel(const ReportSnapshot& snapshot)
{
    const QString path = prompts_.SaveFileName(FileTypeGroup2::Excel(), QString());
    if (path.isEmpty())
        return;
    try {
        ExcelExport::Write(path, snapshot);
    } catch (const std::exception& failure) {
        prompts_.Message(tr("Could not export to Excel: ") + QString::fromUtf8(failure.what()));
    }
}

void ReportCommands::Print(const ReportSnapshot& snapshot)
{
    QPrinter printer(QPrinter::HighResolution);
    // Assigned last in the try block, so it stays empty if reading or applying the settings
    // throws, and landscape is then used.
    std::optional<QPageLayout::Orientation> orientation;
    try {
        // The settings file is looked for in the process's working directory, which need not be
        // the program's own.
        const PrinterSetupFile settings = PrinterSetupFile::Read(
            QDir::current().filePath(QStringLiteral("PrinterSetup.txt")), QPrinterInfo::availablePrinterNames());
        settings.ApplyTo(printer);
        orientation = settings.orientation;
    } catch (const std::exception& failure) {
        prompts_.Message(QString::fromUtf8(failure.what()) + tr("\n\nPrinting goes on with the default settings."));
    }
    // The report is laid out for landscape; only the settings file may ask for portrait.
    // Set after the file, whose printer name would reset the page.
    printer.setPageOrientation(orientation.value_or(QPageLayout::Landscape));
    prompts_.Message(tr("Ensure that your printer's orientation is set to landscape mode."));
    if (!prompts_.ChoosePrinter(printer))
        return;
    if (!PrintedReport::Print(snapshot, printer)) {
        // Printing into a file has no printer name; the file is what the user chose.
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        prompts_.Message(tr("The report could not be printed to \"%1\".").arg(target));
    }
}

void ReportCommands::ExportToPdf(const ReportSnapshot& snapshot)
{
    const QString path = prompts_.SaveFileName(FileTypeGroup3::MyPDF(), QStringLiteral("Ra Divizevivaved"));
    if (path.isEmpty())
        return;
    try {
        PdfExport::Write(path, snapshot);
    } catch (const std::exception& failure) {
        prompts_.Message(tr("Could not export to PDF: ") + QString::fromUtf8(failure.what()));
        // Without a freshly written file the preview must not open.
        return;
    }
    window_PDFView* preview = window_PDFView::Instance();
    preview->PdfPreviewControl1()->LoadFile(path);
    // show() alone does nothing for a preview that is already open behind other windows; the next
    // two calls bring it forward.
    preview->show();
    preview->raise();
    preview->activateWindow();
}
