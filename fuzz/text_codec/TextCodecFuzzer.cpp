// The Windows-1252 codec and the text-file decoding: any bytes decode, and every text comes back
// from its bytes unchanged.
#include "FuzzCheck.h"
#include "TextFile.h"
#include "Windows1252.h"

#include <QStringDecoder>

#include <cstring>

using namespace zorvik;
using zorvik::fuzzing::bytesOf;

namespace {

void checkBytes(const QByteArray& bytes)
{
    // Every byte has its character and back.
    const QString ansi = decodeWindows1252(bytes);
    FUZZ_CHECK(ansi.size() == bytes.size());
    FUZZ_CHECK(encodeWindows1252(ansi) == bytes);

    // Whatever a file holds decodes, and the text stored again in the file's encoding reads back
    // the same.
    const DecodedText decoded = decodeText(bytes);
    const std::optional<QByteArray> stored = encodeText(decoded.text, decoded.encoding);
    FUZZ_CHECK(stored.has_value());
    const DecodedText again = decodeText(*stored);
    FUZZ_CHECK(again.text == decoded.text);
    FUZZ_CHECK(again.encoding == decoded.encoding);
}

void checkText(const QString& text)
{
    // UTF-16 carries any sequence of code units; UTF-8 only what is valid Unicode.
    for (TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16LE, TextEncoding::Utf16BE}) {
        if (encoding == TextEncoding::Utf8 && !text.isValidUtf16())
            continue;
        const DecodedText decoded = decodeText(*encodeText(text, encoding));
        FUZZ_CHECK(decoded.text == text);
        FUZZ_CHECK(decoded.encoding == encoding);
    }
    if (const std::optional<QByteArray> ansi = encodeWindows1252(text))
        FUZZ_CHECK(decodeWindows1252(*ansi) == text);
    if (text.isValidUtf16()) {
        FUZZ_CHECK(decodeText(encodeAnsiOrUtf8(text, Utf8Mark::With)).text == text);
        const QByteArray unmarked = encodeAnsiOrUtf8(text, Utf8Mark::Without);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        FUZZ_CHECK(decodeWindows1252(unmarked) == text || QString(utf8.decode(unmarked)) == text);
    }

    const QStringList lines = splitLines(text);
    for (const QString& line : lines)
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    FUZZ_CHECK(splitLines(joinLinesCrLf(lines)) == lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    checkBytes(bytes);
    // The same bytes as UTF-16 code units: any text, also one that begins with U+FEFF.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(text.data(), bytes.constData(), static_cast<std::size_t>(text.size()) * 2);
    checkText(text);
    return 0;
}
