#include "SetupDownload.h"
#include "NetworkUpdateServices.h"
#include "TestFiles.h"
#include "TestHttpServer.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>

using namespace zorvik;
using namespace zorvik::testing;
using namespace zorvik::update;

Q_DECLARE_METATYPE(HttpResponse)
Q_DECLARE_METATYPE(SetupDownload::Result)

namespace {

const QByteArray kSetupPath = "/updates/downloads/setup.exe";
const QByteArray kSignaturePath = "/updates/downloads/setup.exe.minisig";

} // namespace

// A setup and its signature, fetched into a folder without any window.
class SetupDownloadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The download follows the system's proxy settings; the test server is local.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(name);
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
        m_services = std::make_unique<NetworkUpdateServices>(m_server->host());
    }

    void cleanup()
    {
        m_services.reset();
        m_server.reset();
        m_folder.reset();
    }

    void setupAndSignature_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<qsizetype>("pieceSize");
        QTest::addColumn<QList<int>>("progress");
        // 3000 bytes arriving in pieces of 1024: each shows as it arrives, 34 and 68 percent,
        // then all.
        QTest::newRow("3000 bytes in pieces")
            << qsizetype(3000) << qsizetype(1024) << QList<int>{34, 68, 100};
        // Under 50 bytes a hundredth of the size is no byte; the progress still ends full.
        QTest::newRow("4 bytes") << qsizetype(4) << qsizetype(0) << QList<int>{100};
    }

    void setupAndSignature()
    {
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, pieceSize);
        QFETCH(QList<int>, progress);
        const QByteArray setup = setupBytes(size);
        HttpResponse response = HttpResponse::ok(setup);
        response.pieceSize = pieceSize;
        // Paced so that no two pieces arrive as one.
        response.piecePause = std::chrono::milliseconds(pieceSize > 0 ? 50 : 0);
        m_server->setResponse("GET", kSetupPath, response);
        m_server->setResponse("GET", kSignaturePath, HttpResponse::ok("signature"));
        SetupDownload download = makeDownload();
        QList<int> percents;
        download.onProgress = [&](int percent) {
            if (percents.isEmpty() || percents.last() != percent)
                percents << percent;
        };

        QCOMPARE(run(download), SetupDownload::Result::Complete);

        QCOMPARE(readFile(target()), setup);
        QCOMPARE(readFile(target() + QStringLiteral(".minisig")), QByteArray("signature"));
        QCOMPARE(percents, progress);
        QCOMPARE(download.size(), qint64(size));
        const QList<HttpRequest>& requests = m_server->requests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[0].method, QByteArray("HEAD"));
        QCOMPARE(requests[1].path, kSetupPath);
        QCOMPARE(requests[1].header("User-Agent"), QByteArray("Zorvik"));
        // Never answered from a cache, ours or a proxy's.
        QCOMPARE(requests[1].header("Cache-Control"), QByteArray("no-cache"));
        QCOMPARE(requests[2].path, kSignaturePath);
    }

    // A body far larger than what is buffered ahead, all sent at once: it arrives whole, byte for
    // byte, and the progress rises to full.
    void largeBodyAtOnce()
    {
        const QByteArray setup = setupBytes(9 * 1024 * 1024 + 7);
        m_server->setResponse("GET", kSetupPath, HttpResponse::ok(setup));
        m_server->setResponse("GET", kSignaturePath, HttpResponse::ok("signature"));
        SetupDownload download = makeDownload();
        QList<int> percents;
        download.onProgress = [&](int percent) { percents << percent; };

        QCOMPARE(run(download), SetupDownload::Result::Complete);

        QVERIFY(readFile(target()) == setup);
        QVERIFY(!percents.isEmpty());
        QVERIFY(std::is_sorted(percents.begin(), percents.end()));
        QCOMPARE(percents.last(), 100);
    }

    void failed_data()
    {
        QTest::addColumn<HttpResponse>("head");
        QTest::addColumn<HttpResponse>("get");
        QTest::addColumn<bool>("getSent");

        const QByteArray setup = setupBytes(3000);
        HttpResponse broken = HttpResponse::ok(setup);
        broken.bodyBytesSent = 1500;
        HttpResponse noLength = HttpResponse::ok(setup);
        noLength.declareLength = false;
        QTest::newRow("connection breaks") << HttpResponse::ok(setup) << broken << true;
        QTest::newRow("fewer bytes than announced")
            << HttpResponse::ok(setup) << HttpResponse::ok(setup.left(2000)) << true;
        HttpResponse longer = HttpResponse::ok(setup + setup);
        QTest::newRow("more bytes than announced") << HttpResponse::ok(setup) << longer << true;
        longer.declareLength = false;
        QTest::newRow("more bytes than announced, no length")
            << HttpResponse::ok(setup) << longer << true;
        QTest::newRow("file not found")
            << HttpResponse::ok(setup) << HttpResponse::withStatus(404) << true;
        QTest::newRow("size request fails")
            << HttpResponse::withStatus(500) << HttpResponse::ok(setup) << false;
        // Without a declared size the download could not be checked for completeness.
        QTest::newRow("size without a length") << noLength << HttpResponse::ok(setup) << false;
    }

    void failed()
    {
        QFETCH(HttpResponse, head);
        QFETCH(HttpResponse, get);
        QFETCH(bool, getSent);
        m_server->setResponse("HEAD", kSetupPath, head);
        m_server->setResponse("GET", kSetupPath, get);
        m_server->setResponse("GET", kSignaturePath, HttpResponse::ok("signature"));
        SetupDownload download = makeDownload();

        QCOMPARE(run(download), SetupDownload::Result::Failed);

        QVERIFY(folderIsEmpty());
        QCOMPARE(m_server->received("GET", kSetupPath), getSent);
        QVERIFY(!m_server->received("GET", kSignaturePath));
    }

    // A setup of the same name from before goes, and so does its signature: the setup found
    // afterwards is the one just fetched, never paired with an old signature.
    void earlierSetupIsReplaced()
    {
        QVERIFY(writeFile(target(), "old setup"));
        QVERIFY(writeFile(target() + QStringLiteral(".minisig"), "old signature"));
        m_server->setResponse("GET", kSetupPath, HttpResponse::ok("new setup"));
        SetupDownload download = makeDownload();

        QCOMPARE(run(download), SetupDownload::Result::Complete);

        QCOMPARE(readFile(target()), QByteArray("new setup"));
        QVERIFY(!QFile::exists(target() + QStringLiteral(".minisig")));
    }

    void stopped_data()
    {
        QTest::addColumn<QByteArray>("stoppedDuring");
        QTest::addColumn<qsizetype>("setupSize");
        QTest::addColumn<qsizetype>("pieceSize");
        QTest::newRow("the setup") << kSetupPath << qsizetype(60 * 1024) << qsizetype(1024);
        // The data is always there already: the stop is still taken between blocks.
        QTest::newRow("the setup, arriving at once")
            << kSetupPath << qsizetype(9 * 1024 * 1024) << qsizetype(0);
        QTest::newRow("the signature") << kSignaturePath << qsizetype(60 * 1024) << qsizetype(1024);
    }

    // A stop leaves neither the setup nor its signature.
    void stopped()
    {
        QFETCH(QByteArray, stoppedDuring);
        QFETCH(qsizetype, setupSize);
        QFETCH(qsizetype, pieceSize);
        // Signatures are small: 60 KiB stay within their bound.
        for (const QByteArray& path : {kSetupPath, kSignaturePath}) {
            HttpResponse slow =
                HttpResponse::ok(setupBytes(path == kSetupPath ? setupSize : 60 * 1024));
            slow.pieceSize = pieceSize;
            slow.piecePause = std::chrono::milliseconds(path == stoppedDuring ? 20 : 0);
            m_server->setResponse("GET", path, slow);
        }
        SetupDownload download = makeDownload();
        bool stopAsked = false;
        int progressAfterStop = 0;
        download.onProgress = [&](int percent) {
            if (stopAsked)
                ++progressAfterStop;
            if (stoppedDuring == kSetupPath && percent > 0) {
                stopAsked = true;
                download.stop();
            }
        };
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            if (QFile::exists(target() + QStringLiteral(".minisig")))
                download.stop();
        });
        if (stoppedDuring == kSignaturePath)
            user.start(1);

        QCOMPARE(run(download), SetupDownload::Result::Stopped);

        QVERIFY(folderIsEmpty());
        // Nothing more is taken once the stop is asked for.
        QCOMPARE(progressAfterStop, 0);
    }

    void notRedirectedToAnotherHost()
    {
        TestHttpServer other;
        QVERIFY(other.listen(QHostAddress(QStringLiteral("127.0.0.2")), m_server->port()));
        other.setDefaultResponse(HttpResponse::ok(setupBytes(3000)));
        m_server->setResponse("HEAD", kSetupPath, HttpResponse::ok(setupBytes(3000)));
        m_server->setResponse(
            "GET", kSetupPath,
            HttpResponse::redirect(302, "http://" + other.host().toLatin1() + kSetupPath));
        SetupDownload download = makeDownload();

        QCOMPARE(run(download), SetupDownload::Result::Failed);

        QVERIFY(m_server->received("GET", kSetupPath));
        QVERIFY(other.requests().isEmpty());
        QVERIFY(folderIsEmpty());
    }

    // A target that cannot be written is a failure for the error box, and leaves nothing.
    void targetNotWritable()
    {
        QVERIFY(QDir().mkpath(target()));
        m_server->setResponse("GET", kSetupPath, HttpResponse::ok("setup"));
        SetupDownload download = makeDownload();

        const Expected<SetupDownload::Result> result = download.run();

        QVERIFY(!result.hasValue());
        QVERIFY2(result.error().text().startsWith(QStringLiteral("Die Datei ") + target() +
                                                  QStringLiteral(" kann nicht geschrieben")),
                 qPrintable(result.error().text()));
        QVERIFY(QDir().rmdir(target()));
        QVERIFY(folderIsEmpty());
    }

    // The program bounds a download, whatever size the server announces: the build's limit and
    // one set for the test.
    void announcedLargerThanTheLimit_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("20 GB against the build's limit")
            << qint64(20'000'000'000) << qint64(zorvik::build::kMaxDownloadSize)
            << "Die Setupdatei ist 19073,49 Mb groß, mehr als die 512,00 Mb, die das Programm "
               "herunterlädt. Sie wurde nicht heruntergeladen.";
        QTest::newRow("3000 bytes against a limit of 1000")
            << qint64(3000) << qint64(1000)
            << "Die Setupdatei ist 3,00 Kb groß, mehr als die 1,00 Kb, die das Programm "
               "herunterlädt. Sie wurde nicht heruntergeladen.";
    }

    void announcedLargerThanTheLimit()
    {
        QFETCH(qint64, announced);
        QFETCH(qint64, limit);
        QFETCH(QString, refusal);
        HttpResponse head = HttpResponse::ok(setupBytes(10));
        head.declaredLength = announced;
        m_server->setResponse("HEAD", kSetupPath, head);
        m_server->setResponse("GET", kSetupPath, HttpResponse::ok(setupBytes(10)));
        SetupDownload download = makeDownload(target(), limit);

        const Expected<SetupDownload::Result> result = download.run();

        QVERIFY(!result.hasValue());
        QCOMPARE(result.error().text(), refusal);
        QVERIFY(!m_server->received("GET"));
        QVERIFY(folderIsEmpty());
    }

    // A download that fills the disk says so with the system's reason and leaves nothing.
    void diskFull()
    {
        if (::geteuid() != 0)
            QSKIP("only root can mount the small file system this test fills");
        const QString disk = m_folder->filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        QCOMPARE(
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disk}),
            0);
        const auto unmount = qScopeGuard([&] {
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), disk});
        });
        m_server->setResponse("GET", kSetupPath, HttpResponse::ok(setupBytes(1024 * 1024)));
        const QString path = QDir(disk).filePath(QStringLiteral("setup.exe"));
        SetupDownload download = makeDownload(path);

        const Expected<SetupDownload::Result> result = download.run();

        QVERIFY(!result.hasValue());
        const QString reason = QString::fromLocal8Bit(std::strerror(ENOSPC));
        QCOMPARE(result.error().text(), QStringLiteral("Die Datei ") + path +
                                            QStringLiteral(" kann nicht geschrieben werden. ") +
                                            reason);
        QVERIFY(QDir(disk).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

private:
    QString target() const { return m_folder->filePath(QStringLiteral("setup.exe")); }
    bool folderIsEmpty() const
    {
        return QDir(m_folder->path())
            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    SetupDownload makeDownload(const QString& path = {},
                               qint64 maximumSize = zorvik::build::kMaxDownloadSize)
    {
        return SetupDownload(
            *m_services,
            QStringLiteral("http://") + m_server->host() + QString::fromLatin1(kSetupPath),
            path.isEmpty() ? target() : path, QStringLiteral("Zorvik"), maximumSize);
    }

    static SetupDownload::Result run(SetupDownload& download)
    {
        const Expected<SetupDownload::Result> result = download.run();
        if (!result)
            qFatal("unexpected failure: %s", qPrintable(result.error().text()));
        return *result;
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<NetworkUpdateServices> m_services;
};

ZORVIK_TEST_MAIN(SetupDownloadTest)
#include "SetupDownloadTest.moc"
