#pragma once

#include <QRect>
#include <QWidget>

class ElidedLineEdit;
class QLabel;

// The two totals under the list, each a caption and a read-only field. A total wider than
// its field widens it, first into the room on its right (where "WORKING" shows only while the
// program works), then into the room between the panel's left edge and the captions; what
// still does not fit ends in "…", and the tooltip and the accessible name give it whole.
class TotalsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TotalsPanel(QWidget* parent = nullptr);

    // `note` follows the sums in the tooltips; empty for none.
    void Show(const QString& stillDue, const QString& dueNext, const QString& note);

    // Where the panel sits under the list, in the designed window's strip of controls: from
    // the end of the buttons to the right edge of "WORKING".
    static constexpr QRect DesignGeometry{660, 12, 392, 56};

    QLabel* lblStillDue;
    QLabel* lblDueNext;
    ElidedLineEdit* txtStillDue;
    ElidedLineEdit* txtDueNext;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void describe(ElidedLineEdit* field, const QString& caption, const QString& note);
};
