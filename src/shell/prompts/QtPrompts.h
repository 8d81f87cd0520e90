/*
 * Holds the caller in a dialog until the user closes it, then returns the choice as a plain value.
 */
#pragma once

#include "Prompts.h"

#include <QPointer>
#include <QWidget>

// The questions as Qt's own modal dialogs.
class QtPrompts : public Prompts {
public:
    void SetParentWindow(QWidget* window) { parent_ = window; }

    // A chosen file's folder is stored in the settings for later dialogs; cancelling leaves it
    // unchanged.
    QString OpenFileName(const FileType& type) override;
    QString SaveFileName(const FileType& type, const QString& proposedName) override;
    void Message(const QString& text) override;
    UnsavedChoice AskUnsavedChanges() override;
    bool AskOverwriteChangedFile() override;
    bool AskReloadChangedFile(const QString& path) override;
    bool ChoosePrinter(QPrinter& printer) override;
    std::optional<QString> AskText(const QString& question, const QString& proposed) override;
    std::optional<BillingCycle::Counted> AskBillingCycle() override;

private:
    // Becomes null when the window is destroyed, so later dialogs open without a parent.
    QPointer<QWidget> parent_;
};
