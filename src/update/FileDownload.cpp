#include "FileDownload.h"

#include "BuildSettings.h"
#include "UpdateHttpClient.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace zorvik::update {

namespace {

// Bounds what Qt buffers ahead of the blocks we take. Each block takes one pass of the event loop;
// larger ones cost more in fresh memory than they save in passes.
constexpr qint64 kReadBufferSize = 256 * 1024;
// What goes to the file in one write, through one buffer for the whole download: fresh memory for
// every block would cost more than copying.
constexpr qsizetype kWriteSize = 256 * 1024;

class SystemProxyFactory final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        return systemProxyForQuery(query);
    }
};

bool headersArrived(const QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && (status.toInt() < 300 || status.toInt() >= 400);
}

bool answeredWithContent(const QNetworkReply* reply, qint64 maximumSize)
{
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    return answeredSuccessfully(*reply) && length <= maximumSize;
}

UserError writeFailure(const QFile& file)
{
    return UserError(QStringLiteral("Die Datei %1 kann nicht geschrieben werden. %2")
                         .arg(file.fileName(), file.errorString()));
}

// Writes the whole block. A write that takes only part of it is repeated for the rest, so that a
// full disk ends in a failed write that carries the system's reason ("No space left on device"),
// not in a short one that carries none.
bool writeBlock(QFile& file, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

FileDownload::FileDownload(const QUrl& address, const QString& targetPath, qint64 declaredSize,
                           qint64 maximumSize, const QString& agentName)
    : m_address(address)
    , m_targetPath(targetPath)
    , m_declaredSize(declaredSize)
    , m_maximumSize(maximumSize)
    , m_agentName(agentName)
{}

void FileDownload::stop()
{
    m_stopRequested = true;
    if (m_waiting)
        m_waiting->quit();
}

void FileDownload::waitUntil(QNetworkReply* reply, const std::function<bool()>& ready)
{
    if (ready() || reply->isFinished() || m_stopRequested)
        return;
    QEventLoop loop;
    auto check = [&] {
        if (ready() || reply->isFinished())
            loop.quit();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, check);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, check);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    m_waiting = &loop;
    loop.exec();
    m_waiting = nullptr;
}

Expected<FileDownload::Result> FileDownload::run()
{
    m_stopRequested = false;
    QNetworkAccessManager manager;
    manager.setProxyFactory(new SystemProxyFactory);
    // Always from the server: an old copy of a setup is worse than none.
    QNetworkRequest request = freshRequest(m_address, build::kStallLimit);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_agentName);
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReadBufferSize);

    // The file is only created once the server has answered with content, which it must begin
    // by the deadline.
    {
        const RequestDeadline deadline(reply, build::kRequestDeadline);
        waitUntil(reply, [reply] { return headersArrived(reply); });
    }
    if (m_stopRequested) {
        reply->abort();
        return Result::Stopped;
    }
    if (!answeredWithContent(reply, m_maximumSize)) {
        reply->abort();
        return Result::Failed;
    }

    // A fresh file of our own: never one that someone else left in a shared folder.
    QFile::remove(m_targetPath);
    QFile file(m_targetPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        reply->abort();
        return writeFailure(file);
    }
    qint64 received = 0;
    QByteArray block(kWriteSize, Qt::Uninitialized);
    for (;;) {
        // The event loop runs only here, once all that has arrived is written.
        waitUntil(reply, [reply] { return reply->bytesAvailable() > 0; });
        if (m_stopRequested)
            break;
        const qint64 size = reply->read(block.data(), block.size());
        if (size <= 0)
            break;
        if (received + size > m_maximumSize) {
            reply->abort();
            file.remove();
            return Result::Failed;
        }
        if (!writeBlock(file, block.constData(), size)) {
            reply->abort();
            const UserError failure = writeFailure(file);
            file.remove();
            return failure;
        }
        received += size;
        if (onBlock)
            onBlock(received);
    }
    if (!reply->isFinished())
        reply->abort();
    if (!file.flush()) {
        const UserError failure = writeFailure(file);
        file.remove();
        return failure;
    }
    file.close();

    // A broken connection or fewer bytes than announced is no setup, whatever was written.
    const bool complete =
        !m_stopRequested && reply->error() == QNetworkReply::NoError && received >= m_declaredSize;
    if (!complete) {
        file.remove();
        return m_stopRequested ? Result::Stopped : Result::Failed;
    }
    return Result::Complete;
}

} // namespace zorvik::update
