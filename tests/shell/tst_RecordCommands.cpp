/*
 * Checks that adding, editing, removing, marking as paid and importing change a subscription book
 * as expected, and that Undo and Redo move between the same two states. init() builds a new book
 * and new commands for each test, on a clock set to 03/10/2024, so dates noted in a record are
 * known beforehand. A test hands records to the book with Adopt(), runs a command, and reads the
 * outcome from the shared record pointers, the book's list and the undo stack. What the user would
 * be told is collected in `prompts`, where it can be compared.
 */
#include "FixedClock.h"
#include "RecordCommands.h"
#include "RecordTexts.h"
#include "ScriptedPrompts.h"
#include "SubscriptionBook.h"

#include <QTest>
#include <QUndoStack>

#include <initializer_list>
#include <memory>
#include <string_view>

namespace {

// Takes as few fields as a test needs: where identity or order is all that counts, a name is
// enough.
RecordPtr record(std::initializer_list<std::string_view> fields)
{
    return std::make_shared<SubscriptionRecord>(fields);
}

// A record of nine fields, then `after` (tab-separated) when it is not empty.
RecordPtr recordWith(const QStringList& nine, const QString& after)
{
    // The joining tab is added only when something follows it. A tab after the ninth field with
    // nothing behind it would look like the start of a tenth, and the tests count the fields.
    const QString line = nine.join('\t') + (after.isEmpty() ? QString() : "\t" + after);
    return std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(line.toStdString()));
}

// The fields after the ninth, tab-separated.
QString fieldsAfterTheNinth(const SubscriptionRecord& record)
{
    // For a record of nine fields mid(9) is an empty list and the result is "", which is what the
    // tables write for "nothing noted".
    return RecordTexts(record).mid(9).join('\t');
}

}  // namespace

// Each change of the records on a book alone, with no window: what it does, what Undo takes
// back and what Redo does again.
class TestRecordCommands : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row of a
    // data-driven one, so no undo step carries over from one row to the next.
    void init();
    void cleanup();
    void addAppendsAndUndoTakesItAway();
    void editWritesIntoTheSameRecord();
    void removeUndoesToItsPlaceInTheBook_data();
    void removeUndoesToItsPlaceInTheBook();
    void markPaidMovesTheDatesOneCycle_data();
    void markPaidMovesTheDatesOneCycle();
    void markPaidNotesThePayment_data();
    void markPaidNotesThePayment();
    void editNotesThePriceChange_data();
    void editNotesThePriceChange();
    void markPaidRefusesWhatItCannotMove_data();
    void markPaidRefusesWhatItCannotMove();
    void importIsOneStep();
    void aChangeNamesTheRowsItMadeUnreadable();
    void aNewListEmptiesTheStack();

private:
    // Asked of the commands on each call, because init() replaces them: a reference kept from an
    // earlier test would dangle.
    const QUndoStack& stack() const { return commands->UndoStack(); }

    // Members are destroyed in reverse order, so the commands go before the book, and both go
    // before the clock and the prompts they were given.
    FixedClock clock;
    ScriptedPrompts prompts;
    std::unique_ptr<SubscriptionBook> book;
    std::unique_ptr<RecordCommands> commands;
};

void TestRecordCommands::init()
{
    prompts = ScriptedPrompts();
    // The paid= and price= entries expected in the tables carry this day, so moving the clock
    // means rewriting them.
    clock.set({{2024, 3, 10}, 14 * 3600});
    book = std::make_unique<SubscriptionBook>(clock);
    commands = std::make_unique<RecordCommands>(*book, prompts);
}

void TestRecordCommands::cleanup()
{
    // The commands were built on the book, so they go first.
    commands.reset();
    book.reset();
}

void TestRecordCommands::addAppendsAndUndoTakesItAway()
{
    const RecordPtr first = record({"First"});
    book->Adopt({first});
    commands->Add(SubscriptionRecord({"Music", "", "", "", "$10.00", "Monthly", "02/15/2024", "03/15/2024", "No"}));
    QCOMPARE(book->SubsMasterData().size(), std::size_t(2));
    // Kept for the check after Redo. The lists compare pointers, so Redo has to bring back this
    // very record and not an equal copy.
    const RecordPtr added = book->SubsMasterData().back();
    QCOMPARE(RecordTexts(*added).first(), QString("Music"));
    QCOMPARE(stack().undoText(), QString("Add Subscription"));

    commands->Undo();
    QCOMPARE(book->SubsMasterData(), RecordList{first});
    commands->Redo();
    QCOMPARE(book->SubsMasterData(), (RecordList{first, added}));
    QVERIFY(prompts.messages.isEmpty());
}

