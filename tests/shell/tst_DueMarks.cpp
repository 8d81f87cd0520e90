/*
 * Checks the marks on subscription rows, the setting for how early they appear, and Mark as Paid,
 * in a main window whose clock stands at 13 December 2026. The expected words follow from the
 * distance between that date and each renewal, so moving the clock or a renewal in init changes
 * the expectations further down. Rows are found by name, because their place in the list may
 * change. Questions take their answers from a queue in the fixture's prompts, which has to be
 * filled before the action runs, and messages are collected there for comparison.
 */
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QAction>
#include <QActionGroup>
#include <QFont>
#include <QIcon>
#include <QSettings>
#include <QTest>

#include <optional>

using WindowRecords::Fields;
using WindowRecords::Record;

// The marks on rows due soon or overdue, the setting of how far ahead "soon" reaches, and
// Mark as Paid with its undo, as a user meets them in the main window.
class TestDueMarks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void marksSitOnTheRightRows();
    void endsNoticesAndOwnRemindersAreMarked();
    void theDueSoonWindowIsASetting();
    void leadTimesAreTypedAsAList_data();
    void leadTimesAreTypedAsAList();
    void storedLeadTimesAreReadBack_data();
    void storedLeadTimesAreReadBack();
    void marksFollowTheDateAndEdits();
    void markAsPaidMovesOneCycleAndUndoes_data();
    void markAsPaidMovesOneCycleAndUndoes();
    void markAsPaidExplainsWhatItCannotDo_data();
    void markAsPaidExplainsWhatItCannotDo();
    void markAsPaidIsOnTheRowsMenuAndKeepsTheView();

private:
    QString cell(int row, int role) const;
    // The items of "Mark Due Within" that are checked, by their text.
    QStringList checkedLeadTimeItems(const windowMain& window) const;
    bool hasIcon(int row, int column = 0) const;
    int rowNamed(const QString& name) const;
    void select(const QString& name);

    std::optional<WindowFixture<>> fixture;
};

void TestDueMarks::init()
{
    // Comes before the window is built, because a window reads its lead times from the settings as
    // it starts; a value left by another case would mark other rows.
    QSettings().clear();
    fixture.emplace(LocalDateTime{{2026, 12, 13}, 10 * 3600});
    // Seen from 12/13, the renewals are 2 days ahead, 12 days past, today, 7 days ahead, 2 days
    // past and unreadable. "Yes" in the last field means paid by hand, so a passed date stays and
    // becomes overdue; "No" means the row renews by itself and rolls on.
    WindowRecords::Adopt(*fixture->window, {
        Record({"Netflix", "Streaming", "Web", "Card", "$15.49", "Monthly", "11/15/2026", "12/15/2026", "No"}),
        Record({"Rent", "Bill", "", "Bank", "$900.00", "Monthly", "11/01/2026", "12/01/2026", "Yes"}),
        Record({"Gym", "Bill", "", "Cash", "$30.00", "Weekly", "12/06/2026", "12/13/2026", "Yes"}),
        Record({"Cloud", "Software Service", "Web", "Card", "$9.99", "Annually", "12/20/2025", "12/20/2026", "No"}),
        Record({"Domain", "Bill", "", "", "$12.00", "Annually", "12/11/2025", "12/11/2026", "No"}),
        Record({"Broken", "Bill", "", "", "$1.00", "Monthly", "", "soon", "Yes"}),
    });
}

void TestDueMarks::cleanup()
{
    // Only the window goes. Settings written by a case remain until the next init clears them.
    fixture.reset();
}

// Gives the row's place in the model's current order, or -1 when no row has the name. Look it up
// again after an edit, since the row may have moved.
int TestDueMarks::rowNamed(const QString& name) const
{
    const SubscriptionTableModel& model = fixture->window->listBox_subs->Model();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.CellText(row, 0) == name)
            return row;
    return -1;
}

