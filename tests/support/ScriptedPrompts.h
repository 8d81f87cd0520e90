#pragma once

#include "Prompts.h"

#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

// Answers the program's questions from a script and records the messages, so no test
// ever waits on a dialog. An unscripted question fails the test.
class ScriptedPrompts : public Prompts {
public:
    QQueue<QString> openFileNames;
    QQueue<QString> saveFileNames;
    QQueue<UnsavedChoice> unsavedChoices;
    QQueue<bool> printerChoices;
    QQueue<bool> overwriteChoices;
    QQueue<bool> reloadChoices;
    QQueue<std::optional<QString>> texts;  // nothing: the user cancels
    QQueue<std::optional<BillingCycle::Counted>> billingCycles;  // nothing: the user cancels
    // Acts on the printer the dialog was given, as a user would before pressing Print.
    std::function<void(QPrinter&)> onChoosePrinter;

    QStringList messages;
    QStringList proposedNames;
    QList<FileType> fileTypes;
    int unsavedQuestions = 0;
    int overwriteQuestions = 0;
    int reloadQuestions = 0;
    QStringList reloadPaths;  // the file each reload question named
    QStringList textQuestions;
    QStringList proposedTexts;

    QString OpenFileName(const FileType& type) override;
    QString SaveFileName(const FileType& type, const QString& proposedName) override;
    void Message(const QString& text) override;
    UnsavedChoice AskUnsavedChanges() override;
    bool AskOverwriteChangedFile() override;
    bool AskReloadChangedFile(const QString& path) override;
    bool ChoosePrinter(QPrinter& printer) override;
    std::optional<QString> AskText(const QString& question, const QString& proposed) override;
    std::optional<BillingCycle::Counted> AskBillingCycle() override;

    // Whether every scripted answer was asked for: one left over means the program skipped
    // a question the test expected.
    bool EveryAnswerTaken() const;
};