void TestRecordCommands::editWritesIntoTheSameRecord()
{
    const RecordPtr edited = record({"Music", "", "", "", "$10.00", "Monthly", "02/15/2024", "03/15/2024", "No"});
    book->Adopt({edited});
    // The texts are copied out because Edit writes into the record behind `edited`: after it, the
    // pointer shows the new values.
    const QStringList before = RecordTexts(*edited);
    // A copy of the record, so setField() leaves the one in the book alone until Edit is run.
    SubscriptionRecord value = *edited;
    value.setField(4, "$12.00");
    commands->Edit(edited, value);
    QCOMPARE(book->SubsMasterData(), RecordList{edited});
    QCOMPARE(RecordTexts(*edited).at(4), QString("$12.00"));
    QCOMPARE(stack().undoText(), QString("Edit Subscription"));

    commands->Undo();
    QCOMPARE(RecordTexts(*edited), before);
    commands->Redo();
    QCOMPARE(RecordTexts(*edited).at(4), QString("$12.00"));
}

void TestRecordCommands::removeUndoesToItsPlaceInTheBook_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 1;
    QTest::newRow("last") << 2;
}

void TestRecordCommands::removeUndoesToItsPlaceInTheBook()
{
    QFETCH(int, position);
    // The names are not in alphabetical order, so an Undo that sorted the list, or put the record
    // at its end, would fail for some position.
    const RecordList all{record({"Zulu"}), record({"Alpha"}), record({"Mike"})};
    book->Adopt(all);
    const RecordPtr removed = all.at(static_cast<std::size_t>(position));
    // What must remain: for position 1 that is Zulu and Mike, in that order.
    RecordList rest = all;
    rest.erase(rest.begin() + position);

    commands->Remove(removed);
    QCOMPARE(book->SubsMasterData(), rest);
    QCOMPARE(stack().undoText(), QString("Delete Subscription"));
    commands->Undo();
    QCOMPARE(book->SubsMasterData(), all);
    commands->Redo();
    QCOMPARE(book->SubsMasterData(), rest);
}

void TestRecordCommands::markPaidMovesTheDatesOneCycle_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("paidLastPayment");
    QTest::addColumn<QString>("paidRenewal");
    // The new last payment is the old renewal, 03/15/2024, and not the clock's 03/10/2024. The
    // renewal then moves one cycle on from there, so paying early does not shift the day of the
    // month.
    QTest::newRow("monthly") << "Monthly" << "02/15/2024" << "03/15/2024" << "03/15/2024" << "04/15/2024";
    QTest::newRow("annually") << "Annually" << "03/20/2023" << "03/20/2024" << "03/20/2024" << "03/20/2025";
}

void TestRecordCommands::markPaidMovesTheDatesOneCycle()
{
    QFETCH(QString, cycle);
    QFETCH(QString, lastPayment);
    QFETCH(QString, renewal);
    QFETCH(QString, paidLastPayment);
    QFETCH(QString, paidRenewal);
    const RecordPtr paid = record({"Music", "", "", "", "$10.00", cycle.toStdString(), lastPayment.toStdString(),
                                   renewal.toStdString(), "Yes"});
    book->Adopt({paid});

    QVERIFY(commands->MarkPaid(paid));
    // Fields 6 and 7, counted from 0, are the last payment and the renewal.
    QCOMPARE(RecordTexts(*paid).mid(6, 2), (QStringList{paidLastPayment, paidRenewal}));
    QCOMPARE(stack().undoText(), QString("Mark as Paid"));
    commands->Undo();
    QCOMPARE(RecordTexts(*paid).mid(6, 2), (QStringList{lastPayment, renewal}));
    commands->Redo();
    QCOMPARE(RecordTexts(*paid).mid(6, 2), (QStringList{paidLastPayment, paidRenewal}));
    QVERIFY(prompts.messages.isEmpty());
}

void TestRecordCommands::markPaidNotesThePayment_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("paidAfter");
    // Today is 03/10/2024.
    QTest::newRow("nine fields gain one") << "$10.00" << "" << "paid=03/10/2024 $10.00";
    // The new entry goes to the end, behind the February payment, so the payments stay in the
    // order they were made.
    QTest::newRow("after the payments already there")
        << "$10.00" << "note=Family plan\tpaid=02/10/2024 $10.00"
        << "note=Family plan\tpaid=02/10/2024 $10.00\tpaid=03/10/2024 $10.00";
    QTest::newRow("a field of another program stays") << "$10.00" << "custom\tnote=x"
                                                        << "custom\tnote=x\tpaid=03/10/2024 $10.00";
    // The cost is read as an amount and written anew: the decimal comma of "€9,99" comes out as a
    // point, while the currency sign stays.
    QTest::newRow("in its currency, as the totals read it") << "€9,99" << "" << "paid=03/10/2024 €9.99";
    // No payment is noted without an amount, yet the dates still move: the test below expects the
    // new dates for this row too.
    QTest::newRow("a cost that does not read: none") << "ten dollars" << "" << "";
    QTest::newRow("a blank cost: none") << "" << "note=x" << "note=x";
}

