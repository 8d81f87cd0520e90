/*
 * Shows a book's spending in one currency: headline figures, a forecast chart, a breakdown by
 * group and a table of subscriptions. Refresh is the one path for data. It calculates figures_
 * from the book, today's date and the chosen currency, and the show methods then fill the controls
 * from it. It runs once on construction, after each totalsChanged of the book and after a choice
 * of currency. SaveChart stands apart and writes the forecast chart as it is on screen.
 */
#include "windowSpending.h"

#include "BreakdownPanel.h"
#include "ChartFile.h"
#include "CloseKeys.h"
#include "Fields.h"
#include "ForecastChart.h"
#include "MoneyText.h"
#include "SpendingTable.h"
#include "SpendingTableModel.h"
#include "SubscriptionBook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The place of the yearly cost in the model's headings and in each row that showSubscriptions
// builds; all three must agree.
constexpr int YearlyCostColumn = 3;

// Scales from the given font, so that larger texts grow with the desktop's font: 10 points with a
// factor of 1.15 become 11.5.
QFont scaled(const QFont& base, double factor, bool bold)
{
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(scaled(parent->font(), 1.15, true));
    return label;
}

// A string_view need not end in a null character, so its length is passed along.
QString text(std::string_view field)
{
    return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

}  // namespace

// The book is held by reference and must outlive the window. The window has to be created with
// new, because closing it deletes it.
windowSpending::windowSpending(const SubscriptionBook& book, const Clock& clock, ChooseFile chooseChartFile,
                               Tell tell, QWidget* parent)
    : QWidget(parent, Qt::Window), book_(book), clock_(clock), chooseChartFile_(std::move(chooseChartFile)),
      tell_(std::move(tell))
{
    // Closing ends the window, so that the next opening starts a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    CloseWithKeys(this, {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    setWindowTitle(QStringLiteral("Vantrell Subscriptions - Spending"));
    // The controls must exist before Refresh, which writes to nearly all of them.
    createControls();
    // Room for twelve months of bars and two tables side by side in the font the desktop uses.
    const QSize wanted(std::max(1120, fontMetrics().averageCharWidth() * 160),
                       std::max(760, fontMetrics().height() * 44));
    // With characters 10 pixels wide on average, 160 of them need 1600 pixels, which wins over
    // 1120. On a smaller screen the width and the height are each cut to the available area.
    resize(screen() ? wanted.boundedTo(screen()->availableGeometry().size()) : wanted);
    // Every change of the book ends with the totals computed again, after the dates have
    // rolled: refreshing then sees the change whole, and a long load only once.
    connect(&book_, &SubscriptionBook::totalsChanged, this, &windowSpending::Refresh);
    // The signal reports later changes only, so the first figures are fetched here.
    Refresh();
}

