#include "DataSheetPrinter.h"

#include "Clock.h"
#include "DataSheetPainter.h"
#include "ErrorHandlingApplication.h"
#include "MessageDialogs.h"
#include "PrintDialogs.h"

#include <QPainter>
#include <QPrinter>

namespace zorvik {

namespace {

DataSheetPage printablePage(const QPrinter& printer)
{
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    return {printable.width(), printable.height(), printable.left(), printable.top(),
            dataSheetLineHeight(&printer)};
}

// False when the printer fails; the job is then given up.
bool printPages(QPrinter& printer, const DataSheetGeometry& geometry, const QString& title,
                const QList<DataSheetRow>& rows)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    DataSheetPainter sheet(painter, geometry);
    const int pageCount = dataSheetPageCount(geometry.rowsPerPage, static_cast<int>(rows.size()));
    const QDate today = Clock::today();
    int rowOnPage = 0;
    for (int index = 0; index < rows.size(); ++index) {
        rowOnPage = index % geometry.rowsPerPage + 1;
        if (rowOnPage == 1) {
            const int page = index / geometry.rowsPerPage + 1;
            if (page > 1 && !printer.newPage()) {
                printer.abort();
                return false;
            }
            sheet.paintPageHead(title, dataSheetDateLine(today, page, pageCount));
        }
        sheet.paintRow(rowOnPage, rows[index]);
    }
    if (rowOnPage > 0)
        sheet.paintClosingRule(rowOnPage);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

void PrintDataSheet(const QString& title, const QList<DataSheetRow>& rows, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!PrintDialogs::choose(printer, parent))
        return;
    printer.setDocName(QStringLiteral("Kfzdaten"));
    printer.setCopyCount(1);
    printer.setPageOrientation(QPageLayout::Portrait);

    const DataSheetGeometry geometry = dataSheetGeometry(printablePage(printer));
    if (geometry.rowsPerPage <= 0) {
        MessageDialogs::showError(QStringLiteral("Die Seite ist zu klein für das Datenblatt."));
        return;
    }
    if (!printPages(printer, geometry, title, rows))
        reportUnhandledError(QStringLiteral("Das Datenblatt konnte nicht gedruckt werden."));
}

} // namespace zorvik
