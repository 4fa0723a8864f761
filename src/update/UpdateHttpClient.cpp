#include "UpdateHttpClient.h"

#include "ServerHosts.h"
#include "UpdateProtocol.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace zorvik::update {

namespace {

bool succeeded(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

} // namespace

UpdateHttpClient::UpdateHttpClient(std::chrono::milliseconds stallLimit)
    : m_stallLimit(stallLimit)
{
    m_network.setProxy(QNetworkProxy::NoProxy);
}

UpdateHttpClient::~UpdateHttpClient() = default;

QString UpdateHttpClient::postUpdateRequest(const QString& formBody)
{
    QNetworkRequest post =
        request(QStringLiteral("http://") + updateServerHost() + QLatin1String(kUpdateCheckPath));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kFormContentType));
    const auto reply = waitUntilFinished(m_network.post(post, encodeRequestBody(formBody)));
    if (!succeeded(*reply))
        return {};
    return decodeAnswerBody(reply->readAll(), reply->rawHeader("Content-Type"));
}

qint64 UpdateHttpClient::fileSize(const QString& address)
{
    const auto reply = waitUntilFinished(m_network.head(request(address)));
    if (!succeeded(*reply))
        return 0;
    bool declared = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
    return declared && length >= 0 ? length : kUnknownFileSize;
}

QNetworkRequest freshRequest(const QUrl& address, std::chrono::milliseconds stallLimit)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(int(stallLimit.count()));
    return request;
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
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return owned;
}

} // namespace zorvik::update
