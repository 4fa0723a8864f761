#include "QtChosenPrinter.h"

namespace zorvik {

QtChosenPrinter::QtChosenPrinter()
    : m_printer(QPrinter::HighResolution)
{}

void QtChosenPrinter::setUpJob(const QString& documentName)
{
    m_printer.setDocName(documentName);
    m_printer.setCopyCount(1);
    m_printer.setPageOrientation(QPageLayout::Portrait);
}

QPaintDevice* QtChosenPrinter::device()
{
    return &m_printer;
}

QRect QtChosenPrinter::printableArea() const
{
    return m_printer.pageLayout().paintRectPixels(m_printer.resolution());
}

bool QtChosenPrinter::newPage()
{
    return m_printer.newPage();
}

void QtChosenPrinter::abort()
{
    m_printer.abort();
}

bool QtChosenPrinter::failed() const
{
    return m_printer.printerState() == QPrinter::Error;
}

} // namespace zorvik
