#include "TextFile.h"

#include "Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace zorvik {

namespace {

struct ByteOrderMark {
    QByteArrayView bytes;
    TextEncoding encoding;
    QStringConverter::Encoding converter;
};

const ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", TextEncoding::Utf8, QStringConverter::Utf8},
    {"\xFF\xFE", TextEncoding::Utf16LE, QStringConverter::Utf16LE},
    {"\xFE\xFF", TextEncoding::Utf16BE, QStringConverter::Utf16BE},
};

} // namespace

DecodedText decodeText(const QByteArray& bytes)
{
    for (const ByteOrderMark& mark : kMarks) {
        if (bytes.startsWith(mark.bytes)) {
            QStringDecoder decoder(mark.converter, QStringConverter::Flag::Stateless);
            return {decoder.decode(QByteArrayView(bytes).sliced(mark.bytes.size())), mark.encoding};
        }
    }
    return {decodeWindows1252(bytes), TextEncoding::Ansi};
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start).toString());
    return lines;
}

std::optional<QByteArray> encodeText(QStringView text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Ansi)
        return encodeWindows1252(text);
    for (const ByteOrderMark& mark : kMarks) {
        if (mark.encoding == encoding) {
            QStringEncoder encoder(mark.converter, QStringConverter::Flag::Stateless);
            QByteArray encoded = encoder.encode(text);
            return mark.bytes.toByteArray() + encoded;
        }
    }
    return std::nullopt;
}

QString joinLinesCrLf(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

namespace {

// The whole file when `maxBytes` is negative.
std::optional<QByteArray> readBytes(const QString& path, qint64 maxBytes, QString* errorText)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = maxBytes < 0 ? file.readAll() : file.read(maxBytes);
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    if (errorText)
        *errorText = file.errorString();
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> readWholeFile(const QString& path, QString* errorText)
{
    return readBytes(path, -1, errorText);
}

std::optional<QByteArray> readFileStart(const QString& path, qint64 maxBytes)
{
    return readBytes(path, std::max<qint64>(0, maxBytes), nullptr);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* errorText)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk) fails here with the system's reason: a
    // buffered write that fails in commit()'s final flush would still replace the old file.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qsizetype done = 0; written && done < bytes.size();) {
        const qint64 chunk = file.write(bytes.constData() + done, bytes.size() - done);
        written = chunk > 0;
        done += chunk;
    }
    if (!written || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace zorvik
