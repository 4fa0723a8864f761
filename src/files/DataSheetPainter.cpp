#include "DataSheetPainter.h"

#include <QFontMetrics>
#include <QPainter>

namespace zorvik {

namespace {

constexpr int kRowPointSize = 10;
constexpr int kDateLinePointSize = 8;
constexpr int kTitlePointSize = 18;

} // namespace

QFont dataSheetFont(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"), pointSize);
    font.setStyleHint(QFont::Serif);
    font.setBold(bold);
    return font;
}

int dataSheetLineHeight(const QPaintDevice* device)
{
    return QFontMetrics(dataSheetFont(kRowPointSize), device).height();
}

DataSheetPainter::DataSheetPainter(QPainter& painter, const DataSheetGeometry& geometry)
    : m_painter(painter)
    , m_geometry(geometry)
{
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setFont(dataSheetFont(kRowPointSize));
}

void DataSheetPainter::paintPageHead(const QString& title, const QString& dateLine)
{
    const DataSheetGeometry& g = m_geometry;
    m_painter.setFont(dataSheetFont(kRowPointSize, true));
    const QString headings[] = {QStringLiteral("Rubrik"), QStringLiteral("Eintrag")};
    for (int column = 1; column <= 2; ++column) {
        const QString& heading = headings[column - 1];
        const int x = g.headingX(column, textWidth(QStringLiteral("++++") + heading));
        writeClipped(g.cell(column, g.headingTop()), x, heading);
    }
    drawRule(g.headingRuleY);

    m_painter.setFont(dataSheetFont(kDateLinePointSize));
    const int dateLineX = g.dateLineX(textWidth(dateLine));
    writeAt(dateLineX, g.dateLineY, dateLine);

    m_painter.setFont(dataSheetFont(kTitlePointSize));
    writeAt(g.titleX(textWidth(title), dateLineX), g.titleY, title);

    m_painter.setFont(dataSheetFont(kRowPointSize));
}

void DataSheetPainter::paintRow(int rowOnPage, const DataSheetRow& row)
{
    const int top = m_geometry.rowTop(rowOnPage);
    const QRect labelCell = m_geometry.cell(1, top);
    const QRect valueCell = m_geometry.cell(2, top);
    writeClipped(labelCell, labelCell.left(), row.label);
    writeClipped(valueCell, valueCell.left(), row.value);
}

void DataSheetPainter::paintClosingRule(int rowOnPage)
{
    drawRule(m_geometry.closingRuleY(rowOnPage));
}

void DataSheetPainter::writeClipped(const QRect& cell, int x, const QString& text)
{
    m_painter.fillRect(cell, Qt::white);
    m_painter.save();
    m_painter.setClipRect(cell);
    writeAt(x, cell.top(), text);
    m_painter.restore();
}

void DataSheetPainter::drawRule(int y)
{
    const DataSheetGeometry& g = m_geometry;
    m_painter.drawLine(g.x0 - g.cellInset, y, g.x2 + g.cellInset, y);
}

int DataSheetPainter::textWidth(const QString& text) const
{
    return m_painter.fontMetrics().horizontalAdvance(text);
}

// Text is placed by the top of its line, not by its baseline.
void DataSheetPainter::writeAt(int x, int top, const QString& text)
{
    m_painter.drawText(x, top + m_painter.fontMetrics().ascent(), text);
}

} // namespace zorvik
