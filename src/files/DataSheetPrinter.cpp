#include "DataSheetPrinter.h"

#include "Clock.h"
#include "DataSheetPainter.h"
#include "PrintDialogs.h"

#include <QPainter>

#include <memory>
#include <utility>

namespace zorvik {

namespace {

DataSheetPage printablePage(ChosenPrinter& printer)
{
    const QRect printable = printer.printableArea();
    return {printable.width(), printable.height(), printable.left(), printable.top(),
            dataSheetLineHeight(printer.device())};
}

// False when the printer fails; the job is then given up.
bool printPages(ChosenPrinter& printer, const DataSheetGeometry& geometry, const QString& title,
                const QList<DataSheetRow>& rows)
{
    QPainter painter;
    if (!painter.begin(printer.device()))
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
    return painter.end() && !printer.failed();
}

} // namespace

Expected<void> printDataSheet(const QString& title, const QList<DataSheetRow>& rows,
                              QWidget* parent)
{
    Expected<std::unique_ptr<ChosenPrinter>> chosen = PrintDialogs::choose(parent);
    if (!chosen)
        return chosen.error();
    const std::unique_ptr<ChosenPrinter> printer = std::move(chosen).value();
    if (!printer)
        return {};
    printer->setUpJob(QStringLiteral("Kfzdaten"));

    const DataSheetGeometry geometry = dataSheetGeometry(printablePage(*printer));
    if (geometry.rowsPerPage <= 0)
        return UserError(QStringLiteral("Die Seite ist zu klein für das Datenblatt."),
                         ErrorBox::Error);
    if (!printPages(*printer, geometry, title, rows))
        return UserError(QStringLiteral("Das Datenblatt konnte nicht gedruckt werden."));
    return {};
}

} // namespace zorvik
