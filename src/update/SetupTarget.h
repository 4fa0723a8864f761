#pragma once

#include <QString>

namespace zorvik::update {

// A setup program (".exe", in any letter case), as opposed to an archive or a package that the
// desktop opens.
bool isSetupProgram(const QString& setupFileName);

} // namespace zorvik::update
