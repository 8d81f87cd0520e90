#pragma once

#include "Prompts.h"

#include <QQueue>
#include <QStringList>

// Answers the program's questions from a script and records the messages, so no test
// ever waits on a dialog. An unscripted question fails the test.
class ScriptedPrompts : public Prompts {
public:
    QQueue<QString> openFileNames;
    QQueue<QString> saveFileNames;
    QQueue<UnsavedChoice> unsavedChoices;
    QQueue<bool> printerChoices;

    QStringList messages;
    QStringList proposedNames;
    QList<FileType> fileTypes;
    int unsavedQuestions = 0;

    QString OpenFileName(const FileType& type) override;
    QString SaveFileName(const FileType& type, const QString& proposedName) override;
    void Message(const QString& text) override;
    UnsavedChoice AskUnsavedChanges() override;
    bool ChoosePrinter(QPrinter& printer) override;
};
