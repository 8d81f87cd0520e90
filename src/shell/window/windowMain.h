#pragma once

#include "Clock.h"
#include "ElidedLineEdit.h"
#include "LeadTimes.h"
#include "MainActions.h"
#include "ReportSnapshot.h"
#include "ReportDataListBox.h"
#include "SubscriptionBook.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <functional>

class CustomButton;
class DayWatch;
class DeferredFeatures;
class DocumentCommands;
class FindField;
class Prompts;
class QMenuBar;
class RecordCommands;
class RowNarrowing;
class RunningReminders;
class SortMenu;
class TotalsPanel;

// The main window: a view of the book (the list, the two totals) and the controller of its
// commands. Each command is a QAction; the menus, the buttons, the view pop-up, the list's
// context menu and the shortcuts trigger them. The file work is DocumentCommands', the
// changes that can be undone are RecordCommands'.
class windowMain : public QWidget {
    Q_OBJECT
public:
    windowMain(const Clock& clock, Prompts& prompts, QWidget* parent = nullptr);
    ~windowMain() override;

    SubscriptionBook& Book() { return book_; }
    // Checks the clock every minute and at midnight; tests move the clock and ask it to look.
    DayWatch& Day() { return *dayWatch_; }
    const MainActions& Actions() const { return actions_; }

    // Puts the window where it was last time, then opens the data file named on the
    // command line (ReadCommandLine::args, filled by main), if any.
    void Event_Opening();
    // Opens arguments[1] when there is one.
    void LoadFromArguments(const QStringList& arguments);
    void LoadSubsFromCommandLine(const QString& path);

    // The menu bar and the Find field, side by side above the designed area.
    QWidget* menuRow;
    QMenuBar* menuBar;
    // The area under the menu bar, laid out at its design size.
    QWidget* designArea;
    ReportDataListBox* listBox_subs;
    QLabel* lblWorking;
    QLabel* lblStillDue;
    QLabel* lblDueNext;
    ElidedLineEdit* txtStillDue;
    ElidedLineEdit* txtDueNext;
    CustomButton* btnLoad;
    CustomButton* btnSave;
    CustomButton* button_addSub;
    CustomButton* button_editSub;
    CustomButton* button_removeSub;
    CustomButton* btnSaveToExcel;
    CustomButton* btnPrint;
    CustomButton* btnPDF;
    CustomButton* btnAbout;
    QComboBox* popRecordsShowing;
    // Beside the menu bar: narrows the view's rows to those holding its text.
    FindField* findField;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    // Whole on the screen it is on, and no smaller than the design where the screen allows.
    void fitOnScreen();
    void createFindField();
    void connectActions();
    void followBook();

    void LoadSubsFromFile();
    // False when the save was cancelled or failed.
    bool SaveData();
    void NewWindowAddSub();
    void editSelectedSub();
    // The selected row's extras, changed as one step that Undo takes back.
    void showSelectedDetails();
    void RemoveSub();
    // Records the selected row's renewal as paid and moves it one billing cycle on.
    void markSelectedPaid();
    // The user's choice: remembered, shown, and checked for payments to tell at once.
    void chooseLeadTimes(const LeadTimes& leadTimes);
    void askLeadTimes();
    void setLeadTimes(const LeadTimes& leadTimes);
    void ShowAllSubs();
    void ApplyNextMonthFilter();
    void ShowRemainingThisMonth();
    // Shows every record again, under "Show All".
    void RefreshList();
    // Shows the current view again, after the book's list changed under it.
    void showCurrentView();
    // True when the list shows every record in the book's order, so the book's own signals
    // keep it right row by row, and a change in a long list needs no refill.
    bool listMirrorsBook() const;
    // What a load on the new day would show, in the view, sort and place the list has now.
    void showNewDay();
    // After a change: its record selected and in sight when the view shows it, and the
    // keyboard back in the list.
    void showChanged(const RecordPtr& record);
    void showAbout();
    void showUserGuide();

    void setWorking(bool working);
    // A view's rows, narrowed to what Find finds: at once for a short list, in the
    // background for a long one.
    void showRows(RecordList rows);
    void setShownRows(RecordList rows);
    void selectView(int index);
    // The totals, and the due marks, which move with the same recalculation.
    void showTotals();
    ReportSnapshot snapshot() const;
    // Runs `use` on the exports, printing and the spending window, loaded on first use; when
    // they cannot be, tells why instead.
    void withFeatures(const std::function<void(DeferredFeatures& features)>& use);

    const Clock& clock_;
    Prompts& prompts_;
    SubscriptionBook book_;
    MainActions actions_;
    DocumentCommands* documents_;
    RecordCommands* records_;
    RowNarrowing* narrowing_;
    DayWatch* dayWatch_;
    RunningReminders* reminders_;
    SortMenu* sortMenu_;
    TotalsPanel* totals_ = nullptr;
    bool followsScreen_ = false;
    LeadTimes leadTimes_;
};
