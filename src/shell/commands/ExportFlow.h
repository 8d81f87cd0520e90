#pragma once

#include <QString>

#include <functional>

class Prompts;
struct FileType;

// The way every export goes: asks where to through Prompts, offering the type and a proposed
// name; writes there; says "could not …" with the reason when the writer fails, or what the
// writer has to say about the file it wrote.
class ExportFlow {
public:
    // Writes the file at `path`, throwing a std::exception with the reason when it cannot.
    // Returns the message about the file written; an empty text shows none.
    using Write = std::function<QString(const QString& path)>;

    // `couldNot` leads the message of a failed write, the reason following it.
    ExportFlow(Prompts& prompts, const FileType& type, const QString& couldNot)
        : prompts_(prompts), type_(type), couldNot_(couldNot)
    {
    }

    // The file written; an empty text when the user cancelled or the write failed.
    QString Run(const QString& proposedName, const Write& write);

private:
    Prompts& prompts_;
    const FileType& type_;
    QString couldNot_;
};
