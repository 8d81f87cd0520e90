/*
 * Exercises windowAddSub through real key presses and clicks, from its layout at several font
 * sizes to the record it returns. Each test builds its own dialog on a fixed date and a sink that
 * collects messages. Tests that need the modal loop first hand ModalDriver a lambda, then call
 * Run; the lambda fills in the inputs and ends by confirming or dismissing the dialog, which lets
 * Run return. Results seen while the dialog is open are kept in locals and checked after Run.
 */
#include "../support/RecordTexts.h"
#include "ApplicationFont.h"
#include "ClippedTexts.h"
#include "DateControl.h"
#include "ModalDriver.h"
#include "windowAddSub.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <algorithm>

namespace {

// What a message can call a control by.
QString describe(const QWidget* control)
{
    // Reads the text as a property because QWidget itself has no text method. A widget without
    // either gives an empty string.
    return control->accessibleName().isEmpty() ? control->property("text").toString() : control->accessibleName();
}

// Return on the main keys and Enter on the keypad are different keys in Qt, so each has its own
// data row.
enum class Confirm { ReturnKey, EnterKey, Click };
enum class Dismiss { CancelButton, EscapeKey, CloseWindow };

}  // namespace

// Lets these types travel in the QVariants behind addColumn and QFETCH. The macro has to stand at
// global scope, hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(BillingCycle::Period)
Q_DECLARE_METATYPE(Confirm)
Q_DECLARE_METATYPE(Dismiss)

// The add dialog on its own, driven as a user drives it: typing, picking, Enter and Escape.
class TestAddDialog : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each test function and again before each of its data rows.
    void init();
    void layout_data();
    void layout();
    void controlsOfferWhatTheyShould();
    void centredOnTheScreenOverAParent();
    void tabOrderAndKeys();
    void returnsWhatWasEntered_data();
    void returnsWhatWasEntered();
    void blankNameKeepsTheDialogOpen_data();
    void blankNameKeepsTheDialogOpen();
    void costNotAnAmountKeepsTheDialogOpen_data();
    void costNotAnAmountKeepsTheDialogOpen();
    void cancelReturnsNothing_data();
    void cancelReturnsNothing();
    void separatorsBecomeSpaces();
    void otherCycleIsAskedFor_data();
    void otherCycleIsAskedFor();

private:
    // Fixed, so that expected dates such as 03/10/2024 hold on whatever day the tests run.
    const QDate today{2024, 3, 10};
    QStringList messages;
    MessageSink record = [this](const QString& text) { messages.append(text); };
};

void TestAddDialog::init()
{
    // One object serves all tests and rows, so a message left by an earlier row would upset the
    // checks on how many were shown.
    messages.clear();
}

void TestAddDialog::layout_data()
{
    QTest::addColumn<int>("points");  // of the application font; 0: the default
    QTest::newRow("default font") << 0;
    QTest::newRow("14 points") << 14;
    QTest::newRow("20 points") << 20;
    QTest::newRow("28 points, more than a small screen holds") << 28;
}

