#include "SignedRelease.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvik::update;

Q_DECLARE_METATYPE(SignedVersionVerdict)

// The signed-version rule: a setup starts only as the release the answer offered, and only when
// that is newer than the running program.
class SignedReleaseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void verdict_data()
    {
        QTest::addColumn<std::optional<QString>>("signedVersion");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<SignedVersionVerdict>("verdict");
        using V = SignedVersionVerdict;
        const auto version = [](const char* text) {
            return std::optional<QString>(QString::fromLatin1(text));
        };
        // The program runs 4.0.0.0 in every row.
        QTest::newRow("same as offered, newer") << version("4.0.1.0") << "4.0.1.0" << V::Accepted;
        QTest::newRow("shorter version, newer") << version("5") << "5" << V::Accepted;
        QTest::newRow("older release offered as newer")
            << version("3.9.0.0") << "9.9.9.9" << V::OtherThanOffered;
        QTest::newRow("newer release offered as another")
            << version("4.0.2.0") << "4.0.1.0" << V::OtherThanOffered;
        QTest::newRow("older, offered as itself") << version("3.9.0.0") << "3.9.0.0" << V::NotNewer;
        QTest::newRow("equal to the running one") << version("4.0.0.0") << "4.0.0.0" << V::NotNewer;
        QTest::newRow("equal to the running one, shorter") << version("4") << "4" << V::NotNewer;
        QTest::newRow("missing") << std::optional<QString>() << "4.0.1.0" << V::Missing;
        QTest::newRow("empty") << version("") << "" << V::Malformed;
        QTest::newRow("letters") << version("4.0.x") << "4.0.x" << V::Malformed;
        QTest::newRow("five numbers") << version("4.0.1.0.1") << "4.0.1.0.1" << V::Malformed;
        QTest::newRow("blank around it") << version(" 4.0.1.0") << " 4.0.1.0" << V::Malformed;
        QTest::newRow("ten digits")
            << version("4.0.1.1234567890") << "4.0.1.1234567890" << V::Malformed;
    }

    void verdict()
    {
        QFETCH(std::optional<QString>, signedVersion);
        QFETCH(QString, offered);
        QFETCH(SignedVersionVerdict, verdict);

        QCOMPARE(signedVersionVerdict(signedVersion, offered, u"4.0.0.0"), verdict);
    }

    // What the user reads in the update dialog for each refusal.
    void refusalTexts_data()
    {
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no version") << QByteArray("timestamp:1\tfile:z.deb")
                                    << "Die Signatur der Setupdatei nennt keine Version. Die "
                                       "Setupdatei wurde nicht gestartet.";
        QTest::newRow("older") << QByteArray("timestamp:1\tfile:z.deb\tversion:3.9.0.0")
                               << "Die Setupdatei ist für Version 3.9.0.0 signiert, angeboten "
                                  "wurde Version 4.0.1.0. Die Setupdatei wurde nicht gestartet.";
    }

    void refusalTexts()
    {
        QFETCH(QByteArray, comment);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("z.deb.minisig"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("untrusted comment: x\n" + QByteArray("ED").append(72, 'k').toBase64() +
                   "\ntrusted comment: " + comment + "\n" + QByteArray(64, 'g').toBase64() + "\n");
        file.close();

        const SignedVersionCheck check =
            checkSignedVersion(path, {QStringLiteral("4.0.1.0"), QStringLiteral("4.0.0.0")});

        QCOMPARE(check.refusal, refusal);
    }
};

ZORVIK_TEST_MAIN(SignedReleaseTest)
#include "SignedReleaseTest.moc"