QString TestDueMarks::cell(int row, int role) const
{
    // Column 0 is where a mark puts its words, so tooltip and accessible description are both read
    // from there.
    const SubscriptionTableModel& model = fixture->window->listBox_subs->Model();
    return model.data(model.index(row, 0), role).toString();
}

bool TestDueMarks::hasIcon(int row, int column) const
{
    const SubscriptionTableModel& model = fixture->window->listBox_subs->Model();
    // A cell without a decoration gives an empty value, which converts to a null icon and so
    // counts as having none.
    return !model.data(model.index(row, column), Qt::DecorationRole).value<QIcon>().isNull();
}

void TestDueMarks::select(const QString& name)
{
    fixture->window->listBox_subs->SelectRow(rowNamed(name));
    // Focus goes to the list as well, so that a shortcut pressed next arrives there.
    fixture->window->listBox_subs->setFocus();
}

void TestDueMarks::marksSitOnTheRightRows()
{
    // The words also decide the icon: a row with empty words must have none. Bold is listed
    // separately because only the overdue row has it.
    const struct {
        const char* name;
        const char* words;  // empty: no mark
        bool bold;
    } expected[] = {
        {"Netflix", "Due in 2 days", false},
        {"Rent", "Overdue since 12/01/2026", true},
        {"Gym", "Due today", false},
        {"Cloud", "", false},   // a week ahead: outside the default 3 days
        {"Domain", "", false},  // rolled to next year by itself, never overdue
        {"Broken", "", false},
    };
    const SubscriptionTableModel& model = fixture->window->listBox_subs->Model();
    for (const auto& row : expected) {
        const int at = rowNamed(row.name);
        // A missing row has no words either and could pass for an unmarked one, so its presence is
        // checked first.
        QVERIFY2(at >= 0, row.name);
        QCOMPARE(cell(at, Qt::ToolTipRole), QString(row.words));
        // The same words are offered to screen readers, for which neither an icon nor a tooltip is
        // enough.
        QCOMPARE(cell(at, Qt::AccessibleDescriptionRole), QString(row.words));
        QCOMPARE(hasIcon(at), !QString(row.words).isEmpty());
        QVERIFY(!hasIcon(at, 1));  // the first cell only
        // Looks at column 4, away from the icon, because the bold type of an overdue row reaches
        // beyond its first cell.
        QCOMPARE(model.data(model.index(at, 4), Qt::FontRole).value<QFont>().bold(), row.bold);
    }
    // Different signs for the two marks, so colour is not the only difference.
    const auto image = [&](const char* name) {
        return model.data(model.index(rowNamed(name), 0), Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    QVERIFY(image("Netflix") != image("Rent"));
    // Due today and due in two days are the same kind of mark and differ only in their words.
    QCOMPARE(image("Netflix"), image("Gym"));
}

void TestDueMarks::endsNoticesAndOwnRemindersAreMarked()
{
    // Takes the place of the rows from init. The tenth field holds an end date, a notice period or
    // a reminder of the row's own.
    WindowRecords::Adopt(*fixture->window, {
        Record({"Netflix", "Streaming", "Web", "Card", "$15.49", "Monthly", "11/15/2026", "12/15/2026", "No"}),
        Record({"Rent", "Bill", "", "Bank", "$900.00", "Monthly", "11/01/2026", "12/01/2026", "Yes"}),
        Record({"Old gym", "Bill", "", "Cash", "$30.00", "Monthly", "10/20/2026", "11/20/2026", "No",
                "ends=12/05/2026"}),
        Record({"Box", "Streaming", "Web", "Card", "$5.00", "Monthly", "11/20/2026", "12/20/2026", "No",
                "notice=5 days"}),
        Record({"Quiet", "Bill", "", "Card", "$2.00", "Monthly", "11/14/2026", "12/14/2026", "No", "remind=off"}),
        Record({"Early", "Bill", "", "Card", "$3.00", "Monthly", "11/23/2026", "12/23/2026", "No", "remind=10"}),
    });
    // Box renews on 12/20, too far off for the default 3 days, but 5 days' notice moves its
    // deadline to 12/15, which is 2 days away. Early is marked 10 days ahead by its own reminder,
    // and Quiet stays unmarked although it is due tomorrow.
    const struct {
        const char* name;
        const char* words;  // empty: no mark
    } expected[] = {
        {"Old gym", "Ended on 12/05/2026"},
        {"Box", "Cancel by 12/15/2026"},
        {"Quiet", ""},
        {"Early", "Due in 10 days"},
    };
    const SubscriptionTableModel& model = fixture->window->listBox_subs->Model();
    for (const auto& row : expected) {
        const int at = rowNamed(row.name);
        QVERIFY2(at >= 0, row.name);
        QCOMPARE(cell(at, Qt::ToolTipRole), QString(row.words));
        QCOMPARE(cell(at, Qt::AccessibleDescriptionRole), QString(row.words));
        QCOMPARE(hasIcon(at), !QString(row.words).isEmpty());
        // Bold is kept for overdue rows, so an ended subscription does not get it.
        QVERIFY(!model.data(model.index(at, 4), Qt::FontRole).value<QFont>().bold());
    }
    // Each kind of mark has its own sign.
    const auto image = [&](const char* name) {
        return model.data(model.index(rowNamed(name), 0), Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    // Compared as pixels, since two icon objects cannot be compared directly.
    const QList<QImage> signs{image("Netflix"), image("Rent"), image("Old gym"), image("Box")};
    // The inner loop starts after the outer one, so no image meets itself: four signs make six
    // pairs.
    for (qsizetype a = 0; a < signs.size(); ++a)
        for (qsizetype b = a + 1; b < signs.size(); ++b)
            QVERIFY(signs[a] != signs[b]);
    // An ended row stays in the list, out of the totals.
    QVERIFY(WindowRecords::ShownNames(*fixture->window).contains("Old gym"));
    // Netflix, Box, Quiet (told nothing, still paid) and Early; not the ended gym nor the overdue rent.
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$25.49"));
}

void TestDueMarks::theDueSoonWindowIsASetting()
{
    const QList<QAction*> windows = fixture->window->Actions().dueSoonWindows->actions();
    // Items are recognised by the number of days they carry, not by their wording.
    QAction* threeDays = *std::find_if(windows.begin(), windows.end(), [](QAction* a) { return a->data() == 3; });
    QAction* week = *std::find_if(windows.begin(), windows.end(), [](QAction* a) { return a->data() == 7; });
    QVERIFY(threeDays->isChecked());
    QCOMPARE(week->text(), QString("7 Days"));

    week->trigger();
    QVERIFY(week->isChecked() && !threeDays->isChecked());
    // Cloud renews on 12/20, exactly 7 days after 12/13, so the last day of the reach is included.
    QCOMPARE(cell(rowNamed("Cloud"), Qt::ToolTipRole), QString("Due in 7 days"));
    // Stored as soon as the item is chosen, with no need to close the window first.
    QCOMPARE(QSettings().value("dueSoonDays").toInt(), 7);

    // A new window starts with the chosen reach.
    windowMain next(fixture->clock, fixture->prompts);
    // The second window shares only the clock, prompts and settings with the first, so it needs a
    // row of its own to mark.
    WindowRecords::Adopt(next, {Record({"Cloud", "", "", "", "$9.99", "Annually", "", "12/20/2026", "No"})});
    QCOMPARE(next.listBox_subs->Model().data(next.listBox_subs->Model().index(0, 0), Qt::ToolTipRole).toString(),
             QString("Due in 7 days"));
}

QStringList TestDueMarks::checkedLeadTimeItems(const windowMain& window) const
{
    QStringList checked;
    // The Lead Times item is added to the group's fixed choices by hand. Callers expect exactly
    // one name back, which also rules out two items being checked together.
    for (QAction* item : window.Actions().dueSoonWindows->actions() + QList<QAction*>{window.Actions().leadTimes})
        if (item->isChecked())
            checked.append(item->text());
    return checked;
}

void TestDueMarks::leadTimesAreTypedAsAList_data()
{
    QTest::addColumn<std::optional<QString>>("typed");  // nothing: cancelled
    QTest::addColumn<QString>("stored");  // empty: the setting is left as it was
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("weekAheadMarked");  // Cloud, renewing in seven days
    // A named variable of the full type, because a bare std::nullopt would not match the type of
    // the column.
    const std::optional<QString> cancelled;
    // Spaces do not matter, and the list is stored from largest to smallest. Its largest value, 7,
    // is what reaches Cloud.
    QTest::newRow("several") << std::optional<QString>("0, 7,3 ,1") << "7, 3, 1, 0" << "Lead Times…" << false << true;
    // A single value that the menu also offers checks that menu item instead of Lead Times.
    QTest::newRow("one of the menu's") << std::optional<QString>("7") << "7" << "7 Days" << false << true;
    QTest::newRow("one not in the menu") << std::optional<QString>("10") << "10" << "Lead Times…" << false << true;
    QTest::newRow("nearer ones") << std::optional<QString>("1, 2") << "2, 1" << "Lead Times…" << false << false;
    // One unreadable part refuses the whole list, so the valid 7 beside it is not stored either.
    QTest::newRow("a word") << std::optional<QString>("7, soon") << "" << "3 Days" << true << false;
    // The refusal quotes the typed text. Filling it in with chained arg calls could replace these
    // marks, so they must come back exactly as typed.
    QTest::newRow("what looks like a place for a value") << std::optional<QString>("%2 %3") << "" << "3 Days" << true
                                                         << false;
    QTest::newRow("beyond a leap year") << std::optional<QString>("400") << "" << "3 Days" << true << false;
    // Confirming an empty text is an error with a message, while cancelling, the last row, changes
    // nothing and says nothing.
    QTest::newRow("nothing typed") << std::optional<QString>("") << "" << "3 Days" << true << false;
    QTest::newRow("cancelled") << cancelled << "" << "3 Days" << false << false;
}

void TestDueMarks::leadTimesAreTypedAsAList()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, stored);
    QFETCH(QString, checked);
    QFETCH(bool, refused);
    QFETCH(bool, weekAheadMarked);
    // The question is asked while trigger runs, so its answer has to be waiting already.
    fixture->prompts.texts.enqueue(typed);
    fixture->window->Actions().leadTimes->trigger();
    QCOMPARE(fixture->prompts.proposedTexts, QStringList{"3"});
    // A key that was never written reads as an empty text, which is how the table marks a setting
    // left alone.
    QCOMPARE(QSettings().value("dueSoonDays").toString(), stored);
    QCOMPARE(checkedLeadTimeItems(*fixture->window), QStringList{checked});
    QCOMPARE(fixture->prompts.messages,
             refused ? QStringList{"\"" + typed.value_or("") + "\" is not a list of lead times. Type whole numbers of "
                                   "days from 0 to 366, separated by commas, such as 7, 3, 1, 0. The lead times stay 3."}
                     : QStringList());
    // The marks reach as far as the largest lead time.
    QCOMPARE(cell(rowNamed("Cloud"), Qt::ToolTipRole), QString(weekAheadMarked ? "Due in 7 days" : ""));
}

void TestDueMarks::storedLeadTimesAreReadBack_data()
{
    // A QVariant, because the stored value may be a number, a text or a list of texts.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("proposed");  // what the question starts from
    QTest::newRow("nothing stored") << QVariant() << "3 Days" << "3";
    QTest::newRow("a number, as older versions wrote it") << QVariant(14) << "14 Days" << "14";
    QTest::newRow("a list") << QVariant("7, 3, 1, 0") << "Lead Times…" << "7, 3, 1, 0";
    // QSettings can return a text with commas from an INI file as a list of its parts, so the
    // pieces have to be joined and their spaces ignored.
    QTest::newRow("a list split at its commas") << QVariant(QStringList{"7", " 1"}) << "Lead Times…" << "7, 1";
    // More than the 366 days allowed; an unusable value falls back to the default of 3 days
    // without a message.
    QTest::newRow("out of range") << QVariant(500) << "3 Days" << "3";
    QTest::newRow("a word") << QVariant("soon") << "3 Days" << "3";
}

void TestDueMarks::storedLeadTimesAreReadBack()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, checked);
    QFETCH(QString, proposed);
    // Written before the new window is created, since that is when the value is read.
    QSettings().setValue("dueSoonDays", stored);
    windowMain next(fixture->clock, fixture->prompts);
    QCOMPARE(checkedLeadTimeItems(next), QStringList{checked});
    // The question is cancelled: only the text it starts from is wanted, and the checked item must
    // stay the same afterwards.
    fixture->prompts.texts.enqueue(std::nullopt);
    next.Actions().leadTimes->trigger();
    QCOMPARE(fixture->prompts.proposedTexts, QStringList{proposed});
    QCOMPARE(checkedLeadTimeItems(next), QStringList{checked});
}

