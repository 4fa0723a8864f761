#pragma once

#include "DataSheetRows.h"

class QWidget;

namespace zorvik {

// Shows the print dialog and, when the user confirms, prints the data sheet with `title` on the
// printer chosen there: job "Kfzdaten", one copy, portrait. Where a page holds fewer rows than the
// sheet has, the rows continue on further pages, each with its own head.
void printDataSheet(const QString& title, const QList<DataSheetRow>& rows,
                    QWidget* parent = nullptr);

} // namespace zorvik
