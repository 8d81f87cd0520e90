#include "DateControl.h"
#include "FixedClock.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "WindowRecords.h"
#include "windowAddSub.h"
#include "windowMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The add dialog, driven as a user drives it: typing, picking, Enter and Escape.
class TestAddDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout();
    void tabOrderAndKeys();
    void addsWhatWasEntered_data();
    void addsWhatWasEntered();
    void blankNameKeepsTheDialogOpen();
    void cancelAddsNothingButStillRolls_data();
    void cancelAddsNothingButStillRolls();
    void separatorsBecomeSpaces();
    void addedRowIsRolledAndCounted();

private:
    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
};

void TestAddDialog::init()
{
    prompts = ScriptedPrompts();
    window = new windowMain(clock, prompts);
}

void TestAddDialog::cleanup()
{
    window->UpdatedData = false;
    delete window;
}

void TestAddDialog::layout()
{
    windowAddSub dialog(*window);
    QCOMPARE(dialog.windowTitle(), QString("Vantrell Subscriptions - Add Subscription"));
    QCOMPARE(dialog.size(), QSize(374, 476));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const std::tuple<QWidget*, QRect, QString> controls[] = {
        {dialog.input_name, {142, 31, 212, 22}, "Name of the subscription"},
        {dialog.input_type, {142, 73, 212, 20}, "Type of the subscription"},
        {dialog.input_platform, {142, 113, 212, 22}, ""},
        {dialog.input_paymentGateway, {142, 153, 212, 22}, "This is who processes the payment"},
        {dialog.input_cost, {142, 193, 212, 22}, "Enter the amount that the subscription costs"},
        {dialog.input_billingCycle, {142, 235, 212, 20}, "How often does the charge reoccur "},
        {dialog.input_purchaseDate, {142, 277, 212, 23},
         "Date of the last payment or when the next payment is due if a payment has not been paid yet"},
        {dialog.input_autoRenews, {142, 319, 212, 23}, "Select when the next payment is due"},
        {dialog.input_expires, {142, 354, 212, 22},
         "Choose \"No\" if it is reoccurring or \"Yes\" if you have to pay it manually like a bill"},
        {dialog.btn_cancel, {35, 407, 140, 38}, ""},
        {dialog.btn_add, {198, 407, 140, 38}, ""},
        {dialog.label_paymentGateway, {20, 153, 117, 20}, ""},
        {dialog.label_expires, {20, 359, 56, 20}, ""},
    };
    for (const auto& [control, geometry, tooltip] : controls) {
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->toolTip(), tooltip);
    }
    QCOMPARE(dialog.input_type->currentText(), QString("-Choose-"));
    QCOMPARE(dialog.input_type->count(), 7);
    QCOMPARE(dialog.input_billingCycle->currentText(), QString("-Choose-"));
    QCOMPARE(dialog.input_expires->currentText(), QString("-Choose-"));
    QVERIFY(!dialog.input_type->isEditable());
    QVERIFY(dialog.input_platform->isEditable());
    QCOMPARE(dialog.input_platform->currentText(), QString());
    QCOMPARE(dialog.input_platform->count(), 18);
    QCOMPARE(dialog.input_paymentGateway->count(), 9);
    QCOMPARE(dialog.input_cost->text(), QString("$"));
    QCOMPARE(dialog.input_purchaseDate->DateValue(), QDate(2024, 3, 10));
    QCOMPARE(dialog.input_autoRenews->DateValue(), QDate(2024, 3, 10));
    QCOMPARE(dialog.btn_add->font().pixelSize(), 16);
    QCOMPARE(dialog.label_autoRenews->buddy(), static_cast<QWidget*>(dialog.input_autoRenews));
    QCOMPARE(dialog.input_expires->accessibleName(), QString("Expires"));
}

void TestAddDialog::tabOrderAndKeys()
{
    windowAddSub dialog(*window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    dialog.input_name->setFocus();
    const QList<QWidget*> expected{dialog.input_type,         dialog.input_cost,    dialog.input_billingCycle,
                                   dialog.btn_add,            dialog.btn_cancel,    dialog.input_purchaseDate,
                                   dialog.input_expires,      dialog.input_autoRenews, dialog.input_platform,
                                   dialog.input_paymentGateway};
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.input_name->setFocus();
    QWidget* current = dialog.input_name;
    for (QWidget* next : expected) {
        // A date control steps through its month, day and year before Tab leaves it.
        QWidget* focused = QApplication::focusWidget();
        for (int presses = 0; presses < 4 && (focused == current || current->isAncestorOf(focused)); ++presses) {
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
        }
        current = next;
        QVERIFY2(focused == next || next->isAncestorOf(focused),
                 qPrintable(QString("focus went to %1").arg(focused ? focused->metaObject()->className() : "nothing")));
    }
    QVERIFY(dialog.btn_add->isDefault());
}

void TestAddDialog::addsWhatWasEntered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("expected");
    const QString today = "03/10/2024";
    QTest::newRow("untouched inputs") << "Netflix" << "" << 0 << ""
                                      << QStringList{"Netflix", "-Choose-", "", "", "$0.00", "-Choose-", today, today,
                                                     "-Choose-"};
    QTest::newRow("trimmed name, cost 12.5")
        << "  Hulu Plus  " << "12.5" << 5 << "Hulu"
        << QStringList{"Hulu Plus", "Streaming", "Hulu", "", "$12.50", "-Choose-", today, today, "-Choose-"};
    QTest::newRow("cost with sign and blanks") << "Gym" << " $7 " << 2 << "  My Gym  "
                                               << QStringList{"Gym", "Bill", "My Gym", "", "$7.00", "-Choose-", today,
                                                              today, "-Choose-"};
    QTest::newRow("cost rounded") << "Cloud" << "$3.333" << 1 << ""
                                  << QStringList{"Cloud", "Application Service", "", "", "$3.33", "-Choose-", today,
                                                 today, "-Choose-"};
}

