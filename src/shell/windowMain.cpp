/*
 * Builds the main window and runs its commands against the subscription book. Construction goes in
 * a fixed order: actions first, then the controls that trigger them, then the connections that
 * carry the book's signals to the list and the totals. Add, edit, delete and load change the book,
 * whose signals update the list model row by row, while choosing a view replaces the model's rows
 * in one go. Loading and closing first ask about unsaved changes, and a cancelled or failed save
 * stops them. After a command, the names of records the book could not read are told in one
 * message.
 */
#include "windowMain.h"

#include "AnchorLayout.h"
#include "CustomButton.h"
#include "EventPass.h"
#include "FileType.h"
#include "FittedFont.h"
#include "Helpers.h"
#include "ListViews.h"
#include "Prompts.h"
#include "ReadCommandLine.h"
#include "VantrellSubscriptions.h"
#include "winAbout.h"
#include "windowAddSub.h"
#include "windowEditSub.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The window opens at this size, and the layout measures every rectangle in createControls()
// against it, so a change here means moving those rectangles too.
constexpr QSize DesignSize(1064, 600);
constexpr Qt::Edges LeftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges RightBottom = Qt::RightEdge | Qt::BottomEdge;
// Caps the names spelled out in one message, so a file with many bad rows still gives a box of
// readable size.
constexpr std::size_t NamesInMessage = 10;

// Sizes are given in the window's own units, so a caption fits its box on any screen.
QFont boldFont(const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// Joins the first ten names with commas and counts the rest: 12 names give ten and " and 2 more",
// while exactly ten give no suffix. The count is filled into the suffix before it is joined on, so
// a name that happens to hold "%1" stays as it is.
QString namesList(const SubscriptionBook::Names& names)
{
    QStringList shown;
    for (std::size_t i = 0; i < names.size() && i < NamesInMessage; ++i)
        shown.append(names[i].empty() ? QObject::tr("(no name)") : QString::fromStdString(names[i]));
    QString list = shown.join(QStringLiteral(", "));
    if (names.size() > NamesInMessage)
        list += QObject::tr(" and %1 more").arg(names.size() - NamesInMessage);
    return list;
}

QString moneyText(double amount)
{
    return QStringLiteral("$") + QString::fromStdString(Helpers::FormatAmount(amount));
}

QDate toQDate(const CalendarDate& date)
{
    return QDate(date.year, date.month, date.day);
}

}  // namespace

