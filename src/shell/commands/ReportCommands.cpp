#include "ReportCommands.h"

#include "ExcelExport.h"
#include "ExportFlow.h"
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

// Only what the workbook could not hold as it was is worth a message.
QString notesOn(const ExcelExport::Outcome& written, const QString& path)
{
    QStringList notes;
    if (!written.cutRows.empty()) {
        QStringList rows;
        for (const std::size_t row : written.cutRows)
            rows.append(QString::number(row));
        notes.append(tr("A workbook cell holds at most 32,767 characters, so a longer text was cut in %1 %2.")
                         .arg(rows.size() == 1 ? tr("row") : tr("rows"), rows.join(QStringLiteral(", "))));
    }
    if (written.replacedCharacters)
        notes.append(tr("Characters a workbook cannot hold were written as \uFFFD."));
    if (notes.isEmpty())
        return QString();
    return tr("The list was exported to %1.").arg(QDir::toNativeSeparators(path)) + QStringLiteral("\n\n")
           + notes.join(QStringLiteral("\n"));
}

}  // namespace

void ReportCommands::ExportToExcel(const ReportSnapshot& snapshot)
{
    ExportFlow(prompts_, FileTypeGroup2::Excel(), tr("Could not export to Excel: "))
        .Run(QString(), [&](const QString& path) { return notesOn(ExcelExport::Write(path, snapshot), path); });
}

void ReportCommands::Print(const ReportSnapshot& snapshot)
{
    QPrinter printer(QPrinter::HighResolution);
    std::optional<QPageLayout::Orientation> orientation;
    try {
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
    // The preview says it all: no message on success.
    const QString path = ExportFlow(prompts_, FileTypeGroup3::MyPDF(), tr("Could not export to PDF: "))
                             .Run(PdfExport::Author(), [&](const QString& destination) {
                                 PdfExport::Write(destination, snapshot);
                                 return QString();
                             });
    if (path.isEmpty())
        return;
    window_PDFView* preview = window_PDFView::Instance();
    preview->PdfPreviewControl1()->LoadFile(path);
    preview->show();
    preview->raise();
    preview->activateWindow();
}
