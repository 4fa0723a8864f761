#include "TrustCheck.h"

#include "MinisignSignature.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <optional>

namespace zorvik {

namespace {

constexpr qsizetype kAlgorithmSize = kMinisignAlgorithmSize;
constexpr qsizetype kKeyIdSize = kMinisignKeyIdSize;
constexpr qsizetype kHashSize = crypto_generichash_BYTES_MAX; // BLAKE2b-512
constexpr qint64 kHashChunkSize = 64 * 1024;

const QByteArray kLegacyAlgorithm = QByteArray(kMinisignLegacyAlgorithm);
const QByteArray kPrehashedAlgorithm = QByteArray(kMinisignPrehashedAlgorithm);

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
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

} // namespace

TrustCheck::TrustCheck(const QString& publicKeyBase64)
{
    const auto decoded = decodeMinisignBase64(
        publicKeyBase64.toLatin1(), kAlgorithmSize + kKeyIdSize + crypto_sign_PUBLICKEYBYTES);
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
    const auto signature = parseMinisignSignature(signatureText);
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
    if (trustedCommentField(signature->trustedComment, u"file") != fileName)
        return TrustVerdict::OtherFileName;
    return TrustVerdict::Trusted;
}

} // namespace zorvik
