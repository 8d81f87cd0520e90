#pragma once

#include "Balances.h"
#include "Clock.h"
#include "Prompts.h"
#include "RecordList.h"
#include "ReportDataListBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class CustomButton;

// The main window: the list of subscriptions, the two totals and the buttons. It owns every
// record and routes each user action.
class windowMain : public QWidget {
    Q_OBJECT
public:
    windowMain(Clock& clock, Prompts& prompts, QWidget* parent = nullptr);
    ~windowMain() override;

    // Every record in file order, then those added since.
    RecordList SubsMasterData;
    // True exactly when something differs from the last save or load.
    bool UpdatedData = false;

    QString Edit_Name, Edit_Type, Edit_Platform, Edit_PaymentGateway, Edit_Cost, Edit_BillingCycle,
        Edit_LastPaymentDate, Edit_AutoRenews, Edit_Expires;

    void Event_Opening();
    // Opens arguments[1] when there is one.
    void LoadFromArguments(const QStringList& arguments);

    void AddSubsRow(const RecordPtr& record);
    void NewWindowAddSub();
    void LoadSubsFromFile();
    void LoadSubsFromCommandLine(const QString& path);
    // False when the save was cancelled or failed.
    bool SaveData();
    void UpdateAll();
    void CalculateBalances();
    void ShowAllSubs();
    void ApplyNextMonthFilter();
    void ShowRemainingThisMonth();
    void RefreshList();
    void RemoveSub();

    void btnLoad_Pressed();
    void btnSave_Pressed();
    void button_addSub_Pressed();
    void button_editSub_Pressed();
    void button_removeSub_Pressed();
    void btnSaveToExcel_Pressed();
    void btnPrint_Pressed();
    void btnPDF_Pressed();
    void btnAbout_Pressed();
    void popRecordsShowing_SelectionChanged(int index);
    bool listBox_subs_CellKeyDown(int row, int column, int key, Qt::KeyboardModifiers modifiers);
    bool listBox_subs_PaintHeaderContent(QPainter& painter, int column, const QRect& rect);
    bool listBox_subs_PaintCellBackground(QPainter& painter, int row, int column, const QRect& rect);

    ReportDataListBox* listBox_subs;
    QLabel* lblWorking;
    QLabel* lblStillDue;
    QLabel* lblDueNext;
    QLineEdit* txtStillDue;
    QLineEdit* txtDueNext;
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

    Clock& clock() const { return clock_; }
    Prompts& prompts() const { return prompts_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    // Asks before unsaved changes would be lost; false when the user cancels.
    bool confirmDiscardingChanges();
    void loadFile(const QString& path);
    void setWorking(bool working);
    void showRows(RecordList rows);
    // Computes both totals and shows them in their fields.
    Balances showBalances();
    void reportSkipped(const std::vector<std::string>& names, const QString& what);

    Clock& clock_;
    Prompts& prompts_;
};
