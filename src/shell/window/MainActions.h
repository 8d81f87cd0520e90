#pragma once

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

// Every command of the main window, with its text and shortcut. The buttons, the view
// pop-up, the menus, the list's context menu and the shortcuts all trigger these, so each
// command is carried out in one place.
struct MainActions {
    // Makes the actions, owned by and active in `window`.
    static MainActions Create(QWidget* window);
    // The menu bar over them; `openRecent` is the File menu's list of recent files, `sortBy`
    // the View menu's columns to sort the list by.
    QMenuBar* CreateMenuBar(QWidget* parent, QMenu* openRecent, QMenu* sortBy) const;

    QAction* load = nullptr;
    QAction* saveInPlace = nullptr;  // the current file, asking where only when there is none
    QAction* save = nullptr;         // always asks where
    QAction* exportToExcel = nullptr;
    QAction* exportToPdf = nullptr;
    QAction* exportCalendar = nullptr;
    QAction* exportCsv = nullptr;
    QAction* importCsv = nullptr;
    QAction* print = nullptr;
    QAction* remindAtLogin = nullptr;  // checkable
    QAction* quit = nullptr;

    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* add = nullptr;
    QAction* edit = nullptr;
    QAction* details = nullptr;  // the selected row's note, address, end, notice, reminders, payments, prices
    QAction* remove = nullptr;
    QAction* markPaid = nullptr;
    QAction* find = nullptr;  // puts the keyboard in the search field

    // The views, one checked at a time, in the order of the pop-up's items.
    QActionGroup* views = nullptr;
    QAction* showAll = nullptr;
    QAction* dueNextMonth = nullptr;
    QAction* dueThisMonth = nullptr;
    // How many days ahead a renewal is marked due soon and told, one checked at a time; each
    // action's data is its number of days.
    QActionGroup* dueSoonWindows = nullptr;
    // Asks for several lead times at once, such as "7, 3, 1, 0"; checked when the lead times
    // are not one of the group's.
    QAction* leadTimes = nullptr;
    QAction* spending = nullptr;  // the spending window

    QAction* userGuide = nullptr;
    QAction* about = nullptr;
};
