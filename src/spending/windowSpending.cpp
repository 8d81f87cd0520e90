#include "windowSpending.h"

#include "BreakdownPanel.h"
#include "ChartFile.h"
#include "CloseKeys.h"
#include "Fields.h"
#include "ForecastChart.h"
#include "ForecastTableModel.h"
#include "MoneyText.h"
#include "SectionHeading.h"
#include "SpendingTable.h"
#include "SpendingTableModel.h"
#include "SubscriptionBook.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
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

// A string_view need not end in a null character, so its length is passed along.
QString text(std::string_view field)
{
    return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

}  // namespace

windowSpending::windowSpending(const SubscriptionBook& book, const Clock& clock, ChooseFile chooseChartFile,
                               Tell tell, QWidget* parent)
    : QWidget(parent, Qt::Window), book_(book), clock_(clock), chooseChartFile_(std::move(chooseChartFile)),
      tell_(std::move(tell))
{
    // Closing ends the window, so that the next opening starts a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    CloseWithKeys(this, {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    setWindowTitle(QStringLiteral("Vantrell Subscriptions - Spending"));
    createControls();
    // Room for twelve months of bars, their table and two tables side by side in the font the
    // desktop uses; on a smaller screen, what its area holds inside the window's frame, which
    // the window manager adds, guessed from the style's title bar.
    const QSize wanted(std::max(1120, fontMetrics().averageCharWidth() * 160),
                       std::max(1000, fontMetrics().height() * 58));
    const QSize frame(8, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 8);
    resize(screen() ? wanted.boundedTo(screen()->availableGeometry().size() - frame) : wanted);
    // Every change of the book ends with the totals computed again, after the dates have
    // rolled: refreshing then sees the change whole, and a long load only once.
    connect(&book_, &SubscriptionBook::totalsChanged, this, &windowSpending::Refresh);
    Refresh();
}

