#pragma once

#include <QString>

#include <utility>

namespace zorvik {

// A failure that ends what the user asked for, with a German text ready to show. It travels as a
// value (see Expected.h) to the handler of the event, which shows it in the top-level error box.
class UserError {
public:
    explicit UserError(QString text)
        : m_text(std::move(text))
    {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace zorvik
