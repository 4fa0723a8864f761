#include "SetupTarget.h"

#include <QDir>

#include <algorithm>

namespace zorvik::update {

QString setupTargetPath(const QString& setupFileName, const QString& temporaryFolder,
                        const QString& programFolder)
{
    const qsizetype dot = setupFileName.lastIndexOf(QLatin1Char('.'));
    const bool isProgram = dot >= 0 && setupFileName.mid(dot).toLower() == QLatin1String(".exe");
    return QDir(isProgram ? temporaryFolder : programFolder).filePath(setupFileName);
}

bool replacesProgramFile(const QString& setupFileName, const QString& programFileName)
{
    const QString ownFiles[] = {programFileName, QStringLiteral("checkup"),
                                QStringLiteral("hilfe")};
    return std::any_of(std::begin(ownFiles), std::end(ownFiles), [&](const QString& own) {
        return setupFileName.compare(own, Qt::CaseInsensitive) == 0;
    });
}

} // namespace zorvik::update
