#pragma once

#include <QApplication>

namespace zorvik {

// The application object with the top-level error handler, the last net under the event handlers:
// an exception that leaves one is shown in an error box captioned with the program's title; that
// event ends and the program goes on.
class ErrorHandlingApplication : public QApplication {
public:
    ErrorHandlingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The top-level error box. Handlers show the UserError they get back through it, so a failure
// looks the same wherever it comes from.
void reportUnhandledError(const QString& text);

} // namespace zorvik
