#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zorvik {

// The 8-bit code page of German Windows systems, which the program's text files use.
QString decodeWindows1252(QByteArrayView bytes);

// Empty when a character has no place in the code page.
std::optional<QByteArray> encodeWindows1252(QStringView text);

} // namespace zorvik
