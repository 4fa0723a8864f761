#pragma once

#include "BuildSettings.h"
#include "Expected.h"

#include <QRect>
#include <QString>
#include <QtPlugin>

#include <memory>

class QPaintDevice;
class QWidget;

namespace zorvik {

// A printer the user has chosen in the print dialog, for one job.
class ChosenPrinter {
public:
    virtual ~ChosenPrinter() = default;

    // Names the job and asks for one copy in portrait, whatever the dialog chose.
    virtual void setUpJob(const QString& documentName) = 0;
    // What a QPainter paints the pages on.
    virtual QPaintDevice* device() = 0;
    // The part of the page the printer can print, in the device's pixels.
    virtual QRect printableArea() const = 0;
    virtual bool newPage() = 0;
    virtual void abort() = 0;
    // The printer has reported an error: the job is lost.
    virtual bool failed() const = 0;
};

// Whatever lets the user choose and set up a printer: Qt's print dialog, which the program loads
// from its print module (it needs Qt Print Support, which nothing else does), or a test's stand-in
// that prints into a PDF file.
class PrintDialogHandler {
public:
    virtual ~PrintDialogHandler() = default;
    // The printer the user confirmed; nullptr when the dialog was cancelled.
    virtual Expected<std::unique_ptr<ChosenPrinter>> choose(QWidget* parent) = 0;
};

// Every print dialog of the program goes through here; the dialog is Qt's own, in the language of
// the loaded Qt translations.
class PrintDialogs {
public:
    // Without a handler there is no dialog to show: a UserError.
    static Expected<std::unique_ptr<ChosenPrinter>> choose(QWidget* parent = nullptr);

    // The program sets its dialog once; a test sets its stand-in and nullptr when it is done.
    static void setHandler(PrintDialogHandler* handler);
};

} // namespace zorvik

Q_DECLARE_INTERFACE(zorvik::PrintDialogHandler, ZORVIK_PRINT_MODULE_IID)
