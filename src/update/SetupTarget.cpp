#include "SetupTarget.h"

namespace zorvik::update {

bool isSetupProgram(const QString& setupFileName)
{
    return setupFileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

} // namespace zorvik::update
