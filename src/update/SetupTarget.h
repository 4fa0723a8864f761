#pragma once

#include <QString>

namespace zorvik::update {

// Where a downloaded setup is saved: a setup program (".exe", in any letter case) into the
// temporary folder, every other file (an archive, say) into the program's folder.
QString setupTargetPath(const QString& setupFileName, const QString& temporaryFolder,
                        const QString& programFolder);

} // namespace zorvik::update
