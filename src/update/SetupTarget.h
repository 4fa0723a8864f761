#pragma once

#include <QString>

namespace zorvik::update {

// A setup program (".exe", in any letter case), which starts by itself.
bool isSetupProgram(const QString& setupFileName);

// A package of a Linux distribution (".deb" or ".rpm", in any letter case), which the system's
// package service installs.
bool isPackage(const QString& setupFileName);

} // namespace zorvik::update
