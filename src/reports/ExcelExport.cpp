#include "ExcelExport.h"

#include "Helpers.h"
#include "ReportSnapshot.h"
#include "SafeWrite.h"
#include "TextClip.h"
#include "Workbook.h"

#include <QFile>

#include <cstdint>
#include <string>

namespace {

constexpr double ColumnWidth = 20.0;
// The totals and the date stand in columns D and E, below the list.
constexpr std::uint32_t LabelColumn = 3;
constexpr std::uint32_t ValueColumn = 4;

// Through QString, so that bytes a hand-edited file got wrong cannot break the workbook's XML.
std::string Utf8(const QString& text)
{
    return text.toStdString();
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

// Printable ASCII short enough for a cell, as nearly every field is: it goes in as it stands.
bool WritableAsItStands(std::string_view field)
{
    if (field.size() > ExcelExport::LongestCell)
        return false;
    for (const char byte : field) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code > 0x7E)
            return false;
    }
    return true;
}

// Control characters other than tab and line feed have no place in the workbook's XML (a
// NUL would even end the text early, a CR is read back as a line feed or an escape), so each
// becomes U+FFFD; a text beyond a cell's length is cut. Bytes that are not UTF-8 go through
// QString, which makes each bad sequence U+FFFD too.
void CellTextOf(std::string_view field, std::size_t listRow, ExcelExport::Outcome& outcome, std::string& text)
{
    if (WritableAsItStands(field)) {
        text.assign(field);
        return;
    }
    text.clear();
    for (const char byte : Utf8(QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())))) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 && code != '\t' && code != '\n') {
            text.append("\xEF\xBF\xBD");
            outcome.replacedCharacters = true;
        } else {
            text.push_back(byte);
        }
    }
    const std::string_view kept = TextClip::FirstCharacters(text, ExcelExport::LongestCell);
    if (kept.size() < text.size()) {
        text.resize(kept.size());
        if (outcome.cutRows.empty() || outcome.cutRows.back() != listRow)
            outcome.cutRows.push_back(listRow);
    }
}

void WriteSheet(const QString& path, const ReportSnapshot& snapshot, ExcelExport::Outcome& outcome)
{
    Workbook workbook(QFile::encodeName(path).toStdString());
    Worksheet& sheet = workbook.AddWorksheet();
    const auto columns = static_cast<std::uint32_t>(snapshot.headings.size());
    if (columns > 0)
        sheet.SetColumnWidth(0, columns - 1, ColumnWidth);

    const CellFormat heading = BoxFormat(workbook, CellFormat::ThickBorder, true);
    for (std::uint32_t column = 0; column < columns; ++column)
        sheet.CellText(column, 0, heading, Utf8(snapshot.headings.at(column)));

    const CellFormat cell = BoxFormat(workbook, CellFormat::ThinBorder, false);
    std::uint32_t row = 1;
    std::string text;
    for (const RecordPtr& record : snapshot.rows) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            CellTextOf(record->field(column), row, outcome, text);
            sheet.CellText(column, row, cell, text);
        }
        ++row;
    }

    const CellFormat totals = BoxFormat(workbook, CellFormat::ThickBorder, true);
    const std::uint32_t totalsRow = row + 1;
    const CalendarDate today{snapshot.today.year(), snapshot.today.month(), snapshot.today.day()};
    WriteLabelled(sheet, totals, totalsRow, QStringLiteral("Still due this month:"), snapshot.stillDue);
    WriteLabelled(sheet, totals, totalsRow + 1, QStringLiteral("Due next month:"), snapshot.dueNext);
    WriteLabelled(sheet, totals, totalsRow + 3, QStringLiteral("Current Date:"),
                  QString::fromStdString(Helpers::FormatDate(today)));
    workbook.Close();
}

}  // namespace

ExcelExport::Outcome ExcelExport::Write(const QString& destination, const ReportSnapshot& snapshot)
{
    Outcome outcome;
    SafeWrite::ToPath(destination, [&](const QString& temporaryPath) {
        outcome = Outcome();
        WriteSheet(temporaryPath, snapshot, outcome);
    });
    return outcome;
}
