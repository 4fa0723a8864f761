#pragma once

#include <QRect>

namespace zorvik {

// What the sheet's layout needs of a page, in device units: the printable area, the unprintable
// margins at its left and top, and the height of a table line.
struct DataSheetPage {
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    int lineHeight = 0;
};

// Where everything of the data sheet goes on a page, in device units from the printable area's
// top left corner. Each distance is a multiple of a centimetre, rounded on its own (an exact half
// to the even neighbour) before the results are added.
struct DataSheetGeometry {
    double cmX = 0; // device units per centimetre across
    double cmY = 0; // and down; the height of a sheet counts as 28.215 cm
    int pageWidth = 0;
    int margin = 0;      // left and right of the table area
    int usableWidth = 0; // between the margins
    int columnWidth = 0; // each column, a little over a quarter of the usable width
    int x0 = 0;          // left edge of the table
    int x1 = 0;          // between the columns
    int x2 = 0;          // right edge of the table
    int cellInset = 0;   // text distance from a column edge
    int lineHeight = 0;
    int tableTop = 0;     // top of the heading line; data row r starts r lines lower
    int headingShift = 0; // the headings sit this much above the table top
    int headingRuleY = 0;
    int closingRuleLift = 0; // the closing rule sits this much above a row's bottom
    int rowsPerPage = 0;     // zero or less: the page has no room for a row
    int dateLineY = 0;
    int titleY = 0;
    int titleGap = 0;  // least room between a centred title and the date line
    int titleLeft = 0; // the title's position when it is not centred

    // The band of the heading line, and of the data row at `rowOnPage` (1 for a page's first).
    int headingTop() const { return tableTop - headingShift; }
    int rowTop(int rowOnPage) const { return tableTop + rowOnPage * lineHeight; }
    // A cell of column 1 or 2 in the band from `top` to `top` + one line.
    QRect cell(int column, int top) const;
    int closingRuleY(int rowOnPage) const;
    // A column's heading ends about four "+" left of the column's middle: `headingWidth` is the
    // width of the heading with "++++" before it.
    int headingX(int column, int headingWidth) const;
    // The date and page line ends at the right margin.
    int dateLineX(int dateLineWidth) const;
    // On wide pages the title stands at 3 cm, above the table; where the date line starts left of
    // a centred title's end plus the gap (narrow pages, long titles), it is centred.
    int titleX(int titleWidth, int dateLineStart) const;
};

DataSheetGeometry dataSheetGeometry(const DataSheetPage& page);

// Pages needed for `rowCount` rows with `rowsPerPage` on each (at least one page).
int dataSheetPageCount(int rowsPerPage, int rowCount);

} // namespace zorvik
