// The minisign key and signature reader. Our key signed one content under one name and nothing
// else, so no input may be trusted unless it is that content, that name and our key.
// Input: the signature file's text, and optionally after a NUL byte each the content, the file
// name and the key; what is left out is the signed content, its name and our key.
#include "FuzzCheck.h"
#include "TrustCheck.h"

using namespace zorvik;
using zorvik::fuzzing::bytesOf;

namespace {

// The seed corpus holds this key's signatures (made with `minisign -S`, prehashed and legacy -l)
// of kSignedContent under kSignedName; its secret half is not kept.
const QByteArray kOurKey =
    QByteArrayLiteral("RWRp2oQY5gZEVUba2vVIj22xe/jLaqN9a2KxvkMB+qIcKrRNg5E9UbKa");
const QByteArray kSignedContent = QByteArrayLiteral("zorvik setup for the trust check fuzzer\n");
const QByteArray kSignedName = QByteArrayLiteral("setup.exe");

// The Ed25519 key at the end of a key text. The key id before it is a hint that nothing signs: a
// key text with another id but our key may well verify our signatures.
QByteArray ed25519Key(const QByteArray& keyText)
{
    return QByteArray::fromBase64(keyText.trimmed()).right(32);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArray> parts = bytesOf(data, size).split('\0');
    const QByteArray& signature = parts[0];
    const QByteArray content = parts.value(1, kSignedContent);
    const QString name = QString::fromUtf8(parts.value(2, kSignedName));
    const QByteArray key = parts.value(3, kOurKey);

    const TrustVerdict verdict =
        TrustCheck(QString::fromLatin1(key)).checkContent(content, name, signature);
    if (verdict != TrustVerdict::Trusted)
        return 0;
    FUZZ_CHECK(content == kSignedContent);
    FUZZ_CHECK(name == QString::fromLatin1(kSignedName));
    FUZZ_CHECK(ed25519Key(key) == ed25519Key(kOurKey));
    return 0;
}
