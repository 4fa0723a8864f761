#include "FileLocations.h"

#include "BuildSettings.h"

#include <QDir>
#include <QFileInfo>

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
                          const FileExists& fileExists)
{
    return fileExists(installed) ? installed : beside;
}

} // namespace

CompanionFiles companionFiles(const QString& programFolder, const InstalledLayout& layout,
                              const FileExists& fileExists)
{
    const QString checkerFolder = inFolder(programFolder, layout.checkerFolder);
    const QString helpFolder = inFolder(programFolder, layout.helpFolder);
    const QString moduleFolder = inFolder(programFolder, layout.moduleFolder);
    return {
        installedOrBeside(inFolder(checkerFolder, kCheckerName),
                          inFolder(programFolder, kCheckerName), fileExists),
        installedOrBeside(inFolder(helpFolder, kHelpStartPageName),
                          inFolder(programFolder, kBesideHelpStartPage), fileExists),
        installedOrBeside(inFolder(moduleFolder, kUpdateModuleName),
                          inFolder(programFolder, kUpdateModuleName), fileExists),
        installedOrBeside(inFolder(moduleFolder, kPrintModuleName),
                          inFolder(programFolder, kPrintModuleName), fileExists),
    };
}

InstalledLayout builtInLayout()
{
    return {QString::fromUtf8(build::kInstalledCheckerFolder),
            QString::fromUtf8(build::kInstalledHelpFolder),
            QString::fromUtf8(build::kInstalledModuleFolder)};
}

CompanionFiles companionFiles(const QString& programFolder)
{
    return companionFiles(programFolder, builtInLayout(),
                          [](const QString& path) { return QFileInfo(path).isFile(); });
}

} // namespace zorvik
