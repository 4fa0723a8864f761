#pragma once

class QPrinter;
class QWidget;

namespace zorvik {

// Whatever lets the user choose and set up a printer. Tests install one that sets the printer up
// themselves (for example to print into a PDF file) and answers.
class PrintDialogHandler {
public:
    virtual ~PrintDialogHandler() = default;
    // True when the user confirms; the printer then holds the choices made.
    virtual bool choose(QPrinter& printer) = 0;
};

// Every print dialog of the program goes through here; the dialog is Qt's own, in the language of
// the loaded Qt translations.
class PrintDialogs {
public:
    static bool choose(QPrinter& printer, QWidget* parent = nullptr);

    // nullptr restores the real dialog.
    static void setHandler(PrintDialogHandler* handler);
};

} // namespace zorvik