void windowSpending::createControls()
{
    lblMonthly = new QLabel(this);
    lblYearly = new QLabel(this);
    lblPaidLastYear = new QLabel(this);
    lblCounts = new QLabel(this);
    lblMonthly->setFont(scaled(font(), 2, true));
    lblYearly->setFont(scaled(font(), 2, true));
    lblCounts->setFont(scaled(font(), 1.4, false));
    // As large as the heading it stands beside.
    lblPaidLastYear->setFont(scaled(font(), 1.15, false));
    // Lets the user select the figures with the mouse and copy them.
    for (QLabel* figure : {lblMonthly, lblYearly, lblCounts, lblPaidLastYear})
        figure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Made before the chart and the tables, so that it comes first in the tab order.
    lblCurrency = new QLabel(tr("&Currency:"), this);
    cmbCurrency = new QComboBox(this);
    cmbCurrency->setAccessibleName(tr("Currency"));
    lblCurrency->setBuddy(cmbCurrency);
    // Meant for the user's choice alone. showCurrencies blocks this signal while it fills the box;
    // otherwise Refresh would be called again from within itself.
    connect(cmbCurrency, &QComboBox::currentIndexChanged, this, &windowSpending::chooseCurrency);
    lblHeadlineNote = new QLabel(tr("A month and a year: the subscriptions that renew by themselves."), this);
    // This label and the next get their texts in showNotes, which hides each one while its count
    // is 0.
    lblOtherCurrency = new QLabel(this);
    lblLeftOut = new QLabel(this);

    forecastChart = new ForecastChart(this);
    forecastChart->setMinimumHeight(240);
    btnSaveChart = new QPushButton(tr("Save Chart…"), this);
    connect(btnSaveChart, &QPushButton::clicked, this, &windowSpending::SaveChart);

    breakdown = new BreakdownPanel(this);

    subscriptionsModel_ = new SpendingTableModel(
        {tr("Name"), tr("Type"), tr("Billing Cycle"), tr("Yearly cost")}, this);
    // The table sorts through its own proxy, so showSubscriptions can hand over the rows in any
    // order.
    tableSubscriptions =
        new SpendingTable(subscriptionsModel_, YearlyCostColumn, tr("Subscriptions by yearly cost"), this);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(32);
    figures->addWidget(lblMonthly);
    figures->addWidget(lblYearly);
    figures->addWidget(lblCounts);
    figures->addStretch();

    // Under the figures rather than beside them, which a large font already makes wide.
    auto* currency = new QHBoxLayout;
    currency->addWidget(lblCurrency);
    currency->addWidget(cmbCurrency);
    currency->addSpacing(12);
    currency->addWidget(lblOtherCurrency);
    currency->addStretch();

    auto* forecastHeading = new QHBoxLayout;
    // Beside the forecast, not in the figures' row, which a large font already makes wide.
    forecastHeading->setSpacing(32);
    forecastHeading->addWidget(heading(tr("The next 12 months, by type"), this));
    forecastHeading->addWidget(lblPaidLastYear);
    forecastHeading->addStretch();
    forecastHeading->addWidget(btnSaveChart);

    auto* breakdownColumn = new QVBoxLayout;
    breakdownColumn->addWidget(heading(tr("Yearly cost by group"), this));
    breakdownColumn->addWidget(breakdown, 1);
    auto* subscriptionsColumn = new QVBoxLayout;
    subscriptionsColumn->addWidget(heading(tr("Subscriptions by yearly cost"), this));
    subscriptionsColumn->addWidget(tableSubscriptions, 1);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    // Equal stretch gives both columns the same share of the width, and further down the chart and
    // this lower row share the spare height in the same way.
    lower->addLayout(breakdownColumn, 1);
    lower->addLayout(subscriptionsColumn, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(lblHeadlineNote);
    layout->addLayout(currency);
    layout->addWidget(lblLeftOut);
    layout->addSpacing(8);
    layout->addLayout(forecastHeading);
    layout->addWidget(forecastChart, 1);
    layout->addSpacing(8);
    layout->addLayout(lower, 1);
}

void windowSpending::Refresh()
{
    // The figures come back with the currency they were really calculated in, which can differ
    // from the one asked for.
    figures_ = SpendingFigures::Calculate(book_.SubsMasterData(), clock_.today(), chosenCurrency_);
    // A choice whose currency has left the list is dropped: the list's first shows from now on.
    if (figures_.currency != chosenCurrency_)
        chosenCurrency_.clear();
    // Everything below uses the currency of the figures, not the choice. When "€" was chosen but
    // the figures came back in "$", the amounts carry "$" and the choice has just been cleared.
    const QString currency = QString::fromStdString(figures_.currency);
    lblMonthly->setText(tr("%1 a month").arg(MoneyText(figures_.monthly, currency)));
    lblYearly->setText(tr("%1 a year").arg(MoneyText(figures_.yearly, currency)));
    lblPaidLastYear->setText(tr("Paid in the last 12 months: %1").arg(MoneyText(figures_.paidLastYear, currency)));
    // The singular has a sentence of its own, because the verb changes as well as the number.
    const QString renewing = figures_.renewing == 1 ? tr("1 renews by itself")
                                                    : tr("%1 renew by themselves").arg(figures_.renewing);
    lblCounts->setText(tr("%1 · %2 paid by hand").arg(renewing).arg(figures_.paidByHand));
    // The methods from here on read figures_, so they must follow the calculation above.
    showCurrencies();
    showNotes();
    forecastChart->Show(figures_.forecast, currency);
    breakdown->Show(figures_);
    showSubscriptions();
}

// Keeps the currency's text rather than its index, since a later refresh may fill the list in
// another order. Refresh then recalculates everything and sets the box to the currency in use.
void windowSpending::chooseCurrency(int index)
{
    chosenCurrency_ = cmbCurrency->itemText(index).toStdString();
    Refresh();
}

// Brings the box in line with the figures. It runs on every refresh, so it changes the list only
// when needed, and its signals stay blocked until it returns.
void windowSpending::showCurrencies()
{
    QStringList currencies;
    for (const std::string& currency : figures_.currencies)
        currencies.append(QString::fromStdString(currency));
    // Set by the figures, not chosen by the user.
    const QSignalBlocker quiet(cmbCurrency);
    QStringList listed;
    for (int index = 0; index < cmbCurrency->count(); ++index)
        listed.append(cmbCurrency->itemText(index));
    // Filled again only when the currencies change, so that an open pop-up stays as it is.
    if (listed != currencies) {
        cmbCurrency->clear();
        cmbCurrency->addItems(currencies);
    }
    // Needed even when the list is unchanged, as the currency in use may be another one, and after
    // a refill, which loses the selection. A currency missing from the list gives -1, which
    // selects nothing.
    cmbCurrency->setCurrentIndex(static_cast<int>(currencies.indexOf(QString::fromStdString(figures_.currency))));
    // With a single currency there is nothing to choose, so the label and the box are both hidden.
    const bool several = currencies.size() > 1;
    lblCurrency->setVisible(several);
    cmbCurrency->setVisible(several);
}

// Tells the user what the totals do not contain. A count of 0 still produces a text, but its label
// is hidden.
void windowSpending::showNotes()
{
    const std::size_t otherCurrency = figures_.otherCurrency;
    lblOtherCurrency->setText(
        otherCurrency == 1
            ? tr("1 subscription in another currency is not in these figures: no exchange rate is applied.")
            : tr("%1 subscriptions in other currencies are not in these figures: no exchange rate is applied.")
                  .arg(otherCurrency));
    lblOtherCurrency->setVisible(otherCurrency > 0);
    const std::size_t leftOut = figures_.unreadable.size();
    lblLeftOut->setText(leftOut == 1 ? tr("1 subscription could not be read and is left out.")
                                     : tr("%1 subscriptions could not be read and are left out.").arg(leftOut));
    lblLeftOut->setVisible(leftOut > 0);
}

// Builds one row per subscription, with cells in the order of the model's headings. The name and
// the billing cycle come from the record, the type and the cost from the figures.
void windowSpending::showSubscriptions()
{
    const QString currency = QString::fromStdString(figures_.currency);
    QList<SpendingTableModel::Row> rows;
    for (const SpendingFigures::Subscription& subscription : figures_.subscriptions) {
        const QString name = text(subscription.record->field(Field::Name));
        const QString type = QString::fromStdString(subscription.type);
        QString cycle = text(subscription.record->field(Field::BillingCycle));
        // A cycle of "Monthly" becomes "Monthly, by hand". The longer text is also the sort value,
        // so within a cycle the ones paid by hand follow those that renew.
        if (!subscription.renewsByItself)
            cycle = tr("%1, by hand").arg(cycle);
        // The cost goes in twice, as text to show and as a number to sort by, which also places it
        // on the right.
        rows.append({{name, name}, {type, type}, {cycle, cycle},
                     {MoneyText(subscription.yearlyCost, currency), subscription.yearlyCost}});
    }
    // Replaces all rows in one reset, so the view never shows old and new rows mixed.
    subscriptionsModel_->SetRows(std::move(rows));
}

// The ending of the chosen name decides the format: ".svg" gives a drawing, anything else a PNG
// image. The picture has the chart's present size and colours.
void windowSpending::SaveChart()
{
    const QString path = chooseChartFile_(QStringLiteral("spending.png"));
    // An empty path means that no file was chosen, so nothing is written and no message appears.
    if (path.isEmpty())
        return;
    // Write reports failure by throwing. This runs from a button's signal, and an exception must
    // not pass through Qt's event loop, so it ends here as a message with the reason.
    try {
        ChartFile::Write(path, *forecastChart);
    } catch (const std::exception& failure) {
        tell_(tr("Could not save the chart: ") + QString::fromUtf8(failure.what()));
    }
}
