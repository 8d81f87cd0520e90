/*
 * Shows one grouping at a time as a table and a ring. Show stores both groupings and the currency;
 * that call, a change of tab and a change of palette all lead to showChosen, which works from the
 * stored values and the current tab. It feeds table and ring from the same list in the same order,
 * so row and slice colours agree.
 */
#include "BreakdownPanel.h"

#include "ChartColours.h"
#include "DonutChart.h"
#include "MoneyText.h"
#include "SectionHeading.h"
#include "SpendingTable.h"
#include "SpendingTableModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Counted from zero; it must keep pointing at the amount in the headings and rows that showChosen
// builds.
constexpr int CostColumn = 1;

}  // namespace

BreakdownPanel::BreakdownPanel(QWidget* parent)
    : QWidget(parent), model_(new SpendingTableModel({tr("Type"), tr("Yearly cost"), tr("Share")}, this))
{
    // Made in the order they stand, which screen readers walk.
    QLabel* heading = SectionHeading(tr("&Yearly cost by group"), this);
    tabs_ = new QTabBar(this);
    donut_ = new DonutChart(this);
    table_ = new SpendingTable(model_, CostColumn, tr("Yearly cost by group"), this);
    caption_ = new QLabel(this);
    // A sibling of the table, so that screen readers find it as the table's label.
    heading->setBuddy(table_);

    // The tabs must be added in the order of the Tab enum, as showChosen compares the tab index
    // with ByType, which is 0.
    tabs_->addTab(tr("By Type"));
    tabs_->addTab(tr("By Payment Gateway"));
    tabs_->setExpanding(false);
    tabs_->setAccessibleName(tr("Group yearly cost"));
    // Connected once the tabs exist: adding the first one makes it current and emits
    // currentChanged, which would run showChosen in a half-built panel.
    connect(tabs_, &QTabBar::currentChanged, this, &BreakdownPanel::showChosen);

    donut_->setFixedWidth(180);
    donut_->setMinimumHeight(120);

    caption_->setText(tr("Yearly cost: a year of payments for a subscription that renews by itself; for one "
                         "paid by hand, its payment when it falls in the next 12 months."));
    caption_->setWordWrap(true);

    auto* charts = new QHBoxLayout;
    charts->addWidget(donut_);
    charts->addWidget(table_, 1);
    auto* layout = new QVBoxLayout(this);
    // Without margins the caption is as wide as the panel, which resizeEvent counts on when it
    // passes its own width.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    layout->addWidget(tabs_);
    layout->addLayout(charts, 1);
    layout->addWidget(caption_);
}

void BreakdownPanel::Show(const SpendingFigures& figures)
{
    byType_ = figures.byType;
    byGateway_ = figures.byGateway;
    currency_ = QString::fromStdString(figures.currency);
    showChosen();
}

void BreakdownPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The swatches must match the slices, which take new colours.
    if (event->type() == QEvent::PaletteChange)
        showChosen();
}

void BreakdownPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // However short the window, room for every line of the caption at this width.
    caption_->setMinimumHeight(caption_->heightForWidth(width()));
}

void BreakdownPanel::showChosen()
{
    const bool byType = tabs_->currentIndex() == ByType;
    const std::vector<SpendingFigures::Group>& groups = byType ? byType_ : byGateway_;
    const QColor background = palette().color(QPalette::Window);
    QList<SpendingTableModel::Row> rows;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const SpendingFigures::Group& group = groups[index];
        const QString name = QString::fromStdString(group.name);
        // Each figure goes in twice, as text and as a number: a share of 12.34 becomes "12.3%"
        // beside 12.34.
        rows.append({{name, name, ChartColours::Series(static_cast<int>(index), background)},
                     {MoneyText(group.yearlyCost, currency_), group.yearlyCost},
                     {QStringLiteral("%1%").arg(group.share, 0, 'f', 1), group.share}});
    }
    model_->SetHeadings({byType ? tr("Type") : tr("Payment Gateway"), tr("Yearly cost"), tr("Share")});
    model_->SetRows(std::move(rows));
    donut_->Show(groups, currency_);
}
