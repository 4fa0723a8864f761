#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zorvik {

QString temporaryFolder()
{
    const QString path = QFileInfo(QDir::tempPath()).canonicalFilePath();
    return path.isEmpty() ? QDir::tempPath() : path;
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace zorvik
