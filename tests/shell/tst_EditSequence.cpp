/*
 * Takes a SubscriptionBook through 2000 random steps per seed and checks it after each one against
 * counts made from scratch. One generator feeds both the rows and the choice of steps, so the
 * order of the draws is part of what a seed means. The names a step reports come either from the
 * undo command it touched or straight from UpdateAll, and are held against the difference between
 * two successive results of unreadableOn.
 */
#include "../support/FreshTotals.h"
#include "BookCommand.h"
#include "FixedClock.h"
#include "RecordCommands.h"
#include "ScriptedPrompts.h"
#include "SubscriptionBook.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <random>
#include <unordered_set>

namespace {

using Unreadable = std::unordered_set<const SubscriptionRecord*>;

// Rows of every kind the totals treat apart: several currencies, amounts whose sums drift in
// doubles, credits, blank and unreadable costs and dates, rows paid by hand.
class RowMaker {
public:
    explicit RowMaker(std::mt19937& random) : random_(random) {}

    SubscriptionRecord Make()
    {
        static const char* const costs[] = {"$9.99",  "$0.10", "€12.50", "£3.33", "¥1,200", "-$5.00",
                                            "$100,000,000,000.01", "0.07", "€9,99", "",      "lots", "₹0.30"};
        static const char* const cycles[] = {"Monthly",   "Weekly",         "Every 2 Weeks", "Quarterly",
                                             "Annually", "Every 6 Months", "-Choose-"};
        static const char* const expires[] = {"No", "No", "No", "Yes", "Yes", "-Choose-"};
        // The braces matter: their initializers are evaluated left to right, so cost, cycle, dates
        // and expiry draw from the generator in a fixed order. Function-call parentheses would
        // leave that order to the compiler.
        return SubscriptionRecord{"Row " + std::to_string(made_++), "Bill", "", "", pick(costs), pick(cycles),
                                  date(), renewal(), pick(expires)};
    }

    // One field of an existing row given a new value.
    SubscriptionRecord Edited(const SubscriptionRecord& record)
    {
        SubscriptionRecord edited = record;
        const SubscriptionRecord fresh = Make();
        // The keys are cost, cycle, renewal and expiry; name and last payment stay as they were.
        // Each is replaced one time in three, so about one edit in five (16/81) picks no field at
        // all.
        for (const std::size_t key : {4, 5, 7, 8})
            if (random_() % 3 == 0)
                edited.setField(key, fresh.field(key));
        return edited;
    }

private:
    template <std::size_t Count>
    const char* pick(const char* const (&choices)[Count])
    {
        return choices[random_() % Count];
    }

    std::string date()
    {
        // Stopping at day 28 keeps the date real in whichever month is drawn, February included.
        const int month = static_cast<int>(random_() % 12) + 1, day = static_cast<int>(random_() % 28) + 1;
        const int year = 2023 + static_cast<int>(random_() % 3);
        return QString::asprintf("%02d/%02d/%d", month, day, year).toStdString();
    }

    std::string renewal()
    {
        switch (random_() % 12) {
        case 0: return "";
        case 1: return "soon";
        // Has the form of a date but names a day that does not exist.
        case 2: return "02/30/2024";
        case 3: return "12/31/2024";  // a month end, which months shorter than it cut down
        default: return date();
        }
    }

