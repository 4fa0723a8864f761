#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvik {

namespace {

QString canonical(const QString& path)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
}

} // namespace

QString temporaryFolder()
{
    // The user's own temporary folder: TMPDIR where the user set one, otherwise the per-user
    // runtime folder, so that no other account can plant or read the exchange file in a shared
    // /tmp.
    if (!qEnvironmentVariableIsEmpty("TMPDIR"))
        return canonical(QDir::tempPath());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return canonical(runtime.isEmpty() ? QDir::tempPath() : runtime);
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

std::optional<QString> stagingFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty() || !QDir().mkpath(base))
        base = temporaryFolder();
    const QString folder = QDir(base).filePath(QStringLiteral("zorvik-update"));
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return std::nullopt;
    // What is already there may have been planted: only a folder itself (no link) that belongs to
    // the user will do.
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid())
        return std::nullopt;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(name.constData(), S_IRWXU) != 0)
        return std::nullopt;
    return folder;
}

} // namespace zorvik
