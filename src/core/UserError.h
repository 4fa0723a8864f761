#pragma once

#include <QString>

#include <utility>

namespace zorvik {

// The box a UserError shows in: the application's error box (error symbol, the program's title as
// caption), or for the failures that have a box of their own, an error box captioned "Fehler", a
// warning or a plain box.
enum class ErrorBox { Application, Error, Warning, Plain };

// A failure that ends what the user asked for, with a German text ready to show. It travels as a
// value (see Expected.h) to the handler of the event, which shows it with showUserError().
class UserError {
public:
    explicit UserError(QString text, ErrorBox box = ErrorBox::Application)
        : m_text(std::move(text))
        , m_box(box)
    {}
    const QString& text() const { return m_text; }
    ErrorBox box() const { return m_box; }

private:
    QString m_text;
    ErrorBox m_box;
};

} // namespace zorvik
