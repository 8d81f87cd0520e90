/*
 * Reuses a visible spending window of the main window or makes a new one, linked to the prompts
 * through two callbacks, and brings it to the front.
 */
#include "OpenSpending.h"

#include "FileType.h"
#include "Prompts.h"
#include "windowSpending.h"

#include <QCoreApplication>

namespace {

const FileType& chartImage()
{
    // Built on the first call and kept, so the reference returned stays valid.
    static const FileType type{QCoreApplication::translate("OpenSpending", "PNG image"), QStringLiteral(".png"),
                               {{QCoreApplication::translate("OpenSpending", "SVG image"), QStringLiteral(".svg")}}};
    return type;
}

}  // namespace

windowSpending* OpenSpending(QWidget* mainWindow, const SubscriptionBook& book, const Clock& clock, Prompts& prompts)
{
    // A child of the main window, so it goes with it. A closed one is on its way out.
    windowSpending* window = nullptr;
    for (windowSpending* open : mainWindow->findChildren<windowSpending*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->isVisible())
            window = open;
    // The callbacks hold `prompts` by reference, so it has to outlive the window.
    if (!window)
        window = new windowSpending(
            book, clock, [&prompts](const QString& proposed) { return prompts.SaveFileName(chartImage(), proposed); },
            [&prompts](const QString& text) { prompts.Message(text); }, mainWindow);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
