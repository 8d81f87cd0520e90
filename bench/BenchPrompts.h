#pragma once

#include "Prompts.h"

#include <QStringList>

// Answers every question with the same file and keeps the messages, so a benchmark can tell
// that a command it triggered failed.
class BenchPrompts : public Prompts {
public:
    QString file;
    QStringList messages;

    QString OpenFileName(const FileType&) override { return file; }
    QString SaveFileName(const FileType&, const QString&) override { return file; }
    void Message(const QString& text) override { messages.append(text); }
    UnsavedChoice AskUnsavedChanges() override { return UnsavedChoice::Discard; }
    bool AskOverwriteChangedFile() override { return true; }
    bool AskReloadChangedFile(const QString&) override { return false; }
    bool ChoosePrinter(QPrinter&) override { return false; }
    std::optional<QString> AskText(const QString&, const QString&) override { return std::nullopt; }
    std::optional<BillingCycle::Counted> AskBillingCycle() override { return std::nullopt; }
};