void TestAddDialog::addsWhatWasEntered()
{
    QFETCH(QString, name);
    QFETCH(QString, cost);
    QFETCH(int, typeIndex);
    QFETCH(QString, platform);
    QFETCH(QStringList, expected);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, name);
        if (!cost.isEmpty()) {
            dialog.input_cost->selectAll();
            QTest::keyClicks(dialog.input_cost, cost);
        } else {
            QTest::keyClick(dialog.input_cost, Qt::Key_Backspace);
        }
        dialog.input_type->setCurrentIndex(typeIndex);
        QTest::keyClicks(dialog.input_platform->lineEdit(), platform);
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    window->button_addSub_Pressed();

    QCOMPARE(window->SubsMasterData.size(), std::size_t(1));
    QCOMPARE(WindowRecords::Fields(*window->SubsMasterData.back()), expected);
    QCOMPARE(window->listBox_subs->RowCount(), 1);
    QCOMPARE(window->listBox_subs->Model().Record(0), window->SubsMasterData.back());
    QVERIFY(window->UpdatedData);
    QVERIFY(!window->lblWorking->isVisible());
    QVERIFY(prompts.messages.isEmpty());
}

void TestAddDialog::blankNameKeepsTheDialogOpen()
{
    bool stillOpen = false;
    QString costAfterMessage;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "   ");
        dialog.input_cost->setText("$5");
        QTest::mouseClick(dialog.btn_add, Qt::LeftButton);
        stillOpen = dialog.isVisible();
        costAfterMessage = dialog.input_cost->text();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window->button_addSub_Pressed();
    QVERIFY(stillOpen);
    QCOMPARE(costAfterMessage, QString("$5"));
    QCOMPARE(prompts.messages, QStringList{"Please enter subscription service name."});
    QVERIFY(window->SubsMasterData.empty());
}

void TestAddDialog::cancelAddsNothingButStillRolls_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape key") << true;
}

void TestAddDialog::cancelAddsNothingButStillRolls()
{
    QFETCH(bool, escape);
    auto stale = std::make_shared<SubscriptionRecord>(
        SubscriptionRecord{"Old", "Bill", "", "", "$1.00", "Monthly", "01/05/2024", "02/05/2024", "No"});
    window->SubsMasterData.push_back(stale);
    window->AddSubsRow(stale);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Not added");
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.btn_cancel, Qt::LeftButton);
    });
    window->button_addSub_Pressed();
    QCOMPARE(window->SubsMasterData.size(), std::size_t(1));
    QCOMPARE(window->listBox_subs->RowCount(), 1);
    QCOMPARE(stale->field(7), std::string_view("04/05/2024"));  // the roll-forward ran all the same
    QVERIFY(!window->lblWorking->isVisible());
}

void TestAddDialog::separatorsBecomeSpaces()
{
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        dialog.input_name->insert("Tab\there\nand line");
        dialog.input_platform->lineEdit()->insert("A\tB");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    window->button_addSub_Pressed();
    QCOMPARE(window->SubsMasterData.size(), std::size_t(1));
    const SubscriptionRecord& added = *window->SubsMasterData.back();
    QCOMPARE(added.size(), std::size_t(9));
    QCOMPARE(added.field(0), std::string_view("Tab here and line"));
    QCOMPARE(added.field(2), std::string_view("A B"));
}

void TestAddDialog::addedRowIsRolledAndCounted()
{
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Music");
        dialog.input_cost->setText("$10");
        dialog.input_billingCycle->setCurrentIndex(1);  // Monthly
        dialog.input_expires->setCurrentIndex(1);       // No
        dialog.input_purchaseDate->SetMonth(1);
        dialog.input_purchaseDate->SetDay(3);
        dialog.input_purchaseDate->SetYear(2024);
        dialog.input_autoRenews->SetMonth(2);
        dialog.input_autoRenews->SetDay(3);
        dialog.input_autoRenews->SetYear(2024);
        QTest::keyClick(dialog.input_name, Qt::Key_Enter);
    });
    window->button_addSub_Pressed();
    const SubscriptionRecord& added = *window->SubsMasterData.back();
    QCOMPARE(added.field(6), std::string_view("03/03/2024"));
    QCOMPARE(added.field(7), std::string_view("04/03/2024"));
    QCOMPARE(window->txtDueNext->text(), QString("$10.00"));
}

QTEST_MAIN(TestAddDialog)
#include "tst_AddDialog.moc"
