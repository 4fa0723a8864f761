#pragma once

#include <QString>

#include <stdexcept>

namespace zorvik {

// A failure that ends the current event and reaches the user through the top-level error handler,
// with a German text ready to show.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString& text)
        : std::runtime_error(text.toStdString())
    {}
    QString text() const { return QString::fromStdString(what()); }
};

} // namespace zorvik
