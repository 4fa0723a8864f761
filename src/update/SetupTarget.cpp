#include "SetupTarget.h"

#include <QDir>

#include <algorithm>

namespace zorvik::update {

bool isSetupProgram(const QString& setupFileName)
{
    return setupFileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

QString setupTargetPath(const QString& setupFileName, const QString& temporaryFolder,
                        const QString& programFolder)
{
    return QDir(isSetupProgram(setupFileName) ? temporaryFolder : programFolder)
        .filePath(setupFileName);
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
