#include "ProgramVersion.h"

#include "BuildSettings.h"

namespace zorvik {

QString GetProgramVersion()
{
    return QString::fromLatin1(build::kProgramVersion);
}

} // namespace zorvik
