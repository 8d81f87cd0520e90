/*
 * Builds the window's commands and lays them out in menus. Create makes the actions with their
 * keys and groups, and CreateMenuBar puts those same objects into the menus, so enabling or
 * checking one shows there as well. Create has to come first, because the menus take what the
 * groups hold at that moment. No action is connected to anything here.
 */
#include "MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

QString tr(const char* text)
{
    // Translations are stored under this context name; with another name the texts would fall back
    // to the untranslated ones.
    return QCoreApplication::translate("MainActions", text);
}

}  // namespace

// The result holds plain pointers: the window owns the actions and both groups, so copies of it
// are valid only as long as the window lives.
MainActions MainActions::Create(QWidget* window)
{
    auto action = [window](const QString& text, const QKeySequence& shortcut = {}) {
        auto* created = new QAction(text, window);
        created->setShortcut(shortcut);
        // Adding the action to the window makes its shortcut work even when it is in no menu.
        window->addAction(created);
        return created;
    };
    MainActions actions;
    actions.load = action(tr("Load Data…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    actions.saveInPlace = action(tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    actions.save = action(tr("Save Data…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    actions.exportToExcel = action(tr("Export To Excel…"), QKeySequence(Qt::CTRL | Qt::Key_E));
    actions.exportToPdf = action(tr("Export to PDF…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    actions.exportCalendar = action(tr("Export Calendar…"));
    actions.exportCsv = action(tr("Export CSV…"));
    actions.importCsv = action(tr("Import CSV…"));
    actions.print = action(tr("Print…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    actions.remindAtLogin = action(tr("Remind Me at Login"));
    // A click flips the mark before triggered is emitted, so RemindAtLogin::apply receives the new
    // state.
    actions.remindAtLogin->setCheckable(true);
    actions.quit = action(tr("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    actions.undo = action(tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    actions.redo = action(tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    actions.add = action(tr("Add Subscription…"), QKeySequence(Qt::CTRL | Qt::Key_N));
    // Enter and Delete act on the list's row, so they work only while the list has the focus.
    actions.edit = action(tr("Edit Subscription…"));
    // Return is the main key and Enter the one on the keypad; Qt tells them apart, so both are
    // listed.
    actions.edit->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // This context needs the focus on a widget that holds the action itself, and focus on a child
    // of that widget does not count.
    actions.edit->setShortcutContext(Qt::WidgetShortcut);
    actions.details = action(tr("Details…"), QKeySequence(Qt::CTRL | Qt::Key_I));
    actions.remove = action(tr("Delete Subscription"), QKeySequence(QKeySequence::Delete));
    actions.remove->setShortcutContext(Qt::WidgetShortcut);
    actions.markPaid = action(tr("Mark as Paid"), QKeySequence(Qt::CTRL | Qt::Key_M));
    actions.find = action(tr("Find…"), QKeySequence(Qt::CTRL | Qt::Key_F));

    // A QActionGroup is exclusive by default: checking one view unchecks the other two.
    actions.views = new QActionGroup(window);
    actions.showAll = action(tr("Show All"), QKeySequence(Qt::CTRL | Qt::Key_1));
    actions.dueNextMonth = action(tr("Due Next Month"), QKeySequence(Qt::CTRL | Qt::Key_2));
    actions.dueThisMonth = action(tr("Due This Month"), QKeySequence(Qt::CTRL | Qt::Key_3));
    for (QAction* view : {actions.showAll, actions.dueNextMonth, actions.dueThisMonth}) {
        view->setCheckable(true);
        actions.views->addAction(view);
    }
    // A new group has nothing checked, so the first view is chosen here.
    actions.showAll->setChecked(true);

    actions.dueSoonWindows = new QActionGroup(window);
    for (const int days : {1, 3, 7, 14, 30}) {
        // The group owns these actions, and inside the loop `window` names the action, not the
        // widget. For 3 the text is "3 Days" and the data 3, so the day count can be read without
        // parsing translated text. None is checked yet.
        QAction* window = actions.dueSoonWindows->addAction(days == 1 ? tr("1 Day") : tr("%1 Days").arg(days));
        window->setCheckable(true);
        window->setData(days);
    }
    actions.leadTimes = action(tr("Lead Times…"));
    // It is checkable but outside the group, so choosing a day count does not uncheck it, nor the
    // other way round.
    actions.leadTimes->setCheckable(true);
    actions.spending = action(tr("Spending…"), QKeySequence(Qt::CTRL | Qt::Key_G));

    actions.userGuide = action(tr("User Guide"), QKeySequence(Qt::Key_F1));
    actions.about = action(tr("About Vantrell Subscriptions"));
    return actions;
}

// `openRecent` and `sortBy` are only shown here: addMenu does not take ownership, so they stay
// with their owner.
QMenuBar* MainActions::CreateMenuBar(QWidget* parent, QMenu* openRecent, QMenu* sortBy) const
{
    auto* bar = new QMenuBar(parent);
    QMenu* file = bar->addMenu(tr("&File"));
    file->addAction(load);
    file->addMenu(openRecent);
    file->addAction(saveInPlace);
    file->addAction(save);
    file->addSeparator();
    file->addAction(exportToExcel);
    file->addAction(exportToPdf);
    file->addAction(exportCalendar);
    file->addAction(exportCsv);
    file->addAction(importCsv);
    file->addAction(print);
    file->addSeparator();
    file->addAction(remindAtLogin);
    file->addSeparator();
    file->addAction(quit);

    QMenu* editMenu = bar->addMenu(tr("&Edit"));
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    editMenu->addSeparator();
    editMenu->addAction(add);
    editMenu->addAction(edit);
    editMenu->addAction(details);
    editMenu->addAction(remove);
    editMenu->addSeparator();
    editMenu->addAction(markPaid);
    editMenu->addSeparator();
    editMenu->addAction(find);

    QMenu* view = bar->addMenu(tr("&View"));
    // The views appear in the order they joined the group, as do the day counts further down.
    view->addActions(views->actions());
    view->addSeparator();
    view->addMenu(sortBy);
    QMenu* dueWithin = view->addMenu(tr("Mark Due Within"));
    dueWithin->addActions(dueSoonWindows->actions());
    dueWithin->addSeparator();
    dueWithin->addAction(leadTimes);
    view->addSeparator();
    view->addAction(spending);

    QMenu* help = bar->addMenu(tr("&Help"));
    help->addAction(userGuide);
    help->addAction(about);
    return bar;
}
