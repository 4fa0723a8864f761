#include "SetupDownload.h"

#include "DownloadFigures.h"
#include "TrustCheck.h"
#include "UpdateProtocol.h"

#include <QFile>
#include <QUrl>

#include <utility>

namespace zorvik::update {

SetupDownload::SetupDownload(UpdateServices& services, QString address, QString targetPath,
                             QString agentName, qint64 maximumSize)
    : m_services(services)
    , m_address(std::move(address))
    , m_targetPath(std::move(targetPath))
    , m_agentName(std::move(agentName))
    , m_maximumSize(maximumSize)
{}

void SetupDownload::stop()
{
    if (m_running)
        m_running->stop();
}

Expected<SetupDownload::Result> SetupDownload::fetch(FileTransfer& transfer)
{
    m_running = &transfer;
    Expected<Result> result = transfer.run();
    m_running = nullptr;
    return result;
}

Expected<SetupDownload::Result> SetupDownload::run()
{
    m_clock.start();
    const QString signaturePath = signatureOf(m_targetPath);
    QFile::remove(m_targetPath);
    QFile::remove(signaturePath);

    m_size = m_services.fileSize(m_address);
    if (m_size <= 0)
        return Result::Failed;
    // Only the program bounds a download: a server could announce more than any disk holds.
    if (m_size > m_maximumSize)
        return UserError(QStringLiteral("Die Setupdatei ist %1 groß, mehr als die %2, die das "
                                        "Programm herunterlädt. Sie wurde nicht heruntergeladen.")
                             .arg(formatFileSize(m_size), formatFileSize(m_maximumSize)));
    const std::unique_ptr<FileTransfer> setup =
        m_services.fileTransfer(QUrl(m_address), m_targetPath, m_size, m_size, m_agentName);
    setup->onBlock = [this](qint64 received) {
        if (onProgress)
            onProgress(downloadPercent(received, m_size));
    };
    const Expected<Result> result = fetch(*setup);
    if (!result || *result != Result::Complete)
        return result;

    const std::unique_ptr<FileTransfer> signature =
        m_services.fileTransfer(QUrl(signatureOf(m_address)), signaturePath, 0,
                                TrustCheck::kMaxSignatureFileSize, m_agentName);
    const Expected<Result> signatureResult = fetch(*signature);
    if (!signatureResult)
        return signatureResult.error();
    if (*signatureResult == Result::Stopped) {
        QFile::remove(m_targetPath);
        return Result::Stopped;
    }
    return Result::Complete;
}

} // namespace zorvik::update