void windowSpending::createControls()
{
    // Made first, so that it comes first in the tab order: every figure after it is in the
    // currency it chooses.
    lblCurrency = new QLabel(tr("&Currency:"), this);
    cmbCurrency = new QComboBox(this);
    cmbCurrency->setAccessibleName(tr("Currency"));
    cmbCurrency->view()->setAccessibleName(tr("Currencies"));
    // On Linux a pop-up is named by its current value; its label is what names it.
    lblCurrency->setBuddy(cmbCurrency);
    connect(cmbCurrency, &QComboBox::currentIndexChanged, this, &windowSpending::chooseCurrency);

    lblMonthly = new QLabel(this);
    lblYearly = new QLabel(this);
    lblCounts = new QLabel(this);
    lblPaidLastYear = new QLabel(this);
    lblMonthly->setFont(scaled(font(), 2, true));
    lblYearly->setFont(scaled(font(), 2, true));
    lblCounts->setFont(scaled(font(), 1.4, false));
    // Onto a second line in a large font on a small screen rather than past its edge.
    lblCounts->setWordWrap(true);
    // As large as the heading it stands beside.
    lblPaidLastYear->setFont(scaled(font(), 1.15, false));
    // Selectable from the keyboard as with the mouse, and so reached by Tab, where a screen
    // reader reads them (Qt would let only a click give them the focus).
    for (QLabel* figure : {lblMonthly, lblYearly, lblCounts, lblPaidLastYear}) {
        figure->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        figure->setFocusPolicy(Qt::StrongFocus);
    }
    lblHeadlineNote = new QLabel(tr("A month and a year: the subscriptions that renew by themselves."), this);
    lblOtherCurrency = new QLabel(this);
    lblLeftOut = new QLabel(this);

    QLabel* forecastHeading = SectionHeading(tr("The &next 12 months, by type"), this);
    forecastChart = new ForecastChart(this);
    forecastChart->setMinimumHeight(200);
    btnSaveChart = new QPushButton(tr("Save Chart…"), this);
    connect(btnSaveChart, &QPushButton::clicked, this, &windowSpending::SaveChart);
    forecastModel_ = new ForecastTableModel(this);
    // The months in their order, as the bars stand.
    auto* forecastTable = new SpendingTable(forecastModel_, ForecastTableModel::MonthColumn,
                                            tr("The next 12 months, by type"), this, Qt::AscendingOrder);
    forecastTable->SetMinimumRows(3);
    tableForecast = forecastTable;
    forecastHeading->setBuddy(tableForecast);

    breakdown = new BreakdownPanel(this);

    QLabel* subscriptionsHeading = SectionHeading(tr("&Subscriptions by yearly cost"), this);
    subscriptionsModel_ = new SpendingTableModel(
        {tr("Name"), tr("Type"), tr("Billing Cycle"), tr("Yearly cost")}, this);
    tableSubscriptions =
        new SpendingTable(subscriptionsModel_, YearlyCostColumn, tr("Subscriptions by yearly cost"), this);
    subscriptionsHeading->setBuddy(tableSubscriptions);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(32);
    figures->addWidget(lblMonthly);
    figures->addWidget(lblYearly);
    figures->addWidget(lblCounts, 1);

    // Under the figures rather than beside them, which a large font already makes wide.
    auto* currency = new QHBoxLayout;
    currency->addWidget(lblCurrency);
    currency->addWidget(cmbCurrency);
    currency->addSpacing(12);
    currency->addWidget(lblOtherCurrency);
    currency->addStretch();

    auto* forecastRow = new QHBoxLayout;
    // Beside the forecast, not in the figures' row, which a large font already makes wide.
    forecastRow->setSpacing(32);
    forecastRow->addWidget(forecastHeading);
    forecastRow->addWidget(lblPaidLastYear);
    forecastRow->addStretch();
    forecastRow->addWidget(btnSaveChart);

    auto* subscriptionsColumn = new QVBoxLayout;
    subscriptionsColumn->addWidget(subscriptionsHeading);
    subscriptionsColumn->addWidget(tableSubscriptions, 1);
    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    lower->addWidget(breakdown, 1);
    lower->addLayout(subscriptionsColumn, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(lblHeadlineNote);
    layout->addLayout(currency);
    layout->addWidget(lblLeftOut);
    layout->addSpacing(8);
    layout->addLayout(forecastRow);
    layout->addWidget(forecastChart, 4);
    layout->addWidget(tableForecast, 2);
    layout->addSpacing(8);
    layout->addLayout(lower, 3);
}

void windowSpending::Refresh()
{
    figures_ = SpendingFigures::Calculate(book_.SubsMasterData(), clock_.today(), chosenCurrency_);
    // A choice whose currency has left the list is dropped: the list's first shows from now on.
    if (figures_.currency != chosenCurrency_)
        chosenCurrency_.clear();
    const QString currency = QString::fromStdString(figures_.currency);
    lblMonthly->setText(tr("%1 a month").arg(MoneyText(figures_.monthly, currency)));
    lblYearly->setText(tr("%1 a year").arg(MoneyText(figures_.yearly, currency)));
    lblPaidLastYear->setText(tr("Paid in the last 12 months: %1").arg(MoneyText(figures_.paidLastYear, currency)));
    const QString renewing = figures_.renewing == 1 ? tr("1 renews by itself")
                                                    : tr("%1 renew by themselves").arg(figures_.renewing);
    lblCounts->setText(tr("%1 · %2 paid by hand").arg(renewing).arg(figures_.paidByHand));
    showCurrencies();
    showNotes();
    forecastChart->Show(figures_.forecast, currency);
    forecastModel_->Show(figures_.forecast, currency);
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

void windowSpending::showSubscriptions()
{
    const QString currency = QString::fromStdString(figures_.currency);
    QList<SpendingTableModel::Row> rows;
    for (const SpendingFigures::Subscription& subscription : figures_.subscriptions) {
        const QString name = text(subscription.record->field(Field::Name));
        const QString type = QString::fromStdString(subscription.type);
        QString cycle = text(subscription.record->field(Field::BillingCycle));
        if (!subscription.renewsByItself)
            cycle = cycle.isEmpty() ? tr("By hand") : tr("%1, by hand").arg(cycle);
        rows.append({{name, name}, {type, type}, {cycle, cycle},
                     {MoneyText(subscription.yearlyCost, currency), subscription.yearlyCost}});
    }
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
