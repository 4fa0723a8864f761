#include "MinisignSignature.h"

#include <QList>

namespace zorvik {

namespace {

constexpr qsizetype kAlgorithmSize = kMinisignAlgorithmSize;
constexpr qsizetype kKeyIdSize = kMinisignKeyIdSize;
constexpr qsizetype kSignatureSize = 64; // Ed25519
const QByteArray kUntrustedPrefix = QByteArrayLiteral("untrusted comment: ");
const QByteArray kTrustedPrefix = QByteArrayLiteral("trusted comment: ");

} // namespace

std::optional<QByteArray> decodeMinisignBase64(const QByteArray& text, qsizetype expectedSize)
{
    auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedSize)
        return std::nullopt;
    return decoded.decoded;
}

std::optional<MinisignSignature> parseMinisignSignature(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.size() < 4 || !lines[0].startsWith(kUntrustedPrefix) ||
        !lines[2].startsWith(kTrustedPrefix))
        return std::nullopt;
    const auto signatureBlock =
        decodeMinisignBase64(lines[1], kAlgorithmSize + kKeyIdSize + kSignatureSize);
    const auto globalSignature = decodeMinisignBase64(lines[3], kSignatureSize);
    if (!signatureBlock || !globalSignature)
        return std::nullopt;
    MinisignSignature result;
    result.algorithm = signatureBlock->left(kAlgorithmSize);
    result.keyId = signatureBlock->mid(kAlgorithmSize, kKeyIdSize);
    result.signature = signatureBlock->mid(kAlgorithmSize + kKeyIdSize);
    result.trustedComment = lines[2].mid(kTrustedPrefix.size());
    result.globalSignature = *globalSignature;
    if (result.algorithm != kMinisignLegacyAlgorithm &&
        result.algorithm != kMinisignPrehashedAlgorithm)
        return std::nullopt;
    return result;
}

std::optional<QString> trustedCommentField(const QByteArray& trustedComment, QStringView key)
{
    const QString comment = QString::fromUtf8(trustedComment);
    for (const QString& field : comment.split(QLatin1Char('\t'))) {
        if (field.size() > key.size() && field.startsWith(key) &&
            field.at(key.size()) == QLatin1Char(':'))
            return field.mid(key.size() + 1);
    }
    return std::nullopt;
}

} // namespace zorvik
