#pragma once

#include "BillingCycle.h"
#include "FileType.h"

#include <QString>

#include <optional>

class QPrinter;

// Every modal question the program asks goes through here, so tests can answer them.
class Prompts {
public:
    enum class UnsavedChoice { Save, Discard, Cancel };

    virtual ~Prompts() = default;
    // The chosen file, or an empty text when the user cancels.
    virtual QString OpenFileName(const FileType& type) = 0;
    virtual QString SaveFileName(const FileType& type, const QString& proposedName) = 0;
    virtual void Message(const QString& text) = 0;
    virtual UnsavedChoice AskUnsavedChanges() = 0;
    // True when the user chooses to overwrite a file another program has changed.
    virtual bool AskOverwriteChangedFile() = 0;
    // True when the user wants the file at `path`, which another program has changed, loaded again.
    virtual bool AskReloadChangedFile(const QString& path) = 0;
    // False when the user cancels the printer dialog.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
    // A line of text, starting from `proposed`; nothing when the user cancels.
    virtual std::optional<QString> AskText(const QString& question, const QString& proposed) = 0;
    // A billing cycle of N days, weeks, months or years; nothing when the user cancels.
    virtual std::optional<BillingCycle::Counted> AskBillingCycle() = 0;
};
