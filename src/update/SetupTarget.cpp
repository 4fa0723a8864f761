#include "SetupTarget.h"

namespace zorvik::update {

bool isSetupProgram(const QString& setupFileName)
{
    return setupFileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

bool isPackage(const QString& setupFileName)
{
    return setupFileName.endsWith(QLatin1String(".deb"), Qt::CaseInsensitive) ||
           setupFileName.endsWith(QLatin1String(".rpm"), Qt::CaseInsensitive);
}

} // namespace zorvik::update
