#include "Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zorvik {

namespace {

// Qt takes the code page from ICU, which maps the five bytes that Windows-1252 leaves unassigned to
// the C1 controls of the same value, as Windows itself does: every byte decodes and encodes back.
constexpr char kCodecName[] = "windows-1252";

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

std::optional<QByteArray> encodeWindows1252(QStringView text)
{
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace zorvik
