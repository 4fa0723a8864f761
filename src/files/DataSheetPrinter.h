#pragma once

#include "DataSheetRows.h"
#include "Expected.h"

class QWidget;

namespace zorvik {

// Shows the print dialog and, when the user confirms, prints the data sheet with `title` on the
// printer chosen there: job "Kfzdaten", one copy, portrait. Where a page holds fewer rows than the
// sheet has, the rows continue on further pages, each with its own head. A print module that
// cannot be loaded, a page without room for a row and a printer that fails are UserErrors.
Expected<void> printDataSheet(const QString& title, const QList<DataSheetRow>& rows,
                              QWidget* parent = nullptr);

} // namespace zorvik