void TestDueMarks::marksFollowTheDateAndEdits()
{
    // Two days on, Netflix is due today, and the gym, paid by hand, is overdue.
    fixture->clock.set({{2026, 12, 15}, 9 * 3600});
    // Setting the clock alone redraws nothing; this brings the rows up to the new date. A
    // self-renewing row still shows "Due today" on its renewal day and rolls only once that day
    // has passed.
    fixture->window->Book().UpdateAll();
    QCOMPARE(cell(rowNamed("Netflix"), Qt::ToolTipRole), QString("Due today"));
    QCOMPARE(cell(rowNamed("Gym"), Qt::ToolTipRole), QString("Overdue since 12/13/2026"));
}

void TestDueMarks::markAsPaidMovesOneCycleAndUndoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // The old renewal, 12/01, becomes the last payment and the next one falls a month later, on
    // 01/01/2027. The added entry records the day it was marked, 12/13, with the row's cost.
    QTest::newRow("overdue monthly bill")
        << "Rent" << QStringList{"Rent", "Bill", "", "Bank", "$900.00", "Monthly", "11/01/2026", "12/01/2026", "Yes"}
        << QStringList{"Rent", "Bill", "", "Bank", "$900.00", "Monthly", "12/01/2026", "01/01/2027", "Yes",
                       "paid=12/13/2026 $900.00"};
    // A week on from 12/13 is 12/20, not a month later.
    QTest::newRow("weekly due today")
        << "Gym" << QStringList{"Gym", "Bill", "", "Cash", "$30.00", "Weekly", "12/06/2026", "12/13/2026", "Yes"}
        << QStringList{"Gym", "Bill", "", "Cash", "$30.00", "Weekly", "12/13/2026", "12/20/2026", "Yes",
                       "paid=12/13/2026 $30.00"};
    // The next cycle counts from the renewal date, not from the day of payment: 12/15 becomes
    // 01/15 although the entry says 12/13.
    QTest::newRow("renewing by itself, paid early")
        << "Netflix"
        << QStringList{"Netflix", "Streaming", "Web", "Card", "$15.49", "Monthly", "11/15/2026", "12/15/2026", "No"}
        << QStringList{"Netflix", "Streaming", "Web", "Card", "$15.49", "Monthly", "12/15/2026", "01/15/2027", "No",
                       "paid=12/13/2026 $15.49"};
}

