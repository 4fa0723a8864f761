#pragma once

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkReply;
class QNetworkRequest;

namespace zorvik::update {

// A request that receives no data for this long has failed, so no request hangs for ever.
inline constexpr std::chrono::milliseconds kStallLimit{30'000};

// What fileSize() gives when the server answers but declares no length.
inline constexpr qint64 kUnknownFileSize = -1;

// The update server's client, as both programs use it. Each request blocks its caller in a local
// event loop that leaves user input waiting until it has ended. Requests carry the Accept and
// User-Agent values the update server expects, go to the server directly (no proxy), never take
// an answer from a cache, and keep the server's cookies for the client's life.
// A request that is always answered by the server itself (never from a cache, nor stored in one)
// and that fails after `stallLimit` without data.
QNetworkRequest freshRequest(const QUrl& address, std::chrono::milliseconds stallLimit);

class UpdateHttpClient {
public:
    explicit UpdateHttpClient(std::chrono::milliseconds stallLimit = kStallLimit);
    ~UpdateHttpClient();
    UpdateHttpClient(const UpdateHttpClient&) = delete;
    UpdateHttpClient& operator=(const UpdateHttpClient&) = delete;

    // POSTs the form body, in Windows-1252, to the update server's check address and returns the
    // answer body as text; empty on any failure (no connection, an error status, a broken or
    // stalled transfer).
    QString postUpdateRequest(const QString& formBody);

    // The length that a HEAD request for the address declares: 0 on any failure,
    // kUnknownFileSize when the answer declares none.
    qint64 fileSize(const QString& address);

private:
    QNetworkRequest request(const QString& address) const;
    std::unique_ptr<QNetworkReply> waitUntilFinished(QNetworkReply* reply);

    QNetworkAccessManager m_network;
    std::chrono::milliseconds m_stallLimit;
};

} // namespace zorvik::update
