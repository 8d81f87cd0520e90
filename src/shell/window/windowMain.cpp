/*
 * Builds the main window and ties its commands, its list and the book of subscriptions together.
 * Commands arrive as triggered actions, run inside one exception guard and change the book through
 * the record and document helpers. The book's signals then bring the list model and the totals up
 * to date. While the list shows the book row for row, those signals edit it in place; once a view,
 * a search or a sort is active, the rows are worked out again by showCurrentView. Rows for a view
 * pass through showRows, which applies the search text.
 */
#include "windowMain.h"

#include "AnchorLayout.h"
#include "CsvCommands.h"
#include "CustomButton.h"
#include "DayWatch.h"
#include "DeferredFeaturesLoader.h"
#include "DocumentCommands.h"
#include "DueMark.h"
#include "ElidedLineEdit.h"
#include "EventPass.h"
#include "FindField.h"
#include "FittedFont.h"
#include "LeadTimeSetting.h"
#include "ListViews.h"
#include "Prompts.h"
#include "ReadCommandLine.h"
#include "RecordCommands.h"
#include "RemindAtLogin.h"
#include "ReportUnreadable.h"
#include "OverflowStrip.h"
#include "RowNarrowing.h"
#include "RunningReminders.h"
#include "ScreenFit.h"
#include "SortMenu.h"
#include "TotalsPanel.h"
#include "UrlOpener.h"
#include "UserGuide.h"
#include "VantrellSubscriptions.h"
#include "winAbout.h"
#include "windowAddSub.h"
#include "windowDetails.h"
#include "windowEditSub.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace {

// Both sizes leave out the menu row, whose height is added where they are used.
constexpr QSize DesignSize(1064, 600);
constexpr QSize DesignMinimum(1064, 400);
// The controls under the list sit in a strip from here to the bottom of the designed area.
constexpr int StripTop = 513;
constexpr Qt::Edges LeftBottom = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges RightBottom = Qt::RightEdge | Qt::BottomEdge;

// A control's designed place, in the strip's own coordinates.
QRect inStrip(QRect designed)
{
    // A button designed at y 517 lands at 4 in the strip, which is 600 - 513 = 87 high.
    return designed.translated(0, -StripTop);
}

// Sizes are given in the window's own units, so a caption fits its box on any screen.
QFont boldFont(const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

QString totalText(const Balances::Sums& sums)
{
    return QString::fromStdString(Balances::Text(sums));
}

const QString GeometryKey = QStringLiteral("windowGeometry");

QDate toQDate(const CalendarDate& date)
{
    return QDate(date.year, date.month, date.day);
}

}  // namespace

