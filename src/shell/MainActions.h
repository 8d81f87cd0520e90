#pragma once

class QAction;
class QActionGroup;

// Every command of the main window. The buttons, the view pop-up and any menu or shortcut
// trigger these, so each command is carried out in one place.
struct MainActions {
    QAction* load = nullptr;
    QAction* save = nullptr;
    QAction* add = nullptr;
    QAction* edit = nullptr;
    QAction* remove = nullptr;
    QAction* exportToExcel = nullptr;
    QAction* print = nullptr;
    QAction* exportToPdf = nullptr;
    QAction* about = nullptr;

    // The views, one checked at a time, in the order of the pop-up's items.
    QActionGroup* views = nullptr;
    QAction* showAll = nullptr;
    QAction* dueNextMonth = nullptr;
    QAction* dueThisMonth = nullptr;
};
