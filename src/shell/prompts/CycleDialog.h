#pragma once

#include "BillingCycle.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

// Asks for a billing cycle the pop-ups do not offer: every N days, weeks, months or years.
class CycleDialog : public QDialog {
    Q_OBJECT
public:
    explicit CycleDialog(QWidget* parent = nullptr);

    // The cycle the inputs name.
    BillingCycle::Counted Cycle() const;

    QSpinBox* input_count;
    QComboBox* input_period;
};