void TestDueMarks::markAsPaidMovesOneCycleAndUndoes()
{
    QFETCH(QString, name);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    // The record itself is kept, not its row number, because the new date may move it within the
    // list.
    const RecordPtr record = fixture->window->listBox_subs->Model().Record(rowNamed(name));
    QCOMPARE(Fields(*record), before);
    const QString stillDue = fixture->window->txtStillDue->text();

    fixture->window->show();
    fixture->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    select(name);
    QTest::keySequence(fixture->window->listBox_subs, QKeySequence(Qt::CTRL | Qt::Key_M));
    QCOMPARE(Fields(*record), after);
    QVERIFY(fixture->prompts.messages.isEmpty());
    QVERIFY(fixture->window->Book().UpdatedData());
    // Even the nearest new renewal, 12/20, is 7 days away and outside the default 3 days, so the
    // mark disappears in each case.
    QCOMPARE(cell(rowNamed(name), Qt::ToolTipRole), QString());
    QCOMPARE(fixture->window->Actions().undo->text(), QString("Undo Mark as Paid"));

    fixture->window->Actions().undo->trigger();
    // All fields are compared, so undo has to remove the added payment entry as well as restore
    // both dates.
    QCOMPARE(Fields(*record), before);
    QCOMPARE(fixture->window->txtStillDue->text(), stillDue);
    fixture->window->Actions().redo->trigger();
    QCOMPARE(Fields(*record), after);
}