// Checks the dialog's size, the place of each control and the fit of each text at one application
// font. Exact positions are compared only at the default font; the other rows are held to
// relations between controls, which have to survive any scaling.
void TestAddDialog::layout()
{
    QFETCH(int, points);
    // The captions' size at the default font, which the design shrinks a little to fit.
    const int defaultCaptionPixels = QFontInfo(windowAddSub(today, record).label_name->font()).pixelSize();
    // Has to be read before ApplicationFont below changes the font, as it is the base for the
    // caption check.
    const int defaultPixels = QFontInfo(QApplication::font()).pixelSize();
    // Set before the dialog is built, so that the dialog is laid out for this font. Being declared
    // first it is also destroyed last, after the dialog is gone.
    const ApplicationFont font(points);
    windowAddSub dialog(today, record);
    QCOMPARE(dialog.windowTitle(), QString("Vantrell Subscriptions - Add Subscription"));
    // The smallest and largest size both equal the current one, so the user cannot resize the
    // dialog.
    QCOMPARE(dialog.minimumSize(), dialog.size());
    QCOMPARE(dialog.maximumSize(), dialog.size());
    // With room for a title bar above it, which the headless screen leaves off.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    QVERIFY2(dialog.width() <= screen.width() && dialog.height() + titleBar <= screen.height(),
             qPrintable(QString("%1x%2 on a screen of %3x%4")
                            .arg(dialog.width()).arg(dialog.height()).arg(screen.width()).arg(screen.height())));
    if (points == 0) {
        QCOMPARE(dialog.size(), QSize(374, 476));
    } else {
        // A larger font has to make the dialog grow in both directions, or the texts would be
        // squeezed into the default layout.
        QVERIFY(dialog.width() > 374 && dialog.height() > 476);
        if (points <= 20)  // a font the smallest screen holds the dialog for
            QCOMPARE(QFontInfo(dialog.input_name->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    if (points == 0) {
        // Positions as x, y, width and height. The inputs share a left edge at 142 and a width of
        // 212, so they end at 354 and leave 20 of the 374 pixels free, the same margin as left of
        // the captions.
        const std::pair<QWidget*, QRect> design[] = {
            {dialog.label_name, {20, 31, 41, 20}},           {dialog.input_name, {142, 31, 212, 22}},
            {dialog.label_type, {20, 73, 41, 20}},           {dialog.input_type, {142, 73, 212, 20}},
            {dialog.label_platform, {20, 113, 61, 20}},      {dialog.input_platform, {142, 113, 212, 22}},
            {dialog.label_paymentGateway, {20, 153, 117, 20}}, {dialog.input_paymentGateway, {142, 153, 212, 22}},
            {dialog.label_cost, {20, 195, 41, 20}},          {dialog.input_cost, {142, 193, 212, 22}},
            {dialog.label_billingCycle, {20, 235, 110, 20}}, {dialog.input_billingCycle, {142, 235, 212, 20}},
            {dialog.label_purchaseDate, {20, 277, 110, 20}}, {dialog.input_purchaseDate, {142, 277, 212, 23}},
            {dialog.label_autoRenews, {20, 319, 110, 20}},   {dialog.input_autoRenews, {142, 319, 212, 23}},
            {dialog.label_expires, {20, 359, 56, 20}},       {dialog.input_expires, {142, 354, 212, 22}},
            {dialog.btn_cancel, {35, 407, 140, 38}},         {dialog.btn_add, {198, 407, 140, 38}},
        };
        for (const auto& [control, geometry] : design)
            QVERIFY2(control->geometry() == geometry, qPrintable(describe(control) + " has moved"));
    }

    // Pairs each caption with its input for the checks by row; the loop also adds both to the list
    // used for the overlap check.
    const std::pair<QLabel*, QWidget*> rows[] = {
        {dialog.label_name, dialog.input_name},
        {dialog.label_type, dialog.input_type},
        {dialog.label_platform, dialog.input_platform},
        {dialog.label_paymentGateway, dialog.input_paymentGateway},
        {dialog.label_cost, dialog.input_cost},
        {dialog.label_billingCycle, dialog.input_billingCycle},
        {dialog.label_purchaseDate, dialog.input_purchaseDate},
        {dialog.label_autoRenews, dialog.input_autoRenews},
        {dialog.label_expires, dialog.input_expires},
    };
    QList<QWidget*> controls{dialog.btn_add, dialog.btn_cancel};
    for (const auto& [label, input] : rows) {
        const QString name = label->text();
        const QRect caption = label->geometry();
        const QRect field = input->geometry();
        // The two spans have to share at least one pixel row, not line up exactly. In the default
        // design the Expires caption covers 359 to 378 and its input 354 to 375, which passes.
        QVERIFY2(caption.top() <= field.bottom() && field.top() <= caption.bottom(),
                 qPrintable(name + " is not on the row of its input"));
        // QRect's right edge is the last pixel inside, so touching neighbours still pass. The
        // widest caption in the design starts at 20, is 117 wide and ends at 136, before the input
        // at 142.
        QVERIFY2(caption.right() < field.left(), qPrintable(name + " is not left of its input"));
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(name) <= caption.width(),
                 qPrintable(name + " does not fit its label"));
        // The cast gives both elements the same type, without which the braced list could not be
        // deduced.
        for (const QWidget* control : {static_cast<QWidget*>(label), input}) {
            const QStringList clipped = ClippedTexts(control);
            QVERIFY2(clipped.isEmpty(), qPrintable(describe(control) + ": " + clipped.join("; ")));
        }
        // Captions keep the share of the inputs' size they have at the default font, to a pixel.
        const int inputPixels = QFontInfo(input->font()).pixelSize();
        // Multiplies before dividing, since the integer quotient of the two sizes would lose the
        // fraction. With captions of 12 and inputs of 13 pixels by default, inputs of 26 require
        // 12 * 26 / 13 - 1 = 23 pixels at least.
        QVERIFY2(QFontInfo(label->font()).pixelSize() >= defaultCaptionPixels * inputPixels / defaultPixels - 1,
                 qPrintable(QString("%1 in %2 pixels beside inputs in %3")
                                .arg(name).arg(QFontInfo(label->font()).pixelSize()).arg(inputPixels)));
        controls << label << input;
    }
    for (const QPushButton* button : {dialog.btn_add, dialog.btn_cancel}) {
        // The buttons keep 16 pixels in every row, whatever the application font; only the
        // captions and inputs are expected to follow it.
        QCOMPARE(button->font().pixelSize(), 16);
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->text() + " does not fit its button"));
        const QStringList clipped = ClippedTexts(button);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
    }

    // Holds the two buttons and both halves of the nine rows, 20 controls. Starting the inner loop
    // at i + 1 compares each of the 190 pairs once and no control with itself.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls.at(i);
        QVERIFY2(dialog.rect().contains(control->geometry()), qPrintable(describe(control) + " lies outside the dialog"));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!control->geometry().intersects(controls.at(j)->geometry()),
                     qPrintable(describe(control) + " overlaps " + describe(controls.at(j))));
    }
}

