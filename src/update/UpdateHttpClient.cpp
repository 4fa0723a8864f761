#include "UpdateHttpClient.h"

#include "UpdateProtocol.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

namespace zorvik::update {

namespace {

// Ends the transfer as soon as the answer announces or brings more than `limit` bytes, so an
// oversized answer is never held in memory.
void refuseMoreThan(QNetworkReply* reply, qint64 limit)
{
    // Qt takes no more from the connection than this until the answer is read.
    reply->setReadBufferSize(limit + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit] {
        bool declared = false;
        const qint64 length =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
        if (declared && length > limit)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit] {
        if (reply->bytesAvailable() > limit)
            reply->abort();
    });
}

} // namespace

UpdateHttpClient::UpdateHttpClient(QString serverHost, std::chrono::milliseconds stallLimit,
                                   std::chrono::milliseconds deadline)
    : m_serverHost(std::move(serverHost))
    , m_stallLimit(stallLimit)
    , m_deadline(deadline)
{
    m_network.setProxy(QNetworkProxy::NoProxy);
}

UpdateHttpClient::~UpdateHttpClient() = default;

QString UpdateHttpClient::postUpdateRequest(const QString& formBody)
{
    QNetworkRequest post =
        request(QStringLiteral("http://") + m_serverHost + QLatin1String(kUpdateCheckPath));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kFormContentType));
    QNetworkReply* sent = m_network.post(post, encodeRequestBody(formBody));
    refuseMoreThan(sent, kMaxAnswerSize);
    const auto reply = waitUntilFinished(sent);
    if (!answeredSuccessfully(*reply))
        return {};
    const QByteArray body = reply->read(kMaxAnswerSize + 1);
    if (body.size() > kMaxAnswerSize)
        return {};
    return decodeAnswerBody(body, reply->rawHeader("Content-Type"));
}

qint64 UpdateHttpClient::fileSize(const QString& address)
{
    const auto reply = waitUntilFinished(m_network.head(request(address)));
    if (!answeredSuccessfully(*reply))
        return 0;
    bool declared = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
    return declared && length >= 0 ? length : kUnknownFileSize;
}

bool answeredSuccessfully(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

QNetworkRequest freshRequest(const QUrl& address, std::chrono::milliseconds stallLimit)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(int(stallLimit.count()));
    // Plain HTTP: whoever answers in the server's place must not send us on to another server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

RequestDeadline::RequestDeadline(QNetworkReply* reply, std::chrono::milliseconds deadline)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    m_timer.start(deadline);
}

QNetworkRequest UpdateHttpClient::request(const QString& address) const
{
    QNetworkRequest request = freshRequest(QUrl(address), m_stallLimit);
    request.setRawHeader("Accept", kAcceptHeader);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgentHeader));
    return request;
}

std::unique_ptr<QNetworkReply> UpdateHttpClient::waitUntilFinished(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply> owned(reply);
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        const RequestDeadline deadline(reply, m_deadline);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return owned;
}

} // namespace zorvik::update
