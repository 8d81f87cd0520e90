#pragma once

#include "Clock.h"

class Prompts;
class QWidget;
class SubscriptionBook;
class windowSpending;

// View > Spending…: raises the main window's spending window, or opens it when there is none.
// The window asks where to save its chart, and tells what went wrong, through the prompts.
windowSpending* OpenSpending(QWidget* mainWindow, const SubscriptionBook& book, const Clock& clock, Prompts& prompts);
