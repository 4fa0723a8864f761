#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zorvik {

// The contents of the named section of an ELF file in the machine's own byte order. Empty when the
// file cannot be read, is no such ELF file, or has no section of that name with contents.
std::optional<QByteArray> readElfSection(const QString& path, QByteArrayView sectionName);

} // namespace zorvik