// Checks the state of a new dialog before any input. Other tests build on it, as they pick items
// by index and leave some inputs untouched.
void TestAddDialog::controlsOfferWhatTheyShould()
{
    windowAddSub dialog(today, record);
    // Compared character for character, including the blank that ends the billing cycle's tooltip.
    const std::pair<QWidget*, QString> tooltips[] = {
        {dialog.input_name, "Name of the subscription"},
        {dialog.input_type, "Type of the subscription"},
        {dialog.input_platform, ""},
        {dialog.input_paymentGateway, "This is who processes the payment"},
        {dialog.input_cost, "Enter the amount that the subscription costs"},
        {dialog.input_billingCycle, "How often does the charge reoccur "},
        {dialog.input_purchaseDate,
         "Date of the last payment or when the next payment is due if a payment has not been paid yet"},
        {dialog.input_autoRenews, "Select when the next payment is due"},
        {dialog.input_expires, "Choose \"No\" if it is reoccurring or \"Yes\" if you have to pay it manually like a bill"},
        {dialog.btn_cancel, ""},
        {dialog.btn_add, ""},
    };
    for (const auto& [control, tooltip] : tooltips)
        QCOMPARE(control->toolTip(), tooltip);

    auto items = [](const QComboBox* popUp) {
        QStringList result;
        for (int i = 0; i < popUp->count(); ++i)
            result << popUp->itemText(i);
        return result;
    };
    // The order matters as much as the words: the data rows below choose types by index, so 2 has
    // to be Bill and 5 Streaming.
    QCOMPARE(items(dialog.input_type), (QStringList{"-Choose-", "Application Service", "Bill", "Shopping",
                                                    "Software Service", "Streaming", "Updates Service"}));
    // "Other…" has to come last, because a later test reaches it with the End key.
    QCOMPARE(items(dialog.input_billingCycle),
             (QStringList{"-Choose-", "Monthly", "Annually", "Weekly", "Every 2 Weeks", "Quarterly", "Every 6 Months",
                          "Other…"}));
    QCOMPARE(items(dialog.input_expires), (QStringList{"-Choose-", "No", "Yes"}));
    QCOMPARE(dialog.input_platform->count(), 18);
    QCOMPARE(dialog.input_paymentGateway->count(), 9);
    // These three accept only a listed item and start on the placeholder item, which is also what
    // the record holds if nobody picks one.
    for (const QComboBox* popUp : {dialog.input_type, dialog.input_billingCycle, dialog.input_expires}) {
        QVERIFY(!popUp->isEditable());
        QCOMPARE(popUp->currentText(), QString("-Choose-"));
    }
    // These two accept free text, so currentText is what stands in their line edit and not
    // necessarily a listed item.
    for (const QComboBox* comboBox : {dialog.input_platform, dialog.input_paymentGateway}) {
        QVERIFY(comboBox->isEditable());
        QCOMPARE(comboBox->currentText(), QString());
    }
    QCOMPARE(dialog.input_name->text(), QString());
    // The sign is already there, which is why tests that type a cost select everything first.
    QCOMPARE(dialog.input_cost->text(), QString("$"));
    // Both dates start at today; the rows with a null date expect exactly this value back.
    QCOMPARE(dialog.input_purchaseDate->DateValue(), today);
    QCOMPARE(dialog.input_autoRenews->DateValue(), today);
    QCOMPARE(dialog.btn_add->text(), QString("Add"));
    QCOMPARE(dialog.btn_add->font().pixelSize(), 16);
    QCOMPARE(dialog.btn_cancel->font().pixelSize(), 16);

    // Screen readers announce each input by its label.
    QCOMPARE(dialog.label_autoRenews->buddy(), static_cast<QWidget*>(dialog.input_autoRenews));
    QCOMPARE(dialog.input_expires->accessibleName(), QString("Expires"));
    QCOMPARE(dialog.input_paymentGateway->accessibleName(), QString("Payment Gateway"));
}

