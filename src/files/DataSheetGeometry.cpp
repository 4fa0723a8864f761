#include "DataSheetGeometry.h"

#include <cmath>

namespace zorvik {

namespace {

constexpr double kSheetWidthCm = 21.0;
// 95 % of an A4 sheet's 29.7 cm, not the sheet's height: the data sheet has always been laid out
// with this slightly longer centimetre down the page, and its rows, rules and page breaks land
// where they always did only with it.
constexpr double kSheetHeightCm = 28.215;

// To the nearest integer, an exact half to the even neighbour.
int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

DataSheetGeometry dataSheetGeometry(const DataSheetPage& page)
{
    DataSheetGeometry g;
    g.cmX = (page.width + 2 * page.offsetX) / kSheetWidthCm;
    g.cmY = (page.height + 2 * page.offsetY) / kSheetHeightCm;
    g.pageWidth = page.width;
    g.margin = rounded(1.5 * g.cmX);
    g.usableWidth = (page.width - g.margin) - g.margin;
    g.columnWidth = rounded(g.usableWidth * 100 / 360.0);
    g.x0 = g.margin;
    g.x1 = g.x0 + g.columnWidth;
    g.x2 = g.x1 + g.columnWidth;
    g.cellInset = rounded(0.1 * g.cmX);
    g.lineHeight = page.lineHeight;
    g.tableTop = rounded(2.5 * g.cmY);
    g.headingShift = rounded(0.1 * g.cmY);
    g.headingRuleY = g.tableTop + g.lineHeight - rounded(0.05 * g.cmY);
    g.closingRuleLift = rounded(0.01 * g.cmY);
    g.rowsPerPage =
        page.lineHeight > 0 ? rounded((page.height - 5.0 * g.cmY) / page.lineHeight) : 0;
    g.dateLineY = rounded(0.5 * g.cmY);
    g.titleY = rounded(1.0 * g.cmY);
    g.titleGap = rounded(0.75 * g.cmX);
    g.titleLeft = rounded(3.0 * g.cmX);
    return g;
}

QRect DataSheetGeometry::cell(int column, int top) const
{
    const int left = column == 1 ? x0 : x1;
    const int right = column == 1 ? x1 : x2;
    return QRect(QPoint(left + cellInset, top),
                 QPoint(right - cellInset - 1, top + lineHeight - 1));
}

int DataSheetGeometry::closingRuleY(int rowOnPage) const
{
    return rowTop(rowOnPage) + lineHeight - closingRuleLift;
}

int DataSheetGeometry::headingX(int column, int headingWidth) const
{
    const int left = column == 1 ? x0 : x1;
    return left + columnWidth / 2 - headingWidth;
}

int DataSheetGeometry::dateLineX(int dateLineWidth) const
{
    return pageWidth - margin - 2 * (dateLineWidth / 2);
}

int DataSheetGeometry::titleX(int titleWidth, int dateLineStart) const
{
    const int centredEnd = (pageWidth + titleWidth) / 2 + titleGap;
    if (dateLineStart < centredEnd)
        return (pageWidth - titleWidth) / 2;
    return titleLeft;
}

int dataSheetPageCount(int rowsPerPage, int rowCount)
{
    if (rowsPerPage <= 0 || rowCount <= 0)
        return 1;
    return (rowCount + rowsPerPage - 1) / rowsPerPage;
}

} // namespace zorvik
