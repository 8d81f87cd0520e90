#include "ExcelExport.h"

#include "Workbook.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

constexpr double ColumnWidth = 20.0;
// The totals and the date stand in columns D and E, below the list.
constexpr std::uint32_t LabelColumn = 3;
constexpr std::uint32_t ValueColumn = 4;

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

std::string ShownPath(const QString& path)
{
    return Utf8(QDir::toNativeSeparators(path));
}

CellFormat BoxFormat(const Workbook& workbook, unsigned style, bool bold)
{
    CellFormat format = workbook.AddFormat();
    format.SetBorder(CellFormat::AllSides, style);
    format.SetBold(bold);
    return format;
}

void WriteLabelled(Worksheet& sheet, const CellFormat& format, std::uint32_t row,
                   const QString& label, const QString& value)
{
    sheet.CellText(LabelColumn, row, format, Utf8(label));
    sheet.CellText(ValueColumn, row, format, Utf8(value));
}

void WriteSheet(const QString& path, const QAbstractItemModel& list, const QString& stillDue,
                const QString& dueNext, const QString& todayText)
{
    Workbook workbook(QFile::encodeName(path).toStdString());
    Worksheet& sheet = workbook.AddWorksheet();
    const int columns = list.columnCount();
    const int rows = list.rowCount();
    if (columns > 0)
        sheet.SetColumnWidth(0, static_cast<std::uint32_t>(columns - 1), ColumnWidth);

    const CellFormat heading = BoxFormat(workbook, CellFormat::ThickBorder, true);
    for (int column = 0; column < columns; ++column) {
        sheet.CellText(static_cast<std::uint32_t>(column), 0, heading,
                       Utf8(list.headerData(column, Qt::Horizontal).toString()));
    }

    const CellFormat cell = BoxFormat(workbook, CellFormat::ThinBorder, false);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            sheet.CellText(static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row) + 1,
                           cell, Utf8(list.data(list.index(row, column)).toString()));
        }
    }

    const CellFormat totals = BoxFormat(workbook, CellFormat::ThickBorder, true);
    const std::uint32_t totalsRow = static_cast<std::uint32_t>(rows) + 2;
    WriteLabelled(sheet, totals, totalsRow, QStringLiteral("Still due this month:"), stillDue);
    WriteLabelled(sheet, totals, totalsRow + 1, QStringLiteral("Due next month:"), dueNext);
    WriteLabelled(sheet, totals, totalsRow + 3, QStringLiteral("Current Date:"), todayText);
    workbook.Close();
}

// Claims a new file beside the destination, so that a missing or read-only folder
// fails at once rather than after every row has been written.
QString ClaimPartFile(const QString& destination)
{
    const QFileInfo target(destination);
    const QString part = target.dir().filePath(
        QStringLiteral(".vantrell-export-%1.part").arg(QUuid::createUuid().toString(QUuid::Id128)));
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw std::runtime_error("Cannot create a file in " + ShownPath(target.absolutePath())
                                 + ": " + Utf8(file.errorString()));
    }
    return part;
}

// A replaced file keeps who may read it. Best effort: failing leaves the usual permissions.
void KeepPermissions(const QString& destination, const QString& part)
{
    const QFileInfo existing(destination);
    if (existing.isFile())
        QFile::setPermissions(part, existing.permissions());
}

// One rename, which replaces an existing file in a single step (MoveFileEx on Windows).
void MoveIntoPlace(const QString& part, const QString& destination)
{
    std::error_code error;
    std::filesystem::rename(QFileInfo(part).filesystemFilePath(),
                            QFileInfo(destination).filesystemFilePath(), error);
    if (error) {
        throw std::runtime_error("Cannot put the workbook at " + ShownPath(destination) + ": "
                                 + error.message());
    }
}

}  // namespace

void ExcelExport::Write(const QString& destination, const QAbstractItemModel& list,
                        const QString& stillDue, const QString& dueNext, const QString& todayText)
{
    const QString part = ClaimPartFile(destination);
    try {
        WriteSheet(part, list, stillDue, dueNext, todayText);
        KeepPermissions(destination, part);
        MoveIntoPlace(part, destination);
    } catch (...) {
        QFile::remove(part);
        throw;
    }
}
