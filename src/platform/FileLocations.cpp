#include "FileLocations.h"

#include "BuildSettings.h"
#include "OwnedFiles.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace zorvik {

namespace {

const QString kCheckerName = QStringLiteral("checkup");
const QString kHelpStartPageName = QStringLiteral("index.html");
const QString kUpdateModuleName = QStringLiteral("zorvik-update.so");
const QString kPrintModuleName = QStringLiteral("zorvik-print.so");
// The build tree keeps the help in a folder beside the programs.
const QString kBesideHelpStartPage = QStringLiteral("hilfe/index.html");

// `name` in `folder`, with "." and ".." resolved; an absolute `name` stands for itself.
QString inFolder(const QString& folder, const QString& name)
{
    return QDir::cleanPath(QDir(folder).filePath(name));
}

QString installedOrBeside(const QString& installed, const QString& beside,
                          const CompanionLookup& lookup)
{
    const CompanionState installedState = lookup(installed);
    if (installedState == CompanionState::Usable)
        return installed;
    const CompanionState besideState = lookup(beside);
    if (besideState == CompanionState::Refused ||
        (besideState == CompanionState::Missing && installedState == CompanionState::Refused))
        return {};
    return beside;
}

} // namespace

CompanionFiles companionFiles(const QString& programFolder, const InstalledLayout& layout,
                              const CompanionLookup& lookup)
{
    const QString checkerFolder = inFolder(programFolder, layout.checkerFolder);
    const QString helpFolder = inFolder(programFolder, layout.helpFolder);
    const QString moduleFolder = inFolder(programFolder, layout.moduleFolder);
    return {
        installedOrBeside(inFolder(checkerFolder, kCheckerName),
                          inFolder(programFolder, kCheckerName), lookup),
        installedOrBeside(inFolder(helpFolder, kHelpStartPageName),
                          inFolder(programFolder, kBesideHelpStartPage), lookup),
        installedOrBeside(inFolder(moduleFolder, kUpdateModuleName),
                          inFolder(programFolder, kUpdateModuleName), lookup),
        installedOrBeside(inFolder(moduleFolder, kPrintModuleName),
                          inFolder(programFolder, kPrintModuleName), lookup),
    };
}

QString refusedCompanionReason()
{
    return QStringLiteral("Die Datei liegt an einer Stelle, an die außer Ihnen und dem "
                          "Systemverwalter auch andere Benutzer Dateien legen können.");
}

InstalledLayout builtInLayout()
{
    return {QString::fromUtf8(build::kInstalledCheckerFolder),
            QString::fromUtf8(build::kInstalledHelpFolder),
            QString::fromUtf8(build::kInstalledModuleFolder)};
}

CompanionFiles companionFiles(const QString& programFolder)
{
    const QString folder = QDir::cleanPath(QDir(programFolder).absolutePath());
    return companionFiles(folder, builtInLayout(), [&folder](const QString& path) {
        if (!QFileInfo(path).isFile())
            return CompanionState::Missing;
        return companionControlledBy(path, folder, ::geteuid()) ? CompanionState::Usable
                                                                : CompanionState::Refused;
    });
}

} // namespace zorvik
