#pragma once

#include <QValidator>

// Turns tabs and line breaks typed or pasted into a field into spaces, so no value can
// split a line of the data file.
class SingleLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
