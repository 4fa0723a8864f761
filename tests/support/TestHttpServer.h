#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace zorvik::testing {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// One request as the server received it.
struct HttpRequest {
    QByteArray method;
    QByteArray path;     // as sent, query included
    HttpHeaders headers; // in the order sent, names as written
    QByteArray body;

    // The value of the first header of that name (any letter case); empty when there is none.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
};

// What the server does with a request.
struct HttpResponse {
    // What follows what has been sent: the connection closes, or stays open without another byte.
    enum class Ending { Close, Stall };

    int status = 200;
    HttpHeaders headers; // besides Content-Length and Connection
    QByteArray body;
    // Content-Length declares the body's size unless set here; nullopt together with
    // declareLength = false sends none (the body then ends when the connection closes).
    std::optional<qint64> declaredLength;
    bool declareLength = true;
    // False: nothing at all is sent (no status line either).
    bool answers = true;
    // Only the first n bytes of the body are sent.
    std::optional<qsizetype> bodyBytesSent;
    Ending ending = Ending::Close;
    // The body goes out in pieces of this size with a pause after each (0: all at once).
    qsizetype pieceSize = 0;
    std::chrono::milliseconds piecePause{0};

    static HttpResponse ok(QByteArray body, QByteArray contentType = "text/html");
    static HttpResponse withStatus(int status);
    // A redirect (301, 302, 307, ...) to that address.
    static HttpResponse redirect(int status, const QByteArray& location);
    // Reads the request and never answers, keeping the connection open.
    static HttpResponse neverAnswers();
    // Reads the request and closes the connection without an answer.
    static HttpResponse dropsConnection();
};

// A small HTTP/1.1 server on 127.0.0.1 (or another loopback address) for tests that talk to a real
// server. It serves from the test's own event loop (any wait that spins it, including a blocking
// client's local loop), records every request, answers each by its method and path, and closes
// every connection after one answer
// ("Connection: close"). A HEAD request without a response of its own is answered like a GET for
// the same path, without the body. Unknown paths get 404.
class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // On a free port that the system picks, unless a test needs a certain one (such as the port of
    // another server, on another address). Only ever a loopback address.
    bool listen(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost),
                quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    // "127.0.0.1:port", as the programs take the update server's host.
    QString host() const;

    // A host and port on which nothing listens, for requests that must find no server.
    static QString hostWithoutServer();

    void setResponse(const QByteArray& method, const QByteArray& path,
                     const HttpResponse& response);
    void setDefaultResponse(const HttpResponse& response) { m_defaultResponse = response; }

    const QList<HttpRequest>& requests() const { return m_requests; }
    // Whether a request with this method, and this path unless it is empty, has come in.
    bool received(const QByteArray& method, const QByteArray& path = {}) const
    {
        return std::any_of(m_requests.cbegin(), m_requests.cend(), [&](const HttpRequest& request) {
            return request.method == method && (path.isEmpty() || request.path == path);
        });
    }
    // Forgets the responses set and the requests received; the port stays taken for the next test.
    void clear()
    {
        m_responses.clear();
        m_requests.clear();
        m_defaultResponse = HttpResponse::withStatus(404);
    }
    // Spins the event loop until that many requests have come in, at most `timeout`.
    bool waitForRequests(qsizetype count, std::chrono::milliseconds timeout);

private:
    struct Connection;

    void accept();
    void receive(Connection& connection);
    HttpResponse responseFor(const HttpRequest& request) const;
    void respond(Connection& connection, const HttpRequest& request);
    void sendNextPiece(Connection& connection);
    void end(Connection& connection);

    QTcpServer m_server;
    QHash<QByteArray, HttpResponse> m_responses; // by "METHOD path"
    HttpResponse m_defaultResponse = HttpResponse::withStatus(404);
    QList<HttpRequest> m_requests;
    QList<Connection*> m_connections;
};

} // namespace zorvik::testing
