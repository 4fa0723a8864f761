#pragma once

#include <QByteArray>
#include <QString>

namespace zorvik {

// Puts a file with these bytes at `path` in one step: a new file of our own in the same folder
// (created exclusively, so nothing planted there is opened, and readable by the user alone) is
// written and then renamed over the name. Whatever was at the name before, a symbolic link
// included, is replaced itself; a link's target is never written. On failure nothing is left
// behind and the old file stays.
bool replaceFile(const QString& path, const QByteArray& bytes);

} // namespace zorvik
