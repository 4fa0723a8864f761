#include "UpdateHttpClient.h"
#include "ServerHosts.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "UpdateProtocol.h"

#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace std::chrono_literals;
using namespace zorvik::testing;
using namespace zorvik::update;

Q_DECLARE_METATYPE(HttpResponse)

namespace {

// Where a redirect sends the client.
enum class Destination { OtherHost, OtherPort, SameServer };

// Short enough for a test; the programs use the build's limits.
constexpr std::chrono::milliseconds kTestStallLimit = 1s;
constexpr std::chrono::milliseconds kTestDeadline = 3s;

const QString kAnswer = QStringLiteral("4.1.0.0\r\nzorvik_setup.exe\r\nNeue Steuers\u00e4tze\r\n");

HttpResponse truncatedAnswer()
{
    HttpResponse response = HttpResponse::ok("4.1.0.0\r\nzorvik_setup.exe\r\n");
    response.bodyBytesSent = 5;
    return response;
}

HttpResponse answerStallingHalfWay()
{
    HttpResponse response = truncatedAnswer();
    response.ending = HttpResponse::Ending::Stall;
    return response;
}

HttpResponse withoutLength(QByteArray body)
{
    HttpResponse response = HttpResponse::ok(std::move(body), "application/octet-stream");
    response.declareLength = false;
    return response;
}

// A byte now and then, never so rarely that the stall limit would end it: it would go on for
// minutes.
HttpResponse trickling()
{
    HttpResponse response = HttpResponse::ok(QByteArray(1000, '4'));
    response.pieceSize = 1;
    response.piecePause = kTestStallLimit / 4;
    return response;
}

QByteArray oversized()
{
    return "4.1.0.0\r\nzorvik_setup.exe\r\n" + QByteArray(kMaxAnswerSize, 'x');
}

} // namespace

Q_DECLARE_METATYPE(Destination)

class UpdateHttpClientTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestHttpServer> m_server;
    // Ends a request that does not end by itself, by taking the server down.
    QTimer m_watchdog;
    bool m_hung = false;

    void startServer()
    {
        m_server = std::make_unique<TestHttpServer>();
        QVERIFY(m_server->listen());
    }

    // The test's own server, or an address where none listens.
    QString serverHost() const
    {
        return m_server ? m_server->host() : TestHttpServer::hostWithoutServer();
    }

    void guardAgainstHanging()
    {
        m_hung = false;
        m_watchdog.start(15s);
    }

    QString setupAddress() const
    {
        return downloadAddress(serverHost(), QStringLiteral("zorvik_setup.exe"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_watchdog.setSingleShot(true);
        connect(&m_watchdog, &QTimer::timeout, this, [this] {
            m_hung = true;
            m_server.reset();
        });
    }

    void cleanup()
    {
        m_watchdog.stop();
        m_server.reset();
    }

    void postSendsTheFormWithTheClientsHeaders()
    {
        startServer();
        m_server->setResponse("POST", kUpdateCheckPath, HttpResponse::ok(kAnswer.toLatin1()));
        UpdateHttpClient client(serverHost(), kTestStallLimit, kTestDeadline);
        const QString body =
            fullUpdateRequestBody(QStringLiteral("zorvik.exe"), QStringLiteral("Jürgen & Co"),
                                  QStringLiteral("192.168.1.20"), QStringLiteral("17.12.2026"));

        QCOMPARE(client.postUpdateRequest(body), kAnswer);

        QCOMPARE(m_server->requests().size(), 1);
        const HttpRequest& request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/resources/upcheck.php"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.header("Accept"), QByteArray("text/html, */*"));
        QCOMPARE(request.header("User-Agent"),
                 QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
        QCOMPARE(request.header("Host"), m_server->host().toLatin1());
        QCOMPARE(request.body, QByteArray("AppName=zorvik.exe&User=J\xFCrgen & Co&IP=192.168.1.20"
                                          "&Datum=17.12.2026&MM_SUBMIT=Absenden"));
    }

    void postKeepsCookies()
    {
        startServer();
        HttpResponse first = HttpResponse::ok("4.1.0.0");
        first.headers.emplaceBack("Set-Cookie", "session=abc123; Path=/");
        m_server->setResponse("POST", kUpdateCheckPath, first);
        UpdateHttpClient client(serverHost(), kTestStallLimit, kTestDeadline);
        client.postUpdateRequest(shortUpdateRequestBody(QStringLiteral("zorvik")));
        client.postUpdateRequest(shortUpdateRequestBody(QStringLiteral("zorvik")));
        QCOMPARE(m_server->requests().size(), 2);
        QVERIFY(!m_server->requests()[0].hasHeader("Cookie"));
        QCOMPARE(m_server->requests()[1].header("Cookie"), QByteArray("session=abc123"));
    }

    void answerInUtf8()
    {
        startServer();
        m_server->setResponse(
            "POST", kUpdateCheckPath,
            HttpResponse::ok("4.1\r\nx.exe\r\nNeue S\xC3\xA4tze", "text/html; charset=UTF-8"));
        UpdateHttpClient client(serverHost(), kTestStallLimit, kTestDeadline);
        QCOMPARE(client.postUpdateRequest(shortUpdateRequestBody(QStringLiteral("zorvik"))),
                 QStringLiteral("4.1\r\nx.exe\r\nNeue Sätze"));
    }

    void failedPostGivesAnEmptyAnswer_data()
    {
        QTest::addColumn<bool>("serverRuns");
        QTest::addColumn<HttpResponse>("response");
        QTest::newRow("no server") << false << HttpResponse();
        QTest::newRow("not found") << true << HttpResponse::withStatus(404);
        QTest::newRow("server error") << true << HttpResponse::withStatus(500);
        QTest::newRow("connection dropped") << true << HttpResponse::dropsConnection();
        QTest::newRow("body cut short") << true << truncatedAnswer();
        QTest::newRow("never answers") << true << HttpResponse::neverAnswers();
        QTest::newRow("stalls half way") << true << answerStallingHalfWay();
        QTest::newRow("trickles past the deadline") << true << trickling();
        QTest::newRow("larger than 64 KiB") << true << HttpResponse::ok(oversized());
        QTest::newRow("larger than 64 KiB, length not declared")
            << true << withoutLength(oversized());
    }

    void failedPostGivesAnEmptyAnswer()
    {
        QFETCH(bool, serverRuns);
        QFETCH(HttpResponse, response);
        if (serverRuns) {
            startServer();
            m_server->setResponse("POST", kUpdateCheckPath, response);
            guardAgainstHanging();
        }
        UpdateHttpClient client(serverHost(), kTestStallLimit, kTestDeadline);
        QCOMPARE(client.postUpdateRequest(shortUpdateRequestBody(QStringLiteral("zorvik"))),
                 QString());
        QVERIFY2(!m_hung, "the request did not end by itself");
    }

    void answerOfExactly64KiBIsTaken()
    {
        startServer();
        const QByteArray answer = "4.1.0.0\r\n" + QByteArray(kMaxAnswerSize - 9, 'x');
        m_server->setResponse("POST", kUpdateCheckPath, withoutLength(answer));
        UpdateHttpClient client(serverHost(), kTestStallLimit, kTestDeadline);
        QCOMPARE(client.postUpdateRequest(shortUpdateRequestBody(QStringLiteral("zorvik"))),
                 QString::fromLatin1(answer));
    }

    // Another host or port is another server, whoever sends us there.
    void redirects_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<bool>("followed");
        QTest::newRow("POST, 302 to another host")
            << QByteArray("POST") << 302 << Destination::OtherHost << false;
        QTest::newRow("POST, 307 to another host")
            << QByteArray("POST") << 307 << Destination::OtherHost << false;
        QTest::newRow("POST, 307 to another port")
            << QByteArray("POST") << 307 << Destination::OtherPort << false;
        QTest::newRow("HEAD, 302 to another host")
            << QByteArray("HEAD") << 302 << Destination::OtherHost << false;
        QTest::newRow("POST, 307 on the same server")
            << QByteArray("POST") << 307 << Destination::SameServer << true;
    }

    void redirects()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        QFETCH(Destination, destination);
        QFETCH(bool, followed);
        startServer();
        TestHttpServer other;
        // Another host on the same port, or the same host on another port.
        if (destination == Destination::OtherHost)
            QVERIFY(other.listen(QHostAddress(QStringLiteral("127.0.0.2")), m_server->port()));
        else if (destination == Destination::OtherPort)
            QVERIFY(other.listen());
        const bool sameServer = destination == Destination::SameServer;
        TestHttpServer& answering = sameServer ? *m_server : other;
        const QUrl target(QStringLiteral("http://") + answering.host() + QStringLiteral("/moved"));
        const QByteArray path =
            method == "POST" ? QByteArray(kUpdateCheckPath) : "/updates/downloads/zorvik_setup.exe";
        m_server->setResponse(method, path, HttpResponse::redirect(status, target.toEncoded()));
        answering.setResponse(method, "/moved", HttpResponse::ok(kAnswer.toLatin1()));
        guardAgainstHanging();
        UpdateHttpClient client(serverHost(), kTestStallLimit, kTestDeadline);

        if (method == "POST")
            QCOMPARE(client.postUpdateRequest(shortUpdateRequestBody(QStringLiteral("zorvik"))),
                     followed ? kAnswer : QString());
        else
            QCOMPARE(client.fileSize(setupAddress()), qint64(followed ? kAnswer.size() : 0));

        QVERIFY2(!m_hung, "the request did not end by itself");
        QCOMPARE(other.requests().size(), 0);
        if (followed)
            QCOMPARE(m_server->requests().last().body,
                     QByteArray("AppName=zorvik&MM_SUBMIT=Absenden"));
    }

    void fileSize_data()
    {
        QTest::addColumn<HttpResponse>("response");
        QTest::addColumn<qint64>("size");
        QTest::newRow("declared by the download")
            << HttpResponse::ok(QByteArray(3000, 'x'), "application/octet-stream") << qint64(3000);
        HttpResponse large = HttpResponse::ok({}, "application/octet-stream");
        large.declaredLength = 5242880;
        QTest::newRow("large") << large << qint64(5242880);
        QTest::newRow("no length declared")
            << withoutLength(QByteArray(3000, 'x')) << kUnknownFileSize;
        QTest::newRow("not found") << HttpResponse::withStatus(404) << qint64(0);
        QTest::newRow("connection dropped") << HttpResponse::dropsConnection() << qint64(0);
        QTest::newRow("never answers") << HttpResponse::neverAnswers() << qint64(0);
    }

    void fileSize()
    {
        QFETCH(HttpResponse, response);
        QFETCH(qint64, size);
        startServer();
        m_server->setResponse("GET", "/updates/downloads/zorvik_setup.exe", response);
        guardAgainstHanging();
        UpdateHttpClient client(serverHost(), kTestStallLimit, kTestDeadline);

        QCOMPARE(client.fileSize(setupAddress()), size);

        QVERIFY2(!m_hung, "the request did not end by itself");
        QVERIFY(!m_server->requests().isEmpty());
        const HttpRequest& request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("HEAD"));
        QCOMPARE(request.path, QByteArray("/updates/downloads/zorvik_setup.exe"));
        QCOMPARE(request.header("Accept"), QByteArray("text/html, */*"));
        QCOMPARE(request.header("User-Agent"),
                 QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    }

    void fileSizeWithoutServer()
    {
        UpdateHttpClient client(serverHost(), kTestStallLimit, kTestDeadline);
        QCOMPARE(client.fileSize(setupAddress()), qint64(0));
    }
};

ZORVIK_TEST_MAIN(UpdateHttpClientTest)
#include "UpdateHttpClientTest.moc"
