#include "TestHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <memory>

namespace zorvik::testing {

QByteArray HttpRequest::header(QByteArrayView name) const
{
    for (const auto& [headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool HttpRequest::hasHeader(QByteArrayView name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

HttpResponse HttpResponse::ok(QByteArray body, QByteArray contentType)
{
    HttpResponse response;
    response.headers.emplaceBack("Content-Type", std::move(contentType));
    response.body = std::move(body);
    return response;
}

HttpResponse HttpResponse::withStatus(int status)
{
    HttpResponse response;
    response.status = status;
    response.headers.emplaceBack("Content-Type", "text/html");
    response.body = "<html><body>" + QByteArray::number(status) + "</body></html>";
    return response;
}

HttpResponse HttpResponse::redirect(int status, const QByteArray& location)
{
    HttpResponse response = withStatus(status);
    response.headers.emplaceBack("Location", location);
    return response;
}

HttpResponse HttpResponse::neverAnswers()
{
    HttpResponse response;
    response.answers = false;
    response.ending = Ending::Stall;
    return response;
}

HttpResponse HttpResponse::dropsConnection()
{
    HttpResponse response;
    response.answers = false;
    response.ending = Ending::Close;
    return response;
}

struct TestHttpServer::Connection {
    QTcpSocket* socket = nullptr;
    QByteArray received;
    bool answered = false;
    HttpResponse response;
    QByteArray unsentBody;
    std::unique_ptr<QTimer> pacer;
};

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The request at the start of `bytes`, once all of it has arrived.
std::optional<HttpRequest> parseRequest(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3)
        return std::nullopt;

    HttpRequest request;
    request.method = requestLine[0];
    request.path = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append(
                {lines[i].left(colon).trimmed(), lines[i].sliced(colon + 1).trimmed()});
    }
    const qsizetype bodyLength = request.header("Content-Length").toLongLong();
    if (bytes.size() < headEnd + 4 + bodyLength)
        return std::nullopt;
    request.body = bytes.sliced(headEnd + 4, bodyLength);
    return request;
}

} // namespace

TestHttpServer::TestHttpServer()
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
}

TestHttpServer::~TestHttpServer()
{
    for (Connection* connection : std::as_const(m_connections)) {
        connection->pacer.reset();
        connection->socket->abort();
        delete connection->socket;
        delete connection;
    }
}

bool TestHttpServer::listen(const QHostAddress& address, quint16 port)
{
    return address.isLoopback() && m_server.listen(address, port);
}

QString TestHttpServer::host() const
{
    return m_server.serverAddress().toString() + QLatin1Char(':') + QString::number(port());
}

QString TestHttpServer::hostWithoutServer()
{
    // A port the system has just handed out and taken back: nobody else listens there either.
    TestHttpServer closed;
    return closed.listen() ? closed.host() : QString();
}

void TestHttpServer::setResponse(const QByteArray& method, const QByteArray& path,
                                 const HttpResponse& response)
{
    m_responses.insert(method + ' ' + path, response);
}

bool TestHttpServer::waitForRequests(qsizetype count, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, int(timeout.count()));
}

void TestHttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* connection = new Connection;
        connection->socket = socket;
        m_connections.append(connection);
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, connection] { receive(*connection); });
    }
}

void TestHttpServer::receive(Connection& connection)
{
    connection.received += connection.socket->readAll();
    if (connection.answered)
        return;
    const std::optional<HttpRequest> request = parseRequest(connection.received);
    if (!request)
        return;
    connection.answered = true;
    m_requests.append(*request);
    respond(connection, *request);
}

HttpResponse TestHttpServer::responseFor(const HttpRequest& request) const
{
    const auto own = m_responses.constFind(request.method + ' ' + request.path);
    if (own != m_responses.cend())
        return *own;
    if (request.method == "HEAD") {
        const auto get = m_responses.constFind("GET " + request.path);
        if (get != m_responses.cend())
            return *get;
    }
    return m_defaultResponse;
}

void TestHttpServer::respond(Connection& connection, const HttpRequest& request)
{
    connection.response = responseFor(request);
    const HttpResponse& response = connection.response;
    if (!response.answers) {
        end(connection);
        return;
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.declareLength) {
        const qint64 length = response.declaredLength.value_or(response.body.size());
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    connection.socket->write(head);

    if (request.method != "HEAD")
        connection.unsentBody =
            response.body.left(response.bodyBytesSent.value_or(response.body.size()));
    if (response.pieceSize <= 0 || connection.unsentBody.isEmpty()) {
        connection.socket->write(connection.unsentBody);
        connection.unsentBody.clear();
        end(connection);
        return;
    }
    connection.pacer = std::make_unique<QTimer>();
    // A coarse timer may fire up to 5 % early; the tests count on every pause having passed.
    connection.pacer->setTimerType(Qt::PreciseTimer);
    connection.pacer->setInterval(response.piecePause);
    QObject::connect(connection.pacer.get(), &QTimer::timeout, connection.pacer.get(),
                     [this, &connection] { sendNextPiece(connection); });
    sendNextPiece(connection);
    connection.pacer->start();
}

void TestHttpServer::sendNextPiece(Connection& connection)
{
    if (connection.unsentBody.isEmpty()) {
        connection.pacer->stop();
        end(connection);
        return;
    }
    connection.socket->write(connection.unsentBody.left(connection.response.pieceSize));
    connection.unsentBody.remove(0, connection.response.pieceSize);
}

void TestHttpServer::end(Connection& connection)
{
    if (connection.response.ending == HttpResponse::Ending::Close)
        connection.socket->disconnectFromHost();
}

} // namespace zorvik::testing
