#pragma once

#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "TestFiles.h"
#include "windowMain.h"

#include <QTemporaryDir>

#include <memory>

// A main window as a window test starts it: on a clock stopped at the test's own time, on
// prompts that answer from a script (or, for the tests of the real dialogs, on those), with
// a folder of its own for the files it reads and writes. Made afresh for every test, so
// that nothing one test scripts, writes or changes reaches the next.
template <typename WindowPrompts = ScriptedPrompts>
class WindowFixture {
public:
    explicit WindowFixture(LocalDateTime now) : clock(now) {}

    QString FilePath(const QString& name) const { return folder.filePath(name); }
    QStringList FolderEntries() const { return TestFiles::FolderEntries(folder.path()); }

    // Closes the window and opens another on the same clock, prompts and folder, as the
    // program's next start would.
    void ReopenWindow()
    {
        window.reset();
        window = std::make_unique<windowMain>(clock, prompts);
    }

    FixedClock clock;
    WindowPrompts prompts;
    QTemporaryDir folder;
    // Made last and gone first: it holds on to the clock and the prompts.
    std::unique_ptr<windowMain> window = std::make_unique<windowMain>(clock, prompts);
};