// createActions() must run before createControls(), which takes the captions, the triggers and the
// pop-up's entries from the actions. followBook() comes last because it connects to the list's
// model. Without a primary screen the window keeps its default position.
windowMain::windowMain(const Clock& clock, Prompts& prompts, QWidget* parent)
    : QWidget(parent), clock_(clock), prompts_(prompts), book_(clock), reports_(prompts)
{
    setWindowTitle(VantrellSubscriptions::ProductName());
    resize(DesignSize);
    setMinimumSize(1064, 400);
    setMaximumSize(32000, 32000);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(background);
    setAutoFillBackground(true);
    createActions();
    createControls();
    followBook();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

windowMain::~windowMain() = default;

void windowMain::createActions()
{
    // Makes one command owned by the window. The slot may be a member function or a lambda, since
    // both connect with the window as context. Adding the action to the window as well lets a
    // shortcut set on it work while the window is active.
    auto command = [this](const QString& text, auto slot) {
        auto* action = new QAction(text, this);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actions_.load = command(tr("Load Data"), &windowMain::LoadSubsFromFile);
    actions_.save = command(tr("Save Data"), &windowMain::SaveData);
    actions_.add = command(tr("Add Subscription"), &windowMain::NewWindowAddSub);
    actions_.edit = command(tr("Edit Subscription"), &windowMain::EditSelectedSub);
    actions_.remove = command(tr("Delete Subscription"), &windowMain::RemoveSub);
    actions_.exportToExcel = command(tr("Export To Excel"), [this] { reports_.ExportToExcel(snapshot()); });
    actions_.print = command(tr("Print"), [this] { reports_.Print(snapshot()); });
    actions_.exportToPdf = command(tr("Export to PDF"), [this] { reports_.ExportToPdf(snapshot()); });
    actions_.about = command(tr("About"), &windowMain::ShowAbout);

    // The group is exclusive by default, so checking one view unchecks the others. The order in
    // which views are added is also their index in the pop-up and in selectView(), where 0 has to
    // stay "Show All".
    actions_.views = new QActionGroup(this);
    actions_.showAll = command(tr("Show All"), &windowMain::ShowAllSubs);
    actions_.dueNextMonth = command(tr("Due Next Month"), &windowMain::ApplyNextMonthFilter);
    actions_.dueThisMonth = command(tr("Due This Month"), &windowMain::ShowRemainingThisMonth);
    for (QAction* view : {actions_.showAll, actions_.dueNextMonth, actions_.dueThisMonth}) {
        view->setCheckable(true);
        actions_.views->addAction(view);
    }
    actions_.showAll->setChecked(true);
}

void windowMain::createControls()
{
    auto* layout = new AnchorLayout(this, DesignSize);

    listBox_subs = new ReportDataListBox(this);
    // Tied to all four edges, the list takes up the change when the window is resized; the
    // controls below it are tied to the bottom and one side and keep their size.
    layout->addWidget(listBox_subs, {0, 0, 1064, 513}, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    lblWorking = new QLabel(tr("WORKING"), this);
    lblWorking->setFont(boldFont(font(), 22));
    lblWorking->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    lblWorking->setAlignment(Qt::AlignCenter);
    lblWorking->hide();
    layout->addWidget(lblWorking, {929, 517, 123, 63}, RightBottom);

    // The totals are the book's: a screen reader reads them and Tab reaches them, but
    // nobody can type over them.
    auto makeTotal = [this, layout](const QString& caption, const QString& accessibleName, QRect labelGeometry,
                                    QRect fieldGeometry, QLabel*& label, QLineEdit*& field) {
        label = new QLabel(caption, this);
        label->setFont(boldFont(font(), 12));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        field = new QLineEdit(QStringLiteral("$0.00"), this);
        field->setReadOnly(true);
        field->setFont(boldFont(font(), 12));
        field->setAlignment(Qt::AlignCenter);
        field->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; }"));
        field->setAccessibleName(accessibleName);
        label->setBuddy(field);
        layout->addWidget(label, labelGeometry, RightBottom);
        layout->addWidget(field, fieldGeometry, RightBottom);
    };
    makeTotal(tr("Still due this month:"), tr("Still due this month"), {671, 526, 126, 20}, {817, 525, 102, 22},
              lblStillDue, txtStillDue);
    makeTotal(tr("Due next month:"), tr("Due next month"), {671, 559, 125, 20}, {817, 559, 102, 22}, lblDueNext,
              txtDueNext);

    const QColor green(128, 255, 128), cyan(128, 255, 255), red(255, 128, 128), yellow(255, 255, 128),
        white(255, 255, 255);
    // A button carries no logic of its own: its click triggers the action, so button and menu run
    // the same slot.
    auto makeButton = [this, layout](QAction* action, QColor fill, QRect geometry) {
        auto* button = new CustomButton(action->text(), fill, this);
        layout->addWidget(button, geometry, LeftBottom);
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        return button;
    };
    btnLoad = makeButton(actions_.load, green, {20, 517, 80, 32});
    btnSave = makeButton(actions_.save, green, {20, 558, 80, 32});
    button_addSub = makeButton(actions_.add, green, {112, 517, 124, 32});
    button_editSub = makeButton(actions_.edit, cyan, {112, 558, 124, 32});
    button_editSub->setDisabledTextColor(QColor(192, 192, 192));
    button_removeSub = makeButton(actions_.remove, red, {248, 518, 124, 32});
    btnSaveToExcel = makeButton(actions_.exportToExcel, yellow, {248, 558, 124, 32});
    btnPrint = makeButton(actions_.print, yellow, {384, 517, 124, 32});
    btnPDF = makeButton(actions_.exportToPdf, yellow, {384, 558, 124, 32});
    btnAbout = makeButton(actions_.about, white, {520, 558, 132, 32});

    layout->activate();  // places the controls at their design sizes, which the captions must fit
    FitCaptionsTogether({btnLoad, btnSave, button_addSub, button_editSub, button_removeSub, btnSaveToExcel, btnPrint,
                         btnPDF, btnAbout},
                        CustomButton::ArcSize / 2);
    // Fitting both captions in one call keeps the two labels at a matching text size.
    FitCaptionsTogether({lblStillDue, lblDueNext}, 0);

    popRecordsShowing = new QComboBox(this);
    // Entries are added in the group's order, so an index in the pop-up is also an index in this
    // list. The lambdas below keep their own copy of it, which stays right as long as no view is
    // added later.
    const QList<QAction*> views = actions_.views->actions();
    for (QAction* view : views)
        popRecordsShowing->addItem(view->text());
    popRecordsShowing->setFont(boldFont(font(), 12));
    popRecordsShowing->setAccessibleName(tr("Records showing"));
    layout->addWidget(popRecordsShowing, {520, 521, 132, 25}, LeftBottom);
    // QComboBox::activated comes only from a choice by the user, not from setCurrentIndex(), so
    // the two connections cannot set each other off in a loop. It also comes when the current
    // entry is picked again, which builds that view afresh.
    connect(popRecordsShowing, &QComboBox::activated, this, [views](int index) {
        if (index >= 0 && index < views.size())
            views.at(index)->trigger();
    });
    // Whatever chose the view, the pop-up shows it.
    connect(actions_.views, &QActionGroup::triggered, this,
            [this, views](QAction* view) { popRecordsShowing->setCurrentIndex(static_cast<int>(views.indexOf(view))); });
}

// Connects the book to the list and the totals. The commands rely on these connections running
// directly, inside the call that changes the book: when that call returns, the model already has
// the change.
void windowMain::followBook()
{
    book_.SetProgress(EventPass::Run);
    SubscriptionTableModel& model = listBox_subs->Model();
    // A reset empties the list and sets its columns anew; the rows then arrive through
    // recordsAppended.
    connect(&book_, &SubscriptionBook::reset, this, [this, &model] {
        model.Clear();
        model.SetColumnCount(static_cast<int>(book_.ColumnCount()));
        listBox_subs->ClearSortIndicator();
        selectView(0);  // the list shows every record again
    });
    // The signal gives a range in the book's own list: first 100 and count 50 append records 100
    // to 149. The columns are widened first, so that the new rows have a place for all their
    // fields.
    connect(&book_, &SubscriptionBook::recordsAppended, this, [this, &model](qsizetype first, qsizetype count) {
        model.WidenTo(static_cast<int>(book_.ColumnCount()));
        const auto begin = book_.SubsMasterData().cbegin() + first;
        model.AppendRows(begin, begin + count);
    });
    connect(&book_, &SubscriptionBook::recordsChanged, &model, &SubscriptionTableModel::RecordsChanged);
    connect(&book_, &SubscriptionBook::recordChanged, &model, &SubscriptionTableModel::RecordChanged);
    connect(&book_, &SubscriptionBook::recordRemoved, &model, &SubscriptionTableModel::RemoveRecord);
    connect(&book_, &SubscriptionBook::totalsChanged, this, &windowMain::showTotals);
}

void windowMain::Event_Opening()
{
    ReadCommandLine::CommandLineLoad();
    LoadFromArguments(ReadCommandLine::args);
}

// By convention the first argument is the program itself, so a file name needs at least two.
// Arguments after the second are ignored.
void windowMain::LoadFromArguments(const QStringList& arguments)
{
    if (arguments.size() > 1)
        LoadSubsFromCommandLine(arguments.at(1));
}

// Repaints at once instead of waiting for the event loop, because the work that follows may keep
// the loop from running and the label would appear only when it is over.
void windowMain::setWorking(bool working)
{
    lblWorking->setVisible(working);
    if (working)
        lblWorking->repaint();
}

// Returns true when the caller may go on and drop what the book holds. Choosing to save counts
// only if the save succeeds: cancelling the file dialog or a write error returns false, so the
// load or close is given up and the changes stay.
bool windowMain::confirmDiscardingChanges()
{
    if (!book_.UpdatedData())
        return true;
    switch (prompts_.AskUnsavedChanges()) {
    case Prompts::UnsavedChoice::Save:
        return SaveData();
    case Prompts::UnsavedChoice::Discard:
        return true;
    case Prompts::UnsavedChoice::Cancel:
        break;
    }
    return false;
}

void windowMain::LoadSubsFromFile()
{
    if (!confirmDiscardingChanges())
        return;
    setWorking(true);
    const QString path = prompts_.OpenFileName(FileTypeGroup1::Text());
    // An empty path means the dialog was cancelled. The label has to be hidden on this way out
    // too, since loadFile(), which otherwise hides it, is not reached.
    if (path.isEmpty()) {
        setWorking(false);
        return;
    }
    loadFile(path);
}

void windowMain::LoadSubsFromCommandLine(const QString& path)
{
    if (!confirmDiscardingChanges())
        return;
    setWorking(true);
    loadFile(path);
}

// Expects the label to be showing already and hides it before any message, so it does not stay up
// behind an open box. An error does not end the method: unreadable records are still reported
// after it.
void windowMain::loadFile(const QString& path)
{
    const SubscriptionBook::LoadOutcome loaded = book_.Load(path);
    setWorking(false);
    if (!loaded.error.isEmpty())
        prompts_.Message(tr("Error reading file: ") + loaded.error);
    reportUnreadable(loaded.unreadable);
}

bool windowMain::SaveData()
{
    setWorking(true);
    const QString path = prompts_.SaveFileName(FileTypeGroup1::Text(), QStringLiteral("subs.txt"));
    if (path.isEmpty()) {
        setWorking(false);
        return false;
    }
    // A failed save arrives as an exception. It is turned into a message and a false result here,
    // because Qt does not support exceptions passing out of a slot into its event loop.
    try {
        book_.Save(path);
    } catch (const std::exception& failure) {
        setWorking(false);
        prompts_.Message(tr("Could not save file: ") + QString::fromUtf8(failure.what()));
        return false;
    }
    setWorking(false);
    return true;
}

// The dialog returns no value when it is cancelled. Either way the book gives back the names it
// could not read, and they are told after the label is hidden.
void windowMain::NewWindowAddSub()
{
    setWorking(true);
    windowAddSub dialog(toQDate(clock_.today()), [this](const QString& text) { prompts_.Message(text); });
    const std::optional<SubscriptionRecord> added = dialog.Run();
    // The dates are brought up to today after every use of the dialog, a cancelled one too.
    const SubscriptionBook::Names unreadable =
        added ? book_.Add(std::make_shared<SubscriptionRecord>(*added)) : book_.UpdateAll();
    setWorking(false);
    reportUnreadable(unreadable);
}

void windowMain::EditSelectedSub()
{
    const RecordPtr record = listBox_subs->SelectedRecord();
    if (!record) {
        prompts_.Message(tr("Select a row first."));
        return;
    }
    windowEditSub dialog(*record, toQDate(clock_.today()), [this](const QString& text) { prompts_.Message(text); });
    const std::optional<SubscriptionRecord> edited = dialog.Run();
    if (!edited) {
        reportUnreadable(book_.UpdateAll());
        return;
    }
    // The edited values go into the book under the record's existing pointer, which the search
    // below uses to find it again.
    const SubscriptionBook::Names unreadable = book_.Replace(record, *edited);
    RefreshList();
    const RecordList& all = book_.SubsMasterData();
    // The position in the book can serve as a row number only because RefreshList() has just shown
    // every record in the book's order. Under a filtered view the two would differ.
    listBox_subs->SelectRow(static_cast<int>(std::find(all.begin(), all.end(), record) - all.begin()));
    reportUnreadable(unreadable);
}

void windowMain::RemoveSub()
{
    const int row = listBox_subs->SelectedRowIndex();
    if (row < 0) {
        prompts_.Message(tr("Select a subscription to delete."));
        return;
    }
    // The row counts within the view on show, which may be filtered, so the record is looked up in
    // the model and not in the book.
    const std::optional<SubscriptionBook::Names> unreadable = book_.Remove(listBox_subs->Model().Record(row));
    // The next row takes the selection, so Delete can go on down the list.
    listBox_subs->SelectRow(std::min(row, listBox_subs->RowCount() - 1));
    if (unreadable)
        reportUnreadable(*unreadable);
}

// New rows come in the order they are given, so a sort mark left from the previous view would be
// wrong and is cleared.
void windowMain::showRows(RecordList rows)
{
    listBox_subs->Model().SetRows(std::move(rows));
    listBox_subs->ClearSortIndicator();
}

void windowMain::ShowAllSubs()
{
    showRows(book_.SubsMasterData());
}

// The filter is worked out from today's date when the view is chosen, and the resulting rows are
// not recalculated here when the day changes.
void windowMain::ApplyNextMonthFilter()
{
    showRows(ListViews::AroundNextMonth(book_.SubsMasterData(), clock_.today()));
}

void windowMain::ShowRemainingThisMonth()
{
    showRows(ListViews::RemainingThisMonth(book_.SubsMasterData(), clock_.today()));
}

// Unlike ShowAllSubs(), which runs from its own action, this is called from code, so it also has
// to set the check mark and the pop-up.
void windowMain::RefreshList()
{
    showRows(book_.SubsMasterData());
    selectView(0);
}

// Marks a view as current without filling the list. setChecked() does not emit triggered, so the
// view's slot does not run and the pop-up has to be set here as well.
void windowMain::selectView(int index)
{
    actions_.views->actions().at(index)->setChecked(true);
    popRecordsShowing->setCurrentIndex(index);
}

void windowMain::showTotals()
{
    txtStillDue->setText(moneyText(book_.Totals().stillDue));
    txtDueNext->setText(moneyText(book_.Totals().dueNext));
}

void windowMain::reportUnreadable(const SubscriptionBook::Names& names)
{
    if (names.empty())
        return;
    prompts_.Message(tr("The date or cost of these subscriptions cannot be read, so they are left out of the "
                        "totals and their dates are not moved forward: %1.\n\n"
                        "Correct them with \"Edit Subscription\".")
                         .arg(namesList(names)));
}

// Takes the headings and rows of the view on show, but the totals of the whole book, so a filtered
// report still carries the full amounts.
ReportSnapshot windowMain::snapshot() const
{
    const SubscriptionTableModel& shown = listBox_subs->Model();
    return {shown.Headings(), shown.Rows(), moneyText(book_.Totals().stillDue), moneyText(book_.Totals().dueNext),
            toQDate(clock_.today())};
}

void windowMain::ShowAbout()
{
    try {
        winAbout::Instance().Show();
    } catch (const std::exception& failure) {
        prompts_.Message(QString::fromUtf8(failure.what()));
    }
}

// Ignoring the event keeps the window open when the user cancels or the save does not succeed.
// Otherwise the whole application is asked to quit, not just this window.
void windowMain::closeEvent(QCloseEvent* event)
{
    if (!confirmDiscardingChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}
