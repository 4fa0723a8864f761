#include "TrustCheck.h"
#include "SigningKeys.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using zorvik::TrustCheck;
using zorvik::TrustVerdict;
using zorvik::testing::MinisignKeys;
using zorvik::testing::SigningKeys;

Q_DECLARE_METATYPE(TrustVerdict)
Q_DECLARE_METATYPE(MinisignKeys::Form)

namespace {

// What happens to a correctly signed setup before it is checked.
enum class Change {
    None,
    FileTampered,
    CommentEdited, // the trusted comment is changed in the signature file
    SignedByOtherKey,
    SignedForOtherName, // a signature made for another file name, copied beside the setup
    CommentWithoutName, // minisign -t with a comment that names no file
    SignatureRemoved,
    SignatureGarbled,
    KeyEmpty,
    KeyGarbled,
    FileRemoved,
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TrustCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray keysProblem = m_keys.make();
        QVERIFY2(keysProblem.isEmpty(), keysProblem.constData());
    }

    void verdict_data()
    {
        QTest::addColumn<MinisignKeys::Form>("form");
        QTest::addColumn<Change>("change");
        QTest::addColumn<TrustVerdict>("expected");

        const auto prehashed = MinisignKeys::Form::Prehashed;
        const auto legacy = MinisignKeys::Form::Legacy;
        QTest::newRow("prehashed, untouched") << prehashed << Change::None << TrustVerdict::Trusted;
        QTest::newRow("legacy, untouched") << legacy << Change::None << TrustVerdict::Trusted;
        QTest::newRow("prehashed, file tampered")
            << prehashed << Change::FileTampered << TrustVerdict::BadSignature;
        QTest::newRow("legacy, file tampered")
            << legacy << Change::FileTampered << TrustVerdict::BadSignature;
        QTest::newRow("trusted comment edited")
            << prehashed << Change::CommentEdited << TrustVerdict::BadTrustedComment;
        QTest::newRow("signed by another key")
            << prehashed << Change::SignedByOtherKey << TrustVerdict::OtherKey;
        QTest::newRow("signed for another file name")
            << prehashed << Change::SignedForOtherName << TrustVerdict::OtherFileName;
        QTest::newRow("legacy, signed for another file name")
            << legacy << Change::SignedForOtherName << TrustVerdict::OtherFileName;
        QTest::newRow("comment names no file")
            << prehashed << Change::CommentWithoutName << TrustVerdict::OtherFileName;
        QTest::newRow("signature missing")
            << prehashed << Change::SignatureRemoved << TrustVerdict::MissingSignature;
        QTest::newRow("signature garbled")
            << prehashed << Change::SignatureGarbled << TrustVerdict::MalformedSignature;
        QTest::newRow("no key") << prehashed << Change::KeyEmpty << TrustVerdict::NoPublicKey;
        QTest::newRow("key not minisign's")
            << prehashed << Change::KeyGarbled << TrustVerdict::NoPublicKey;
        QTest::newRow("file missing")
            << prehashed << Change::FileRemoved << TrustVerdict::MissingFile;
    }

    void verdict()
    {
        QFETCH(MinisignKeys::Form, form);
        QFETCH(Change, change);
        QFETCH(TrustVerdict, expected);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString setup = folder.filePath(QStringLiteral("zorvik-setup.exe"));
        const QString signature = setup + QStringLiteral(".minisig");
        QVERIFY(writeFile(setup, QByteArray(5000, 'z') + "setup"));
        QString key = m_keys.maker().publicKey();

        switch (change) {
        case Change::SignedByOtherKey:
            QVERIFY(m_keys.other().sign(setup, form));
            break;
        case Change::SignedForOtherName: {
            const QString other = folder.filePath(QStringLiteral("other-setup.exe"));
            QVERIFY(QFile::copy(setup, other));
            QVERIFY(m_keys.maker().sign(other, form, signature));
            break;
        }
        case Change::CommentWithoutName:
            QVERIFY(m_keys.maker().sign(setup, form, {}, QStringLiteral("release 4.1")));
            break;
        default:
            QVERIFY(m_keys.maker().sign(setup, form));
        }

        switch (change) {
        case Change::FileTampered: {
            QByteArray bytes = readFile(setup);
            bytes[100] = 'y';
            QVERIFY(writeFile(setup, bytes));
            break;
        }
        case Change::CommentEdited: {
            QByteArray text = readFile(signature);
            QVERIFY(text.contains("\tfile:zorvik-setup.exe"));
            QVERIFY(writeFile(signature, text.replace("timestamp:", "timestamp:1")));
            break;
        }
        case Change::SignatureRemoved:
            QVERIFY(QFile::remove(signature));
            break;
        case Change::SignatureGarbled:
            QVERIFY(
                writeFile(signature, "untrusted comment: x\nnot base64\ntrusted comment: y\nz\n"));
            break;
        case Change::KeyEmpty:
            key.clear();
            break;
        case Change::KeyGarbled:
            key = QStringLiteral("RWQ") + key.mid(3, 10);
            break;
        case Change::FileRemoved:
            QVERIFY(QFile::remove(setup));
            break;
        default:
            break;
        }

        QCOMPARE(TrustCheck(key).checkFile(setup, signature), expected);
        // The same verdict for the content in memory, where there is a file and a signature.
        if (QFile::exists(setup) && QFile::exists(signature)) {
            QCOMPARE(TrustCheck(key).checkContent(
                         readFile(setup), QStringLiteral("zorvik-setup.exe"), readFile(signature)),
                     expected);
        }
    }

    // A signature file written on Windows (CR LF) is the same signature.
    void acceptsCrLfLines()
    {
        QTemporaryDir folder;
        const QString setup = folder.filePath(QStringLiteral("setup.zip"));
        QVERIFY(writeFile(setup, "zip"));
        QVERIFY(m_keys.maker().sign(setup));
        const QString signature = setup + QStringLiteral(".minisig");
        QVERIFY(writeFile(signature, readFile(signature).replace("\n", "\r\n")));
        QCOMPARE(TrustCheck(m_keys.maker().publicKey()).checkFile(setup, signature),
                 TrustVerdict::Trusted);
    }

    // This build was made without a key, so even a correct signature is refused.
    void buildWithoutKeyTrustsNothing()
    {
        if (!TrustCheck::builtInPublicKey().isEmpty())
            QSKIP("this build carries an update key");
        QTemporaryDir folder;
        const QString setup = folder.filePath(QStringLiteral("setup.exe"));
        QVERIFY(writeFile(setup, "setup"));
        QVERIFY(m_keys.maker().sign(setup));
        QCOMPARE(TrustCheck(TrustCheck::builtInPublicKey())
                     .checkFile(setup, setup + QStringLiteral(".minisig")),
                 TrustVerdict::NoPublicKey);
    }

private:
    SigningKeys m_keys;
};

ZORVIK_TEST_MAIN(TrustCheckTest)
#include "TrustCheckTest.moc"
