#pragma once

#include "BuildSettings.h"
#include "ServerHosts.h"

#include <QNetworkAccessManager>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkReply;
class QNetworkRequest;

namespace zorvik::update {

// What fileSize() gives when the server answers but declares no length.
inline constexpr qint64 kUnknownFileSize = -1;

// A request that is always answered by the server itself (never from a cache, nor stored in one),
// that fails after `stallLimit` without data, and that follows a redirect only to the same scheme,
// host and port.
QNetworkRequest freshRequest(const QUrl& address, std::chrono::milliseconds stallLimit);

// The server answered without a transport error and with a status of the 2xx range.
bool answeredSuccessfully(const QNetworkReply& reply);

// While it lives, aborts the reply once `deadline` has passed: a server that trickles its answer
// keeps clear of the stall limit, not of this.
class RequestDeadline {
public:
    RequestDeadline(QNetworkReply* reply, std::chrono::milliseconds deadline);

private:
    QTimer m_timer;
};

// The client of the update server at `serverHost` (host, optionally with ":port"), as both
// programs use it. Each request blocks its caller in a local
// event loop that leaves user input waiting until it has ended, and fails when it receives nothing
// for `stallLimit` or has not ended by `deadline`. Requests carry the Accept and User-Agent values
// the update server expects, go to the server directly (no proxy), never take an answer from a
// cache, and keep the server's cookies for the client's life.
class UpdateHttpClient {
public:
    explicit UpdateHttpClient(QString serverHost = updateServerHost(),
                              std::chrono::milliseconds stallLimit = build::kStallLimit,
                              std::chrono::milliseconds deadline = build::kRequestDeadline);
    ~UpdateHttpClient();
    UpdateHttpClient(const UpdateHttpClient&) = delete;
    UpdateHttpClient& operator=(const UpdateHttpClient&) = delete;

    // POSTs the form body, in Windows-1252, to the update server's check address and returns the
    // answer body as text; empty on any failure (no connection, an error status, a broken, stalled
    // or overdue transfer, an answer larger than kMaxAnswerSize).
    QString postUpdateRequest(const QString& formBody);

    // The length that a HEAD request for the address declares: 0 on any failure,
    // kUnknownFileSize when the answer declares none.
    qint64 fileSize(const QString& address);

private:
    QNetworkRequest request(const QString& address) const;
    std::unique_ptr<QNetworkReply> waitUntilFinished(QNetworkReply* reply);

    QNetworkAccessManager m_network;
    QString m_serverHost;
    std::chrono::milliseconds m_stallLimit;
    std::chrono::milliseconds m_deadline;
};

} // namespace zorvik::update
