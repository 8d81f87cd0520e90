/*
 * Makes four file commands of a main window fail with an exception and checks what the user is
 * told and what remains. The test puts a throwing function into the fixture's prompts and triggers
 * the command's action, so the exception starts at the command's own file question. Afterwards the
 * same window must have given one message, kept its record and still carry out another command.
 */
#include "ScriptedPrompts.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QAction>
#include <QSettings>
#include <QTest>

#include <new>
#include <stdexcept>

// A command that fails halfway, however it fails, says so and leaves the window working.
class TestFailingCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }
    void aFailureIsToldAndTheWindowGoesOn_data();
    void aFailureIsToldAndTheWindowGoesOn();
};

namespace {

// Fails at the first file question, as a broken file dialog or a full memory would.
class FailingPrompts : public ScriptedPrompts {
public:
    // Set this before a command asks for a file: calling an empty std::function throws
    // std::bad_function_call, itself a standard exception, which would blur the two cases.
    std::function<void()> fail;
    QString OpenFileName(const FileType&) override
    {
        fail();
        // Reached only when fail returns, which the test's function does on neither branch.
        return {};
    }
    QString SaveFileName(const FileType&, const QString&) override
    {
        fail();
        return {};
    }
};

}  // namespace

void TestFailingCommands::aFailureIsToldAndTheWindowGoesOn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("standardException");

    for (const char* command : {"load", "save", "importCsv", "exportCsv"}) {
        QTest::addRow("%s, a runtime error", command) << command << true;
        QTest::addRow("%s, something else", command) << command << false;
    }
}

void TestFailingCommands::aFailureIsToldAndTheWindowGoesOn()
{
    QFETCH(QString, command);
    QFETCH(bool, standardException);

    WindowFixture<FailingPrompts> fixture({{2026, 12, 14}, 10 * 3600});
    fixture.prompts.fail = [standardException] {
        if (standardException)
            throw std::runtime_error("the dialog broke");
        // An int is not a std::exception, so a handler for that type alone would let it through.
        throw 42;
    };
    windowMain& window = *fixture.window;
    WindowRecords::Adopt(window, {WindowRecords::Record({"Netflix", "Streaming", "", "", "$15.49", "Monthly",
                                                         "11/15/2026", "12/15/2026", "No"})});
    const MainActions& actions = window.Actions();
    // A name that matches none of the first three falls to exportCsv, so another command in the
    // data needs its own branch here.
    QAction* action = command == "load"        ? actions.load
                      : command == "save"      ? actions.save
                      : command == "importCsv" ? actions.importCsv
                                               : actions.exportCsv;

    action->trigger();

    QCOMPARE(fixture.prompts.messages.size(), 1);
    QVERIFY(fixture.prompts.messages.constFirst().startsWith("The command could not be completed"));
    if (standardException)
        QVERIFY(fixture.prompts.messages.constFirst().contains("the dialog broke"));
    // Nothing was lost, and the next command runs.
    QCOMPARE(window.Book().SubsMasterData().size(), std::size_t(1));
    // isHidden tells of the label itself; isVisible would also be false merely because the window
    // is not shown.
    QVERIFY(window.lblWorking->isHidden());
    // The clock stands at 14 December 2026 and Netflix is due on the 15th, so this view has to
    // show it.
    actions.dueThisMonth->trigger();
    QCOMPARE(WindowRecords::ShownNames(window), QStringList{"Netflix"});
}

QTEST_MAIN(TestFailingCommands)
#include "tst_FailingCommands.moc"
