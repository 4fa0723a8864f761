#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

namespace zorvik::testing {

// Runs one of poppler's tools (pdftotext, pdfinfo) on a PDF file and returns what it printed;
// a missing tool or a failure fails the test.
inline QString runPdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + QStringLiteral(" failed (poppler-utils installed?): ") +
                                QString::fromLocal8Bit(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, pages separated by a form feed.
inline QString pdfText(const QString& pdfPath)
{
    return runPdfTool(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                       pdfPath, QStringLiteral("-")});
}

// pdfinfo's "Name: value" lines.
inline QString pdfInfo(const QString& pdfPath)
{
    return runPdfTool(QStringLiteral("pdfinfo"), {pdfPath});
}

} // namespace zorvik::testing
