#include "ReplaceFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace zorvik {

namespace {

bool writeAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written =
            ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool replaceFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    QByteArray newName =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()) +
        ".XXXXXX";
    // mkostemp creates with O_CREAT | O_EXCL and mode 0600: it never opens what is already there.
    const int descriptor = ::mkostemp(newName.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && std::rename(newName.constData(), QFile::encodeName(path)) == 0)
        return true;
    ::unlink(newName.constData());
    return false;
}

} // namespace zorvik
