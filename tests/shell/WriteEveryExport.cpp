// Writes every kind of file the program writes, as a user gets them: the application object
// starts from the environment's locale, then a window on a fixed clock loads FOLDER/subs.msd
// and saves it, exports it to Excel, PDF, a calendar and CSV into FOLDER, each file name
// answered from a script. Prints the program's messages; ends with 1 when a file name it was
// given was never asked for.
//
// Usage: vantrell_write_every_export FOLDER

#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "VantrellSubscriptions.h"
#include "windowMain.h"

#include <QAction>
#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    VantrellSubscriptions app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "Usage: vantrell_write_every_export FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    FixedClock clock(LocalDateTime{{2024, 3, 10}, 14 * 3600});
    ScriptedPrompts prompts;
    windowMain window(clock, prompts);
    window.LoadSubsFromCommandLine(folder.filePath(QStringLiteral("subs.msd")));

    const MainActions& actions = window.Actions();
    const struct {
        QAction* action;
        QString file;
    } writes[] = {{actions.save, QStringLiteral("saved.msd")},
                  {actions.exportToExcel, QStringLiteral("list.xlsx")},
                  {actions.exportToPdf, QStringLiteral("list.pdf")},
                  {actions.exportCalendar, QStringLiteral("list.ics")},
                  {actions.exportCsv, QStringLiteral("list.csv")}};
    for (const auto& write : writes) {
        prompts.saveFileNames.enqueue(folder.filePath(write.file));
        write.action->trigger();
    }

    QTextStream out(stdout);
    for (const QString& message : std::as_const(prompts.messages))
        out << message << '\n';
    return prompts.EveryAnswerTaken() ? 0 : 1;
}
