#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zorvik {

// A public key and a signature block begin with the algorithm and the id of the key.
inline constexpr qsizetype kMinisignAlgorithmSize = 2;
inline constexpr qsizetype kMinisignKeyIdSize = 8;
inline constexpr char kMinisignLegacyAlgorithm[] = "Ed";
inline constexpr char kMinisignPrehashedAlgorithm[] = "ED";

// The parts of a minisign signature file: "untrusted comment: …", the signature block (algorithm,
// key id, signature) in base64, "trusted comment: …" and the global signature over the signature
// and the trusted comment in base64. Reading it proves nothing: TrustCheck verifies it.
struct MinisignSignature {
    QByteArray algorithm; // "Ed" over the file, "ED" over its BLAKE2b-512 hash
    QByteArray keyId;
    QByteArray signature;
    QByteArray trustedComment;
    QByteArray globalSignature;
};

// Base64 text (blanks around it ignored) that decodes to exactly `expectedSize` bytes.
std::optional<QByteArray> decodeMinisignBase64(const QByteArray& text, qsizetype expectedSize);

// The parts of a signature file's text; std::nullopt when it is not one of either algorithm.
std::optional<MinisignSignature> parseMinisignSignature(const QByteArray& text);

// The value of the field `key` in a trusted comment: the maker's script writes
// "timestamp:<seconds>\tfile:<name>\tversion:<version>"; each value runs to the next tab.
std::optional<QString> trustedCommentField(const QByteArray& trustedComment, QStringView key);

} // namespace zorvik