void TestRecordCommands::markPaidNotesThePayment()
{
    QFETCH(QString, cost);
    QFETCH(QString, after);
    QFETCH(QString, paidAfter);
    const RecordPtr paid =
        recordWith({"Music", "", "", "", cost, "Monthly", "02/15/2024", "03/15/2024", "Yes"}, after);
    book->Adopt({paid});
    // MarkPaid changes this same record, so its whole text is copied first to compare with what
    // Undo leaves.
    const std::string before(paid->joined());

    QVERIFY(commands->MarkPaid(paid));
    QCOMPARE(RecordTexts(*paid).mid(6, 2), (QStringList{"03/15/2024", "04/15/2024"}));
    QCOMPARE(fieldsAfterTheNinth(*paid), paidAfter);
    const std::string marked(paid->joined());
    commands->Undo();
    QCOMPARE(std::string(paid->joined()), before);
    // Counts fields besides comparing text. An empty `after` gives 9; a note and one payment hold
    // one tab, so 9 + 1 + 1 = 11.
    QCOMPARE(paid->size(), std::size_t(9 + (after.isEmpty() ? 0 : after.count('\t') + 1)));
    commands->Redo();
    QCOMPARE(std::string(paid->joined()), marked);
}

// A price= entry gives a day and the price in force from that day. When an edit changes the cost,
// the new price is noted from today, and the old one from the last payment unless the entries
// already end with it.
void TestRecordCommands::editNotesThePriceChange_data()
{
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("oldCost");
    QTest::addColumn<QString>("newCost");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("editedAfter");
    // Today is 03/10/2024.
    QTest::newRow("no price yet: the old from the last payment, the new from today")
        << "02/15/2024" << "$10.00" << "$12.00" << "" << "price=02/15/2024 $10.00\tprice=03/10/2024 $12.00";
    QTest::newRow("the old price already in force")
        << "02/15/2024" << "$10.00" << "$12.00" << "price=01/15/2024 $10.00"
        << "price=01/15/2024 $10.00\tprice=03/10/2024 $12.00";
    // $9.00 is the last price noted but the record said $10.00, so $10.00 is filled in from the
    // last payment before $12.00 is added.
    QTest::newRow("another price in force: the old joins it")
        << "02/15/2024" << "$10.00" << "$12.00" << "price=01/15/2024 $9.00"
        << "price=01/15/2024 $9.00\tprice=02/15/2024 $10.00\tprice=03/10/2024 $12.00";
    // Two edits on one day leave one entry for that day, the later price. The old $11.00 is not
    // moved to the last payment either.
    QTest::newRow("an entry of today is replaced")
        << "02/15/2024" << "$11.00" << "$12.00" << "price=02/15/2024 $10.00\tprice=03/10/2024 $11.00"
        << "price=02/15/2024 $10.00\tprice=03/10/2024 $12.00";
    // Without a readable last payment there is no day to note the old $10.00 from, so only the new
    // price is written.
    QTest::newRow("a last payment that does not read: from today")
        << "sometime" << "$10.00" << "$12.00" << "" << "price=03/10/2024 $12.00";
    QTest::newRow("an old cost that does not read: the new alone")
        << "02/15/2024" << "ten" << "$12.00" << "" << "price=03/10/2024 $12.00";
    QTest::newRow("a new cost that does not read: nothing") << "02/15/2024" << "$10.00" << "twelve" << "" << "";
    QTest::newRow("the cost unchanged: nothing") << "02/15/2024" << "$10.00" << "$10.00" << "" << "";
    // Prices are compared as amounts, not as text. The cost field itself still becomes "$10.00",
    // since the test expects the nine fields to equal the edited value.
    QTest::newRow("the same price written otherwise: nothing") << "02/15/2024" << "$10" << "$10.00" << "" << "";
    QTest::newRow("the fields after the ninth kept")
        << "02/15/2024" << "$10.00" << "$12.00" << "note=Family plan\tcustom\turl=https://example.com/a"
        << "note=Family plan\tcustom\turl=https://example.com/a\tprice=02/15/2024 $10.00\tprice=03/10/2024 $12.00";
    QTest::newRow("the fields after the ninth kept, the cost unchanged")
        << "02/15/2024" << "$10.00" << "$10.00" << "note=Family plan\tpaid=02/15/2024 $10.00"
        << "note=Family plan\tpaid=02/15/2024 $10.00";
}