void TestAddDialog::centredOnTheScreenOverAParent()
{
    QWidget parent;
    // Small and near the corner, so that centring over the parent would be noticed. Its centre is
    // about (119, 94); on a screen of 800x600 that is some 485 pixels from the middle by the
    // measure used below.
    parent.setGeometry(20, 20, 200, 150);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    windowAddSub dialog(today, record, &parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    // A widget with a parent is normally embedded in it; this one has to stay a window of its own.
    QVERIFY(dialog.isWindow());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Compares the centre of the window with its frame to that of the area free of task bars. The
    // Manhattan length adds the distances across and down, so the limit covers both together.
    const QPoint offset = dialog.frameGeometry().center() - QApplication::primaryScreen()->availableGeometry().center();
    // The frame, guessed before the dialog shows, may shift it by up to a title bar; over the
    // parent it would be far off.
    QVERIFY2(offset.manhattanLength() <= 40, qPrintable(QString("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
}

void TestAddDialog::tabOrderAndKeys()
{
    windowAddSub dialog(today, record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Qt reports a focus widget only for the active window, so the focus checks have to wait for
    // activation.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.input_name));
    // The order Tab has to follow from the name on. It is not the order on screen: both buttons
    // come before the purchase date, and the platform and payment gateway come last.
    const QList<QWidget*> expected{dialog.input_type,         dialog.input_cost,    dialog.input_billingCycle,
                                   dialog.btn_add,            dialog.btn_cancel,    dialog.input_purchaseDate,
                                   dialog.input_expires,      dialog.input_autoRenews, dialog.input_platform,
                                   dialog.input_paymentGateway};
    QWidget* current = dialog.input_name;
    for (QWidget* next : expected) {
        // A date control steps through its month, day and year before Tab leaves it.
        QWidget* focused = QApplication::focusWidget();
        // Presses Tab while the focus is still on the current control or on a part inside it. The
        // cap of four stops a control that holds on to the focus from looping forever; the check
        // below then fails and names the class reached.
        for (int presses = 0; presses < 4 && (focused == current || current->isAncestorOf(focused)); ++presses) {
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
        }
        current = next;
        QVERIFY2(focused == next || next->isAncestorOf(focused),
                 qPrintable(QString("focus went to %1").arg(focused ? focused->metaObject()->className() : "nothing")));
    }
    // The default button is what Return in a line edit triggers, and several tests confirm the
    // dialog that way.
    QVERIFY(dialog.btn_add->isDefault());
}

// Each row gives the entries, the way to confirm and the nine texts expected: name, type,
// platform, payment gateway, cost, billing cycle, purchase date, renewal date and expires.
void TestAddDialog::returnsWhatWasEntered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("billingCycleIndex");
    QTest::addColumn<int>("expiresIndex");
    QTest::addColumn<QDate>("purchaseDate");  // null: left at today
    QTest::addColumn<QDate>("autoRenews");
    QTest::addColumn<Confirm>("confirm");
    QTest::addColumn<QStringList>("expected");
    // Inside this function the name stands for the text, hiding the member date it spells out.
    const QString today = "03/10/2024";
    // Here even the initial sign is deleted from the cost, and the record still holds $0.00.
    QTest::newRow("untouched inputs")
        << "Netflix" << "" << 0 << "" << 0 << 0 << QDate() << QDate() << Confirm::ReturnKey
        << QStringList{"Netflix", "-Choose-", "", "", "$0.00", "-Choose-", today, today, "-Choose-"};
    // Blanks around the name go, and the cost is filled up to two decimals.
    QTest::newRow("trimmed name, cost 12.5")
        << "  Hulu Plus  " << "12.5" << 5 << "Hulu" << 0 << 0 << QDate() << QDate() << Confirm::ReturnKey
        << QStringList{"Hulu Plus", "Streaming", "Hulu", "", "$12.50", "-Choose-", today, today, "-Choose-"};
    // Blanks are dropped around the cost and the platform too, but the one inside "My Gym" stays.
    QTest::newRow("cost with sign and blanks")
        << "Gym" << " $7 " << 2 << "  My Gym  " << 0 << 0 << QDate() << QDate() << Confirm::Click
        << QStringList{"Gym", "Bill", "My Gym", "", "$7.00", "-Choose-", today, today, "-Choose-"};
    // A third decimal is accepted and rounded away, not refused as a malformed amount.
    QTest::newRow("cost rounded")
        << "Cloud" << "$3.333" << 1 << "" << 0 << 0 << QDate() << QDate() << Confirm::ReturnKey
        << QStringList{"Cloud", "Application Service", "", "", "$3.33", "-Choose-", today, today, "-Choose-"};
    QTest::newRow("monthly, dates picked, keypad Enter")
        << "Music" << "$10" << 0 << "" << 1 << 1 << QDate(2024, 1, 3) << QDate(2024, 2, 3) << Confirm::EnterKey
        << QStringList{"Music", "-Choose-", "", "", "$10.00", "Monthly", "01/03/2024", "02/03/2024", "No"};
    // The year after a leap day has no 29 February, so the two dates differ in their day as well.
    // Both are entered by hand here; the row checks that they are returned unchanged.
    QTest::newRow("annual bill on 29 February")
        << "Domain" << "15" << 2 << "" << 2 << 2 << QDate(2024, 2, 29) << QDate(2025, 2, 28) << Confirm::Click
        << QStringList{"Domain", "Bill", "", "", "$15.00", "Annually", "02/29/2024", "02/28/2025", "Yes"};
    QTest::newRow("grouped cost written without grouping")
        << "Laptop" << "$1,249.99" << 3 << "" << 0 << 0 << QDate() << QDate() << Confirm::ReturnKey
        << QStringList{"Laptop", "Shopping", "", "", "$1249.99", "-Choose-", today, today, "-Choose-"};
    // Two digits after the comma make it a decimal comma, and the record writes a point instead. A
    // single digit, as in 12,3, is refused in a later test.
    QTest::newRow("euros with a decimal comma keep their sign")
        << "Radio" << "€9,99" << 0 << "" << 0 << 0 << QDate() << QDate() << Confirm::ReturnKey
        << QStringList{"Radio", "-Choose-", "", "", "€9.99", "-Choose-", today, today, "-Choose-"};
    QTest::newRow("cost sign alone")
        << "Trial" << "$" << 0 << "" << 0 << 0 << QDate() << QDate() << Confirm::ReturnKey
        << QStringList{"Trial", "-Choose-", "", "", "$0.00", "-Choose-", today, today, "-Choose-"};
}

// Enters one row's data in the open dialog and compares the whole record, so a value that lands in
// the wrong field is noticed as well.
void TestAddDialog::returnsWhatWasEntered()
{
    QFETCH(QString, name);
    QFETCH(QString, cost);
    QFETCH(int, typeIndex);
    QFETCH(QString, platform);
    QFETCH(int, billingCycleIndex);
    QFETCH(int, expiresIndex);
    QFETCH(QDate, purchaseDate);
    QFETCH(QDate, autoRenews);
    QFETCH(Confirm, confirm);
    QFETCH(QStringList, expected);
    // A null date leaves the control untouched, so it keeps today's date.
    auto setDate = [](DateControl* control, QDate date) {
        if (date.isNull())
            return;
        // Set in this order every step is a real date for the rows above. For 29 February 2024 the
        // control goes from 10 March to 10 February, then to the 29th, in a year that already is
        // 2024.
        control->SetMonth(date.month());
        control->SetDay(date.day());
        control->SetYear(date.year());
    };
    windowAddSub dialog(today, record);
    // Has to be registered before Run, which returns only after the dialog has been closed. The
    // captured references stay valid because Run is called in this same scope.
    ModalDriver::WhenModalOpens([&](QDialog&) {
        QTest::keyClicks(dialog.input_name, name);
        if (!cost.isEmpty()) {
            // Typing then replaces the initial sign; otherwise "$10" would be entered as "$$10".
            // The insert below replaces the selection in the same way.
            dialog.input_cost->selectAll();
            // QTest types only ASCII; a currency sign beyond it arrives as pasted text.
            if (std::all_of(cost.begin(), cost.end(), [](QChar c) { return c.unicode() < 128; }))
                QTest::keyClicks(dialog.input_cost, cost);
            else
                dialog.input_cost->insert(cost);
        } else {
            // Deletes the sign the field starts with, so that a cost without any text is
            // confirmed.
            QTest::keyClick(dialog.input_cost, Qt::Key_Backspace);
        }
        dialog.input_type->setCurrentIndex(typeIndex);
        // Typed into the line edit inside the combo box, as a platform need not be one of the
        // listed items.
        QTest::keyClicks(dialog.input_platform->lineEdit(), platform);
        dialog.input_billingCycle->setCurrentIndex(billingCycleIndex);
        dialog.input_expires->setCurrentIndex(expiresIndex);
        setDate(dialog.input_purchaseDate, purchaseDate);
        setDate(dialog.input_autoRenews, autoRenews);
        // Both keys go to the name field and reach Add because it is the default button. The
        // keypad modifier comes with a real keypad Enter.
        switch (confirm) {
        case Confirm::ReturnKey: QTest::keyClick(dialog.input_name, Qt::Key_Return); break;
        case Confirm::EnterKey: QTest::keyClick(dialog.input_name, Qt::Key_Enter, Qt::KeypadModifier); break;
        case Confirm::Click: QTest::mouseClick(dialog.btn_add, Qt::LeftButton); break;
        }
    });
    const std::optional<SubscriptionRecord> added = dialog.Run();
    // QVERIFY leaves the test on failure, so the optional is not dereferenced when it is empty.
    QVERIFY(added);
    QCOMPARE(RecordTexts(*added), expected);
    QVERIFY(messages.isEmpty());
}

// Both rows count as no name, since blanks at the ends are trimmed.
void TestAddDialog::blankNameKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
}

// Tries to add without a name, then adds after naming it in the same open dialog. The first try
// must give a message and lose nothing.
void TestAddDialog::blankNameKeepsTheDialogOpen()
{
    QFETCH(QString, name);
    // Results are kept here and checked after Run. A failing check inside the lambda would only
    // leave the lambda, before the key press that closes the dialog, and Run would go on waiting.
    bool stillOpen = false;
    QStringList messagesWhileOpen;
    windowAddSub dialog(today, record);
    ModalDriver::WhenModalOpens([&](QDialog&) {
        QTest::keyClicks(dialog.input_name, name);
        dialog.input_cost->setText("$5");
        QTest::mouseClick(dialog.btn_add, Qt::LeftButton);
        stillOpen = dialog.isVisible();
        // A copy taken between the two tries, which shows that the message came from the first
        // one.
        messagesWhileOpen = messages;
        // What was typed is still there: naming it now adds it.
        dialog.input_name->setText("Named at last");
        // Closes the dialog by a successful add; without it Run would not return.
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    const std::optional<SubscriptionRecord> added = dialog.Run();
    QVERIFY(stillOpen);
    QCOMPARE(messagesWhileOpen, QStringList{"Please enter subscription service name."});
    QVERIFY(added);
    QCOMPARE(added->field(0), std::string_view("Named at last"));
    // The cost was entered before the refused try, so finding it here shows that the refusal did
    // not clear it.
    QCOMPARE(added->field(4), std::string_view("$5.00"));
    // Still the one message from the first try: a successful add shows none.
    QCOMPARE(messages.size(), 1);
}

// Costs that have to be refused, each with the message expected. The last row has two faults and
// expects only the message about the name.
void TestAddDialog::costNotAnAmountKeepsTheDialogOpen_data()
{
    const QString costMessage = "Enter the cost as an amount, for example 9.99 or 1,249.99.";
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters after the number") << "Gym" << "12abc" << costMessage;
    // Its grouping is correct, so it is the size that gets it refused: ten trillion.
    QTest::newRow("beyond a trillion") << "Gym" << "$10,000,000,000,000" << costMessage;
    // The closest amount above the limit, one cent over, so the comparison has to be exact to the
    // cent.
    QTest::newRow("a cent beyond a trillion") << "Gym" << "1000000000000.01" << costMessage;
    // One digit after the comma fits neither a group of three nor two decimals, so the amount is
    // not guessed at.
    QTest::newRow("decimal comma with one decimal") << "Gym" << "12,3" << costMessage;
    QTest::newRow("name is checked first") << " " << "12abc" << "Please enter subscription service name.";
}

// Works like the test for blank names, but also compares the texts left in the inputs after the
// refusal.
void TestAddDialog::costNotAnAmountKeepsTheDialogOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, cost);
    QFETCH(QString, message);
    bool stillOpen = false;
    QStringList messagesWhileOpen;
    QString nameWhileOpen, costWhileOpen;
    windowAddSub dialog(today, record);
    ModalDriver::WhenModalOpens([&](QDialog&) {
        QTest::keyClicks(dialog.input_name, name);
        dialog.input_cost->selectAll();
        QTest::keyClicks(dialog.input_cost, cost);
        // An entry that has nothing to do with the fault; "Bill" in the record below shows that it
        // outlived the refusal.
        dialog.input_type->setCurrentIndex(2);
        QTest::mouseClick(dialog.btn_add, Qt::LeftButton);
        stillOpen = dialog.isVisible();
        messagesWhileOpen = messages;
        // The texts have to be read before the correction below overwrites them.
        nameWhileOpen = dialog.input_name->text();
        costWhileOpen = dialog.input_cost->text();
        // Correcting both now adds it, with the other entries as they were.
        dialog.input_name->setText("Gym");
        dialog.input_cost->setText("$5");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    const std::optional<SubscriptionRecord> added = dialog.Run();
    QVERIFY(stillOpen);
    QCOMPARE(messagesWhileOpen, QStringList{message});
    // Left exactly as typed: the name of a single blank is not trimmed in the input either.
    QCOMPARE(nameWhileOpen, name);
    QCOMPARE(costWhileOpen, cost);
    QVERIFY(added);
    QCOMPARE(added->field(1), std::string_view("Bill"));
    QCOMPARE(added->field(4), std::string_view("$5.00"));
    // One message for one refused try, even in the row where both the name and the cost are wrong.
    QCOMPARE(messages.size(), 1);
}

void TestAddDialog::cancelReturnsNothing_data()
{
    QTest::addColumn<Dismiss>("dismiss");
    QTest::newRow("cancel button") << Dismiss::CancelButton;
    QTest::newRow("escape key") << Dismiss::EscapeKey;
    QTest::newRow("window closed") << Dismiss::CloseWindow;
}

// Whichever way the dialog is dismissed, Run has to give an empty optional and no message may
// appear.
void TestAddDialog::cancelReturnsNothing()
{
    QFETCH(Dismiss, dismiss);
    windowAddSub dialog(today, record);
    ModalDriver::WhenModalOpens([&](QDialog&) {
        // With a name the entries could be added as they stand, so an empty result can only come
        // from the dismissal.
        QTest::keyClicks(dialog.input_name, "Not added");
        switch (dismiss) {
        case Dismiss::CancelButton: QTest::mouseClick(dialog.btn_cancel, Qt::LeftButton); break;
        // Sent to the name field, as a user would press it while typing; it has to get from there
        // to the dialog.
        case Dismiss::EscapeKey: QTest::keyClick(dialog.input_name, Qt::Key_Escape); break;
        case Dismiss::CloseWindow: dialog.close(); break;
        }
    });
    QVERIFY(!dialog.Run());
    QVERIFY(messages.isEmpty());
}

// Tabs and line breaks in the free texts have to turn into spaces in the record.
void TestAddDialog::separatorsBecomeSpaces()
{
    windowAddSub dialog(today, record);
    ModalDriver::WhenModalOpens([&](QDialog&) {
        // Inserted as pasted text would be. Pressed as a key, Tab would move the focus instead of
        // entering a character.
        dialog.input_name->insert("Tab\there\nand line");
        dialog.input_platform->lineEdit()->insert("A\tB\rC");
        dialog.input_paymentGateway->lineEdit()->insert("C\r\nD");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    const std::optional<SubscriptionRecord> added = dialog.Run();
    QVERIFY(added);
    // The number of fields stays at nine, so none of the inserted characters has split one.
    QCOMPARE(added->size(), std::size_t(9));
    QCOMPARE(added->field(0), std::string_view("Tab here and line"));
    QCOMPARE(added->field(2), std::string_view("A B C"));
    // Each character is replaced by itself: carriage return and line feed become two spaces, not
    // one.
    QCOMPARE(added->field(3), std::string_view("C  D"));
}

// Each row gives the choice before, the answer to the question, the cycle stored and the items the
// answer adds to the list. An answer that matches an offered cycle adds none.
void TestAddDialog::otherCycleIsAskedFor_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("count");  // 0: the question is cancelled
    QTest::addColumn<BillingCycle::Period>("period");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("itemsAdded");
    using enum BillingCycle::Period;
    QTest::newRow("28 days") << "-Choose-" << 28 << Days << "Every 28 Days" << QStringList{"Every 28 Days"};
    QTest::newRow("2 years") << "Monthly" << 2 << Years << "Every 2 Years" << QStringList{"Every 2 Years"};
    // A count of one day has a name of its own, but Daily is not offered at first and so is added.
    QTest::newRow("1 day is Daily") << "Weekly" << 1 << Days << "Daily" << QStringList{"Daily"};
    QTest::newRow("weeks are written as weeks") << "Weekly" << 4 << Weeks << "Every 4 Weeks"
                                                << QStringList{"Every 4 Weeks"};
    // The unit answered is kept: 24 months do not become "Every 2 Years", nor 4 weeks "Every 28
    // Days".
    QTest::newRow("24 months are written as months") << "Weekly" << 24 << Months << "Every 24 Months"
                                                     << QStringList{"Every 24 Months"};
    // Recognised as an offered cycle although it was answered in days, so the existing item is
    // chosen.
    QTest::newRow("7 days are Weekly") << "Monthly" << 7 << Days << "Weekly" << QStringList{};
    QTest::newRow("a cycle offered is chosen, not added") << "Monthly" << 3 << Months << "Quarterly" << QStringList{};
    // The user has moved to "Other…" by then, so cancelling has to bring the earlier choice back.
    QTest::newRow("cancel keeps the old choice") << "Quarterly" << 0 << Days << "Quarterly" << QStringList{};
    QTest::newRow("cancel keeps no choice") << "-Choose-" << 0 << Days << "-Choose-" << QStringList{};
}

void TestAddDialog::otherCycleIsAskedFor()
{
    QFETCH(QString, before);
    QFETCH(int, count);
    QFETCH(BillingCycle::Period, period);
    QFETCH(QString, stored);
    QFETCH(QStringList, itemsAdded);
    windowAddSub dialog(today, record);
    int questions = 0;
    QStringList itemsWhileAsked;
    // Answers in place of a user, so no second dialog opens while this one is running. It also
    // counts the calls and notes what the pop-up shows at that moment.
    dialog.SetCycleQuestion([&]() -> std::optional<BillingCycle::Counted> {
        ++questions;
        itemsWhileAsked << dialog.input_billingCycle->currentText();
        if (count == 0)
            return std::nullopt;
        return BillingCycle::Counted{count, period};
    });
    QStringList items;
    ModalDriver::WhenModalOpens([&](QDialog&) {
        QTest::keyClicks(dialog.input_name, "Gym");
        // Selects the listed item with this text. The count of one question checked below shows
        // that this step does not ask.
        dialog.input_billingCycle->setCurrentText(before);
        dialog.input_billingCycle->setFocus();
        // A key press makes the combo box emit activated, as a user's pick does; setting the index
        // from code would not.
        QTest::keyClick(dialog.input_billingCycle, Qt::Key_End);  // "Other…", the last item
        // Read after the answer and while the dialog is still open, so that an added item is
        // already in the list.
        for (int i = 0; i < dialog.input_billingCycle->count(); ++i)
            items << dialog.input_billingCycle->itemText(i);
        QTest::mouseClick(dialog.btn_add, Qt::LeftButton);
    });
    const std::optional<SubscriptionRecord> added = dialog.Run();
    QVERIFY(added);
    QCOMPARE(questions, 1);
    // While the question is asked the pop-up shows the earlier choice again, not "Other…".
    QCOMPARE(itemsWhileAsked, QStringList{before});
    // Index 5 is the billing cycle among the nine texts.
    QCOMPARE(RecordTexts(*added).at(5), stored);
    QStringList expectedItems = SubscriptionDialog::BillingCycleItems();
    // A new cycle goes after the standard ones and before "Other…", which therefore stays last and
    // within reach of End.
    expectedItems << itemsAdded << "Other…";
    QCOMPARE(items, expectedItems);
}

// Supplies a main that creates the QApplication before the tests run, which widgets need. The
// class is declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestAddDialog)
#include "tst_AddDialog.moc"
