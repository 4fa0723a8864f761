#include "TrustCheck.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sodium.h>

#include <optional>

namespace zorvik {

namespace {

constexpr qsizetype kAlgorithmSize = 2;
constexpr qsizetype kKeyIdSize = 8;
constexpr qsizetype kSignatureSize = crypto_sign_BYTES;
constexpr qsizetype kHashSize = crypto_generichash_BYTES_MAX; // BLAKE2b-512
constexpr qint64 kHashChunkSize = 64 * 1024;

const QByteArray kLegacyAlgorithm = QByteArrayLiteral("Ed");
const QByteArray kPrehashedAlgorithm = QByteArrayLiteral("ED");
const QByteArray kUntrustedPrefix = QByteArrayLiteral("untrusted comment: ");
const QByteArray kTrustedPrefix = QByteArrayLiteral("trusted comment: ");

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<QByteArray> decodeBase64(const QByteArray& text, qsizetype expectedSize)
{
    auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedSize)
        return std::nullopt;
    return decoded.decoded;
}

bool verifyDetached(const QByteArray& signature, const QByteArray& message, const QByteArray& key)
{
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(message.constData()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char*>(key.constData())) == 0;
}

std::optional<QByteArray> blake2b512(QIODevice& file)
{
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, kHashSize);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kHashChunkSize);
        if (chunk.isEmpty())
            return std::nullopt;
        crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(chunk.constData()),
                                  static_cast<unsigned long long>(chunk.size()));
    }
    QByteArray hash(kHashSize, Qt::Uninitialized);
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(hash.data()), kHashSize);
    return hash;
}

// What the signed message is: the file itself, or its hash for the prehashed form.
std::optional<QByteArray> signedMessage(QIODevice& file, bool prehashed)
{
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (prehashed)
        return blake2b512(file);
    QByteArray content = file.readAll();
    if (content.size() != file.size())
        return std::nullopt;
    return content;
}

// minisign writes "timestamp:<seconds>\tfile:<name>[\thashed]"; the name runs to the next tab.
std::optional<QString> commentFileName(const QByteArray& trustedComment)
{
    const QString comment = QString::fromUtf8(trustedComment);
    for (const QString& field : comment.split(QLatin1Char('\t'))) {
        if (field.startsWith(QLatin1String("file:")))
            return field.mid(5);
    }
    return std::nullopt;
}

struct SignatureFile {
    QByteArray algorithm;
    QByteArray keyId;
    QByteArray signature;
    QByteArray trustedComment;
    QByteArray globalSignature;
};

std::optional<SignatureFile> parseSignatureFile(const QByteArray& text)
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
        decodeBase64(lines[1], kAlgorithmSize + kKeyIdSize + kSignatureSize);
    const auto globalSignature = decodeBase64(lines[3], kSignatureSize);
    if (!signatureBlock || !globalSignature)
        return std::nullopt;
    SignatureFile result;
    result.algorithm = signatureBlock->left(kAlgorithmSize);
    result.keyId = signatureBlock->mid(kAlgorithmSize, kKeyIdSize);
    result.signature = signatureBlock->mid(kAlgorithmSize + kKeyIdSize);
    result.trustedComment = lines[2].mid(kTrustedPrefix.size());
    result.globalSignature = *globalSignature;
    if (result.algorithm != kLegacyAlgorithm && result.algorithm != kPrehashedAlgorithm)
        return std::nullopt;
    return result;
}

} // namespace

TrustCheck::TrustCheck(const QString& publicKeyBase64)
{
    const auto decoded = decodeBase64(publicKeyBase64.toLatin1(),
                                      kAlgorithmSize + kKeyIdSize + crypto_sign_PUBLICKEYBYTES);
    if (!decoded || !decoded->startsWith(kLegacyAlgorithm))
        return;
    m_keyId = decoded->mid(kAlgorithmSize, kKeyIdSize);
    m_key = decoded->mid(kAlgorithmSize + kKeyIdSize);
}

TrustVerdict TrustCheck::checkFile(const QString& path, const QString& signaturePath) const
{
    if (m_key.isEmpty() || !sodiumReady())
        return TrustVerdict::NoPublicKey;
    if (!QFileInfo(path).isFile())
        return TrustVerdict::MissingFile;

    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::ReadOnly))
        return TrustVerdict::MissingSignature;
    if (signatureFile.size() > kMaxSignatureFileSize)
        return TrustVerdict::MalformedSignature;
    QFile file(path);
    return check(file, QFileInfo(path).fileName(), signatureFile.readAll());
}

TrustVerdict TrustCheck::checkContent(const QByteArray& content, const QString& fileName,
                                      const QByteArray& signatureText) const
{
    if (m_key.isEmpty() || !sodiumReady())
        return TrustVerdict::NoPublicKey;
    if (signatureText.size() > kMaxSignatureFileSize)
        return TrustVerdict::MalformedSignature;
    QBuffer file;
    file.setData(content);
    return check(file, fileName, signatureText);
}

TrustVerdict TrustCheck::check(QIODevice& file, const QString& fileName,
                               const QByteArray& signatureText) const
{
    const auto signature = parseSignatureFile(signatureText);
    if (!signature)
        return TrustVerdict::MalformedSignature;
    if (signature->keyId != m_keyId)
        return TrustVerdict::OtherKey;

    const auto message = signedMessage(file, signature->algorithm == kPrehashedAlgorithm);
    if (!message)
        return TrustVerdict::MissingFile;
    if (!verifyDetached(signature->signature, *message, m_key))
        return TrustVerdict::BadSignature;
    if (!verifyDetached(signature->globalSignature,
                        signature->signature + signature->trustedComment, m_key))
        return TrustVerdict::BadTrustedComment;
    if (commentFileName(signature->trustedComment) != fileName)
        return TrustVerdict::OtherFileName;
    return TrustVerdict::Trusted;
}

} // namespace zorvik
