#include "ProgramVersion.h"

#include "BuildSettings.h"

namespace zorvik {

QString programVersion()
{
    return QString::fromLatin1(build::kProgramVersion);
}

} // namespace zorvik
