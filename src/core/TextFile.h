#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorvik {

// How a text file is stored. Ansi is Windows-1252 without byte-order mark; the others carry
// their byte-order mark.
enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Ansi;
};

// A byte-order mark selects UTF-8 or UTF-16 and is not part of the text; otherwise Windows-1252.
DecodedText decodeText(const QByteArray& bytes);

// CR LF, a lone LF and a lone CR each end a line; a final line break starts no further line.
QStringList splitLines(QStringView text);

// The text in that encoding, with its byte-order mark; empty when Ansi cannot hold a character.
std::optional<QByteArray> encodeText(QStringView text, TextEncoding encoding);

// Whether UTF-8 bytes carry their byte-order mark: a file needs it to be read as UTF-8, a request
// body must not have it.
enum class Utf8Mark { Without, With };

// Windows-1252 where that keeps the text, otherwise UTF-8: where the code page cannot hold a
// character, and where its bytes would begin like a byte-order mark ("þÿ", "ÿþ", "ï»¿"), which a
// reader takes for one. So nothing is lost, and a file reads back as the same text.
QByteArray encodeAnsiOrUtf8(QStringView text, Utf8Mark mark);

// Every line followed by CR LF, as the program writes its text files.
QString joinLinesCrLf(const QStringList& lines);

// The whole content of a regular file of at most `maxSize` bytes. A failure is a UserError with
// the system's reason, or a German one for what is no regular file (a named pipe, which would block
// until a writer came, or a device) and for a larger file, which is refused without being read.
Expected<QByteArray> readWholeFile(const QString& path, qint64 maxSize);

// At most `maxBytes` from the start of a regular file; empty when it cannot be opened or read.
std::optional<QByteArray> readFileStart(const QString& path, qint64 maxBytes);

// Replaces the file in one step (temporary file in the same folder, synced to disk, then renamed),
// so a failure half way, also of the sync, leaves the old file as it was. A failure is a UserError
// with the system's reason.
Expected<void> writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace zorvik
