#pragma once

#include <QString>

namespace zorvik::update {

// A setup program (".exe", in any letter case), as opposed to an archive or a document.
bool isSetupProgram(const QString& setupFileName);

// Where a downloaded setup is saved: a setup program (".exe", in any letter case) into the
// temporary folder, every other file (an archive, say) into the program's folder.
QString setupTargetPath(const QString& setupFileName, const QString& temporaryFolder,
                        const QString& programFolder);

// Whether a download of that name would take the place of one of the program's own files (the
// programs or the help beside them). Such a download could change what runs at the next start
// without any signature check, so it is never made.
bool replacesProgramFile(const QString& setupFileName, const QString& programFileName);

} // namespace zorvik::update
