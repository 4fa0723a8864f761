#include "ProgramVersion.h"

#include "BuildSettings.h"
#include "ProgramVersionInfo.h"

#include <QStringList>

#include <optional>

namespace zorvik {

namespace {

// The file version is four 16-bit numbers; fewer count the missing ones as 0.
std::optional<QStringList> fileVersionNumbers(const QString& fileVersion)
{
    const QStringList parts = fileVersion.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return std::nullopt;
    QStringList numbers;
    for (const QString& part : parts) {
        bool digitsOnly = !part.isEmpty();
        for (QChar c : part)
            digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        bool fits = false;
        const uint number = part.toUInt(&fits);
        if (!digitsOnly || !fits || number > 0xFFFF)
            return std::nullopt;
        numbers.append(QString::number(number));
    }
    while (numbers.size() < 4)
        numbers.append(QStringLiteral("0"));
    return numbers;
}

} // namespace

QString programFileVersion(const QString& programPath)
{
    if (const auto info = readProgramVersionInfo(programPath)) {
        if (const auto numbers = fileVersionNumbers(info->fileVersion))
            return numbers->join(QLatin1Char('.'));
    }
    return QStringLiteral("Keine Versionsinformation");
}

QString GetProgramVersion()
{
    return QString::fromLatin1(build::kProgramVersion);
}

} // namespace zorvik
