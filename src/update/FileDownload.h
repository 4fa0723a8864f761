#pragma once

#include "UpdateServices.h"

#include <QString>
#include <QUrl>

#include <functional>

class QEventLoop;
class QNetworkReply;

namespace zorvik::update {

// Fetches one file over HTTP into a local file. It runs on the GUI thread, writes whatever has
// arrived and lets the event loop run whenever it has written everything, so the window stays
// painted and a Stop button can end it. The request goes through the system's proxy
// settings and is never answered from a cache. The server must begin its answer within the request
// deadline; after that the stall limit, the size bound and the Stop button end a download that
// drags on.
class FileDownload final : public FileTransfer {
public:
    // `declaredSize` is the size the server announced beforehand (0: unknown); fewer bytes than
    // that make the download a failure, and so do more than `maximumSize`.
    FileDownload(const QUrl& address, const QString& targetPath, qint64 declaredSize,
                 qint64 maximumSize, const QString& agentName);
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    Expected<Result> run() override;
    void stop() override;

private:
    // Runs the event loop until `ready` holds, the reply has finished or a stop is asked for.
    void waitUntil(QNetworkReply* reply, const std::function<bool()>& ready);

    QUrl m_address;
    QString m_targetPath;
    qint64 m_declaredSize = 0;
    qint64 m_maximumSize = 0;
    QString m_agentName;
    bool m_stopRequested = false;
    QEventLoop* m_waiting = nullptr;
};

} // namespace zorvik::update
