#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace zorvik