void TestRecordCommands::editNotesThePriceChange()
{
    QFETCH(QString, lastPayment);
    QFETCH(QString, oldCost);
    QFETCH(QString, newCost);
    QFETCH(QString, after);
    QFETCH(QString, editedAfter);
    const RecordPtr edited =
        recordWith({"Music", "", "", "", oldCost, "Monthly", lastPayment, "03/15/2024", "Yes"}, after);
    book->Adopt({edited});
    const std::string before(edited->joined());
    // The dialog hands back the nine fields alone.
    const SubscriptionRecord value{"Music Plus", "", "", "", newCost.toStdString(), "Monthly",
                                   lastPayment.toStdString(), "03/15/2024", "Yes"};

    // `value` has nothing after the ninth field, so Edit has to carry those fields over from the
    // record itself; replacing the whole record would lose its notes and payments.
    commands->Edit(edited, value);
    QCOMPARE(RecordTexts(*edited).mid(0, 9), RecordTexts(value));
    QCOMPARE(fieldsAfterTheNinth(*edited), editedAfter);
    commands->Undo();
    QCOMPARE(std::string(edited->joined()), before);
    commands->Redo();
    QCOMPARE(fieldsAfterTheNinth(*edited), editedAfter);
}

void TestRecordCommands::markPaidRefusesWhatItCannotMove_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("message");
    QTest::newRow("no billing cycle")
        << "-Choose-" << "03/15/2024"
        << "\"Music\" has no billing cycle, so it has no next payment to move to. "
           "Choose its Billing Cycle with Edit Subscription first.";
    QTest::newRow("an unreadable renewal")
        << "Monthly" << "someday"
        << "The renewal date of \"Music\" cannot be read, so it cannot be marked as paid. "
           "Correct it with Edit Subscription first.";
}

// A refusal must leave no trace but its message: the same fields, no undo step, and a book that
// does not count as changed.
void TestRecordCommands::markPaidRefusesWhatItCannotMove()
{
    QFETCH(QString, cycle);
    QFETCH(QString, renewal);
    QFETCH(QString, message);
    const RecordPtr unpaid =
        record({"Music", "", "", "", "$10.00", cycle.toStdString(), "02/15/2024", renewal.toStdString(), "Yes"});
    book->Adopt({unpaid});
    // Drops whatever was said while the book took the record in, so the comparison below sees
    // MarkPaid's message alone.
    prompts.messages.clear();
    const QStringList before = RecordTexts(*unpaid);

    QVERIFY(!commands->MarkPaid(unpaid));
    QCOMPARE(prompts.messages, QStringList{message});
    QCOMPARE(RecordTexts(*unpaid), before);
    QCOMPARE(stack().count(), 0);
    QVERIFY(!book->UpdatedData());
}

void TestRecordCommands::importIsOneStep()
{
    const RecordPtr first = record({"First"});
    book->Adopt({first});
    const RecordList imported{record({"Rent"}), record({"Gym"})};
    // Two records come in with one call, and a single Undo has to take both away.
    commands->Import(imported);
    QCOMPARE(book->SubsMasterData(), (RecordList{first, imported.at(0), imported.at(1)}));
    QCOMPARE(stack().undoText(), QString("Import CSV"));
    commands->Undo();
    QCOMPARE(book->SubsMasterData(), RecordList{first});
    commands->Redo();
    QCOMPARE(book->SubsMasterData(), (RecordList{first, imported.at(0), imported.at(1)}));
}

void TestRecordCommands::aChangeNamesTheRowsItMadeUnreadable()
{
    // The dates can be read but the cost "lots" cannot. Comparing the whole list also checks that
    // one change gives one message.
    commands->Add(SubscriptionRecord({"Broken", "", "", "", "lots", "Monthly", "02/15/2024", "03/15/2024", "No"}));
    QCOMPARE(prompts.messages,
             QStringList{"The date or cost of these subscriptions cannot be read, so they are left out of the "
                         "totals and their dates are not moved forward: Broken.\n\n"
                         "Correct them with \"Edit Subscription\"."});
}

void TestRecordCommands::aNewListEmptiesTheStack()
{
    commands->Add(SubscriptionRecord({"Music"}));
    QCOMPARE(stack().count(), 1);
    // The commands are not called here: Adopt() on the book has to be enough to drop the history,
    // whose steps refer to records that have left the list.
    book->Adopt({record({"Other"})});
    QCOMPARE(stack().count(), 0);
}

// Starts a QCoreApplication without a GUI, so the tests need no display. The .moc include stands
// after the class because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestRecordCommands)
#include "tst_RecordCommands.moc"