windowMain::windowMain(const Clock& clock, Prompts& prompts, QWidget* parent)
    : QWidget(parent), clock_(clock), prompts_(prompts), book_(clock), actions_(MainActions::Create(this)),
      documents_(new DocumentCommands(this, book_, prompts_)), records_(new RecordCommands(book_, prompts_, this)),
      narrowing_(new RowNarrowing(this)), dayWatch_(new DayWatch(clock_, this)),
      reminders_(new RunningReminders(book_, clock_, this)), sortMenu_(new SortMenu(this))
{
    setWindowTitle(VantrellSubscriptions::ProductName());
    setAcceptDrops(true);

    // The designed area keeps its size, anchors and grey under the menu bar, which follows
    // the desktop's theme; the window grows by the bar's height. The bar and the Find field
    // share a row, so both are children of the window for screen readers too.
    menuRow = new QWidget(this);
    menuBar = actions_.CreateMenuBar(menuRow, documents_->RecentFilesMenu(), sortMenu_);
    auto* row = new QHBoxLayout(menuRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretch gives the bar the width that the Find field, added later, does not take.
    row->addWidget(menuBar, 1);
    designArea = new QWidget(this);
    QPalette background = designArea->palette();
    background.setColor(QPalette::Window, QColor(192, 192, 192));
    designArea->setPalette(background);
    designArea->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout's menu bar slot takes a plain widget too, which is what lets the bar share its
    // row with another control.
    layout->setMenuBar(menuRow);
    layout->addWidget(designArea);
    // The order matters: the Find field's tab order names the list, the pop-up and the totals, and
    // connectActions ends by applying the stored lead times, which writes to the totals and to the
    // list's model. The controls must exist before both.
    createControls();
    createFindField();
    connectActions();
    followBook();
    new RemindAtLogin(actions_.remindAtLogin, book_, prompts_, this);

    resize(DesignSize + QSize(0, menuRow->sizeHint().height()));
    setMaximumSize(32000, 32000);
    // The first fit gives centring a size that suits the screen; centring moves the window, so the
    // fit is repeated for its new place.
    fitOnScreen();
    CentreOnActiveScreen(*this);
    fitOnScreen();
    listBox_subs->setFocus();
}

windowMain::~windowMain() = default;

void windowMain::createFindField()
{
    // The field is given a function, not a number, so it can ask for the book's size as it is at
    // the time.
    findField = new FindField([this] { return static_cast<qsizetype>(book_.SubsMasterData().size()); }, menuRow);
    menuRow->layout()->addWidget(findField);
    // Tab goes round Find, the list, the pop-up and the totals, top to bottom; the buttons
    // have their shortcuts.
    const QList<QWidget*> tabOrder{findField, listBox_subs, popRecordsShowing, txtStillDue, txtDueNext, findField};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    connect(findField, &FindField::changed, this, &windowMain::showCurrentView);
    connect(findField, &FindField::dismissed, listBox_subs, [this] { listBox_subs->setFocus(); });
    // A long search delivers its rows here some time after showRows returned. The selection is
    // carried over as a record, because the same record stands at another row number among the
    // found rows.
    connect(narrowing_, &RowNarrowing::finished, this, [this] {
        const RecordPtr selected = listBox_subs->SelectedRecord();
        setShownRows(narrowing_->TakeFound());
        listBox_subs->SelectRecord(selected);
    });
}

void windowMain::createControls()
{
    // The list takes the area above the strip; the strip keeps the controls at their
    // designed places and scrolls sideways on a screen narrower than the design.
    auto* area = new QVBoxLayout(designArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    listBox_subs = new ReportDataListBox(designArea);
    area->addWidget(listBox_subs, 1);
    auto* strip = new OverflowStrip(QSize(DesignSize.width(), DesignSize.height() - StripTop), designArea);
    area->addWidget(strip);
    QWidget* controls = strip->Controls();
    AnchorLayout* layout = strip->Layout();

    totals_ = new TotalsPanel(controls);
    // This rectangle is already in the strip's coordinates (its y is 12), so it does not go
    // through inStrip as the others do.
    layout->addWidget(totals_, TotalsPanel::DesignGeometry, Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    // The window's own pointers name the panel's widgets; the tab order uses them.
    lblStillDue = totals_->lblStillDue;
    lblDueNext = totals_->lblDueNext;
    txtStillDue = totals_->txtStillDue;
    txtDueNext = totals_->txtDueNext;

    lblWorking = new QLabel(tr("WORKING"), controls);
    lblWorking->setFont(boldFont(font(), 22));
    // A red deep enough to read on the fixed grey (pure red gives barely 2:1).
    lblWorking->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    lblWorking->setAlignment(Qt::AlignCenter);
    // Over a total that widened into its place, it hides the total while it shows.
    QPalette onGrey = lblWorking->palette();
    onGrey.setColor(QPalette::Window, designArea->palette().color(QPalette::Window));
    lblWorking->setPalette(onGrey);
    lblWorking->setAutoFillBackground(true);
    lblWorking->hide();
    layout->addWidget(lblWorking, inStrip({929, 517, 123, 63}), RightBottom);

    const QColor green(128, 255, 128), cyan(128, 255, 255), red(255, 128, 128), yellow(255, 255, 128),
        white(255, 255, 255);
    // A button holds no behaviour of its own: a click triggers the action, so it takes the same
    // guarded path as the menu item and the shortcut. The tooltip is put together once, from the
    // action's text and shortcut as they are now.
    auto makeButton = [this, controls, layout](const QString& caption, QAction* action, QColor fill, QRect geometry) {
        auto* button = new CustomButton(caption, fill, controls);
        layout->addWidget(button, inStrip(geometry), LeftBottom);
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        // The button takes no focus, so its tooltip tells the way there from the keyboard.
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        button->setToolTip(shortcut.isEmpty() ? action->text() : tr("%1 (%2)").arg(action->text(), shortcut));
        return button;
    };
    btnLoad = makeButton(tr("Load Data"), actions_.load, green, {20, 517, 80, 32});
    btnSave = makeButton(tr("Save Data"), actions_.save, green, {20, 558, 80, 32});
    button_addSub = makeButton(tr("Add Subscription"), actions_.add, green, {112, 517, 124, 32});
    button_editSub = makeButton(tr("Edit Subscription"), actions_.edit, cyan, {112, 558, 124, 32});
    // Greyed, yet readable on the grey disabled fill.
    button_editSub->setDisabledTextColor(QColor(64, 64, 64));
    button_removeSub = makeButton(tr("Delete Subscription"), actions_.remove, red, {248, 518, 124, 32});
    btnSaveToExcel = makeButton(tr("Export To Excel"), actions_.exportToExcel, yellow, {248, 558, 124, 32});
    btnPrint = makeButton(tr("Print"), actions_.print, yellow, {384, 517, 124, 32});
    btnPDF = makeButton(tr("Export to PDF"), actions_.exportToPdf, yellow, {384, 558, 124, 32});
    btnAbout = makeButton(tr("About"), actions_.about, white, {520, 558, 132, 32});

    layout->activate();  // places the controls at their design sizes, which the captions must fit
    FitCaptionsTogether({btnLoad, btnSave, button_addSub, button_editSub, button_removeSub, btnSaveToExcel, btnPrint,
                         btnPDF, btnAbout},
                        CustomButton::ArcSize / 2);

    popRecordsShowing = new QComboBox(controls);
    // Item i of the pop-up stands for action i of the group. The pop-up's handlers and selectView
    // rely on the two orders being the same.
    const QList<QAction*> views = actions_.views->actions();
    for (QAction* view : views)
        popRecordsShowing->addItem(view->text());
    popRecordsShowing->setAccessibleName(tr("Records showing"));
    // Screen readers on Linux name a pop-up by its item and take its name from the label tied
    // to it; the design has no room for one on screen.
    auto* popUpLabel = new QLabel(tr("Records showing:"), controls);
    popUpLabel->setBuddy(popRecordsShowing);
    popUpLabel->hide();
    layout->addWidget(popRecordsShowing, inStrip({520, 521, 132, 25}), LeftBottom);
    // Bold and as large as the longest item lets it be in the pop-up's text area.
    QStyleOptionComboBox option;
    option.initFrom(popRecordsShowing);
    // The designed box replaces the widget's present rectangle, so the text width does not depend
    // on whether the pop-up has been laid out. The style then takes off its arrow and frame.
    option.rect = QRect(0, 0, 132, 25);
    const int textWidth =
        popRecordsShowing->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                   popRecordsShowing).width();
    QFont popUpFont = boldFont(font(), 12);
    // Each item starts from the font the one before it ended with, so a single font comes out for
    // the whole pop-up. Four pixels of the width are kept spare.
    for (QAction* view : views)
        popUpFont = FittedFont(popUpFont, view->text(), textWidth - 4);
    popRecordsShowing->setFont(popUpFont);
    // Siblings created later are stacked above earlier ones, so the label is raised once the
    // others exist.
    lblWorking->raise();
    sortMenu_->Follow(listBox_subs);
}

void windowMain::connectActions()
{
    // An exception must not cross Qt's event loop, which would end the program with the list
    // unsaved: each command that fails says why, and the window goes on.
    auto on = [this](QAction* action, auto slot) {
        // Some commands show WORKING while they run, and an exception skips the line that would
        // hide it again, so both handlers hide it before they report. The second handler catches
        // what is not a std::exception.
        connect(action, &QAction::triggered, this, [this, slot] {
            try {
                // The choice is made at compile time because a member pointer and a lambda are
                // called differently, and the branch not taken would not compile. A result, such
                // as SaveData's bool, is dropped.
                if constexpr (std::is_member_function_pointer_v<decltype(slot)>)
                    (this->*slot)();
                else
                    slot();
            } catch (const std::exception& failure) {
                setWorking(false);
                prompts_.Message(tr("The command could not be completed: %1").arg(QString::fromUtf8(failure.what())));
            } catch (...) {
                setWorking(false);
                prompts_.Message(tr("The command could not be completed."));
            }
        });
    };
    on(actions_.load, &windowMain::LoadSubsFromFile);
    on(actions_.saveInPlace, [this] { documents_->SaveInPlace(); });
    on(actions_.save, &windowMain::SaveData);
    on(actions_.exportToExcel,
       [this] { withFeatures([this](DeferredFeatures& features) { features.ExportToExcel(prompts_, snapshot()); }); });
    on(actions_.exportToPdf,
       [this] { withFeatures([this](DeferredFeatures& features) { features.ExportToPdf(prompts_, snapshot()); }); });
    // Every subscription, whatever the list shows.
    on(actions_.exportCalendar, [this] {
        withFeatures([this](DeferredFeatures& features) {
            features.ExportCalendar(prompts_, book_.SubsMasterData(), book_.FilePath(), clock_.now());
        });
    });
    on(actions_.exportCsv, [this] { CsvCommands(prompts_).Export(book_.SubsMasterData(), book_.FilePath()); });
    on(actions_.importCsv,
       [this] { CsvCommands(prompts_).Import([this](const RecordList& rows) { records_->Import(rows); }); });
    on(actions_.print,
       [this] { withFeatures([this](DeferredFeatures& features) { features.Print(prompts_, snapshot()); }); });
    // Quit only closes the window, so closeEvent asks about unsaved changes here too.
    on(actions_.quit, &QWidget::close);
    // A list that does not mirror the book is rebuilt first, because the change may move the
    // record into or out of the view. The selection comes last, as the rebuild replaces the rows
    // it would be made in. Redo works the same way.
    on(actions_.undo, [this] {
        const RecordPtr changed = records_->Undo();
        if (!listMirrorsBook())
            showCurrentView();
        showChanged(changed);
    });
    on(actions_.redo, [this] {
        const RecordPtr changed = records_->Redo();
        if (!listMirrorsBook())
            showCurrentView();
        showChanged(changed);
    });
    const QUndoStack* undoStack = &records_->UndoStack();
    connect(undoStack, &QUndoStack::canUndoChanged, actions_.undo, &QAction::setEnabled);
    connect(undoStack, &QUndoStack::canRedoChanged, actions_.redo, &QAction::setEnabled);
    // The stack signals only when its state changes, so the state of an empty stack is set by
    // hand.
    actions_.undo->setEnabled(false);
    actions_.redo->setEnabled(false);
    // The menu says what Undo and Redo would take back or do again.
    connect(undoStack, &QUndoStack::undoTextChanged, actions_.undo, [this](const QString& change) {
        actions_.undo->setText(change.isEmpty() ? tr("Undo") : tr("Undo %1").arg(change));
    });
    connect(undoStack, &QUndoStack::redoTextChanged, actions_.redo, [this](const QString& change) {
        actions_.redo->setText(change.isEmpty() ? tr("Redo") : tr("Redo %1").arg(change));
    });
    on(actions_.add, &windowMain::NewWindowAddSub);
    on(actions_.edit, &windowMain::editSelectedSub);
    on(actions_.details, &windowMain::showSelectedDetails);
    on(actions_.remove, &windowMain::RemoveSub);
    on(actions_.markPaid, &windowMain::markSelectedPaid);
    on(actions_.find, [this] { findField->Activate(); });
    on(actions_.showAll, &windowMain::ShowAllSubs);
    on(actions_.dueNextMonth, &windowMain::ApplyNextMonthFilter);
    on(actions_.dueThisMonth, &windowMain::ShowRemainingThisMonth);
    on(actions_.spending, [this] {
        withFeatures([this](DeferredFeatures& features) { features.OpenSpending(this, book_, clock_, prompts_); });
    });
    on(actions_.userGuide, &windowMain::showUserGuide);
    on(actions_.about, &windowMain::showAbout);

    // A row's own commands: its context menu, Enter, Delete and a double-click.
    listBox_subs->addActions({actions_.edit, actions_.details, actions_.markPaid, actions_.remove});
    // With this policy Qt makes the context menu from the actions added to the list, in the order
    // they were added.
    listBox_subs->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(listBox_subs, &QAbstractItemView::doubleClicked, actions_.edit, &QAction::trigger);

    const QList<QAction*> views = actions_.views->actions();
    // activated comes only from the user's choice, not from setCurrentIndex. The handler below can
    // therefore move the pop-up without triggering the view a second time.
    connect(popRecordsShowing, &QComboBox::activated, this, [views](int index) {
        if (index >= 0 && index < views.size())
            views.at(index)->trigger();
    });
    // Whatever chose the view, the pop-up shows it.
    connect(actions_.views, &QActionGroup::triggered, this,
            [this, views](QAction* view) { popRecordsShowing->setCurrentIndex(static_cast<int>(views.indexOf(view))); });

    connect(actions_.dueSoonWindows, &QActionGroup::triggered, this,
            [this](QAction* window) { chooseLeadTimes(LeadTimes(window->data().toInt())); });
    on(actions_.leadTimes, &windowMain::askLeadTimes);
    // This goes to setLeadTimes directly, as chooseLeadTimes would write back what was just read.
    setLeadTimes(LeadTimeSetting::Stored());
    connect(documents_, &DocumentCommands::fileLoaded, reminders_, &RunningReminders::Check);
}

// Both ways of choosing, an item of the group and typed text, end here. The reminders are checked
// at once, since the new lead times may cover payments that the old ones did not.
void windowMain::chooseLeadTimes(const LeadTimes& leadTimes)
{
    // Only the user's choice is written: a start that writes settings waits for the disk.
    LeadTimeSetting::Store(leadTimes);
    setLeadTimes(leadTimes);
    reminders_->Check();
}

void windowMain::askLeadTimes()
{
    setLeadTimes(leadTimes_);  // the item's check shows the lead times, not the click
    // The prompt starts with the present lead times, so they can be edited instead of typed anew.
    // No answer leaves everything as it was.
    const std::optional<QString> typed =
        prompts_.AskText(tr("Tell me of a payment this many days before it is due (one number, or several "
                            "such as 7, 3, 1, 0):"),
                         QString::fromStdString(leadTimes_.Text()));
    if (!typed)
        return;
    const std::optional<LeadTimes> read = LeadTimes::Read(typed->toStdString());
    if (!read) {
        // The three values are filled in by one arg call, so a "%2" inside the typed text stays as
        // typed. Only its first 80 characters are quoted, which keeps the message short after a
        // long paste.
        prompts_.Message(tr("\"%1\" is not a list of lead times. Type whole numbers of days from 0 to %2, "
                            "separated by commas, such as 7, 3, 1, 0. The lead times stay %3.")
                             .arg(typed->left(80), QString::number(DueMark::MostDueSoonDays),
                                  QString::fromStdString(leadTimes_.Text())));
        return;
    }
    chooseLeadTimes(*read);
}

// Applies lead times without storing them. An item of the group is checked only when its number is
// the sole lead time: 7 alone checks an item for 7 days, while "7, 3" matches no item and checks
// the lead times item instead. setChecked does not send triggered, so this does not come back as a
// new choice. The totals are shown again because that call also renews the due marks in the list.
void windowMain::setLeadTimes(const LeadTimes& leadTimes)
{
    bool listed = false;
    for (QAction* window : actions_.dueSoonWindows->actions()) {
        window->setChecked(leadTimes.IsOnly(window->data().toInt()));
        listed = listed || window->isChecked();
    }
    actions_.leadTimes->setChecked(!listed);
    leadTimes_ = leadTimes;
    reminders_->SetLeadTimes(leadTimes);
    showTotals();
}

void windowMain::followBook()
{
    book_.SetProgress(EventPass::Run);
    SubscriptionTableModel& model = listBox_subs->Model();
    connect(&book_, &SubscriptionBook::reset, this, [this, &model] {
        model.Clear();
        model.SetColumnCount(static_cast<int>(book_.ColumnCount()));
        listBox_subs->ClearSortIndicator();
        // A search still running holds records of the book as it was before the reset, and its
        // finish would put them into the new list.
        narrowing_->Stop();
        findField->Reset();
        selectView(0);  // the list shows every record again
    });
    connect(&book_, &SubscriptionBook::recordsAppended, this, [this, &model](qsizetype first, qsizetype count) {
        // The columns are widened before the rows go in, as the new records may have brought more
        // of them. With first 200 and count 50, records 200 to 249 are added.
        model.WidenTo(static_cast<int>(book_.ColumnCount()));
        const auto begin = book_.SubsMasterData().cbegin() + first;
        model.AppendRows(begin, begin + count);
    });
    // Qt calls slots in the order they were connected. The model therefore hears of each change
    // before searchAgain, connected below, may rebuild the view from it.
    connect(&book_, &SubscriptionBook::recordsChanged, &model, &SubscriptionTableModel::RecordsChanged);
    connect(&book_, &SubscriptionBook::recordChanged, &model, &SubscriptionTableModel::RecordChanged);
    connect(&book_, &SubscriptionBook::recordRemoved, &model, &SubscriptionTableModel::RemoveRecord);
    // A search begun before a change may have passed rows that changed, came or left since,
    // so it begins again on the book as it is now. (An inserted record shows the view again.)
    const auto searchAgain = [this] {
        if (narrowing_->IsRunning())
            showCurrentView();
    };
    connect(&book_, &SubscriptionBook::recordsChanged, this, searchAgain);
    connect(&book_, &SubscriptionBook::recordChanged, this, searchAgain);
    connect(&book_, &SubscriptionBook::recordRemoved, this, searchAgain);
    connect(&book_, &SubscriptionBook::recordsAppended, this, searchAgain);
    // The position is an index into the book, and it is a row number only while the list mirrors
    // the book. Under a filter, a search or a sort the view is worked out again, which also
    // decides whether the new record belongs in it.
    connect(&book_, &SubscriptionBook::recordInserted, this, [this, &model](const RecordPtr& record, qsizetype position) {
        if (!listMirrorsBook()) {
            showCurrentView();
            return;
        }
        model.WidenTo(static_cast<int>(book_.ColumnCount()));
        model.InsertRecord(static_cast<int>(position), record);
    });
    connect(&book_, &SubscriptionBook::totalsChanged, this, &windowMain::showTotals);
    connect(documents_, &DocumentCommands::working, this, &windowMain::setWorking);
    connect(dayWatch_, &DayWatch::dayChanged, this, &windowMain::showNewDay);
}

void windowMain::Event_Opening()
{
    // With nothing stored the array is empty and restoreGeometry changes nothing, so the centred
    // place from the constructor stays. A stored place may come from a larger screen, hence the
    // fit after it. The file is opened last, when the window has its final size.
    restoreGeometry(QSettings().value(GeometryKey).toByteArray());
    fitOnScreen();
    LoadFromArguments(ReadCommandLine::args);
}

void windowMain::fitOnScreen()
{
    FitOnScreen(*this, DesignMinimum + QSize(0, menuRow->sizeHint().height()));
}

void windowMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The native window behind windowHandle() is sure to exist only once the window is being
    // shown, so the connection cannot be made in the constructor. Show events come more than once,
    // and the flag keeps it to a single connection.
    if (!followsScreen_) {
        followsScreen_ = true;
        // Moved to a smaller screen, or the screen itself changed: the window shrinks to fit.
        connect(windowHandle(), &QWindow::screenChanged, this, &windowMain::fitOnScreen);
    }
    // Once shown, the window manager's frame is known.
    QTimer::singleShot(0, this, &windowMain::fitOnScreen);
}

void windowMain::LoadFromArguments(const QStringList& arguments)
{
    // The file is the second entry of the list; those after it are ignored, and a shorter list
    // opens nothing.
    if (arguments.size() > 1)
        LoadSubsFromCommandLine(arguments.at(1));
}

void windowMain::setWorking(bool working)
{
    lblWorking->setVisible(working);
    // The work that follows may keep the event loop from running, and an ordinary update would
    // then be painted only after it had ended. repaint draws the label now.
    if (working)
        lblWorking->repaint();
}

void windowMain::LoadSubsFromFile()
{
    documents_->Open();
}

void windowMain::LoadSubsFromCommandLine(const QString& path)
{
    documents_->OpenFile(path);
}

bool windowMain::SaveData()
{
    return documents_->Save();
}

// WORKING shows for as long as the dialog is open. An empty result means that nothing is to be
// added; otherwise the new record is added and then selected in the list.
void windowMain::NewWindowAddSub()
{
    setWorking(true);
    windowAddSub dialog(toQDate(clock_.today()), [this](const QString& text) { prompts_.Message(text); });
    dialog.SetCycleQuestion([this] { return prompts_.AskBillingCycle(); });
    const std::optional<SubscriptionRecord> added = dialog.Run();
    setWorking(false);
    if (!added) {
        // The dates are brought up to today after every use of the dialog, a cancelled one too.
        ReportUnreadable(prompts_, book_.CatchUpWithToday());
        return;
    }
    showChanged(records_->Add(*added));
}

// There are three outcomes. A cancelled dialog only brings the dates up to today. One accepted
// without a change does that too, and returns the list to the view of all records. A real change
// is carried out by records_, after which the list goes back to all records.
void windowMain::editSelectedSub()
{
    const RecordPtr record = listBox_subs->SelectedRecord();
    if (!record) {
        prompts_.Message(tr("Select a row first."));
        return;
    }
    windowEditSub dialog(*record, toQDate(clock_.today()), [this](const QString& text) { prompts_.Message(text); });
    dialog.SetCycleQuestion([this] { return prompts_.AskBillingCycle(); });
    const std::optional<SubscriptionRecord> edited = dialog.Run();
    if (!edited || !SubscriptionBook::WouldChange(*record, *edited)) {
        ReportUnreadable(prompts_, book_.CatchUpWithToday());
        if (edited)
            RefreshList();
        return;
    }
    records_->Edit(record, *edited);
    // This comes before the selection: in a month view the edited record might no longer have a
    // row to select.
    RefreshList();
    showChanged(record);
}

void windowMain::showSelectedDetails()
{
    const RecordPtr record = listBox_subs->SelectedRecord();
    if (!record) {
        prompts_.Message(tr("Select a row first."));
        return;
    }
    windowDetails dialog(
        *record, toQDate(clock_.today()), [this](const QString& text) { prompts_.Message(text); }, &UrlOpener::Open);
    const std::optional<SubscriptionExtras> changed = dialog.Run();
    // Details that change nothing are treated like a cancelled dialog: only the dates are caught
    // up, and the list and its selection are left alone.
    if (!changed || !records_->ChangeDetails(record, *changed)) {
        ReportUnreadable(prompts_, book_.CatchUpWithToday());
        return;
    }
    if (!listMirrorsBook())
        showCurrentView();
    showChanged(record);
}

void windowMain::RemoveSub()
{
    // The row number is taken before the removal, because afterwards it belongs to the next
    // record. Deleting row 4 of five leaves four rows, so min(4, 3) selects row 3, the new last
    // one. Deleting the only row gives min(0, -1), which is -1.
    const int row = listBox_subs->SelectedRowIndex();
    if (row < 0) {
        prompts_.Message(tr("Select a subscription to delete."));
        return;
    }
    records_->Remove(listBox_subs->Model().Record(row));
    // The next row takes the selection, so Delete can go on down the list.
    listBox_subs->SelectRow(std::min(row, listBox_subs->RowCount() - 1));
}

void windowMain::markSelectedPaid()
{
    const RecordPtr record = listBox_subs->SelectedRecord();
    if (!record) {
        prompts_.Message(tr("Select a row first."));
        return;
    }
    // When nothing was marked the view stays as it is. A list that mirrors the book needs no
    // rebuild, as the book's change signals reach its model directly.
    if (records_->MarkPaid(record) && !listMirrorsBook())
        showCurrentView();
}

// True when row n of the list is record n of the book: all records are shown, no search text is
// set, no search is running and no column is sorted. Only then may a book position be used as a
// row number. A new way to filter or reorder the list has to be added to this test.
bool windowMain::listMirrorsBook() const
{
    return actions_.views->checkedAction() == actions_.showAll && findField->Matcher().IsEmpty() &&
           !narrowing_->IsRunning() && listBox_subs->horizontalHeader()->sortIndicatorSection() < 0;
}

// Shows the given rows after applying the search text. Without a search they go straight in, and a
// list shorter than LongList is narrowed at once. From LongList rows up, the work is handed to
// narrowing_, and the list keeps its old rows until finished is signalled. A caller therefore
// cannot count on the new rows being there on return.
void windowMain::showRows(RecordList rows)
{
    narrowing_->Stop();  // what it would find is not what the list should show now
    const RowMatcher& matcher = findField->Matcher();
    if (matcher.IsEmpty()) {
        setShownRows(std::move(rows));
    } else if (static_cast<qsizetype>(rows.size()) < FindField::LongList) {
        setShownRows(matcher.Narrow(rows));
    } else {
        narrowing_->Start(matcher, std::move(rows));
    }
}

void windowMain::setShownRows(RecordList rows)
{
    listBox_subs->Model().SetRows(std::move(rows));
    // The new rows come in the order they were given, not in a column's. An indicator left on
    // would claim a sort that is gone, and would make listMirrorsBook false.
    listBox_subs->ClearSortIndicator();
}

void windowMain::ShowAllSubs()
{
    showRows(book_.SubsMasterData());
}

void windowMain::ApplyNextMonthFilter()
{
    // The date is read on each call, so showing the view again after midnight moves it on to the
    // new day.
    showRows(ListViews::AroundNextMonth(book_.SubsMasterData(), clock_.today()));
}

void windowMain::ShowRemainingThisMonth()
{
    showRows(ListViews::RemainingThisMonth(book_.SubsMasterData(), clock_.today()));
}

// Leaves a month view for the whole book. The search text still applies, as the rows pass through
// showRows.
void windowMain::RefreshList()
{
    showRows(book_.SubsMasterData());
    selectView(0);
}

// Works the checked view out again from the book as it is now. The selected record is noted before
// the rows are replaced and looked up again after. With no month view checked, all records are
// shown.
void windowMain::showCurrentView()
{
    QAction* shown = actions_.views->checkedAction();
    const RecordPtr selected = listBox_subs->SelectedRecord();
    if (shown == actions_.dueNextMonth)
        ApplyNextMonthFilter();
    else if (shown == actions_.dueThisMonth)
        ShowRemainingThisMonth();
    else
        ShowAllSubs();
    listBox_subs->SelectRecord(selected);
}

void windowMain::showNewDay()
{
    // Rows roll, leave or join the month views, and a sorted column may be out of order.
    const int scrolled = listBox_subs->verticalScrollBar()->value();
    // The sort and the scroll position are noted before the update, because showing the view again
    // replaces the rows and clears the sort indicator.
    const QHeaderView* header = listBox_subs->horizontalHeader();
    const int sortedBy = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    ReportUnreadable(prompts_, book_.UpdateAll());
    showCurrentView();
    // While a long search runs, the list still holds its old rows, and the found ones will clear
    // the indicator when they arrive, so sorting now would be lost.
    if (sortedBy >= 0 && !narrowing_->IsRunning())
        listBox_subs->sortByColumn(sortedBy, order);
    listBox_subs->verticalScrollBar()->setValue(scrolled);
    reminders_->Check();
}

void windowMain::showChanged(const RecordPtr& record)
{
    // The keyboard goes to the list as well, so the arrow keys and the row commands carry on from
    // the changed record.
    listBox_subs->SelectRecord(record);
    listBox_subs->setFocus();
}

// Marks a view as chosen without loading its rows, which is the caller's part. setChecked does not
// make the group send triggered, so the handler that moves the pop-up does not run and the pop-up
// is set here. The index must be that of an existing view.
void windowMain::selectView(int index)
{
    actions_.views->actions().at(index)->setChecked(true);
    popRecordsShowing->setCurrentIndex(index);
}

// Besides the sums this renews the list's due marks, so a change of the lead times has to come
// through here even when no sum changed. With lead times 7, 3, 1, 0 the marks are given 7 days.
void windowMain::showTotals()
{
    const Balances& totals = book_.Totals();
    // Sums in several currencies say that nothing was converted.
    const QString unconverted =
        totals.MixesCurrencies() ? tr("Each currency is summed on its own: no exchange rate was applied.") : QString();
    totals_->Show(totalText(totals.stillDue), totalText(totals.dueNext), unconverted);
    // The marks reach as far as the furthest lead time.
    listBox_subs->Model().SetDueMarks(clock_.today(), leadTimes_.Largest());
}

void windowMain::withFeatures(const std::function<void(DeferredFeatures& features)>& use)
{
    QString error;
    // A null pointer means that the features could not be loaded, and error then holds the text
    // for the user. The callback is run before this returns, so an exception from it reaches the
    // guard around the command.
    if (DeferredFeatures* features = DeferredFeaturesLoader::Get(error))
        use(*features);
    else
        prompts_.Message(error);
}

ReportSnapshot windowMain::snapshot() const
{
    const SubscriptionTableModel& shown = listBox_subs->Model();
    // The headings and rows are those the list holds now, so a filter or a search narrows the
    // report. The two totals are the whole book's and do not follow the filter.
    return {shown.Headings(), shown.Rows(), totalText(book_.Totals().stillDue), totalText(book_.Totals().dueNext),
            toQDate(clock_.today())};
}

void windowMain::showAbout()
{
    // Caught here, a failure is told in its own words, without the general text that the guard in
    // connectActions puts before it.
    try {
        winAbout::Instance().Show();
    } catch (const std::exception& failure) {
        prompts_.Message(QString::fromUtf8(failure.what()));
    }
}

void windowMain::showUserGuide()
{
    const QString guide = UserGuide::Location();
    // fromLocalFile makes a proper file URL of the path, so a space or a "#" in a folder's name
    // does not break it.
    if (guide.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        prompts_.Message(tr("The user guide could not be opened. It is the README file that comes with the program."));
}

void windowMain::closeEvent(QCloseEvent* event)
{
    // The question comes before anything is written. Ignoring the event keeps the window open with
    // its changes.
    if (!documents_->ConfirmDiscardingChanges()) {
        event->ignore();
        return;
    }
    // Written only when it moved: writing settings waits for the disk, on every close.
    const QByteArray geometry = saveGeometry();
    QSettings settings;
    if (settings.value(GeometryKey).toByteArray() != geometry)
        settings.setValue(GeometryKey, geometry);
    event->accept();
    // Ends the program, not just this window, even if another of its windows is still open.
    QCoreApplication::quit();
}

void windowMain::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The size is tested first, as constFirst needs a list that is not empty. Qt delivers a drop
    // only where the drag was accepted, so several files, or a web address, are refused while
    // still being dragged.
    if (urls.size() == 1 && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void windowMain::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // The drop is tested on its own data and does not lean on the earlier test. The file then
    // opens by the same call as one named on the command line.
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    documents_->OpenFile(urls.constFirst().toLocalFile());
}
