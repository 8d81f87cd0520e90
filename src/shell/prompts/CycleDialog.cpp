/*
 * Builds the form and its wiring in the constructor; Cycle then reads the inputs as they stand at
 * the call, whichever button closed the dialog, so a caller has to look at the dialog's result
 * first.
 */
#include "CycleDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

CycleDialog::CycleDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Billing Cycle"));

    input_count = new QSpinBox(this);
    input_count->setRange(1, BillingCycle::MostPeriods);
    input_period = new QComboBox(this);
    const std::pair<QString, BillingCycle::Period> periods[] = {{tr("Days"), BillingCycle::Period::Days},
                                                                {tr("Weeks"), BillingCycle::Period::Weeks},
                                                                {tr("Months"), BillingCycle::Period::Months},
                                                                {tr("Years"), BillingCycle::Period::Years}};
    // Each caption carries its period's number as item data, so Cycle can turn the choice back
    // into a Period whatever the order or the language of the list.
    for (const auto& [caption, period] : periods)
        input_period->addItem(caption, static_cast<int>(period));
    input_period->setCurrentIndex(input_period->findData(static_cast<int>(BillingCycle::Period::Months)));
    // Wide enough for the title bar to show the title whole.
    for (QWidget* input : {static_cast<QWidget*>(input_count), static_cast<QWidget*>(input_period)})
        input->setMinimumWidth(160);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    // Screen readers announce each input by its label.
    for (const auto& [caption, input] : {std::pair<QString, QWidget*>{tr("&Every:"), input_count},
                                         std::pair<QString, QWidget*>{tr("&Unit:"), input_period}}) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(input);
        // "&Every:" becomes "Every:" without the shortcut sign, and chopped(1) takes off the
        // colon, leaving "Every". A translated caption must end in one such character too, or it
        // loses a letter.
        input->setAccessibleName(label->text().remove(QLatin1Char('&')).chopped(1));
        layout->addRow(label, input);
    }
    layout->addRow(buttons);
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    input_count->setFocus();
    input_count->selectAll();
}

BillingCycle::Counted CycleDialog::Cycle() const
{
    return {input_count->value(), static_cast<BillingCycle::Period>(input_period->currentData().toInt())};
}
