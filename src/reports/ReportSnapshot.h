#pragma once

#include "RecordList.h"
#include "TextClip.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the exports print: the list as the window shows it at the moment of the export.
// A cell is the record's field for a column with a heading, so a row holds
// headings.size() cells whatever its record holds.
struct ReportSnapshot {
    QStringList headings;  // as shown: the nine, or more (empty) for a wider file
    RecordList rows;       // as shown, in view and sort order
    QString stillDue;      // the totals as shown, e.g. "$12.34"
    QString dueNext;
    QDate today;           // the date the export carries

    // The cell as a printed report shows it: a very long field ends in "…" after its first
    // few thousand bytes, as in the list.
    QString ShownCell(const RecordPtr& row, qsizetype column) const
    {
        if (!row || column < 0 || column >= headings.size())
            return {};
        return ShownText(row->field(static_cast<std::size_t>(column)));
    }

    // A field as the list and the reports draw it, cut to its first few thousand bytes.
    static QString ShownText(std::string_view field)
    {
        const std::string_view shown = TextClip::Prefix(field);
        const QString text = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        return shown.size() == field.size() ? text : text + QChar(0x2026);
    }
};
