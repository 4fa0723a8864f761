#include "ProgramVersionInfo.h"

#include "ElfSection.h"

#include <QByteArrayList>

namespace zorvik {

std::optional<ProgramVersionInfo> readProgramVersionInfo(const QString& programPath)
{
    const auto section = readElfSection(programPath, kVersionInfoSection);
    if (!section)
        return std::nullopt;
    ProgramVersionInfo info;
    for (const QByteArray& entry : section->split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = entry.left(equals);
        const QString value = QString::fromUtf8(entry.sliced(equals + 1));
        if (key == "FileVersion")
            info.fileVersion = value;
        else if (key == "ProductVersion")
            info.productVersion = value;
        else if (key == "FileDescription")
            info.fileDescription = value;
    }
    return info;
}

} // namespace zorvik