void TestDueMarks::markAsPaidExplainsWhatItCannotDo_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("no cycle chosen")
        << QStringList{"Loan", "Bill", "", "", "$50.00", "-Choose-", "", "12/01/2026", "Yes"}
        << "\"Loan\" has no billing cycle, so it has no next payment to move to. "
           "Choose its Billing Cycle with Edit Subscription first.";
    // A cycle name the program does not know is answered like a missing one, as there is no length
    // to move the date by.
    QTest::newRow("a cycle of its own")
        << QStringList{"Loan", "Bill", "", "", "$50.00", "Fortnightly", "", "12/01/2026", "Yes"}
        << "\"Loan\" has no billing cycle, so it has no next payment to move to. "
           "Choose its Billing Cycle with Edit Subscription first.";
    QTest::newRow("renewal unreadable")
        << QStringList{"Loan", "Bill", "", "", "$50.00", "Monthly", "", "soon", "Yes"}
        << "The renewal date of \"Loan\" cannot be read, so it cannot be marked as paid. "
           "Correct it with Edit Subscription first.";
}

void TestDueMarks::markAsPaidExplainsWhatItCannotDo()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, message);
    // Built as a line of the data file and parsed like one, so odd values arrive just as they
    // would from disk.
    const QByteArray line = stored.join('\t').toUtf8();
    WindowRecords::Adopt(*fixture->window,
                         {std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(line.toStdString()))});
    fixture->prompts.messages.clear();

    // Nothing has been selected yet, so the request for a selection comes before any complaint
    // about the row.
    fixture->window->Actions().markPaid->trigger();
    QCOMPARE(fixture->prompts.messages, QStringList{"Select a row first."});

    fixture->prompts.messages.clear();
    select("Loan");
    fixture->window->Actions().markPaid->trigger();
    QCOMPARE(fixture->prompts.messages, QStringList{message});
    // A refusal must leave no trace: the fields, the unsaved state and the undo stack are all as
    // before.
    QCOMPARE(Fields(*fixture->window->Book().SubsMasterData().front()), stored);
    QVERIFY(!fixture->window->Book().UpdatedData());
    QVERIFY(!fixture->window->Actions().undo->isEnabled());
}

void TestDueMarks::markAsPaidIsOnTheRowsMenuAndKeepsTheView()
{
    QVERIFY(fixture->window->listBox_subs->actions().contains(fixture->window->Actions().markPaid));
    QCOMPARE(fixture->window->Actions().markPaid->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));

    WindowRecords::ChooseView(*fixture->window, 2);  // Due This Month
    // Once paid, Gym renews on 12/20, still in December, so it belongs to this view before and
    // after and can stay selected.
    select("Gym");
    fixture->window->Actions().markPaid->trigger();
    QVERIFY(fixture->window->Actions().dueThisMonth->isChecked());
    // Compared by record, since paying may have given the row another place in the list.
    QCOMPARE(fixture->window->listBox_subs->SelectedRecord(),
             fixture->window->listBox_subs->Model().Record(rowNamed("Gym")));
}

QTEST_MAIN(TestDueMarks)
#include "tst_DueMarks.moc"
