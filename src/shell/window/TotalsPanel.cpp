/*
 * Lays out two captioned sums and keeps them readable when they outgrow their boxes. The
 * constructor builds both pairs from design rectangles. Show then sets the texts, refreshes
 * tooltips and accessible names from them, and ends in place(), which works out the geometry
 * again. A resize runs the same place(), so positions follow from the current width and texts
 * alone and never build up from earlier ones.
 */
#include "TotalsPanel.h"

#include "ElidedLineEdit.h"
#include "FittedFont.h"
#include "PlainTextToolTip.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int TotalsPixelSize = 12;
// Each design rectangle is in the panel's own coordinates at its design width.
constexpr QRect StillDueLabel{11, 1, 126, 20};
constexpr QRect StillDueField{157, 0, 102, 22};
constexpr QRect DueNextLabel{11, 34, 125, 20};
constexpr QRect DueNextField{157, 34, 102, 22};

QFont boldFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(TotalsPixelSize);
    return font;
}

}  // namespace

TotalsPanel::TotalsPanel(QWidget* parent) : QWidget(parent)
{
    auto makeLabel = [this](const QString& caption, QRect geometry) {
        auto* label = new QLabel(caption, this);
        label->setFont(boldFont(font()));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The grey behind it is fixed, so a dark theme's light text must not reach it.
        QPalette onGrey = label->palette();
        onGrey.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(onGrey);
        label->setGeometry(geometry);
        return label;
    };
    // The totals are the book's: a screen reader reads them and Tab reaches them, but nobody
    // can type over them.
    auto makeField = [this](QLabel* label, QRect geometry) {
        auto* field = new ElidedLineEdit(QStringLiteral("$0.00"), this);
        field->setFont(boldFont(font()));
        field->setAlignment(Qt::AlignCenter);
        // Both colours are set, so the field stays black on white whatever the desktop's theme.
        field->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));
        field->setGeometry(geometry);
        label->setBuddy(field);
        return field;
    };
    lblStillDue = makeLabel(tr("Still due this month:"), StillDueLabel);
    lblDueNext = makeLabel(tr("Due next month:"), DueNextLabel);
    txtStillDue = makeField(lblStillDue, StillDueField);
    txtDueNext = makeField(lblDueNext, DueNextField);
    FitCaptionsTogether({lblStillDue, lblDueNext}, 0);
    // The starting sums go through Show as well, so that the names and tooltips are there before
    // the first real totals arrive.
    Show(txtStillDue->text(), txtDueNext->text(), QString());
}

void TotalsPanel::Show(const QString& stillDue, const QString& dueNext, const QString& note)
{
    txtStillDue->setText(stillDue);
    txtDueNext->setText(dueNext);
    describe(txtStillDue, tr("Still due this month"), note);
    describe(txtDueNext, tr("Due next month"), note);
    place();
}

void TotalsPanel::describe(ElidedLineEdit* field, const QString& caption, const QString& note)
{
    field->setAccessibleName(tr("%1: %2").arg(caption, field->text()));
    field->setToolTip(PlainTextToolTip(note.isEmpty() ? field->text() : field->text() + QStringLiteral("\n") + note));
    // setText leaves the cursor at the end, which would scroll a long sum to its tail; position 0
    // shows its beginning.
    field->setCursorPosition(0);
}

void TotalsPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void TotalsPanel::place()
{
    // Captions and fields keep their distance to the panel's right edge, as at the design width.
    const int dx = width() - DesignGeometry.width();
    // The wider of the two sums decides for both fields, so they keep equal widths and stay
    // aligned.
    const int wanted = std::max(txtStillDue->WidthFor(txtStillDue->text()), txtDueNext->WidthFor(txtDueNext->text()));
    const int extra = std::max(0, wanted - StillDueField.width());
    const int rightRoom = DesignGeometry.width() - (StillDueField.x() + StillDueField.width());
    const int toRight = std::min(extra, rightRoom);
    // At the design width dx is 0 and rightRoom is 392 - (157 + 102) = 133. A sum needing 250 has
    // an extra of 148: 133 go to the right and 11 of the other 15 to the left, as the captions
    // start at 11, so the field is 246 wide. In a panel more than 11 narrower than the design this
    // turns negative, which holds the captions at 0 and narrows the fields instead.
    const int toLeft = std::min(extra - toRight, StillDueLabel.x() + dx);
    auto grown = [&](QRect field) {
        return QRect(field.x() + dx - toLeft, field.y(), field.width() + toLeft + toRight, field.height());
    };
    txtStillDue->setGeometry(grown(StillDueField));
    txtDueNext->setGeometry(grown(DueNextField));
    lblStillDue->setGeometry(StillDueLabel.translated(dx - toLeft, 0));
    lblDueNext->setGeometry(DueNextLabel.translated(dx - toLeft, 0));
}
