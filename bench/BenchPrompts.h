#pragma once

#include "Prompts.h"

// Answers every question with the same file and records nothing.
class BenchPrompts : public Prompts {
public:
    QString file;

    QString OpenFileName(const FileType&) override { return file; }
    QString SaveFileName(const FileType&, const QString&) override { return file; }
    void Message(const QString&) override {}
    UnsavedChoice AskUnsavedChanges() override { return UnsavedChoice::Discard; }
    bool ChoosePrinter(QPrinter&) override { return false; }
};
