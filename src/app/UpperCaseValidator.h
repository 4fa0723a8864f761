#pragma once

#include <QValidator>

namespace zorvik {

// Turns letters to upper case as they are typed, as number plates are written.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

} // namespace zorvik
