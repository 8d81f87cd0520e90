#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <optional>

// The printer settings kept in a small text file the user writes by hand; the program
// reads it and never writes it. One "key=value" per line:
//
//   printer=Office Laser        a printer name (checked when the printers are known)
//   paper=A4                    a paper size by its usual name: A4, Letter, Legal, A3...
//   orientation=landscape       portrait or landscape
//   copies=2                    a whole number from 1 to 999
//   duplex=long                 none, long or short (the edge the sheet turns on)
//
// Keys and the words of paper, orientation and duplex may be in any letter case. Blank
// lines, lines starting with '#' and unknown keys are skipped; a later line overrides an
// earlier one with the same key.
class PrinterSetupFile {
public:
    // The settings in the file at path; none when there is no such file. knownPrinters
    // lists the printers a printer name must be one of, or is empty when they are not
    // known. Throws std::runtime_error, naming the file, the line and the value, when the
    // file cannot be read or holds a line or value it cannot use.
    static PrinterSetupFile Read(const QString& path, const QStringList& knownPrinters);

    // Sets on the printer what the file gives and leaves the rest as it was.
    void ApplyTo(QPrinter& printer) const;

    std::optional<QString> printerName;
    std::optional<QPageSize::PageSizeId> paper;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<int> copies;
    std::optional<QPrinter::DuplexMode> duplex;
};