    std::mt19937& random_;
    // Goes up with each Make(), including the one inside Edited(), so names stay unique but may
    // skip numbers.
    int made_ = 0;
};

// The rows that cannot be rolled or counted on the day.
Unreadable unreadableOn(const RecordList& records, CalendarDate today)
{
    Unreadable rows;
    for (const RecordPtr& record : records) {
        // The roll is tried on a copy, so that asking the question cannot move the dates of the
        // book's own record.
        SubscriptionRecord copy = *record;
        if (RollForward::UpdateOne(copy, today) == RollForward::Rolled::Unreadable)
            rows.insert(record.get());
    }
    // A row may fail the roll, the count or both; the set keeps it once. Rows are told apart by
    // address, not by content.
    for (const RecordPtr& record : Balances::Calculate(records, today).skipped)
        rows.insert(record.get());
    return rows;
}

QStringList texts(const SubscriptionBook::Names& names)
{
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

}  // namespace

// A long, reproducible run of every change a user makes, undoes and redoes, over several
// days: after each one the book's dates and totals are exactly those counted afresh, and the
// rows it names as unreadable are those that just became so. At the end a second book loads
// what the first saved and shows the same.
class TestEditSequence : public QObject {
    Q_OBJECT
private slots:
    void everyStepAgreesWithAFreshCount_data();
    void everyStepAgreesWithAFreshCount();
};

void TestEditSequence::everyStepAgreesWithAFreshCount_data()
{
    QTest::addColumn<unsigned>("seed");
    // The suffix makes the value an unsigned, which has to match the type of the column and of the
    // QFETCH.
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 2024") << 2024u;
    QTest::newRow("seed 77") << 77u;
}

void TestEditSequence::everyStepAgreesWithAFreshCount()
{
    QFETCH(unsigned, seed);
    // The standard fixes the output of mt19937, and the draws use a plain remainder rather than a
    // library distribution, whose results may differ between implementations.
    std::mt19937 random(seed);
    RowMaker rows(random);
    FixedClock clock({{2024, 3, 10}, 10 * 3600});
    ScriptedPrompts prompts;
    SubscriptionBook book(clock);
    RecordCommands commands(book, prompts);
    RecordList start;
    for (int i = 0; i < 60; ++i)
        start.push_back(std::make_shared<SubscriptionRecord>(rows.Make()));
    book.Adopt(start);
    // Taken after Adopt, so rows unreadable from the start are not expected to be named by the
    // first step.
    Unreadable before = unreadableOn(book.SubsMasterData(), clock.today());

    auto anyRecord = [&]() -> RecordPtr {
        // The empty check has to come before the remainder by size. The null pointer it gives
        // makes edit, delete and mark as paid do nothing in that step.
        const RecordList& all = book.SubsMasterData();
        return all.empty() ? RecordPtr() : all[random() % all.size()];
    };

    for (int step = 0; step < 2000; ++step) {
        const QUndoStack& stack = commands.UndoStack();
        const int indexBefore = stack.index(), countBefore = stack.count();
        QString change;
        SubscriptionBook::Names named;
        bool namedDirectly = false;
        // Of twelve outcomes, edit, delete, undo and the clock move have two each and the others
        // one.
        switch (random() % 12) {
        case 0:
            change = "add";
            commands.Add(rows.Make());
            break;
        case 1:
        case 2:
            change = "edit";
            if (const RecordPtr record = anyRecord())
                commands.Edit(record, rows.Edited(*record));
            break;
        case 3:
        case 4:
            change = "delete";
            if (const RecordPtr record = anyRecord())
                commands.Remove(record);
            break;
        case 5:
            change = "mark as paid";
            if (const RecordPtr record = anyRecord())
                commands.MarkPaid(record);
            break;
        case 6:
        case 7:
            change = "undo";
            commands.Undo();
            break;
        case 8:
            change = "redo";
            commands.Redo();
            break;
        case 9: {
            change = "import";
            RecordList imported;
            // Counts down to and including zero, so an import brings one to four rows, never none.
            for (int i = static_cast<int>(random() % 4); i >= 0; --i)
                imported.push_back(std::make_shared<SubscriptionRecord>(rows.Make()));
            commands.Import(imported);
            break;
        }
        default: {
            // A later time, often of another day: the whole roll comes from the day's change or
            // from the next change itself.
            const long hours = static_cast<long>(random() % (24 * 40));
            const CalendarDate today = clock.today();
            // For example, 10:00 plus 30 hours is 36000 + 108000 = 144000 seconds: one whole day
            // and 57600 left over, which is 16:00 on the next day.
            const long seconds = clock.now().secondsOfDay + hours * 3600;
            clock.set({today.addDays(seconds / 86400), static_cast<int>(seconds % 86400)});
            if (random() % 2) {
                change = "day change";
                named = book.UpdateAll();
                namedDirectly = true;
            } else {
                change = "add on a new day";
                commands.Add(rows.Make());
            }
        }
        }
        if (!namedDirectly && (stack.index() != indexBefore || stack.count() != countBefore)) {
            // Undo leaves its command at the index, a new command or a redo just before it.
            const int done = change == "undo" ? stack.index() : stack.index() - 1;
            // With five commands all done, an undo moves the index from 5 to 4 and the command
            // undone is number 4; a redo brings the index back to 5, and 5 - 1 finds the same one.
            // The cast relies on the stack holding nothing but BookCommands.
            named = static_cast<const BookCommand*>(stack.command(done))->Unreadable();
        }
        const QString where = QStringLiteral("step %1, %2").arg(step).arg(change);

        FreshTotals::Compare(book.SubsMasterData(), book.Totals(), clock.today());
        // A failed check inside a called function ends just that function, so the failure is
        // looked for here and the step added to it.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(where));
        const Unreadable now = unreadableOn(book.SubsMasterData(), clock.today());
        QStringList becameUnreadable;
        for (const RecordPtr& record : book.SubsMasterData())
            if (now.count(record.get()) && !before.count(record.get()))
                becameUnreadable.append(QString::fromUtf8(record->field(0).data(),
                                                          static_cast<qsizetype>(record->field(0).size())));
        // Compared as lists, so the names must also come in the order of the book and without
        // repeats.
        QVERIFY2(texts(named) == becameUnreadable,
                 qPrintable(where + ": named " + texts(named).join(", ") + ", expected " + becameUnreadable.join(", ")));
        // A row that stays unreadable is therefore expected once, and again only after it has been
        // readable or absent in between.
        before = now;
    }

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString file = directory.filePath("sequence.msd");
    book.Save(file);
    SubscriptionBook loaded(clock);
    QVERIFY(loaded.Load(file).error.isEmpty());
    // A different size ends the test here, which keeps the index below within both lists.
    QCOMPARE(loaded.SubsMasterData().size(), book.SubsMasterData().size());
    for (std::size_t i = 0; i < book.SubsMasterData().size(); ++i)
        QCOMPARE(loaded.SubsMasterData()[i]->joined(), book.SubsMasterData()[i]->joined());
    QCOMPARE(FreshTotals::Describe(book.Totals()), FreshTotals::Describe(loaded.Totals()));
}

QTEST_GUILESS_MAIN(TestEditSequence)
#include "tst_EditSequence.moc"
