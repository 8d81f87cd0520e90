/*
 * Answers the program's prompts from queues a test fills beforehand, so no dialog has to open.
 * Most calls first record what was asked, then take the oldest answer from their own queue through
 * one shared helper. Answers must be queued before the code under test asks.
 */
#include "ScriptedPrompts.h"

#include <QTest>

namespace {

// T is deduced from both the queue and the fallback, so their types must match exactly.
template <typename T>
T next(QQueue<T>& script, const char* question, T whenMissing)
{
    if (script.isEmpty()) {
        // qFail records the failure but returns here, so the caller still needs a value. With one
        // answer queued, a second question lands here.
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: %1").arg(QLatin1String(question))), __FILE__,
                     __LINE__);
        return whenMissing;
    }
    return script.dequeue();
}

}  // namespace

QString ScriptedPrompts::OpenFileName(const FileType& type)
{
    fileTypes.append(type);
    return next(openFileNames, "open file", QString());
}

QString ScriptedPrompts::SaveFileName(const FileType& type, const QString& proposedName)
{
    fileTypes.append(type);
    proposedNames.append(proposedName);
    return next(saveFileNames, "save file", QString());
}

void ScriptedPrompts::Message(const QString& text)
{
    messages.append(text);
}

Prompts::UnsavedChoice ScriptedPrompts::AskUnsavedChanges()
{
    ++unsavedQuestions;
    return next(unsavedChoices, "unsaved changes", UnsavedChoice::Cancel);
}

bool ScriptedPrompts::AskOverwriteChangedFile()
{
    ++overwriteQuestions;
    return next(overwriteChoices, "overwrite a changed file", false);
}

bool ScriptedPrompts::AskReloadChangedFile(const QString& path)
{
    ++reloadQuestions;
    reloadPaths.append(path);
    return next(reloadChoices, "load a changed file again", false);
}

bool ScriptedPrompts::ChoosePrinter(QPrinter& printer)
{
    // Runs before the answer is taken, so it can change the printer even when the result is false.
    if (onChoosePrinter)
        onChoosePrinter(printer);
    return next(printerChoices, "printer dialog", false);
}

std::optional<QString> ScriptedPrompts::AskText(const QString& question, const QString& proposed)
{
    textQuestions.append(question);
    proposedTexts.append(proposed);
    // A queued nullopt returns the same as an empty queue, but without failing the test.
    return next(texts, "a line of text", std::optional<QString>());
}

std::optional<BillingCycle::Counted> ScriptedPrompts::AskBillingCycle()
{
    return next(billingCycles, "a billing cycle", std::optional<BillingCycle::Counted>());
}

bool ScriptedPrompts::EveryAnswerTaken() const
{
    // Leftover answers mean an expected question was not asked.
    return openFileNames.isEmpty() && saveFileNames.isEmpty() && unsavedChoices.isEmpty() && printerChoices.isEmpty()
           && overwriteChoices.isEmpty() && reloadChoices.isEmpty() && texts.isEmpty()
           && billingCycles.isEmpty();
}
