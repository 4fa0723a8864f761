#pragma once

#include <QString>

#include <optional>

namespace zorvik {

// Every program file carries its version information as data in this ELF section: strings
// "Key=Value", each ended by a zero byte (see VersionInfo.cmake, which writes them).
inline constexpr char kVersionInfoSection[] = ".zorvik.version";

struct ProgramVersionInfo {
    QString fileVersion;
    QString productVersion;
    QString fileDescription;
};

// What the program file carries; empty when it carries no version information.
std::optional<ProgramVersionInfo> readProgramVersionInfo(const QString& programPath);

} // namespace zorvik
