/*
 * Feeds the snapshot to the report row by row. Run goes to the first row, NextRecord moves on, and
 * Field reads the current row through ShownCell, so very long fields are cut as in the list.
 */
#include "SnapshotDataset.h"

#include "Fields.h"
#include "ReportSnapshot.h"

#include <array>

namespace {

struct NamedField {
    QLatin1StringView name;
    std::size_t key;
};

// The names the report's fields are bound to, which are also the list's headings.
constexpr std::array<NamedField, Field::Count> FieldNames{{
    {QLatin1StringView("Name"), Field::Name},
    {QLatin1StringView("Type"), Field::Type},
    {QLatin1StringView("Platform"), Field::Platform},
    {QLatin1StringView("Payment Gateway"), Field::PaymentGateway},
    {QLatin1StringView("Cost"), Field::Cost},
    {QLatin1StringView("Billing Cycle"), Field::BillingCycle},
    {QLatin1StringView("Last Payment Date"), Field::LastPaymentDate},
    {QLatin1StringView("Auto Renews"), Field::AutoRenews},
    {QLatin1StringView("Expires"), Field::Expires},
}};

}  // namespace

SnapshotDataset::SnapshotDataset(const ReportSnapshot& snapshot) : snapshot_(snapshot) {}

void SnapshotDataset::Run()
{
    row_ = 0;
}

bool SnapshotDataset::Eof() const
{
    return row_ >= snapshot_.rows.size();
}

// With two rows it returns true once, then false. An empty snapshot is at its end right after Run,
// so Eof has to be asked before the first row is used.
bool SnapshotDataset::NextRecord()
{
    ++row_;
    return !Eof();
}

QVariant SnapshotDataset::Field(const QString& name) const
{
    if (Eof())
        return QString();
    for (const NamedField& field : FieldNames) {
        // Letter case counts in this comparison.
        if (field.name == name)
            return snapshot_.ShownCell(snapshot_.rows[row_], static_cast<qsizetype>(field.key));
    }
    return QString();
}
