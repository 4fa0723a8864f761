#include "SetupTarget.h"

#include <QDir>

namespace zorvik::update {

QString setupTargetPath(const QString& setupFileName, const QString& temporaryFolder,
                        const QString& programFolder)
{
    const qsizetype dot = setupFileName.lastIndexOf(QLatin1Char('.'));
    const bool isProgram = dot >= 0 && setupFileName.mid(dot).toLower() == QLatin1String(".exe");
    return QDir(isProgram ? temporaryFolder : programFolder).filePath(setupFileName);
}

} // namespace zorvik::update
