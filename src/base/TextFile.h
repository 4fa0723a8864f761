#pragma once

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

// Every line followed by CR LF, as the program writes its text files.
QString joinLinesCrLf(const QStringList& lines);

// Whole-file access. On failure the result is empty and `errorText` holds the system's reason.
std::optional<QByteArray> readWholeFile(const QString& path, QString* errorText);

// At most `maxBytes` from the file's start; empty when it cannot be opened or read.
std::optional<QByteArray> readFileStart(const QString& path, qint64 maxBytes);

// Replaces the file in one step (temporary file in the same folder, then renamed), so a failure
// half way leaves the old file as it was.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* errorText);

} // namespace zorvik
