#pragma once

#include "DataSheetGeometry.h"
#include "DataSheetRows.h"

#include <QFont>

class QPainter;
class QPaintDevice;

namespace zorvik {

// The sheet's typeface, black, in the given size.
QFont dataSheetFont(int pointSize, bool bold = false);

// The height of a table line on the device.
int dataSheetLineHeight(const QPaintDevice* device);

// Draws the parts of the data sheet on a page; the painter's device decides the units.
class DataSheetPainter {
public:
    DataSheetPainter(QPainter& painter, const DataSheetGeometry& geometry);

    // Column headings with their rule, the date and page line, and the title.
    void paintPageHead(const QString& title, const QString& dateLine);
    // Label and value, each cut at its cell's inner edge.
    void paintRow(int rowOnPage, const DataSheetRow& row);
    // Below the last row of the sheet.
    void paintClosingRule(int rowOnPage);

private:
    void writeClipped(const QRect& cell, int x, const QString& text);
    void drawRule(int y);
    int textWidth(const QString& text) const;
    void writeAt(int x, int top, const QString& text);

    QPainter& m_painter;
    DataSheetGeometry m_geometry;
};

} // namespace zorvik
