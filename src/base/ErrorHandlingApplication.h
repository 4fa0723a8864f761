#pragma once

#include <QApplication>

namespace zorvik {

// The application object with the top-level error handler: an exception that leaves an event
// handler is shown in an error box captioned with the program's title; that event ends and the
// program goes on.
class ErrorHandlingApplication : public QApplication {
public:
    ErrorHandlingApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// What the top-level handler shows; callers that catch a failure themselves use it too.
void reportUnhandledError(const QString& text);

} // namespace zorvik
