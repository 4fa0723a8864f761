#pragma once

#include <QString>

namespace zorvik {

// The file version that a program file carries, as four numbers joined by dots
// ("Keine Versionsinformation" when the file carries none).
QString programFileVersion(const QString& programPath);

// The version of the running program: the build's, which its file carries as well.
QString GetProgramVersion();

} // namespace zorvik
