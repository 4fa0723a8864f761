#pragma once

#include "BuildSettings.h"

#include <QString>

class QIODevice;

namespace zorvik {

// Why a file is or is not trusted.
enum class TrustVerdict {
    Trusted,
    NoPublicKey, // no key, or not a minisign Ed25519 public key: nothing is trusted
    MissingFile,
    MissingSignature,
    MalformedSignature,
    OtherKey,          // signed with a key other than ours
    BadSignature,      // the file does not match its signature
    BadTrustedComment, // the trusted comment was not signed with the file
    OtherFileName,     // the signature was made for a file of another name
};

// Linux has no system trust check for downloaded programs, so a setup carries a minisign signature
// beside it. A file is trusted when its signature (legacy "Ed" over the file, or prehashed "ED"
// over its BLAKE2b-512 hash) verifies against the maker's Ed25519 key, the global signature over
// the trusted comment verifies too, and that comment names the file ("file:NAME").
class TrustCheck {
public:
    // A signature file is four short lines; anything much larger is not one.
    static constexpr qint64 kMaxSignatureFileSize = 64 * 1024;

    // The key in minisign's base64 form ("Ed", 8-byte key id, 32-byte key).
    explicit TrustCheck(const QString& publicKeyBase64);

    // The key this build was made with; empty when the build has none.
    static QString builtInPublicKey() { return QString::fromLatin1(build::kUpdatePublicKey); }

    TrustVerdict checkFile(const QString& path, const QString& signaturePath) const;

    // The same check for content in memory that carries the name `fileName`, and the text of its
    // signature file.
    TrustVerdict checkContent(const QByteArray& content, const QString& fileName,
                              const QByteArray& signatureText) const;

private:
    TrustVerdict check(QIODevice& file, const QString& fileName,
                       const QByteArray& signatureText) const;

    QByteArray m_keyId;
    QByteArray m_key;
};

} // namespace zorvik
